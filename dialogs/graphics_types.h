#pragma once
// The picture types of "Graphics conversion", read from graphtyp.lst in the
// list folder: pairs of a type line ("EPS/EPSF - Encapsulated PostScript",
// the format names as the converter knows them, "-", a description) and the
// line of the program that shows files of that type (may be empty). The
// type at position 0 is the fallback: chosen when nothing else matches,
// never matched by extension and left out of the choosers' filters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

class FileSystem;

inline constexpr const char* kGraphicsTypeListName = "graphtyp.lst";

struct GraphicsType {
    std::string line;    // the type line, trimmed
    std::string viewer;  // the viewer line, trimmed; may be empty
};

// The text before the first "-", trimmed; the whole line without one.
std::string formatPart(std::string_view typeLine);
// The format part up to its first "/", trimmed: "EPS" of "EPS/EPSF - ...".
std::string firstFormat(std::string_view typeLine);
// The first format and ":", the converter's type prefix of a file name;
// empty for a line without "-".
std::string formatPrefix(std::string_view typeLine);
// "*." before each format name, joined by ";": "*.EPS;*.EPSF".
std::string filterPattern(std::string_view typeLine);
// "(*.EPS;*.EPSF) Encapsulated PostScript|*.EPS;*.EPSF".
std::string filterPair(std::string_view typeLine);

// The pairs of the list's lines, each line trimmed; a last type line
// without its viewer line has an empty viewer.
std::vector<GraphicsType> graphicsTypesFromLines(const std::vector<std::string>& lines);

// The list file's types; nothing when it cannot be read or holds no pair.
std::optional<std::vector<GraphicsType>> readGraphicsTypes(const FileSystem& files, const std::string& path,
                                                           std::string_view charsetName);

// The position of the type of `fileName` (the part before a first ";" when
// it holds several): the first type from position 1 whose format part is
// the extension, else the first with a format name that begins with it,
// else 0. A name without an extension is of type 0.
std::size_t detectGraphicsType(const std::vector<GraphicsType>& types, std::string_view fileName);

// The choosers' filter: "ALLFILES (*.*)|*.*|" and the filter pairs of the
// types from position 1, joined by "|". Entry k (from 0) belongs to type k.
std::string graphicsChooserFilter(const std::vector<GraphicsType>& types, std::string_view allFilesText);

}  // namespace orvo
