#pragma once
// The own TeX tree a first run lays out: the folders OWNTREE.LST names, the
// local texmf.cnf that makes the tree kpathsea's home tree, and the sample
// documents. The TDS tree lies in `texmf/` of the own TeX folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace orvo {

inline constexpr const char* kOwnTreeListName = "OWNTREE.LST";
inline constexpr const char* kOwnTexmfFolder = "texmf/";
// Where kpathsea looks first for texmf.cnf (TEXMFCNF starts there).
inline constexpr const char* kLocalTexmfCnf = "texmf/web2c/texmf.cnf";

// The folders a list names, relative to the own folder: blanks trimmed, `\`
// read as `/`. Empty lines and lines that climb out of the tree with ".."
// are left out.
std::vector<std::string> ownTreeFolders(const std::vector<std::string>& lines);

// Creates the folders of the list directory's OWNTREE.LST below `ownDir`;
// a missing list, and a folder that cannot be made, are passed over.
void createOwnTreeFolders(const std::string& ownDir, const std::string& listDir, FileSystem& files);

// The own TDS tree as texmf.cnf names it: no trailing '/', doubled slashes
// reduced ("/home/u/texfiles/" gives "/home/u/texfiles/texmf").
std::string ownTexmfTree(const std::string& ownDir);

// Whether kpathsea reads `path` back as written in a texmf.cnf value and in
// TEXMFCNF: none of its separators, variable, brace or comment marks.
bool kpathseaReadsPathAsWritten(std::string_view path);

// The local texmf.cnf for the tree `ownTree`: the first TEXMFHOME and
// VARTEXFONTS lines of `existing` set to the own tree (further ones made
// comments), missing ones appended; every other line stays, so a user's
// own settings survive.
std::string localTexmfCnf(std::string_view existing, const std::string& ownTree);

// Why a local texmf.cnf was not written.
enum class TexmfCnfResult { Written, UnreadablePath, ReadFailed, WriteFailed };
struct TexmfCnfWrite {
    TexmfCnfResult result = TexmfCnfResult::Written;
    std::optional<FileError> error;  // the system's reason of a failed read or write
};

// Writes the own tree's texmf.cnf, keeping what an earlier one held.
TexmfCnfWrite writeLocalTexmfCnf(const std::string& ownDir, FileSystem& files);

// Copies the files below `samplesDir` into `ownDir`, keeping their relative
// paths. A file already there is the user's and stays; links are not
// followed; a file that cannot be copied is skipped.
void copySamples(const std::string& samplesDir, const std::string& ownDir, FileSystem& files);

}  // namespace orvo
