// The /proc/cpuinfo reader on any bytes.
// - The model is one line of printable text, no longer than a report line.
// - A model read stays the model when more processors follow.
#include <string>

#include "fuzz/report_line.h"
#include "platform/linux/system_info_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    std::string_view text = fuzz::asText(data, size);
    std::string model = cpuModelName(text);
    fuzz::checkReportLine(model);
    if (!model.empty()) {
        std::string more = std::string(text) + "\nmodel name\t: Another\n";
        fuzz::check(cpuModelName(more) == model, "the first processor's model counts", model);
    }
    return 0;
}
