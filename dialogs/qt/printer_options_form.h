#pragma once
// "Printer options" (TForm13): three pages of controls that assemble the
// printer options text (output, page range, page style), the manual page
// buttons, and OK, Help and Print.
#include <array>
#include <functional>

#include "dialogs/printer_options_dialog.h"
#include "dialogs/qt/utility_dialog_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class QTabWidget;

namespace orvo {

// What the dialog reaches of the main window besides its logic's ports:
// its help menu's entries.
struct PrinterOptionsHelp {
    std::function<void(int context)> help;
    std::function<void()> about;
    std::function<void()> debug;
};

class PrinterOptionsForm : public UtilityDialogForm, private PrinterOptionsView {
    Q_OBJECT
public:
    PrinterOptionsForm(DialogContext& context, PrinterOptionsServices services, PrinterOptionsHelp help,
                       QWidget* parent);
    void applyTexts() override;

    PrinterOptionsDialog& logic() { return logic_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState() override;
    void closeWindow() override { accept(); }
    QWidget* buildOutputPage();
    QWidget* buildPageRangePage();
    QWidget* buildPageStylePage();
    void buildButtons(QLayout* layout);
    void connectFields();
    void connectBoxes();
    void showLists();
    // The help context of the page shown.
    int helpContext() const;

    PrinterOptionsDialog logic_;
    PrinterOptionsHelp helpEntries_;
    bool showing_ = false;  // the logic's state going into the controls
    bool placed_ = false;
    std::vector<std::string> messages_;
    QTabWidget* pages_ = nullptr;
    std::array<QLabel*, 14> labels_ {};
    QLineEdit* outputFile_ = nullptr;
    QLineEdit* printerType_ = nullptr;
    QLineEdit* printTo_ = nullptr;
    QLineEdit* options_ = nullptr;
    QLineEdit* pageRange_ = nullptr;
    QLineEdit* firstPage_ = nullptr;
    QLineEdit* lastPage_ = nullptr;
    QGroupBox* pageChoice_ = nullptr;
    std::array<QRadioButton*, 3> pageButtons_ {};
    QCheckBox* useTeXNumbers_ = nullptr;
    QCheckBox* reverse_ = nullptr;
    QLineEdit* copies_ = nullptr;
    QComboBox* copiesMode_ = nullptr;
    QCheckBox* duplex_ = nullptr;
    QListWidget* paper_ = nullptr;
    QComboBox* magnification_ = nullptr;
    QCheckBox* dviMagnify_ = nullptr;
    QLineEdit* offset_ = nullptr;
    QLineEdit* resolution_ = nullptr;
    QLineEdit* horizontal_ = nullptr;
    QLineEdit* vertical_ = nullptr;
    QCheckBox* landscape_ = nullptr;
    QCheckBox* manualFeed_ = nullptr;
    QCheckBox* eps_ = nullptr;
    std::array<QPushButton*, 3> choosers_ {};  // DVI file, printer type, print destination
    std::array<QPushButton*, 3> manuals_ {};   // one per page
    QPushButton* ok_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* print_ = nullptr;
    QMenu* helpMenu_ = nullptr;
};

}  // namespace orvo
