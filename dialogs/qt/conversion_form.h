#pragma once
// "Conversion tools" (TForm8): the conversion list, the input and output
// fields with their choosers, and Convert (its right button: the console
// window), Edit input file, Edit output file and OK.
#include <functional>

#include "dialogs/conversion_dialog.h"
#include "dialogs/qt/utility_dialog_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class ActionButton;

class ConversionForm : public UtilityDialogForm, public ConversionView {
    Q_OBJECT
public:
    // `showConsole`: the main window's show-console action.
    ConversionForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent);
    void applyTexts() override;
    void done(int result) override;

    // ConversionView
    void showConversions(const std::vector<std::string>& descriptions) override;
    void showInput(const std::string& path) override;
    void showOutput(const std::string& path) override;
    void closeWindow() override;

    ConversionDialog& logic() { return logic_; }

private:
    QLineEdit* fileField(const char* name, const char* chooserName, void (ConversionDialog::*choose)());

    ConversionDialog logic_;
    QLabel* typeLabel_ = nullptr;
    QLabel* inputLabel_ = nullptr;
    QLabel* outputLabel_ = nullptr;
    QComboBox* conversions_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLineEdit* output_ = nullptr;
    QPushButton* chooseInput_ = nullptr;
    QPushButton* chooseOutput_ = nullptr;
    ActionButton* convert_ = nullptr;
    QPushButton* editInput_ = nullptr;
    QPushButton* editOutput_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orvo
