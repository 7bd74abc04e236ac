#pragma once
// The window of the Metafont and the MetaPost dialog: the source field
// (edit1) with its chooser button, the options field (Edit2) with the
// manual button, the "Actions" group with the dialog's own buttons and
// "Show log file" (its right button shows the console), and OK. A click or a
// key in the source field opens the chooser.
#include <functional>
#include <vector>

#include "dialogs/qt/utility_dialog_form.h"
#include "dialogs/source_tool_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

// Where the dialog's texts stand in the UI-string file; fixed texts for
// what it has no line for.
struct SourceToolFormTexts {
    int sourceLabelLine;   // Label1; Label2, Button1 and Button3 follow it
    int captionLine;
    int messageLine;       // the first of the dialog's message lines
    const char* caption;
    const char* sourceLabel;
    const char* runCaption;
    const char* chooseHint;
    const char* manualHint;
    const char* runHint;
    const char* logHint;
    const char* okHint;
};

// One of the dialog's own buttons in the "Actions" group.
struct SourceToolButton {
    const char* name;     // Button4 ...
    int captionLine;      // -1: the fixed caption
    const char* caption;
    const char* hint;
    std::function<void()> act;
};

class SourceToolForm : public UtilityDialogForm, public SourceToolView {
    Q_OBJECT
public:
    void applyTexts() override;
    void showSource(const std::string& path) override;

protected:
    SourceToolForm(DialogContext& context, DialogDesign design, SourceToolFormTexts texts, QWidget* parent);
    // The logic's message lines, for the derived form's logic.
    SourceToolTexts messageTexts();
    // Builds the controls on `logic`; `run` is Button1's action, `buttons`
    // the rest, in their places after "Show log file".
    void build(SourceToolDialog& logic, std::function<void()> run, std::vector<SourceToolButton> buttons);

private:
    SourceToolFormTexts texts_;
    SourceToolDialog* logic_ = nullptr;
    std::vector<SourceToolButton> buttonSpecs_;
    QLabel* sourceLabel_ = nullptr;
    QLineEdit* source_ = nullptr;
    QPushButton* choose_ = nullptr;
    QLabel* optionsLabel_ = nullptr;
    QLineEdit* options_ = nullptr;
    QPushButton* manual_ = nullptr;
    QGroupBox* actions_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* log_ = nullptr;
    std::vector<QPushButton*> buttons_;
    QPushButton* ok_ = nullptr;
};

}  // namespace orvo
