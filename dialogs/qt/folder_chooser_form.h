#pragma once
// "Select/create folder" (TForm6): the folder tree with folder and drive
// icons, "Accept", "Abort" and "Create folder". Shown modally and destroyed
// when it closes; the next use makes it anew.
#include <optional>
#include <string>

#include "dialogs/folder_chooser_dialog.h"
#include "dialogs/folder_choice.h"
#include "dialogs/qt/utility_dialog_form.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvo {

class FolderChooserForm : public UtilityDialogForm, public FolderChooserView {
    Q_OBJECT
public:
    FolderChooserForm(DialogContext& context, FolderChooserServices services, QWidget* parent);

    // Opens a chooser modally over `parent` for `purpose` on `startFolder`:
    // the chosen folder, or nothing. The chooser is gone when this returns.
    static std::optional<std::string> choose(DialogContext& context, FolderChooserServices services,
                                             QWidget* parent, const std::string& purpose,
                                             const std::string& startFolder);

    FolderChooserDialog& logic() { return logic_; }
    void applyTexts() override;

    void showCaption(const std::string& caption) override;
    void showRoots(const std::vector<FolderRoot>& roots) override;
    void showSelection(const FolderPlace& place) override;
    void showSubfoldersChanged(const std::string& folder) override;
    void closeWindow() override;
    // Escape, the window's close button and the cancelling button.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void createFolder();
    // The item's subfolders, read when it is first opened (or anew).
    void fill(QTreeWidgetItem* item, bool anew = false);
    QTreeWidgetItem* folderItem(const std::string& folder, const FolderRoot::Kind* rootKind);

    FolderChooserDialog logic_;
    QTreeWidget* tree_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* abort_ = nullptr;
    QPushButton* create_ = nullptr;
    bool showing_ = false;  // a change of the tree that the logic made
};

// The chooser as the port the dialogs ask for a folder through: over
// `parent`, with the user's home folder among its roots.
FolderChooser folderChooserOver(DialogContext& context, const MountTable& mounts, MountMonitor& monitor,
                                QWidget* parent);

}  // namespace orvo
