#pragma once
// "New folder" (TForm10): makes a subfolder of the folder the chooser
// highlights, and has the chooser highlight it.
#include <string>
#include <vector>

namespace orvo {

class FileSystem;
class FolderChooserDialog;
class UserInteraction;

class NewFolderView {
public:
    virtual ~NewFolderView() = default;
    virtual void closeWindow() = 0;
};

// The design of the dialog: dialog 10.
inline constexpr int kNewFolderNumber = 10;

struct NewFolderServices {
    FileSystem& files;
    UserInteraction& ui;
    // The lines of the UI-string file in force, for the boxes.
    const std::vector<std::string>& uiStrings;
};

class NewFolderDialog {
public:
    NewFolderDialog(FolderChooserDialog& chooser, NewFolderView& view, NewFolderServices services);

    // The folder the new one goes into: the chooser's highlighted folder,
    // ending in '/'.
    const std::string& currentFolder() const { return current_; }
    // "OK": an empty name only closes. Otherwise the folder is made in the
    // current folder, the chooser highlights it and the dialog closes; a
    // folder that cannot be made is reported and the dialog stays, with the
    // name. True when the dialog closed.
    bool ok(const std::string& name);
    void cancel();

private:
    FolderChooserDialog& chooser_;
    NewFolderView& view_;
    NewFolderServices services_;
    std::string current_;
};

}  // namespace orvo
