#pragma once
// The initialization dialog Form5 of a first run: shows the logic's values,
// forwards the user's edits, choices and buttons to it. Closing the window,
// Escape and a termination signal reject it, which counts as Abort.
#include <QDialog>

#include "setup/first_run_dialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class FirstRunForm : public QDialog {
    Q_OBJECT
public:
    FirstRunForm(FirstRunDialog& logic, const Workbench& workbench, QWidget* parent = nullptr);

    // Shows the dialog modally; true when Start took the choices.
    bool runModal();

    // The controls, for tests that click as a user does.
    QComboBox* languageChoice() const { return language_; }
    QPlainTextEdit* introductionField() const { return introduction_; }
    QLineEdit* folderField(FolderField field) const;
    QPushButton* changeFolderButton(FolderField field) const;
    QRadioButton* programFolderChoice() const { return programFolder_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* abortButton() const { return abort_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QLineEdit* addFolderRow(QGridLayout* grid, FolderField field, QLabel* caption, int row, const char* edit,
                            const char* button);
    void applyTexts();
    void showValues();
    void takeEdits();
    void startPressed();
    WindowSize screenSize() const;

    FirstRunDialog& logic_;
    const Workbench& workbench_;
    QComboBox* language_ = nullptr;
    QPlainTextEdit* introduction_ = nullptr;
    QLineEdit* folders_[3] = {};
    QPushButton* changeButtons_[3] = {};
    QLabel* folderCaptions_[3] = {};
    QRadioButton* userFolder_ = nullptr;
    QRadioButton* programFolder_ = nullptr;
    QCheckBox* desktop_ = nullptr;
    QCheckBox* startMenu_ = nullptr;
    QCheckBox* programs_ = nullptr;
    QCheckBox* useForTeX_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* abort_ = nullptr;
};

}  // namespace orvo
