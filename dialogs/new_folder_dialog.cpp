#include "dialogs/new_folder_dialog.h"

#include <optional>

#include "core/box_texts.h"
#include "core/file_errors.h"
#include "dialogs/folder_chooser_dialog.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

// What keeps `name` from naming one folder inside another, before the system
// is asked: a '/' would make it a path, and a line break could not be kept in
// the configuration the folder is written to.
std::optional<std::string> nameProblem(const std::string& name, const std::vector<std::string>& uiStrings) {
    if (name.find('/') != std::string::npos) return boxText(uiStrings, BoxText::FolderNameWithSlash);
    if (name.find_first_of("\r\n") != std::string::npos) return boxText(uiStrings, BoxText::FolderNameWithLineBreak);
    if (name == "." || name == "..") return boxText(uiStrings, BoxText::FolderNameAlwaysThere, {name});
    return std::nullopt;
}

}  // namespace

NewFolderDialog::NewFolderDialog(FolderChooserDialog& chooser, NewFolderView& view, NewFolderServices services)
    : chooser_(chooser), view_(view), services_(services), current_(folderValue(chooser.selectedFolder())) {}

bool NewFolderDialog::ok(const std::string& name) {
    if (name.empty()) {
        view_.closeWindow();
        return true;
    }
    const std::string folder = current_ + name;
    std::optional<std::string> problem = nameProblem(name, services_.uiStrings);
    if (!problem) {
        FileWrite made = services_.files.createDirectory(folder);
        if (made.ok()) {
            chooser_.folderCreated(folder);
            chooser_.activated();
            view_.closeWindow();
            return true;
        }
        // The log keeps the system's words; the box speaks the interface's.
        services_.ui.logFailure("couldn't create the folder " + folder + ": " + fileErrorText(*made.error));
        problem = fileErrorText(*made.error, services_.uiStrings);
    }
    services_.ui.showMessage({MessageKind::Error,
                              boxText(services_.uiStrings, BoxText::FolderNotCreatedBecause, {folder, *problem}),
                              MessageButtons::Ok, MessagePlacement::ScreenCentre});
    return false;
}

void NewFolderDialog::cancel() { view_.closeWindow(); }

}  // namespace orvo
