/*
 * Derives the converter's values and the file choosers' filter strings from graphtyp.lst type
 * lines, and picks a type for a file name by its extension. formatPart cuts a line at its first
 * dash, and firstFormat, formatPrefix, filterPattern and filterPair all build on it; filterPair
 * adds the description after the dash. graphicsTypesFromLines pairs the list's lines into types,
 * and readGraphicsTypes runs it on the language text reader's lines. detectGraphicsType and
 * graphicsChooserFilter both start at position 1, so a detected index k from 1 on is also filter
 * entry k.
 */
#include "dialogs/graphics_types.h"

#include "core/path_names.h"
#include "core/text.h"
#include "core/ui_strings.h"

namespace orvo {
namespace {

// Only the first dash splits, so later dashes stay in the description: " TIF / TIFF -  Tagged -
// Image " gives "Tagged - Image". Without a dash the description is empty, and filterPair's label
// then ends in a bare blank.
std::string description(std::string_view typeLine) {
    std::size_t dash = typeLine.find('-');
    return dash == std::string_view::npos ? std::string() : trim(typeLine.substr(dash + 1));
}

}  // namespace

// With no dash, find gives npos and substr(0, npos) takes the whole line, so such a line is its
// own format part.
std::string formatPart(std::string_view typeLine) { return trim(typeLine.substr(0, typeLine.find('-'))); }

std::string firstFormat(std::string_view typeLine) {
    std::string part = formatPart(typeLine);
    // Trimming again drops the blank before a slash: "TIF / TIFF" gives "TIF".
    return trim(std::string_view(part).substr(0, part.find('/')));
}

std::string formatPrefix(std::string_view typeLine) {
    // "(by extension)" has no dash, so it gets no prefix even though its first format is the whole
    // line.
    if (typeLine.find('-') == std::string_view::npos) return {};
    return firstFormat(typeLine) + ":";
}

std::string filterPattern(std::string_view typeLine) {
    std::string pattern;
    // Each slash-separated name is trimmed and gets its own "*." entry, with ";" only between
    // entries: "EPS/EPSF" gives "*.EPS;*.EPSF".
    for (const std::string& name : split(formatPart(typeLine), '/')) {
        if (!pattern.empty()) pattern += ";";
        pattern += "*." + trim(name);
    }
    return pattern;
}

std::string filterPair(std::string_view typeLine) {
    const std::string pattern = filterPattern(typeLine);
    // The pattern appears twice: in the visible label before the description, and after the "|" as
    // the filter itself.
    return "(" + pattern + ") " + description(typeLine) + "|" + pattern;
}

std::vector<GraphicsType> graphicsTypesFromLines(const std::vector<std::string>& lines) {
    std::vector<GraphicsType> types;
    // Lines are taken two at a time: the type line and then its viewer. With an odd count the last
    // type gets an empty viewer, so seven lines give four types.
    for (std::size_t i = 0; i < lines.size(); i += 2)
        types.push_back({trim(lines[i]), i + 1 < lines.size() ? trim(lines[i + 1]) : std::string()});
    return types;
}

std::optional<std::vector<GraphicsType>> readGraphicsTypes(const FileSystem& files, const std::string& path,
                                                           std::string_view charsetName) {
    std::optional<std::vector<std::string>> lines = readLanguageTextFile(files, path, charsetName);
    // A file that cannot be read and a file with no lines both give nullopt. A single line still
    // gives one type without a viewer.
    if (!lines || lines->empty()) return std::nullopt;
    return graphicsTypesFromLines(*lines);
}

std::size_t detectGraphicsType(const std::vector<GraphicsType>& types, std::string_view fileName) {
    // Only the first of several ";"-joined names counts: "/a.png;/b.eps" is judged by "/a.png".
    const std::string first(fileName.substr(0, fileName.find(';')));
    // The size check and substr(1) treat the extension's first character as its dot. "a." gives
    // size 1, so it falls to type 0.
    const std::string extension = extensionOf(first);
    // A name without an extension would begin every format name.
    if (extension.size() < 2) return 0;
    // Upper-cased on both sides, so "a.eps" matches "EPS".
    const std::string wanted = toUpper(extension.substr(1));
    // First pass: the whole format part must equal the extension. Starting at 1 keeps the fallback
    // type out of every match.
    for (std::size_t i = 1; i < types.size(); ++i)
        if (toUpper(formatPart(types[i].line)) == wanted) return i;
    for (std::size_t i = 1; i < types.size(); ++i)
        if (("/" + toUpper(formatPart(types[i].line))).find("/" + wanted) != std::string::npos) return i;
    return 0;
}

std::string graphicsChooserFilter(const std::vector<GraphicsType>& types, std::string_view allFilesText) {
    // The all-files entry comes first, so the types from position 1 on become filter entries 1 on.
    std::string filter = std::string(allFilesText) + " (*.*)|*.*";
    for (std::size_t i = 1; i < types.size(); ++i) filter += "|" + filterPair(types[i].line);
    return filter;
}

}  // namespace orvo
