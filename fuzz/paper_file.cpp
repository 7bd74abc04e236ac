// A printer's paper file (DVIPS.PAP and its kin): the input is the file's
// bytes, read as the printer options read it.
// - Every name and option is one trimmed line, and there is a size for
//   every two lines, never none.
// - The current paper found in a text is an option of the list that the
//   text holds, or nothing.
#include <string>
#include <vector>

#include "core/printer_lists.h"
#include "core/text.h"
#include "core/workbench.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/fake_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    using fuzz::check;
    Workbench w;
    w.OrvoSelectionsOptionsDir = "/opt/orvo/";
    w.Printer = "dvips";
    FakeFileSystem files;
    const std::string text(fuzz::asText(data, size));
    files.addFile("/opt/orvo/DVIPS.PAP", text);
    std::vector<PaperSize> sizes = readPaperSizes(w, files);
    check(!sizes.empty(), "the list is never empty");
    for (const PaperSize& paper : sizes) {
        for (const std::string* line : {&paper.name, &paper.option}) {
            check(line->find('\n') == std::string::npos, "a line holds no line break", *line);
            check(trim(*line) == *line, "a line is trimmed", *line);
        }
    }
    std::string found = paperOptionIn(sizes, text);
    if (!found.empty()) check(text.find(found) != std::string::npos, "the current paper is in the text", found);
    return 0;
}
