#pragma once
// "Generate (La)TeX formats" (TForm4): the input file, format name,
// description, store folder, program name, options and compiler fields with
// their choosers, and "Languages", "Generate", "Show log file", "Edit
// inputfile" and OK. A click or a key in a chooser's field opens it. The
// language selection (TForm14) is made with it and goes with it.
#include <functional>
#include <memory>

#include <QPointer>

#include "dialogs/format_dialog.h"
#include "dialogs/qt/utility_dialog_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class ChooserView;
class ConsolePort;

struct FormatFormServices {
    FolderChooser chooseFolder;
    ChooserView& chooser;
    ConsolePort& console;
    std::function<void()> showConsole;
};

class LanguageSelectionForm;

class FormatForm : public UtilityDialogForm, public FormatDialogView {
    Q_OBJECT
public:
    // `languagesWindow`: the selection's window, closed with this one.
    FormatForm(DialogContext& context, std::shared_ptr<LanguageSelection> languages, FormatFormServices services,
               QWidget* parent, LanguageSelectionForm* languagesWindow = nullptr);

    FormatDialog& logic() { return logic_; }
    void applyTexts() override;
    void showFields(const FormatFields& fields) override;
    void closeWindow() override { close(); }
    void done(int result) override;

private:
    std::shared_ptr<LanguageSelection> languages_;
    QPointer<LanguageSelectionForm> languagesWindow_;
    FormatDialog logic_;
    std::vector<QLabel*> labels_;
    QLineEdit* input_ = nullptr;        // Edit3
    QLineEdit* formatName_ = nullptr;   // Edit2
    QLineEdit* description_ = nullptr;  // Edit1
    QLineEdit* store_ = nullptr;        // Edit4
    QLineEdit* progname_ = nullptr;     // Edit6
    QLineEdit* options_ = nullptr;      // Edit5
    QLineEdit* compiler_ = nullptr;     // Edit7
    QPushButton* chooseInput_ = nullptr;
    QPushButton* chooseFormat_ = nullptr;
    QPushButton* chooseStore_ = nullptr;
    QPushButton* manual_ = nullptr;
    QPushButton* editList_ = nullptr;
    QPushButton* languagesButton_ = nullptr;
    QPushButton* generate_ = nullptr;
    QPushButton* log_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Format generation (4) and its language selection (14) for the dialog set
// of `context`, made on their first use over `parent`.
void provideFormatGeneration(DialogContext& context, FormatFormServices services, QWidget* parent);

}  // namespace orvo
