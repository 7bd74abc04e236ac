/*
 * Turns a line typed into the Run dialog into a target of folder, name and parameters, and passes
 * it to the shell opener. Addresses and mail links go through unchanged, an existing file or
 * folder is opened by its path, and anything else is split as a command line. A failed open shows
 * an error naming the target.
 */
#include "dialogs/run_dialog.h"

#include "core/command_words.h"
#include "core/path_names.h"
#include "core/text.h"
#include "jobs/launcher.h"
#include "platform/file_system.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

bool isAddress(std::string_view text) {
    const std::size_t colon = text.find("://");
    return colon != std::string_view::npos && colon > 0 && text.find(' ') == std::string_view::npos;
}

// The name is what is left of the path after the prefix that `folderOf` returns.
RunTarget named(const std::string& path) {
    std::string folder = folderOf(path);
    return {folder, path.substr(folder.size()), {}};
}

}  // namespace

// The checks run in order: empty line, address or mailto, an existing path resolved against
// `currentFolder` unless it starts with '/', and then a command line.
RunTarget runTargetOf(std::string_view text, const FileSystem& files, const std::string& currentFolder) {
    const std::string line = trim(text);
    if (line.empty()) return {};
    if (isAddress(line) || startsWith(line, "mailto:")) return {{}, line, {}};
    std::string base = currentFolder;
    if (!base.empty() && base.back() != '/') base += '/';
    const std::string path = line[0] == '/' ? line : base + line;
    if (files.fileExists(path) || files.directoryExists(path)) {
        // A folder is opened itself, from the folder it is in.
        if (files.directoryExists(path) && line.back() == '/') return {{}, line, {}};
        // The existence check used the resolved path, but the target is built from the line as
        // typed.
        return named(line);
    }
    // For a line that names no existing path, the first word is the program and the rest are
    // parameters: "prog a b" gives the name from "prog" and parameters {"a", "b"}.
    std::vector<std::string> words = splitCommandLine(line);
    if (words.empty()) return {};
    RunTarget target = named(words[0]);
    target.parameters.assign(words.begin() + 1, words.end());
    return target;
}

bool RunDialog::run(const std::string& line) {
    RunTarget target = runTargetOf(line, context_.files, context_.files.currentDirectory());
    // An empty target returns false without any message.
    if (target.name.empty() && target.folder.empty()) return false;
    if (!target.folder.empty()) context_.launcher.changeFolder(target.folder);
    // The request opens the name, or the folder when there is no name, and runs in the target's
    // folder or else in the current directory.
    ShellOpenRequest request {target.name.empty() ? target.folder : target.name, target.parameters,
                              target.folder.empty() ? context_.files.currentDirectory() : target.folder};
    if (context_.shellOpen.open(request)) return true;
    context_.ui.showMessage({MessageKind::Error, startFailureText(context_.workbench, request.target), MessageButtons::Ok,
                             MessagePlacement::CornerAtMainWindowCorner});
    return false;
}

}  // namespace orvo
