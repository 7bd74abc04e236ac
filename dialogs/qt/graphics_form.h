#pragma once
// "Graphics conversion" (TForm20): the input and output fields with their
// choosers (right button: identify the file), the input and output type
// lists, the converter's options, Convert (right button: the console
// window), the display buttons, the manual page and OK.
#include <functional>

#include "dialogs/graphics_dialog.h"
#include "dialogs/qt/utility_dialog_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class ActionButton;

class GraphicsForm : public UtilityDialogForm, public GraphicsView {
    Q_OBJECT
public:
    // `showConsole`: the main window's show-console action.
    GraphicsForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent);
    void applyTexts() override;
    void done(int result) override;

    // GraphicsView
    void showTypes() override;
    void showState() override;

    GraphicsDialog& logic() { return logic_; }

private:
    // A read-only field whose click or key opens its chooser and whose right
    // button identifies its file, and the chooser's button beside it.
    QLineEdit* fileField(const char* name, const char* buttonName, void (GraphicsDialog::*choose)(),
                         void (GraphicsDialog::*identify)());

    GraphicsDialog logic_;
    QLabel* inputLabel_ = nullptr;
    QLabel* inputTypeLabel_ = nullptr;
    QLabel* outputLabel_ = nullptr;
    QLabel* outputTypeLabel_ = nullptr;
    QLabel* optionsLabel_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLineEdit* output_ = nullptr;
    QLineEdit* options_ = nullptr;
    QPushButton* chooseInput_ = nullptr;
    QPushButton* chooseOutput_ = nullptr;
    QComboBox* inputType_ = nullptr;
    QComboBox* outputType_ = nullptr;
    ActionButton* convert_ = nullptr;
    QPushButton* displayInput_ = nullptr;
    QPushButton* displayOutput_ = nullptr;
    QPushButton* manual_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orvo
