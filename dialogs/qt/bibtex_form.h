#pragma once
// "BibTeX" (TForm3): the bibliography field with its chooser button, the
// options field, the manual button, the "Actions" group with "Run BibTeX",
// "Show log file" (its right button shows the console) and "Edit bib
// file", and OK. It shows what its logic decides and forwards the user's
// clicks and keys; a click or key in the bibliography field opens the
// chooser.
#include "dialogs/bibtex_dialog.h"
#include "dialogs/qt/utility_dialog_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class ActionButton;

class BibtexForm : public UtilityDialogForm, public BibtexView {
    Q_OBJECT
public:
    // `showConsole`: the main window's console action.
    BibtexForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent);
    void applyTexts() override;

    void showBibliography(const std::string& path) override;
    void showHints(const std::string& runHint, const std::string& editHint) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    BibtexDialog logic_;
    QLabel* bibliographyLabel_ = nullptr;
    QLineEdit* bibliography_ = nullptr;
    QPushButton* choose_ = nullptr;
    QLabel* optionsLabel_ = nullptr;
    QLineEdit* options_ = nullptr;
    QPushButton* manual_ = nullptr;
    QGroupBox* actions_ = nullptr;
    QPushButton* run_ = nullptr;
    ActionButton* log_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orvo
