/*
 * Finds the known editors on PATH and marks the ones that need a terminal. The "emacs" entry is
 * checked against emacs-nox to tell a build with windows from one without X. A stable partition
 * then puts windowed editors first, keeping table order within each group.
 */
#include "editor/installed_editors.h"

#include <algorithm>
#include <optional>

#include "core/search_path.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

constexpr std::string_view kEmacsWithoutX = "emacs-nox";

// Returns an empty string when the program is not found; otherwise the folder and name are joined
// with nothing between.
std::string onPath(std::string_view program, const FileSystem& files, const Environment& environment) {
    std::string folder = findFolderOnPath(std::string(program), files, environment);
    return folder.empty() ? std::string() : folder + std::string(program);
}

std::optional<InstalledEditor> findEmacs(const KnownEditor& emacs, const FileSystem& files,
                                         const Environment& environment) {
    std::string program = onPath(emacs.program, files, environment);
    if (!program.empty()) {
        // Swaps the name in the found path, so "/usr/bin/emacs" gives "/usr/bin/emacs-nox". It
        // counts as terminal only when both paths are the same file.
        std::string noX = program.substr(0, program.size() - emacs.program.size()) + std::string(kEmacsWithoutX);
        return InstalledEditor {&emacs, program, files.fileExists(noX) && files.sameFile(program, noX)};
    }
    // With no emacs at all, an emacs-nox alone is still listed under that entry, marked terminal.
    program = onPath(kEmacsWithoutX, files, environment);
    if (program.empty()) return std::nullopt;
    return InstalledEditor {&emacs, program, true};
}

}  // namespace

std::vector<InstalledEditor> findInstalledEditors(const FileSystem& files, const Environment& environment) {
    std::vector<InstalledEditor> found;
    for (const KnownEditor& editor : knownEditors()) {
        if (editor.program == "emacs") {
            if (auto emacs = findEmacs(editor, files, environment)) found.push_back(*emacs);
            continue;
        }
        std::string program = onPath(editor.program, files, environment);
        if (!program.empty()) found.push_back({&editor, program, editor.terminal});
    }
    std::stable_partition(found.begin(), found.end(), [](const InstalledEditor& e) { return !e.terminal; });
    return found;
}

}  // namespace orvo
