// The conversion list's reader on any bytes. The input up to its first NUL
// is a script's content; after it comes the file name the script has in the
// CONVERT folder.
// - A description is one trimmed line of valid UTF-8, at most 200 bytes,
//   with no control characters.
// - The marker is found exactly when the first or second line holds
//   ":NOREDIR" in some case.
// - The script is listed exactly when its name ends in ".BTM" in some case
//   and is more than the extension, with the description of its content.
#include <string>
#include <vector>

#include "core/text.h"
#include "core/text_decoding.h"
#include "core/workbench.h"
#include "dialogs/conversion_scripts.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

using fuzz::check;

// The marker found line by line, the slow way.
bool markerInFirstTwoLines(const std::string& text) {
    std::vector<std::string> lines = split(text, '\n');
    for (std::size_t i = 0; i < lines.size() && i < 2; ++i)
        if (toUpper(lines[i]).find(":NOREDIR") != std::string::npos) return true;
    return false;
}

void checkDescription(const std::string& description) {
    check(isValidUtf8(description), "a description is UTF-8", description);
    check(description == trim(description), "a description is trimmed", description);
    check(description.size() <= 200, "a description fits a list", description);
    for (unsigned char c : description) check(c >= 0x20 && c != 0x7F, "a description has no control characters");
}

}  // namespace
}  // namespace orvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    std::vector<std::string_view> parts = fuzz::splitParts(fuzz::asText(data, size), 2);
    std::string content = fuzz::part(parts, 0);
    std::string name = fuzz::part(parts, 1);

    std::string description = conversionDescription(content, "WESTERN");
    checkDescription(description);
    check(conversionWantsNoRedir(content) == markerInFirstTwoLines(content), "the marker in the first two lines");

    // A name is one entry of the folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return 0;
    FakeFileSystem files;
    files.addFile("/btm/CONVERT/" + name, content);
    Workbench workbench;
    workbench.OrvoBTMDir = "/btm/";
    workbench.batchExtension = "BTM";
    std::vector<ConversionScript> scripts = conversionScripts(workbench, files);
    const bool script = name.size() > 4 && endsWithIgnoringCase(name, ".BTM");
    check(scripts.size() == (script ? 1u : 0u), "listed exactly when it has the batch extension", name);
    if (!scripts.empty()) {
        check(scripts[0].path == "/btm/CONVERT/" + name, "the script's full path", scripts[0].path);
        check(scripts[0].description == description, "the description of its content");
    }
    return 0;
}
