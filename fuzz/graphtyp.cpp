// graphtyp.lst as shipped or damaged, then a file name to find the type of.
// The input is the list, then after a NUL the file name.
// - Every line pair gives one type; the lines are trimmed.
// - The type found is in the list; a name without an extension is of type 0.
// - The filter has one entry per type, each a description and a pattern.
#include <string>

#include "core/path_names.h"
#include "core/text.h"
#include "dialogs/graphics_types.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/fake_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    std::vector<std::string_view> parts = fuzz::splitParts(fuzz::asText(data, size), 2);
    FakeFileSystem files;
    files.addFile("/orvo/graphtyp.lst", std::string(parts[0]));
    std::optional<std::vector<GraphicsType>> types = readGraphicsTypes(files, "/orvo/graphtyp.lst", "WESTERN");
    if (!types) return 0;
    fuzz::check(!types->empty(), "a list that reads has a type");
    for (const GraphicsType& type : *types) {
        fuzz::check(type.line == trim(type.line) && type.viewer == trim(type.viewer), "lines are trimmed", type.line);
        fuzz::check(formatPrefix(type.line).empty() || endsWith(formatPrefix(type.line), ":"), "a prefix ends in ':'",
                    type.line);
    }
    const std::string name = fuzz::part(parts, 1);
    const std::size_t found = detectGraphicsType(*types, name);
    fuzz::check(found < types->size(), "the type is in the list", name);
    if (extensionOf(name.substr(0, name.find(';'))).size() < 2) fuzz::check(found == 0, "no extension: type 0", name);
    const std::string filter = graphicsChooserFilter(*types, "All files");
    fuzz::check(startsWith(filter, "All files (*.*)|*.*"), "the all-files entry comes first", filter);
    return 0;
}
