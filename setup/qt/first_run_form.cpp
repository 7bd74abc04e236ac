/*
 * Qt face of the first-run initialization dialog: it builds the controls, fills them from the
 * FirstRunDialog logic and hands every user edit back to it. Data goes both ways: showValues
 * copies the logic's folders, language and choices into the widgets with the toggle signals
 * blocked, and takeEdits copies every widget back into the logic's editable choices before each
 * action that reads them. A language switch re-texts all controls through applyTexts and then
 * shows the values again. The logic picks the window size on opening and gets it back through
 * done, however the dialog ends.
 */
#include "setup/qt/first_run_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QGuiApplication>
#include <QVBoxLayout>

#include "core/box_texts.h"
#include "core/qt/qt_text_target.h"
#include "core/workbench.h"

namespace orvo {
namespace {

// The three folder rows in display order; folders_, changeButtons_ and folderCaptions_ are indexed
// by int(field), so each value must lie in 0..2.
constexpr FolderField kFields[] = {FolderField::Web2cRoot, FolderField::Web2cExecutables, FolderField::OwnFolder};

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Removes every '&' mnemonic marker and the outer spaces, so "&Own TeX" becomes "Own TeX" for an
// accessible name.
QString withoutMnemonic(QString text) { return text.remove('&').trimmed(); }

}  // namespace

FirstRunForm::FirstRunForm(FirstRunDialog& logic, const Workbench& workbench, QWidget* parent)
    : QDialog(parent), logic_(logic), workbench_(workbench) {
    setObjectName(kFirstRunWindow);
    setWindowTitle("Orvo initialization");
    // The order matters: applyTexts finds Label1 and Label5 by name and needs the controls built,
    // and showValues needs the language list filled.
    build();
    applyTexts();
    showValues();
    WindowSize size = logic_.windowSize(screenSize());
    resize(size.width, size.height);
}

WindowSize FirstRunForm::screenSize() const {
    // Before the window is shown screen() can be null, so the primary screen is used; with no
    // screen at all the size is an empty WindowSize.
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn) return {};
    return {shownOn->size().width(), shownOn->size().height()};
}

// However the dialog ends, its size stays for the next time.
void FirstRunForm::done(int result) {
    logic_.storeWindowSize({width(), height()}, screenSize());
    QDialog::done(result);
}

QLineEdit* FirstRunForm::folderField(FolderField field) const { return folders_[int(field)]; }

QPushButton* FirstRunForm::changeFolderButton(FolderField field) const { return changeButtons_[int(field)]; }

QLineEdit* FirstRunForm::addFolderRow(QGridLayout* grid, FolderField field, QLabel* caption, int row,
                                      const char* edit, const char* button) {
    auto* line = new QLineEdit(this);
    line->setObjectName(edit);
    // A double click opens the chooser as the button does; typing edits the path.
    line->installEventFilter(this);
    caption->setBuddy(line);
    auto* change = new QPushButton("Change folder", this);
    change->setObjectName(button);
    grid->addWidget(line, row, 1);
    grid->addWidget(change, row, 2);
    folders_[int(field)] = line;
    changeButtons_[int(field)] = change;
    folderCaptions_[int(field)] = caption;
    // textEdited fires on user typing only, not on setText from showValues, so each keystroke
    // reaches the logic without the form echoing the logic's own values back.
    connect(line, &QLineEdit::textEdited, this, [this] { takeEdits(); });
    // Pending edits go over first so the chooser starts from the typed path; showValues then shows
    // what the logic made of the choice, such as "/opt/texlive/2024" coming back as
    // "/opt/texlive/2024/".
    connect(change, &QPushButton::clicked, this, [this, field] {
        takeEdits();
        logic_.changeFolder(field);
        showValues();
    });
    return line;
}

void FirstRunForm::build() {
    auto* column = new QVBoxLayout(this);
    auto* languageRow = new QHBoxLayout;
    auto* languageCaption = new QLabel("&Language", this);
    languageCaption->setObjectName("Label1");
    language_ = new QComboBox(this);
    language_->setObjectName("ComboBox1");
    for (const LanguageEntry& entry : logic_.languages().entries)
        language_->addItem(qt(entry.name.empty() ? entry.code : entry.name));
    languageCaption->setBuddy(language_);
    languageRow->addWidget(languageCaption);
    languageRow->addWidget(language_, 1);
    column->addLayout(languageRow);

    // The introduction takes the height the window has to spare.
    auto* grid = new QGridLayout;
    // Stretch 1 gives this grid the spare height, and the row stretch below hands it on to the
    // introduction in row 0.
    column->addLayout(grid, 1);
    introduction_ = new QPlainTextEdit(this);
    introduction_->setObjectName("Memo1");
    introduction_->setReadOnly(true);
    introduction_->setMinimumHeight(180);
    grid->addWidget(introduction_, 0, 0, 1, 3);
    auto* root = new QLabel("Web2c &root", this);
    root->setObjectName("Label2");
    grid->addWidget(root, 1, 0);
    addFolderRow(grid, FolderField::Web2cRoot, root, 1, "Edit1", "BitBtn1");
    auto* executables = new QLabel("Web2c e&xecutables", this);
    executables->setObjectName("Label3");
    grid->addWidget(executables, 2, 0);
    addFolderRow(grid, FolderField::Web2cExecutables, executables, 2, "Edit2", "BitBtn2");
    // "Own TeX" over "folder", as the two caption lines of the field.
    auto* ownCaption = new QVBoxLayout;
    auto* own = new QLabel("&Own TeX", this);
    own->setObjectName("Label4");
    auto* ownSecond = new QLabel("folder", this);
    ownSecond->setObjectName("Label5");
    ownCaption->addWidget(own);
    ownCaption->addWidget(ownSecond);
    grid->addLayout(ownCaption, 3, 0);
    // Only the first caption line becomes the row's caption and buddy; applyTexts appends Label5's
    // text to build the field's accessible name.
    addFolderRow(grid, FolderField::OwnFolder, own, 3, "Edit3", "BitBtn3");
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    auto* store = new QGroupBox("Store Orvo initialization files in  ", this);
    store->setObjectName("RadioGroup1");
    auto* storeColumn = new QVBoxLayout(store);
    userFolder_ = new QRadioButton("&Windows directory", store);
    programFolder_ = new QRadioButton("Orvo &program directory", store);
    storeColumn->addWidget(userFolder_);
    storeColumn->addWidget(programFolder_);
    storeColumn->addStretch(1);
    auto* shortcuts = new QGroupBox("Shortcuts", this);
    shortcuts->setObjectName("GroupBox1");
    auto* shortcutColumn = new QVBoxLayout(shortcuts);
    desktop_ = new QCheckBox("Add to &desktop", shortcuts);
    desktop_->setObjectName("CheckBox1");
    startMenu_ = new QCheckBox("Add to Start &menu", shortcuts);
    startMenu_->setObjectName("CheckBox2");
    programs_ = new QCheckBox("Add to Pro&grams", shortcuts);
    programs_->setObjectName("CheckBox3");
    for (QCheckBox* box : {desktop_, startMenu_, programs_}) shortcutColumn->addWidget(box);
    shortcutColumn->addStretch(1);
    auto* association = new QGroupBox("Use Orvo for *.TEX files in  Windows Exporer", this);
    association->setObjectName("GroupBox2");
    auto* associationColumn = new QVBoxLayout(association);
    useForTeX_ = new QCheckBox("&Use Orvo", association);
    useForTeX_->setObjectName("CheckBox4");
    associationColumn->addWidget(useForTeX_);
    // The association's long caption gets a row of its own, so no language
    // makes the window wider than the screen.
    auto* boxes = new QGridLayout;
    boxes->addWidget(store, 0, 0);
    boxes->addWidget(shortcuts, 0, 1);
    boxes->addWidget(association, 1, 0, 1, 2);
    column->addLayout(boxes);

    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton("&Start", this);
    start_->setObjectName("BitBtn4");
    // As the default button, Start is pressed by Enter anywhere in the dialog.
    start_->setDefault(true);
    abort_ = new QPushButton("&Abort", this);
    abort_->setObjectName("BitBtn5");
    buttons->addStretch(1);
    buttons->addWidget(start_);
    buttons->addWidget(abort_);
    column->addLayout(buttons);

    // Any toggle pushes the whole state of the widgets into the logic; showValues blocks these
    // signals so its own setChecked calls do not.
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*> {userFolder_, programFolder_, desktop_,
                                                                         startMenu_, programs_, useForTeX_})
        connect(box, &QAbstractButton::toggled, this, [this] { takeEdits(); });
    // activated fires only on a user's choice; the logic switches the language, then applyTexts
    // re-texts the controls and showValues brings the introduction in the new language.
    connect(language_, &QComboBox::activated, this, [this](int index) {
        logic_.chooseLanguage(index);
        applyTexts();
        showValues();
    });
    connect(start_, &QPushButton::clicked, this, [this] { startPressed(); });
    // Abort tells the logic before the dialog closes as rejected.
    connect(abort_, &QPushButton::clicked, this, [this] {
        logic_.abort();
        reject();
    });
}

void FirstRunForm::applyTexts() {
    // The accessible names below are built from the texts this call sets, so they must come after
    // it to follow a language switch.
    applyCurrentTexts(this, workbench_.uiStrings, workbench_.charsetName);
    setAccessibleName(windowTitle());
    language_->setAccessibleName(withoutMnemonic(findChild<QLabel*>("Label1")->text()));
    introduction_->setAccessibleName(qt(boxText(workbench_.uiStrings, BoxText::IntroductionName)));
    for (FolderField field : kFields) {
        QLineEdit* line = folders_[int(field)];
        QString caption = withoutMnemonic(folderCaptions_[int(field)]->text());
        // The own folder's caption spans two labels, so its name joins both: "Own TeX" plus " "
        // plus "folder" gives "Own TeX folder".
        if (field == FolderField::OwnFolder) caption += " " + withoutMnemonic(findChild<QLabel*>("Label5")->text());
        line->setAccessibleName(caption);
        // All three buttons carry the same text, so each name adds its row's caption, giving
        // "Change folder: Web2c executables".
        changeButtons_[int(field)]->setAccessibleName(withoutMnemonic(changeButtons_[int(field)]->text()) + ": " +
                                                      caption);
    }
}

void FirstRunForm::showValues() {
    const FirstRunChoices& c = logic_.choices();
    language_->setCurrentIndex(logic_.languages().selected);
    introduction_->setPlainText(qt(logic_.introduction()));
    for (FolderField field : kFields) {
        QLineEdit* line = folders_[int(field)];
        // Only a changed value is written, so a field the user is typing in keeps its cursor and
        // selection instead of being reset by setText.
        if (line->text() != qt(logic_.folder(field))) line->setText(qt(logic_.folder(field)));
    }
    // The blockers live to the end of the method and keep toggled from calling takeEdits while the
    // widgets are only half updated.
    const QSignalBlocker blockers[] = {QSignalBlocker(userFolder_), QSignalBlocker(programFolder_),
                                       QSignalBlocker(desktop_),    QSignalBlocker(startMenu_),
                                       QSignalBlocker(programs_),   QSignalBlocker(useForTeX_)};
    // The logic offers the program folder only where it may be written; otherwise the choice is
    // disabled.
    programFolder_->setEnabled(logic_.programFolderOffered());
    (c.storeInProgramFolder ? programFolder_ : userFolder_)->setChecked(true);
    desktop_->setChecked(c.desktopShortcut);
    startMenu_->setChecked(c.startMenuShortcut);
    programs_->setChecked(c.programsShortcut);
    useForTeX_->setChecked(c.useForTeXFiles);
}

void FirstRunForm::takeEdits() {
    FirstRunChoices& c = logic_.edit();
    // Every field is copied each time, whichever control changed; the paths go over exactly as
    // typed.
    c.web2cDir = folders_[int(FolderField::Web2cRoot)]->text().toStdString();
    c.web2cBinDir = folders_[int(FolderField::Web2cExecutables)]->text().toStdString();
    c.ownTeXTreeDir = folders_[int(FolderField::OwnFolder)]->text().toStdString();
    c.storeInProgramFolder = programFolder_->isChecked();
    c.desktopShortcut = desktop_->isChecked();
    c.startMenuShortcut = startMenu_->isChecked();
    c.programsShortcut = programs_->isChecked();
    c.useForTeXFiles = useForTeX_->isChecked();
}

void FirstRunForm::startPressed() {
    takeEdits();
    // Started accepts, Retry keeps the dialog open and shows the logic's values again, Aborted
    // closes it as rejected.
    switch (logic_.start()) {
    case StartOutcome::Started: accept(); break;
    case StartOutcome::Retry: showValues(); break;
    case StartOutcome::Aborted: reject(); break;
    }
}

bool FirstRunForm::eventFilter(QObject* watched, QEvent* event) {
    // Only a double click on one of the three folder lines is consumed; every other event and
    // watched object goes on to QDialog.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (FolderField field : kFields) {
            if (watched != folders_[int(field)]) continue;
            changeFolderButton(field)->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An accepted dialog alone is not enough: the logic must also not have been aborted.
bool FirstRunForm::runModal() { return exec() == QDialog::Accepted && !logic_.aborted(); }

}  // namespace orvo
