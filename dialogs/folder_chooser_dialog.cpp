/*
 * Holds the state of the modal folder chooser. `open` clears any earlier result, reloads the
 * roots, selects the start folder and starts the mount monitor, whose callback refreshes the roots
 * and the selection. `accept` stores the selected folder through `folderValue` and `abort` clears
 * it; both stop the monitor, as does the destructor. A folder created in the view is selected only
 * at the next activation, through `pending_`.
 */
#include "dialogs/folder_chooser_dialog.h"

#include "platform/mount_monitor.h"

namespace orvo {

FolderChooserDialog::FolderChooserDialog(FolderChooserView& view, FolderChooserServices services)
    : view_(view), services_(std::move(services)), tree_(services_.files, services_.mounts, services_.home) {}

FolderChooserDialog::~FolderChooserDialog() { services_.monitor.stop(); }

void FolderChooserDialog::open(const std::string& purpose, const std::string& startFolder) {
    purpose_ = purpose;
    chosen_.reset();
    tree_.reloadRoots();
    view_.showRoots(tree_.roots());
    const bool absolute = !startFolder.empty() && startFolder.front() == '/';
    // A relative or empty start folder falls back to the home folder.
    select(absolute ? startFolder : services_.home);
    view_.showCaption(selected_);
    services_.monitor.start([this] { mountsChanged(); });
}

void FolderChooserDialog::activated() {
    if (!pending_.empty()) {
        const std::string pending = pending_;
        pending_.clear();
        select(pending);
    }
    view_.showCaption(selected_);
}

void FolderChooserDialog::selectionChanged(const std::string& folder) {
    selected_ = treeFolder(folder);
    view_.showCaption(selected_);
}

void FolderChooserDialog::accept() {
    // With nothing selected, OK is ignored and the chooser stays open.
    if (selected_.empty()) return;
    chosen_ = folderValue(selected_);
    services_.monitor.stop();
    view_.closeWindow();
}

void FolderChooserDialog::abort() {
    chosen_.reset();
    services_.monitor.stop();
    view_.closeWindow();
}

void FolderChooserDialog::mountsChanged() {
    // When `reloadRoots` returns false, the roots and the selection stay as they are shown.
    if (!tree_.reloadRoots()) return;
    view_.showRoots(tree_.roots());
    // The highlighted folder may have gone with its medium.
    select(selected_.empty() ? services_.home : selected_);
    view_.showCaption(selected_);
}

void FolderChooserDialog::folderCreated(const std::string& folder) {
    const std::string parent = parentFolder(folder);
    tree_.forget(parent);
    view_.showSubfoldersChanged(parent);
    pending_ = treeFolder(folder);
}

void FolderChooserDialog::select(const std::string& folder) {
    const std::string existing = tree_.existingFolder(folder);
    std::optional<FolderPlace> place = tree_.placeOf(existing);
    // A folder the tree cannot place leaves the previous selection in place.
    if (!place) return;
    selected_ = existing;
    view_.showSelection(*place);
}

}  // namespace orvo
