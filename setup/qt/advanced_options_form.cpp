/*
 * Qt view of the advanced options: five tabs of check boxes, spin boxes, text fields and choosers,
 * plus a list-editor panel, held in a two-page stack. User edits go straight to logic_ (set*,
 * choose*, browse*), and logic_ fills the widgets back through the show* and enable* methods.
 * showing_ is raised while values are pushed in, so signals that also fire on programmatic changes
 * don't echo them back. All widgets must exist before logic_.open runs, and accessible names are
 * derived from the current texts after every text change.
 */
#include "setup/qt/advanced_options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/workbench.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kAdvancedOptionsDesign {kAdvancedOptionsNumber, 520, 420};

// Converts a std::string with QString::fromStdString, which reads it as UTF-8.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// Drops mnemonic markers, so "&Apply" becomes "Apply"; a doubled "&&" loses both characters.
QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// Sets the object name and returns the same pointer with its own type, so creation and naming fit
// in one expression.
template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// With auto-default off, a button that has focus does not become the one Enter presses.
QPushButton* button(const char* name, const char* caption) {
    auto* made = named(new QPushButton(QString::fromUtf8(caption)), name);
    made->setAutoDefault(false);
    return made;
}

// The width fits the text "...." plus 16 pixels.
QPushButton* browse(const char* name, const char* hint) {
    QPushButton* made = button(name, "...");
    made->setToolTip(QString::fromUtf8(hint));
    made->setFixedWidth(made->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    return made;
}

// The buddy takes focus on the label's mnemonic, and syncAccessibleNames later names the buddy
// after the label.
QLabel* label(const char* name, const char* caption, QWidget* buddy) {
    auto* made = named(new QLabel(QString::fromUtf8(caption)), name);
    made->setBuddy(buddy);
    return made;
}

// A field that shows a choice made elsewhere: a key or a click there opens
// the chooser.
QLineEdit* choiceField(const char* name) {
    // Read-only, so its text only changes through show* calls; the caller installs the event
    // filter that reacts to keys.
    auto* made = named(new QLineEdit, name);
    made->setReadOnly(true);
    return made;
}

// Ties one option flag to the object name and caption of its check box.
struct FlagControl {
    AdvancedFlag flag;
    const char* name;
    const char* caption;
};

// The order sets grid places: boxes fill two columns row by row; ScaleFonts has its box on the
// Fonts page.
constexpr FlagControl kGeneralFlags[] = {
    {AdvancedFlag::ShowOnTaskTray, "CheckBox1", "Show an icon in the system &tray"},
    {AdvancedFlag::ShowOnTaskBar, "CheckBox2", "Show in the panel's task &list"},
    {AdvancedFlag::UseGradientCaption, "CheckBox3", "Use &gradient  in window caption"},
    {AdvancedFlag::RunDosWindow, "CheckBox4", "Grab &console output"},
    {AdvancedFlag::AlwaysShowRedirectScreen, "CheckBox5", "Always &show console screen"},
    {AdvancedFlag::CompileUseBTM, "CheckBox6", "Co&mpile use: COMPILER.BTM"},
    {AdvancedFlag::QuitUseBTM, "CheckBox7", "On &quit: run CLOSING.BTM"},
    {AdvancedFlag::RunAutostartBatchfile, "CheckBox8", "On start&up: run AUTOSTART.BTM"},
    {AdvancedFlag::AlwaysDevirtualize, "CheckBox9", "Replace &virtual fonts"},
    {AdvancedFlag::UseCompiledHTML, "CheckBox10", "Use Compiled HTML he&lp"},
    {AdvancedFlag::AutoBibIndex, "CheckBox12", "Run BibTeX and Make&Index when needed"},
};

// One labelled text field: its option field, the label's name and caption, and the edit's name.
struct TextControl {
    AdvancedField field;
    const char* label;
    const char* caption;
    const char* edit;
};

// The font and list arrays run in parallel, index i standing for AdvancedFont(i) or
// AdvancedList(i), so their order must match those enums.
constexpr const char* kFontLabels[] = {"Label9", "Label10", "Label11"};
constexpr const char* kFontCaptions[] = {"Menus", "Speedbar ", "Console output "};
constexpr const char* kFontFields[] = {"Edit7", "Edit8", "Edit9"};
constexpr const char* kFontButtons[] = {"Button1", "Button2", "Button3"};
constexpr const char* kListLabels[] = {"Label12", "Label13", "Label14"};
constexpr const char* kListCaptions[] = {"Kill processes when quiting", "Files for clean up", "Delete files when quit"};
constexpr const char* kListButtons[] = {"Button4", "Button5", "Button6"};

}  // namespace

// logic_ is given *this as its view; every widget is built before logic_.open, which then fills
// them.
AdvancedOptionsForm::AdvancedOptionsForm(SupportWindowContext context, AdvancedOptionsServices services,
                                         QWidget* parent)
    : SupportDialog(context, kAdvancedOptionsDesign, kAdvancedOptionsHelpContext, true, parent),
      logic_(context.workbench, *this, std::move(services)) {
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Advanced Orvo options"));
    // Default chooser: only the console font asks for monospaced families, and Cancel gives an
    // empty optional so the font stays as it was.
    chooseFont = [this](AdvancedFont which, const WorkingFont& current, const QString& title) {
        bool ok = false;
        QFontDialog::FontDialogOptions options;
        if (which == AdvancedFont::Console) options |= QFontDialog::MonospacedFonts;
        QFont chosen = QFontDialog::getFont(&ok, QFont(qs(current.name), current.size), this, title, options);
        if (!ok) return std::optional<WorkingFont>();
        return std::optional<WorkingFont>(WorkingFont {chosen.family().toStdString(), chosen.pointSize()});
    };

    auto* layout = new QVBoxLayout(this);
    stack_ = new QStackedWidget;
    layout->addWidget(stack_);

    auto* main = new QWidget;
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    pages_ = named(new QTabWidget, "PageControl1");
    pages_->addTab(named(buildGeneralPage(), "TabSheet1"), QStringLiteral("General"));
    pages_->addTab(named(buildFoldersPage(), "TabSheet2"), QStringLiteral("Folders"));
    pages_->addTab(named(buildFontsPage(), "TabSheet3"), QStringLiteral("Fonts"));
    pages_->addTab(named(buildListsPage(), "TabSheet4"), QStringLiteral("Lists"));
    pages_->addTab(named(buildBlockMarkersPage(), "TabSheet5"), QStringLiteral("Block markers"));
    mainLayout->addWidget(pages_);
    auto* buttons = new QHBoxLayout;
    QPushButton* apply = button("BitBtn5", "&Apply");
    apply->setToolTip(QStringLiteral("Save advanced settings and exit"));
    QPushButton* abort = button("BitBtn6", "Ab&ort");
    abort->setToolTip(QStringLiteral("Exit without saving options"));
    QPushButton* help = button("BitBtn7", "&Help");
    help->setToolTip(QStringLiteral("Show help on the advanced options"));
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(abort);
    buttons->addWidget(help);
    mainLayout->addLayout(buttons);
    // Stack page 0 holds the tabs and page 1 the list editor; editList and closeListEditor switch
    // between them by these indexes.
    stack_->addWidget(main);
    stack_->addWidget(buildListEditor());
    connect(apply, &QPushButton::clicked, this, [this] { logic_.apply(); });
    connect(abort, &QPushButton::clicked, this, [this] { logic_.abort(); });
    connect(help, &QPushButton::clicked, this, [this] {
        if (onHelp) onHelp(kAdvancedOptionsHelpContext);
    });

    // Last, since open drives the show* calls that need the widgets; accessible names then follow
    // the texts it applied.
    logic_.open(applyTexts());
    syncAccessibleNames();
}

QWidget* AdvancedOptionsForm::buildGeneralPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const FlagControl& control : kGeneralFlags) {
        auto* box = named(new QCheckBox(QString::fromUtf8(control.caption), page), control.name);
        // Recorded even when the box is later hidden, so showPage still keeps its state.
        flags_[control.flag] = box;
        // toggled also fires on setChecked, hence the showing_ guard.
        connect(box, &QCheckBox::toggled, this, [this, flag = control.flag](bool on) {
            if (!showing_) logic_.setFlag(flag, on);
        });
        // Without a tray host an icon there would never be seen.
        if (control.flag == AdvancedFlag::ShowOnTaskTray && !QSystemTrayIcon::isSystemTrayAvailable()) {
            box->hide();
            continue;
        }
        // Hidden boxes take no slot: with all eleven shown they fill six rows, with the tray box
        // hidden ten boxes fill five.
        grid->addWidget(box, row / 2, row % 2);
        ++row;
    }
    // Rounds up, so the form lands below the last, possibly half-filled, row: 11 boxes give row 6.
    row = (row + 1) / 2;

    auto* form = new QGridLayout;
    languages_ = named(new QComboBox, "ComboBox2");
    languages_->setToolTip(QStringLiteral("Language of menus, buttons and messages"));
    form->addWidget(label("Label19", "Interface lan&guage", languages_), 0, 0);
    form->addWidget(languages_, 0, 1, 1, 2);
    // activated fires only on user choice, not on setCurrentIndex in showLanguages, so no showing_
    // guard is needed.
    connect(languages_, &QComboBox::activated, this, [this](int index) { logic_.setLanguage(index); });

    editors_ = named(new QComboBox, "ComboBox1");
    editors_->setToolTip(QStringLiteral("Editor that Orvo works with"));
    form->addWidget(label("Label4", "&Editor for Orvo", editors_), 1, 0);
    form->addWidget(editors_, 1, 1, 1, 2);
    connect(editors_, &QComboBox::activated, this, [this](int index) {
        // An index below 0 means no entry, so nothing is chosen.
        if (index >= 0) logic_.chooseEditor(editors_->itemText(index).toStdString());
    });

    startEditorWith_ = choiceField("Edit3");
    // Its keys reach eventFilter, which opens the program chooser instead of editing.
    startEditorWith_->installEventFilter(this);
    QPushButton* startBrowse = browse("BitBtn1", "Choose the program that starts the editor");
    form->addWidget(label("Label5", "Start e&ditor with", startEditorWith_), 2, 0);
    form->addWidget(startEditorWith_, 2, 1);
    form->addWidget(startBrowse, 2, 2);
    connect(startBrowse, &QPushButton::clicked, this, [this] { logic_.browseStartEditorWith(); });

    autoSave_ = named(new QSpinBox, "SpinEdit1");
    autoSave_->setRange(0, 999);
    autoSaveLabel_ = label("Label1", "Auto-save in the editor every (m&inutes)", autoSave_);
    form->addWidget(autoSaveLabel_, 3, 0);
    form->addWidget(autoSave_, 3, 1);
    // valueChanged also fires on setValue from showPage and showAutoSave, which is why the guard
    // is needed.
    connect(autoSave_, &QSpinBox::valueChanged, this, [this](int minutes) {
        if (!showing_) logic_.setAutoSave(minutes);
    });

    compileRuns_ = named(new QSpinBox, "SpinEdit2");
    compileRuns_->setRange(1, 99);
    form->addWidget(label("Label20", "Most compile &runs", compileRuns_), 4, 0);
    form->addWidget(compileRuns_, 4, 1);
    connect(compileRuns_, &QSpinBox::valueChanged, this, [this](int runs) {
        if (!showing_) logic_.setMaxCompileRuns(runs);
    });

    const TextControl extensions[] = {
        {AdvancedField::MainExtension, "Label2", "Main TeX file e&xtension", "Edit1"},
        {AdvancedField::CurrentExtension, "Label3", "Current TeX file exte&nsion", "Edit2"},
    };
    // Rows 0 to 4 of the form are taken by the controls above.
    int at = 5;
    for (const TextControl& control : extensions) {
        auto* edit = named(new QLineEdit, control.edit);
        fields_[control.field] = edit;
        form->addWidget(label(control.label, control.caption, edit), at, 0);
        form->addWidget(edit, at++, 1);
        // textEdited fires only on user typing, not on setText, so these need no guard.
        connect(edit, &QLineEdit::textEdited, this, [this, field = control.field](const QString& text) {
            logic_.setField(field, text.toStdString());
        });
    }
    grid->addLayout(form, row, 0, 1, 2);
    // The empty row below takes the spare height and keeps the controls at the top.
    grid->setRowStretch(row + 1, 1);
    return page;
}

// Uses the grid the page already has, so that layout must exist first; `row` indexes the caption
// and hint arrays, so only 0 to 2 work, and each folder takes two grid rows, label above and edit
// with button below.
QLineEdit* AdvancedOptionsForm::addFolderField(QWidget* page, int row, const char* labelName, const char* edit,
                                               const char* buttonName, AdvancedField field) {
    auto* grid = static_cast<QGridLayout*>(page->layout());
    auto* made = named(new QLineEdit, edit);
    fields_[field] = made;
    const char* captions[] = {"Manual pages", "Help files", "Orvo .LST, .OPT and .PAP"};
    const char* hints[] = {"Choose the folder of the manual pages", "Choose the folder of the help files",
                           "Choose the folder of the list, option and paper files"};
    QPushButton* chooser = browse(buttonName, hints[row]);
    grid->addWidget(label(labelName, captions[row], made), row * 2, 0, 1, 2);
    grid->addWidget(made, row * 2 + 1, 0);
    grid->addWidget(chooser, row * 2 + 1, 1);
    connect(made, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { logic_.setField(field, text.toStdString()); });
    connect(chooser, &QPushButton::clicked, this, [this, field] { logic_.browseFolder(field); });
    return made;
}

QWidget* AdvancedOptionsForm::buildFoldersPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    addFolderField(page, 0, "Label6", "Edit4", "BitBtn2", AdvancedField::ManualPageDir);
    addFolderField(page, 1, "Label7", "Edit5", "BitBtn3", AdvancedField::HelpFilesDir);
    addFolderField(page, 2, "Label8", "Edit6", "BitBtn4", AdvancedField::OrvoSelectionsOptionsDir);
    // Row 6 follows the three folders' six rows.
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* AdvancedOptionsForm::buildFontsPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Three fonts in label, field, button order, two grid rows each; a key in a field or a click
    // on its button both go to selectFont.
    for (int i = 0; i < 3; ++i) {
        fonts_[i] = choiceField(kFontFields[i]);
        fonts_[i]->installEventFilter(this);
        fontLabels_[i] = label(kFontLabels[i], kFontCaptions[i], fonts_[i]);
        fontButtons_[i] = button(kFontButtons[i], "select font");
        grid->addWidget(fontLabels_[i], i * 2, 0, 1, 2);
        grid->addWidget(fonts_[i], i * 2 + 1, 0);
        grid->addWidget(fontButtons_[i], i * 2 + 1, 1);
        connect(fontButtons_[i], &QPushButton::clicked, this, [this, i] { selectFont(AdvancedFont(i)); });
    }
    auto* scale = named(new QCheckBox(QStringLiteral("Autoscale &fonts")), "CheckBox11");
    // Kept in flags_ like the General boxes, so showPage sets it too.
    flags_[AdvancedFlag::ScaleFonts] = scale;
    grid->addWidget(scale, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);
    // Same showing_ guard as the General check boxes.
    connect(scale, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_) logic_.setFlag(AdvancedFlag::ScaleFonts, on);
    });
    return page;
}

QWidget* AdvancedOptionsForm::buildListsPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Each list has only a label and an Edit button; the label's buddy is the button.
    for (int i = 0; i < 3; ++i) {
        QPushButton* edit = button(kListButtons[i], "Edit list");
        listLabels_[i] = label(kListLabels[i], kListCaptions[i], edit);
        grid->addWidget(listLabels_[i], i, 0);
        grid->addWidget(edit, i, 1);
        connect(edit, &QPushButton::clicked, this, [this, i] { editList(AdvancedList(i)); });
    }
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* AdvancedOptionsForm::buildBlockMarkersPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const TextControl markers[] = {
        {AdvancedField::BlockMarker, "Label15", "Begin", "Edit10"},
        {AdvancedField::EndBlockMarker, "Label16", "End", "Edit11"},
    };
    int row = 0;
    for (const TextControl& control : markers) {
        auto* edit = named(new QLineEdit, control.edit);
        fields_[control.field] = edit;
        grid->addWidget(label(control.label, control.caption, edit), row, 0);
        grid->addWidget(edit, row++, 1);
        connect(edit, &QLineEdit::textEdited, this, [this, field = control.field](const QString& text) {
            logic_.setField(field, text.toStdString());
        });
    }
    grid->setRowStretch(row, 1);
    return page;
}

// One panel serves all three lists: editList sets its title and text, and closeListEditor reads
// them back.
QWidget* AdvancedOptionsForm::buildListEditor() {
    auto* panel = named(new QWidget, "Panel1");
    auto* layout = new QVBoxLayout(panel);
    listText_ = named(new QPlainTextEdit, "Memo1");
    listText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Buddy of the text box; syncAccessibleNames skips that buddy because editList names it per
    // list.
    listTitle_ = label("ListTitle", "", listText_);
    auto* buttons = new QHBoxLayout;
    QPushButton* apply = button("Button7", "Apply");
    QPushButton* abort = button("Button8", "Abort");
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(abort);
    layout->addWidget(listTitle_);
    layout->addWidget(listText_);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, [this] { closeListEditor(true); });
    connect(abort, &QPushButton::clicked, this, [this] { closeListEditor(false); });
    return panel;
}

// Names come from the texts, so they are rebuilt after the texts change.
void AdvancedOptionsForm::retranslate() {
    applyTexts();
    syncAccessibleNames();
}

// Gives each buddy its label's text without markers, each "..." button its tooltip, and each font
// button "label: caption", for example "Menus: select font".
void AdvancedOptionsForm::syncAccessibleNames() {
    setAccessibleName(windowTitle());
    for (QLabel* each : findChildren<QLabel*>()) {
        if (each->buddy() && each->buddy() != listText_) each->buddy()->setAccessibleName(plain(each->text()));
    }
    for (QPushButton* each : findChildren<QPushButton*>()) {
        if (each->text() == QStringLiteral("...")) each->setAccessibleName(each->toolTip());
    }
    for (int i = 0; i < 3; ++i) fontButtons_[i]->setAccessibleName(plain(fontLabels_[i]->text()) + QLatin1String(": ") +
                                                                   plain(fontButtons_[i]->text()));
    // Runs after the buddy loop, so the Edit buttons end with "label: Edit list" rather than the
    // bare label text.
    for (const char* name : kListButtons) {
        auto* edit = findChild<QPushButton*>(QString::fromLatin1(name));
        for (QLabel* each : findChildren<QLabel*>()) {
            if (each->buddy() == edit) edit->setAccessibleName(plain(each->text()) + QLatin1String(": ") + edit->text());
        }
    }
}

// The showing_ flag stays up while values go in; flags or fields with no widget are skipped.
void AdvancedOptionsForm::showPage(const AdvancedPage& page) {
    showing_ = true;
    for (const auto& [flag, on] : page.flags) {
        auto box = flags_.find(flag);
        if (box != flags_.end()) box->second->setChecked(on);
    }
    for (const auto& [field, text] : page.fields) {
        auto edit = fields_.find(field);
        if (edit != fields_.end()) edit->second->setText(qs(text));
    }
    autoSave_->setValue(page.autoSave);
    compileRuns_->setValue(page.maxCompileRuns);
    showing_ = false;
}

// Rebuilt from scratch; a selected value of -1 leaves no entry current.
void AdvancedOptionsForm::showLanguages(const std::vector<std::string>& names, int selected) {
    languages_->clear();
    for (const std::string& name : names) languages_->addItem(qs(name));
    languages_->setCurrentIndex(selected);
}

void AdvancedOptionsForm::showEditors(const std::vector<std::string>& names, int selected) {
    editors_->clear();
    for (const std::string& name : names) editors_->addItem(qs(name));
    editors_->setCurrentIndex(selected);
}

void AdvancedOptionsForm::showStartEditorWith(const std::string& program) { startEditorWith_->setText(qs(program)); }

// The value is read from logic_'s page under the guard, so showing it sends nothing back.
void AdvancedOptionsForm::showAutoSave(bool shown) {
    autoSaveLabel_->setVisible(shown);
    autoSave_->setVisible(shown);
    showing_ = true;
    autoSave_->setValue(logic_.page().autoSave);
    showing_ = false;
}

// Only the family is taken from the font; the size stays the dialog's, so large fonts don't
// stretch the field.
void AdvancedOptionsForm::showFont(AdvancedFont which, const WorkingFont& font) {
    QLineEdit* field = fonts_[int(which)];
    field->setText(qs(fontFieldText(font)));
    // Written in the font it names, at the dialog's own size.
    QFont shown(qs(font.name));
    shown.setPointSizeF(this->font().pointSizeF());
    field->setFont(shown);
}

// Field, label and button change together; a disabled button also stops selectFont.
void AdvancedOptionsForm::enableFonts(bool enabled) {
    for (int i = 0; i < 3; ++i) {
        fonts_[i]->setEnabled(enabled);
        fontLabels_[i]->setEnabled(enabled);
        fontButtons_[i]->setEnabled(enabled);
    }
}

// Folders without a widget are ignored.
void AdvancedOptionsForm::showFolder(AdvancedField which, const std::string& folder) {
    auto edit = fields_.find(which);
    if (edit != fields_.end()) edit->second->setText(qs(folder));
}

// Does nothing when the font controls are disabled or no chooser is set; the title is the label
// text without markers and trimmed, so "Speedbar " becomes "Speedbar".
void AdvancedOptionsForm::selectFont(AdvancedFont which) {
    if (!fontButtons_[int(which)]->isEnabled() || !chooseFont) return;
    std::optional<WorkingFont> chosen =
        chooseFont(which, logic_.page().fonts[int(which)], plain(fontLabels_[int(which)]->text()).trimmed());
    if (chosen) logic_.setFont(which, *chosen);
}

// Remembers which list is being edited, shows its entries one per line, and swaps to stack page 1.
void AdvancedOptionsForm::editList(AdvancedList which) {
    editedList_ = which;
    listTitle_->setText(listLabels_[int(which)]->text());
    listText_->setAccessibleName(plain(listLabels_[int(which)]->text()));
    QStringList lines;
    for (const std::string& line : listLines(logic_.page().lists[int(which)])) lines << qs(line);
    listText_->setPlainText(lines.join(QLatin1Char('\n')));
    stack_->setCurrentIndex(1);
    listText_->setFocus();
}

// With apply, "a\nb\n" gives two entries, while "" or "\n" gives none rather than one empty entry;
// with abort, or no list open, nothing is stored, and the tabs always come back.
void AdvancedOptionsForm::closeListEditor(bool apply) {
    if (apply && editedList_) {
        std::vector<std::string> lines;
        QString text = listText_->toPlainText();
        // A last line break makes no entry of its own.
        if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
        if (!text.isEmpty()) {
            for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
        }
        logic_.setList(*editedList_, lines);
    }
    editedList_.reset();
    stack_->setCurrentIndex(0);
    pages_->setFocus();
}

// Goes through done(), so onClosed fires.
void AdvancedOptionsForm::closeWindow() { done(QDialog::Accepted); }

// Otherwise this does not close the dialog itself; it hands the decision to logic_.abort().
void AdvancedOptionsForm::reject() {
    // Escape in the list editor leaves the list as it was, and the dialog open.
    if (editedList_) {
        closeListEditor(false);
        return;
    }
    logic_.abort();
}

// onClosed fires only when a visible dialog closes, so a second done() on a hidden one stays
// silent.
void AdvancedOptionsForm::done(int result) {
    bool wasVisible = isVisible();
    SupportDialog::done(result);
    if (wasVisible && onClosed) onClosed();
}

// Tab, Escape, Alt combinations and the bare modifier keys pass through so focus movement and
// mnemonics still work; any other key in a choice field opens its chooser and is consumed.
bool AdvancedOptionsForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        bool moves = code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Escape ||
                     key->modifiers().testFlag(Qt::AltModifier) || code == Qt::Key_Shift || code == Qt::Key_Alt ||
                     code == Qt::Key_Control;
        if (!moves) {
            if (watched == startEditorWith_) {
                logic_.browseStartEditorWith();
                return true;
            }
            for (int i = 0; i < 3; ++i) {
                if (watched == fonts_[i]) {
                    selectFont(AdvancedFont(i));
                    return true;
                }
            }
        }
    }
    return SupportDialog::eventFilter(watched, event);
}

}  // namespace orvo
