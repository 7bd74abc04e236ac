#pragma once
// "Select/create folder" (TForm6): a tree of folders from which the user
// highlights one. Accept gives the caller the highlighted folder as a value
// (ending in '/'), Abort gives nothing; the caller writes it into the field
// its folder purpose names. "Create folder" makes a subfolder of the
// highlighted folder, which the tree then highlights. The roots follow the
// mounts while the chooser is open.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/folder_tree.h"

namespace orvo {

class MountMonitor;

// What the chooser's logic shows; the Qt form implements it.
class FolderChooserView {
public:
    virtual ~FolderChooserView() = default;
    virtual void showCaption(const std::string& caption) = 0;
    // The roots anew: entries of roots that stay are kept as they are.
    virtual void showRoots(const std::vector<FolderRoot>& roots) = 0;
    // Opens the way to the folder at `place` and highlights it.
    virtual void showSelection(const FolderPlace& place) = 0;
    // The subfolders of `folder` changed: they are listed anew.
    virtual void showSubfoldersChanged(const std::string& folder) = 0;
    virtual void closeWindow() = 0;
};

// The design of the chooser: dialog 6.
inline constexpr int kFolderChooserNumber = 6;

struct FolderChooserServices {
    const FileSystem& files;
    const MountTable& mounts;
    MountMonitor& monitor;
    std::string home;  // the user's home folder
};

class FolderChooserDialog {
public:
    FolderChooserDialog(FolderChooserView& view, FolderChooserServices services);
    ~FolderChooserDialog();

    // The tree shows the roots and highlights `startFolder` (or the nearest
    // folder above it that exists; the home folder for a relative one), and
    // the roots follow the mounts from now on.
    void open(const std::string& purpose, const std::string& startFolder);
    // Each time the chooser becomes active: a pending folder becomes the
    // highlighted one and is cleared; the caption shows the highlighted one.
    void activated();
    // The user highlighted another folder.
    void selectionChanged(const std::string& folder);
    // "Accept": the highlighted folder is chosen, the chooser closes. Nothing
    // happens while no folder is highlighted.
    void accept();
    // "Abort": closes with nothing chosen.
    void abort();
    // A medium came or went.
    void mountsChanged();
    // A folder was made below a folder of the tree: the tree lists it and
    // highlights it as soon as the chooser is active again.
    void folderCreated(const std::string& folder);

    // The folder the next activation highlights.
    void setPendingFolder(const std::string& folder) { pending_ = folder; }
    const std::string& pendingFolder() const { return pending_; }
    const std::string& selectedFolder() const { return selected_; }
    const std::string& purpose() const { return purpose_; }
    const std::optional<std::string>& chosen() const { return chosen_; }
    FolderTree& tree() { return tree_; }

private:
    void select(const std::string& folder);

    FolderChooserView& view_;
    FolderChooserServices services_;
    FolderTree tree_;
    std::string purpose_;
    std::string selected_;
    std::string pending_;
    std::optional<std::string> chosen_;
};

}  // namespace orvo
