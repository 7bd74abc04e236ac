// The magnification steps (MAGSTEPS.LST): the input is the file's bytes.
// - Every step is one trimmed line, and the list is never empty.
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
    FakeFileSystem files;
    files.addFile("/opt/orvo/MAGSTEPS.LST", std::string(fuzz::asText(data, size)));
    std::vector<std::string> steps = readMagnifications(w, files);
    check(!steps.empty(), "the list is never empty");
    for (const std::string& step : steps) {
        check(step.find('\n') == std::string::npos, "a step holds no line break", step);
        check(trim(step) == step, "a step is trimmed", step);
    }
    return 0;
}
