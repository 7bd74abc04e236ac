/*
 * The Qt window of the BibTeX dialog. It lays out the controls in a four-row grid and owns a
 * BibtexDialog that decides what the dialog does. The form sends clicks, keys and the options text
 * to that logic, which answers through showBibliography and showHints. applyTexts fills in every
 * caption from the UI-string file when the form is built and again after a language switch, then
 * hands the logic its hint templates. The logic learns that the dialog is current when the program
 * shows it and each time it becomes the active window.
 */
#include "dialogs/qt/bibtex_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "actions/qt/action_button.h"
#include "actions/qt/action_control_filter.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kBibtexDesign {kBibtexDialogNumber, 435, 159};

// Its lines in the UI-string file.
constexpr int kBibliographyLine = 330;
constexpr int kRunLine = 331;
constexpr int kLogLine = 332;
constexpr int kEditLine = 333;
constexpr int kChooserTitleLine = 336;
constexpr int kCaptionLine = 337;

// Texts that have no line of their own.
constexpr const char* kRunHint = "Run BibTeX on file $s";
// The logic fills in each $s. With main file paper.tex and editor text "Orvo's text editor", these
// become "Run BibTeX on file paper.tex" and "Edit BibTeX file using Orvo's text editor". These
// templates stay English in every language.
constexpr const char* kEditHint = "Edit BibTeX file using $s";

}  // namespace

// Builds four rows: the bibliography with its chooser, the options with the manual button, the
// Actions group across all three columns, and OK in the last column. Column 1 stretches, so the
// two fields take any extra width.
BibtexForm::BibtexForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent)
    : UtilityDialogForm(context, kBibtexDesign, false, parent),
      logic_(context.workbench, *this, {context.launcher, context.files, context.ui, std::move(showConsole)}) {
    auto* grid = new QGridLayout(this);
    bibliographyLabel_ = new QLabel(this);
    bibliographyLabel_->setObjectName("Label1");
    bibliography_ = new QLineEdit(this);
    bibliography_->setObjectName("edit1");
    // Read-only, so the path changes only through the chooser, which the filter below opens on a
    // click or key.
    bibliography_->setReadOnly(true);
    // The buddy makes the label's mnemonic key move the focus to the field.
    bibliographyLabel_->setBuddy(bibliography_);
    choose_ = new QPushButton(QStringLiteral("..."), this);
    choose_->setObjectName("BitBtn1");
    // Each button except Run has autoDefault off, so taking the focus never makes it the default,
    // and Enter always presses Run.
    choose_->setAutoDefault(false);
    grid->addWidget(bibliographyLabel_, 0, 0);
    grid->addWidget(bibliography_, 0, 1);
    grid->addWidget(choose_, 0, 2);

    // This label has a fixed English text that no UI-string line replaces, so it and the field's
    // accessible name stay the same in every language.
    optionsLabel_ = new QLabel(QStringLiteral("&Options"), this);
    optionsLabel_->setObjectName("Label2");
    options_ = new QLineEdit(this);
    options_->setObjectName("Edit2");
    optionsLabel_->setBuddy(options_);
    manual_ = new QPushButton(QStringLiteral("?"), this);
    manual_->setObjectName("BitBtn2");
    manual_->setToolTip(QStringLiteral("Show manual page BibTeX.exe"));
    manual_->setAccessibleName(manual_->toolTip());
    manual_->setAutoDefault(false);
    grid->addWidget(optionsLabel_, 1, 0);
    grid->addWidget(options_, 1, 1);
    grid->addWidget(manual_, 1, 2);

    actions_ = new QGroupBox(QStringLiteral("Actions"), this);
    actions_->setObjectName("GroupBox1");
    auto* row = new QHBoxLayout(actions_);
    run_ = new QPushButton(actions_);
    run_->setObjectName("Button1");
    run_->setDefault(true);  // Enter in the options field runs BibTeX
    // The log button has no clicked connection; the filter below reports both of its mouse
    // buttons.
    log_ = new ActionButton(QString(), actions_);
    log_->setObjectName("Button3");
    log_->setToolTip(QStringLiteral("Show the logfile of the BibTeX run"));
    log_->setAutoDefault(false);
    edit_ = new QPushButton(actions_);
    edit_->setObjectName("Button4");
    edit_->setAutoDefault(false);
    row->addWidget(run_);
    row->addWidget(log_);
    row->addWidget(edit_);
    grid->addWidget(actions_, 2, 0, 1, 3);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("Button2");
    ok_->setToolTip(QStringLiteral("Quit BibTeX "));
    ok_->setAutoDefault(false);
    grid->addWidget(ok_, 3, 2);
    grid->setColumnStretch(1, 1);

    setTabOrder(bibliography_, choose_);
    setTabOrder(choose_, options_);
    setTabOrder(options_, manual_);
    setTabOrder(manual_, run_);
    setTabOrder(run_, log_);
    setTabOrder(log_, edit_);
    setTabOrder(edit_, ok_);

    // As every field that shows a choice: a click or any key but the
    // navigation keys opens the chooser. "Show log file" acts on the
    // release over it; its right button shows the console.
    auto* filter = new ActionControlFilter(this, [this](QWidget* control, ButtonRole role, MenuAnchor) {
        // The filter watches only the bibliography field and the log button, so any other control
        // here is the log button. In the field, only the Action role opens the chooser and every
        // other role is ignored.
        if (control == bibliography_) {
            if (role == ButtonRole::Action) logic_.chooseBibliography();
        } else if (role == ButtonRole::Alternative) {
            logic_.showConsole();
        } else {
            logic_.showLogFile();
        }
    });
    filter->addField(bibliography_);
    filter->addActionButton(log_);

    connect(choose_, &QPushButton::clicked, this, [this] { logic_.chooseBibliography(); });
    connect(manual_, &QPushButton::clicked, this, [this] { logic_.showManualPage(); });
    // Passes the options text as it stands at the click, as one string.
    connect(run_, &QPushButton::clicked, this, [this] { logic_.run(options_->text().toStdString()); });
    connect(edit_, &QPushButton::clicked, this, [this] { logic_.editBibFile(); });
    // After OK closes it, a new form is made on the next opening, with an empty options field.
    connect(ok_, &QPushButton::clicked, this, &BibtexForm::accept);
    applyTexts();
}

// Each uiText call takes a line number and the English text used when that line is missing.
// Accessible names are set after the captions because they come from them: withoutMnemonic turns
// "&Run BibTeX" into "Run BibTeX".
void BibtexForm::applyTexts() {
    setWindowTitle(uiText(kCaptionLine, "BibTeX"));
    bibliographyLabel_->setText(uiText(kBibliographyLine, "&Bibliography"));
    run_->setText(uiText(kRunLine, "&Run BibTeX"));
    log_->setText(uiText(kLogLine, "Show &log file"));
    edit_->setText(uiText(kEditLine, "&Edit bib file"));
    choose_->setToolTip(uiText(kChooserTitleLine, "Choose bibliography file"));
    // Screen readers name each control by its caption or label.
    setAccessibleName(windowTitle());
    bibliography_->setAccessibleName(withoutMnemonic(bibliographyLabel_->text()));
    options_->setAccessibleName(withoutMnemonic(optionsLabel_->text()));
    choose_->setAccessibleName(choose_->toolTip());
    actions_->setAccessibleName(actions_->title());
    // log_ is an ActionButton, so it is cast to let it share the list with the plain buttons.
    for (QPushButton* button : {run_, static_cast<QPushButton*>(log_), edit_, ok_})
        button->setAccessibleName(withoutMnemonic(button->text()));
    logic_.takeTexts(kRunHint, kEditHint);
}

// Called by the logic; the read-only field only displays the path.
void BibtexForm::showBibliography(const std::string& path) { bibliography_->setText(QString::fromStdString(path)); }

void BibtexForm::showHints(const std::string& runHint, const std::string& editHint) {
    run_->setToolTip(QString::fromStdString(runHint));
    edit_->setToolTip(QString::fromStdString(editHint));
    // The accessible description repeats the tooltip, so screen readers get the same hint.
    run_->setAccessibleDescription(run_->toolTip());
    edit_->setAccessibleDescription(edit_->toolTip());
}

void BibtexForm::showEvent(QShowEvent* event) {
    UtilityDialogForm::showEvent(event);
    // The desktop may keep the focus elsewhere: the dialog is up to date
    // without waiting for its activation.
    if (!event->spontaneous()) logic_.activated();
}

void BibtexForm::changeEvent(QEvent* event) {
    // ActivationChange arrives both when the window gains activation and when it loses it. Only a
    // visible window that has just become active updates the logic.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) logic_.activated();
    UtilityDialogForm::changeEvent(event);
}

}  // namespace orvo
