#pragma once
// "New folder" (TForm10): the folder it goes into, a field for its name, OK
// and Cancel. Opened modally by the folder chooser, centred on the screen.
#include "dialogs/new_folder_dialog.h"
#include "dialogs/qt/utility_dialog_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class NewFolderForm : public UtilityDialogForm, public NewFolderView {
    Q_OBJECT
public:
    NewFolderForm(DialogContext& context, FolderChooserDialog& chooser, QWidget* parent);
    void applyTexts() override;
    void closeWindow() override;
    // Escape, the window's close button and the cancelling button.
    void reject() override;

private:
    NewFolderDialog logic_;
    QLabel* currentCaption_ = nullptr;
    QLineEdit* current_ = nullptr;
    QLabel* nameCaption_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace orvo
