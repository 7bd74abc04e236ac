// The version line of a program's output on any bytes.
// - It is one line of printable text without surrounding blanks, cut after
//   at most 200 bytes, and never inside a UTF-8 character.
// - It comes from the first line only: what follows does not change it.
// - Read again, it is the same line.
#include <string>

#include "fuzz/report_line.h"
#include "platform/linux/system_info_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    std::string_view output = fuzz::asText(data, size);
    std::string line = firstOutputLine(output);
    fuzz::checkReportLine(line);
    fuzz::check(firstOutputLine(line) == line, "read again it is the same", line);
    std::size_t end = output.find('\n');
    if (end != std::string_view::npos) {
        std::string changed = std::string(output.substr(0, end + 1)) + "something else";
        fuzz::check(firstOutputLine(changed) == line, "the first line alone counts", line);
    }
    return 0;
}
