/*
 * Finds the conversion scripts and reads from each what the dialog needs. `conversionScripts`
 * lists the CONVERT folder, filters and sorts the names, and describes each script by its first
 * line. The no-redir marker is looked up separately, in the first two lines, each time a script
 * runs.
 */
#include "dialogs/conversion_scripts.h"

#include <algorithm>

#include "core/text.h"
#include "core/text_decoding.h"
#include "core/workbench.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

constexpr std::string_view kNoRedirMarker = ":NOREDIR";
// A description is one entry of a list: longer first lines are cut.
constexpr std::size_t kDescriptionBytes = 200;

// The text up to its `count`-th line break.
std::string_view leadingLines(std::string_view text, int count) {
    std::size_t end = 0;
    // For count 2 on "a\nb\nc", the loop stops past the second break and gives "a\nb\n"; with
    // fewer breaks, the whole text is returned.
    for (int line = 0; line < count && end != std::string_view::npos; ++line) {
        end = text.find('\n', end);
        if (end != std::string_view::npos) ++end;
    }
    return end == std::string_view::npos ? text : text.substr(0, end);
}

std::size_t utf8Length(unsigned char lead) {
    // Classes a UTF-8 lead byte by its range; continuation bytes and ASCII bytes count as one.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string conversionDescription(std::string_view scriptText, std::string_view charsetName) {
    std::string line = textAsUtf8(firstLine(scriptText), charsetName);
    // The first character as a whole, not the first byte of a longer one.
    std::size_t first = line.empty() ? 0 : std::min(line.size(), utf8Length(static_cast<unsigned char>(line[0])));
    return trim(displayableLine(std::string_view(line).substr(first), kDescriptionBytes));
}

bool conversionWantsNoRedir(std::string_view scriptText) {
    return findIgnoringCase(leadingLines(scriptText, 2), kNoRedirMarker) != std::string_view::npos;
}

std::vector<ConversionScript> conversionScripts(const Workbench& workbench, const FileSystem& files) {
    const std::string folder = workbench.OrvoBTMDir + kConversionFolder;
    const std::string extension = "." + workbench.batchExtension;
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : files.listEntries(folder)) {
        // A name no longer than the extension, such as .BTM alone, is skipped.
        if (entry.kind == DirectoryEntry::Kind::Folder || entry.name.size() <= extension.size()) continue;
        if (!endsWithIgnoringCase(entry.name, extension)) continue;
        // A link counts when it leads to a file.
        if (entry.kind == DirectoryEntry::Kind::Link && !files.fileExists(folder + entry.name)) continue;
        names.push_back(entry.name);
    }
    // The sort is by bytes, so upper-case names come before lower-case ones: TEX2RTF.BTM sorts
    // before dvi2pdf.btm.
    std::sort(names.begin(), names.end());
    std::vector<ConversionScript> scripts;
    for (const std::string& name : names) {
        const std::string path = folder + name;
        scripts.push_back({conversionDescription(files.readFile(path).value_or(""), workbench.charsetName), path});
    }
    return scripts;
}

bool scriptWantsNoRedir(const FileSystem& files, const std::string& path) {
    return conversionWantsNoRedir(files.readFile(path).value_or(""));
}

}  // namespace orvo
