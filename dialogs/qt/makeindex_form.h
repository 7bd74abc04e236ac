#pragma once
// "MakeIndex" (TForm7): the index and word list fields, the options line
// with its boxes and fields, and the dialog's jobs and viewers.
#include <array>

#include "dialogs/makeindex_dialog.h"
#include "dialogs/qt/utility_dialog_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace orvo {

class MakeIndexForm : public UtilityDialogForm, private MakeIndexView {
    Q_OBJECT
public:
    // `showConsole`: the main window's show-console action.
    MakeIndexForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent);
    void applyTexts() override;

    MakeIndexDialog& logic() { return logic_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showState() override;
    QLayout* buildFields();
    void buildOptions();
    void buildActions();
    void connectControls();

    MakeIndexDialog logic_;
    bool showing_ = false;  // the logic's state going into the controls
    std::array<QLabel*, 7> labels_ {};
    QGroupBox* optionsBox_ = nullptr;
    QGroupBox* actionsBox_ = nullptr;
    QLineEdit* indexFile_ = nullptr;
    QLineEdit* options_ = nullptr;
    QLineEdit* wordList_ = nullptr;
    std::array<QLineEdit*, 4> fields_ {};  // initial page, style, log, output
    QCheckBox* multiple_ = nullptr;
    std::array<QCheckBox*, 5> switches_ {};  // in the order of kIndexSwitches
    QPushButton* chooseIndex_ = nullptr;
    QPushButton* manual_ = nullptr;
    QPushButton* chooseWordList_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* showLog_ = nullptr;
    QPushButton* editIndex_ = nullptr;
    QPushButton* wordListRun_ = nullptr;
    QPushButton* editWordList_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orvo
