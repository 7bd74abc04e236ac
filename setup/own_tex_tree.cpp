/*
 * Lays out the own TeX tree: the folders named by the OWNTREE.LST list, a local texmf.cnf that
 * points TEXMFHOME and VARTEXFONTS at the tree, and copies of the samples. Listed folders are
 * filtered so that none climbs out with "..". The texmf.cnf is written only when the tree's path
 * has none of kpathsea's special characters. It is merged line by line with any earlier file, and
 * an earlier file that cannot be read is left alone. Samples are copied to a bounded depth, never
 * over an existing file and never through a link.
 */
#include "setup/own_tex_tree.h"

#include "core/file_lookup.h"
#include "core/path_names.h"
#include "core/search_path.h"
#include "core/text.h"

namespace orvo {
namespace {

// The sample tree is shipped and shallow; a deeper one is no sample.
constexpr int kMaxSampleDepth = 8;

// Only a whole ".." part climbs out; "a..b" is an ordinary name.
bool climbsOut(const std::string& folder) {
    for (const std::string& part : split(folder, '/')) {
        if (part == "..") return true;
    }
    return false;
}

// The name before '=' of a texmf.cnf assignment line, or empty.
std::string assignedName(std::string_view line) {
    // For "  VARTEXFONTS=/var" the name is "VARTEXFONTS". For "% TEXMFHOME = /c" the trimmed name
    // "% TEXMFHOME" holds '%' and a space, so it is empty and a commented line never matches a
    // setting.
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    std::string name = trim(line.substr(0, equals));
    return name.find_first_of(" \t%") == std::string::npos ? name : std::string();
}

// Depth starts at 0 and grows by one per subfolder, so folders deeper than 8 levels are skipped. A
// target folder is created only when a file is copied into it, so empty source folders do not
// appear. A failed read or folder creation skips that file, and the result of replace is not
// checked.
void copyTree(const std::string& from, const std::string& to, FileSystem& files, int depth) {
    if (depth > kMaxSampleDepth) return;
    for (const DirectoryEntry& entry : files.listEntries(from)) {
        if (entry.kind == DirectoryEntry::Kind::Link) continue;
        if (entry.kind == DirectoryEntry::Kind::Folder) {
            copyTree(from + entry.name + "/", to + entry.name + "/", files, depth + 1);
            continue;
        }
        const std::string target = to + entry.name;
        if (files.fileExists(target)) continue;
        std::optional<std::string> content = files.readFile(from + entry.name);
        if (!content || !files.createDirectories(to)) continue;
        files.replace(target, *content);
    }
}

}  // namespace

// Trimming comes before the backslash replacement, so a line of only "\r" or blanks ends up empty.
// All leading slashes go: "//x" gives "x".
std::vector<std::string> ownTreeFolders(const std::vector<std::string>& lines) {
    std::vector<std::string> folders;
    for (const std::string& line : lines) {
        std::string folder = replaceAll(trim(line), "\\", "/");
        while (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
        if (folder.empty() || climbsOut(folder)) continue;
        folders.push_back(folder);
    }
    return folders;
}

void createOwnTreeFolders(const std::string& ownDir, const std::string& listDir, FileSystem& files) {
    // The name is matched ignoring case, so "owntree.lst" is found too.
    std::optional<std::string> list = findFileIgnoringCase(files, listDir + kOwnTreeListName);
    std::optional<std::string> content = list ? files.readFile(*list) : std::nullopt;
    if (!content) return;
    // A carriage return left by splitting on '\n' is removed by the trim in ownTreeFolders. The
    // result of createDirectories is ignored, so a folder that fails does not stop the others.
    for (const std::string& folder : ownTreeFolders(split(*content, '\n'))) files.createDirectories(ownDir + folder);
}

std::string ownTexmfTree(const std::string& ownDir) {
    // "/home/u//texfiles" becomes "/home/u//texfiles/texmf" before the doubled slashes are
    // collapsed.
    return collapseDoubledSlashes(stripFolderSlash(ownDir) + "/" + stripFolderSlash(kOwnTexmfFolder));
}

// An empty path is rejected as well.
bool kpathseaReadsPathAsWritten(std::string_view path) {
    // ':' and ';' separate path elements, '$' starts a variable, braces
    // expand, '%' starts a comment, '\' continues a line, "!!" asks for the
    // ls-R database only.
    return !path.empty() && path.find_first_of(":;${}%\\\n\r") == std::string_view::npos &&
           path.find("!!") == std::string_view::npos;
}

// The header is written only for a new file. The first assignment of each setting becomes "NAME =
// value", later ones become comments, and settings never seen are appended, TEXMFHOME first.
std::string localTexmfCnf(std::string_view existing, const std::string& ownTree) {
    struct Setting {
        const char* name;
        std::string value;
        bool done = false;
    };
    Setting settings[] = {{"TEXMFHOME", ownTree}, {"VARTEXFONTS", ownTree + "/fonts"}};
    std::string text;
    if (existing.empty()) {
        text = "% The own TeX tree of Orvo, written by its first run. What is not set\n"
               "% here keeps the value of the distribution's texmf.cnf, read after this one.\n";
    }
    std::vector<std::string> lines = split(existing, '\n');
    // "a\n" splits into "a" and "". Dropping that last empty part keeps the rewrite from adding a
    // blank line, while a file without a final newline still gets one.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (const std::string& line : lines) {
        std::string name = assignedName(line);
        Setting* match = nullptr;
        for (Setting& setting : settings) {
            if (name == setting.name) match = &setting;
        }
        if (!match) {
            text += line + "\n";
        } else if (match->done) {
            // A second assignment would compete with the own tree's: it stays, as a comment.
            text += "% " + line + "\n";
        } else {
            text += std::string(match->name) + " = " + match->value + "\n";
            match->done = true;
        }
    }
    for (const Setting& setting : settings) {
        if (!setting.done) text += std::string(setting.name) + " = " + setting.value + "\n";
    }
    return text;
}

TexmfCnfWrite writeLocalTexmfCnf(const std::string& ownDir, FileSystem& files) {
    const std::string tree = ownTexmfTree(ownDir);
    // Checked before any read or write, so an unusable path leaves the disk untouched.
    if (!kpathseaReadsPathAsWritten(tree)) return {TexmfCnfResult::UnreadablePath, std::nullopt};
    const std::string path = ownDir + kLocalTexmfCnf;
    FileRead earlier = files.read(path);
    // Stopping here keeps an earlier file that cannot be read from being replaced. A file that
    // does not exist gives empty content, and so a fresh file with the header.
    if (earlier.unreadable()) return {TexmfCnfResult::ReadFailed, earlier.error};
    // A failure to create the folder is not reported here; it surfaces as the failed replace
    // below.
    files.createDirectories(folderOf(path));
    FileWrite written = files.replace(path, localTexmfCnf(earlier.content, tree));
    if (!written.ok()) return {TexmfCnfResult::WriteFailed, written.error};
    return {};
}

void copySamples(const std::string& samplesDir, const std::string& ownDir, FileSystem& files) {
    copyTree(samplesDir, ownDir, files, 0);
}

}  // namespace orvo
