/*
 * Builds the main window and routes user actions out to hooks. It has four tab pages of read-only
 * choice fields with browse buttons, action buttons, a utilities list and option boxes, plus a
 * result line and Help and Quit below. Each field, browse button and action button is registered
 * in controls_ with its MainControl and handed to ActionControlFilter, whose callback reaches
 * onActivate through activated(). Options, utilities, drops, closing and help call their own
 * std::function hooks, each checked before use. The page builders fill readingOrder_ and labels_,
 * so setReadingTabOrder() and syncAccessibleNames() run only after all pages exist.
 */
#include "actions/qt/main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "actions/qt/action_button.h"
#include "actions/qt/action_icon_images.h"
#include "actions/qt/action_control_filter.h"
#include "actions/qt/utility_icon_images.h"
#include "actions/qt/whole_rows_list.h"
#include "actions/utility_icons.h"

namespace orvo {
namespace {

// The help context passed when the Help item of the Help menu is chosen.
constexpr int kHelpMenuContext = 10;
// Controls with help of their own; the others take the page's.
constexpr char kHelpContextProperty[] = "helpContext";
// Contexts stored on single controls, and the one used while the bar is horizontal, in place of
// helpContext_.
constexpr int kSpellLanguageButtonContext = 520;
constexpr int kEditorButtonsContext = 540;
constexpr int kHorizontalSpeedbarContext = 1700;

// Placeholder for "&&": only single '&' marks are dropped, then the placeholder becomes one '&'.
// Example: "Save && E&xit" becomes "Save & Exit".
QString withoutMnemonic(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

// Picture of an action button. Any control not listed gets the main file picture.
ActionIcon iconOfAction(MainControl control) {
    switch (control) {
        case MainControl::Compile: return ActionIcon::Compile;
        case MainControl::Preview: return ActionIcon::Preview;
        case MainControl::Print: return ActionIcon::Print;
        case MainControl::LogFile: return ActionIcon::LogFile;
        case MainControl::Edit: return ActionIcon::Edit;
        case MainControl::SpellCheck: return ActionIcon::SpellCheck;
        default: return ActionIcon::MainFile;
    }
}

// Collects only local file paths. Other URLs are skipped, and null data gives an empty list.
std::vector<std::string> localFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (!data) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    }
    return paths;
}

}  // namespace

// Accessible names are derived from texts, so they are rebuilt when redraw resumes; suspending
// rebuilds nothing.
void MainWindow::TextTarget::suspendRedraw(bool suspended) {
    QtTextTarget::suspendRedraw(suspended);
    if (!suspended) window_->syncAccessibleNames();
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("TForm1");
    setWindowTitle("Orvo");
    setAcceptDrops(true);
    // The filter must exist before the page builders run, because addField and addActionButton
    // register controls with it.
    filter_ = new ActionControlFilter(this, [this](QWidget* control, ButtonRole role, MenuAnchor at) {
        activated(control, role, at);
    });
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    pages_ = new QTabWidget(central);
    pages_->setObjectName("PageControl1");
    // currentChanged and selectPage convert between tab index and MainPage, so the tab positions
    // must match MainPage's values.
    pages_->addTab(buildMainMenuPage(), "Main menu");
    pages_->addTab(buildOutputPage(), "Output");
    pages_->addTab(buildUtilitiesPage(), "Utilities");
    pages_->addTab(buildOptionsPage(), "Options");
    layout->addWidget(pages_);
    // These browse buttons are looked up by object name, which works only after the builders above
    // have created them.
    for (auto [name, context] : {std::pair {"BitBtn8", kSpellLanguageButtonContext},
                                 std::pair {"BitBtn9", kEditorButtonsContext},
                                 std::pair {"BitBtn3", kEditorButtonsContext}})
        findChild<QWidget*>(name)->setProperty(kHelpContextProperty, context);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        // Switching to the Output page puts focus on its Preview button.
        if (index == int(MainPage::Output)) outputActions_->findChild<QPushButton*>("Button2")->setFocus();
        // An index of -1 means no current page and is not reported.
        if (onPageChanged && index >= 0) onPageChanged(MainPage(index));
    });

    auto* buttons = new QHBoxLayout;
    // The last compile's result, beside Help and Quit; a click shows what
    // its log reported.
    result_ = new QPushButton(central);
    // The result line stays hidden until showJobResult receives a non-empty line.
    result_->setObjectName("ResultLine");
    result_->setFlat(true);
    result_->setToolTip("Result of the last compile");
    result_->hide();
    connect(result_, &QPushButton::clicked, this, [this] {
        if (onShowResult) onShowResult();
    });
    buttons->addWidget(result_);
    buttons->addStretch();
    help_ = new QPushButton("&Help", central);
    help_->setObjectName("BitBtnHelp");
    help_->setToolTip("Start Orvo help");
    help_->setIcon(actionIconImage(ActionIcon::Help));
    quit_ = new QPushButton("&Quit", central);
    quit_->setObjectName("BitBtnQuit");
    quit_->setToolTip("Quit Orvo");
    quit_->setIcon(actionIconImage(ActionIcon::Quit));
    buttons->addWidget(help_);
    buttons->addWidget(quit_);
    layout->addLayout(buttons);
    setCentralWidget(central);
    // Saved so setSpeedbarMode can restore the margins after the speedbar's zero margins.
    fullWindowMargins_ = layout->contentsMargins();

    auto* helpMenu = new QMenu(this);
    helpMenu->setObjectName("PopupMenuHelp");
    QAction* helpItem = helpMenu->addAction("Help");
    helpItem->setObjectName("Help1");
    QAction* aboutItem = helpMenu->addAction("About");
    aboutItem->setObjectName("About1");
    QAction* debugItem = helpMenu->addAction("Debug");
    debugItem->setObjectName("Debug1");
    connect(helpItem, &QAction::triggered, this, [this] {
        if (onHelp) onHelp(kHelpMenuContext);
    });
    connect(aboutItem, &QAction::triggered, this, [this] {
        if (onAbout) onAbout();
    });
    connect(debugItem, &QAction::triggered, this, [this] {
        if (onDebug) onDebug();
    });
    // The Help button opens its menu just below its own bottom-left corner.
    connect(help_, &QPushButton::clicked, this, [this, helpMenu] {
        helpMenu->exec(help_->mapToGlobal(QPoint(0, help_->height())));
    });
    // Without an onQuit hook the window closes itself, which runs closeEvent.
    connect(quit_, &QPushButton::clicked, this, [this] {
        if (onQuit) onQuit();
        else close();
    });
    // Both run last: the tab order needs the full readingOrder_, and the names need every caption
    // and label.
    setReadingTabOrder();
    syncAccessibleNames();
}

// Tab follows what a reader of the window meets, not the order in which the
// controls happen to be built: the page tabs, the page's fields with their
// browse buttons, its action buttons, then Help and Quit. The controls of
// the pages not shown are passed over.
void MainWindow::setReadingTabOrder() {
    // The Tab chain starts at the page tabs.
    QWidget* previous = pages_->tabBar();
    // Each call links the previous control to the next, so the order of readingOrder_ becomes the
    // Tab order.
    auto follow = [&previous](QWidget* control) {
        setTabOrder(previous, control);
        previous = control;
    };
    for (QWidget* control : readingOrder_) follow(control);
    follow(help_);
    follow(quit_);
}

// Adds one grid row: the caption in column 0, the read-only field in column 1, and a "..." browse
// button in column 2 when names.button is not empty. The field and its button are both registered,
// so clicks on either reach onActivate.
QLineEdit* MainWindow::addField(QGridLayout* grid, int row, const FieldNames& names, MainControl control,
                                std::optional<MainControl> buttonControl) {
    const QString& labelName = names.label;
    const QString& label = names.caption;
    const QString& name = names.field;
    const QString& buttonName = names.button;
    auto* caption = new QLabel(label);
    caption->setObjectName(labelName);
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setToolTip(names.fieldHint);
    field->setReadOnly(true);
    // With no context menu, a right-click on the field is left to the filter, which passes the
    // button role on.
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setMinimumWidth(220);
    caption->setBuddy(field);
    labels_[field] = caption;
    controls_[field] = control;
    filter_->addField(field);
    readingOrder_.push_back(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    if (!buttonName.isEmpty()) {
        auto* browse = new QToolButton;
        browse->setObjectName(buttonName);
        browse->setText("...");
        browse->setToolTip(names.buttonHint);
        browse->setFocusPolicy(Qt::StrongFocus);
        // A browse button can report another control than its field. The Format row reports
        // FormatField for the field and FormatButton for the button.
        controls_[browse] = buttonControl.value_or(control);
        filter_->addButton(browse);
        readingOrder_.push_back(browse);
        grid->addWidget(browse, row, 2);
    }
    return field;
}

QPushButton* MainWindow::addActionButton(QGroupBox* group, const QString& name, const QString& caption,
                                         MainControl control) {
    auto* button = new ActionButton(caption, group);
    button->setObjectName(name);
    // Not autoDefault, so a focused action button never becomes the window's default button.
    button->setAutoDefault(false);
    button->setIcon(actionIconImage(iconOfAction(control)));
    controls_[button] = control;
    filter_->addActionButton(button);
    readingOrder_.push_back(button);
    group->layout()->addWidget(button);
    return button;
}

QWidget* MainWindow::buildMainMenuPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* layout = new QHBoxLayout(page);
    auto* grid = new QGridLayout;
    mainFile_ = addField(grid, 0,
                         {"Label1", "&Main file", "Edit1", "Main TeX file: click to choose, right-click for recent files",
                          "BitBtn1", "Choose Main TeX file"},
                         MainControl::MainFile);
    currentFile_ = addField(grid, 1,
                            {"Label2", "C&urrent file", "Edit2",
                             "File being edited, if not the main file: click to choose, right-click for recent files",
                             "BitBtn2", "Choose current file"},
                            MainControl::CurrentFile);
    choices_[ChoiceField::Format] =
        addField(grid, 2,
                 {"Label3", "&Format", "Edit4", "TeX format used to compile the main file: click to choose", "BitBtn4",
                  "Choose a (La)TeX format"},
                 MainControl::FormatField, MainControl::FormatButton);
    choices_[ChoiceField::Editor] = addField(grid, 3,
                                             {"Label4", "Editor for TeX f&iles", "EditEditor",
                                              "Editor for TeX files: click to choose", "BitBtn3",
                                              "Choose editor for TeX files"},
                                             MainControl::Editor);
    grid->setRowStretch(4, 1);
    layout->addLayout(grid, 1);

    auto* actions = new QGroupBox("Actions");
    actions->setObjectName("GroupBox1");
    new QVBoxLayout(actions);
    addActionButton(actions, "Button5", "&Compile", MainControl::Compile)->setToolTip("Compile main TeX file");
    // hint() and setHints() read and write these two tooltips by the object names Button1 and
    // Button3.
    addActionButton(actions, "Button1", "&Preview", MainControl::Preview)->setToolTip("Show DVI output using $s");
    addActionButton(actions, "Button3", "P&rint", MainControl::Print)->setToolTip("Print DVI output using $s");
    addActionButton(actions, "SpeedButton5", "Edit &log file", MainControl::LogFile)->setToolTip("Edit the log file");
    addActionButton(actions, "Button6", "&Edit", MainControl::Edit)
        ->setToolTip("Edit the main TeX file (and the current file)");
    addActionButton(actions, "Button8", "&Spell-check", MainControl::SpellCheck)
        ->setToolTip("Check the spelling of the current file or the main file");
    static_cast<QVBoxLayout*>(actions->layout())->addStretch();
    layout->addWidget(actions);
    return page;
}

QWidget* MainWindow::buildOutputPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    auto* layout = new QHBoxLayout(page);
    auto* grid = new QGridLayout;
    choices_[ChoiceField::Viewer] =
        addField(grid, 0,
                 {"Label5", "Pre&viewer", "Edit7", "DVI previewer: click to choose", "BitBtn7",
                  "Choose previewer type"},
                 MainControl::Previewer);
    choices_[ChoiceField::Printer] =
        addField(grid, 1,
                 {"Label6", "Printer t&ype", "Edit3", "Printer driver: click to choose", "BitBtn6",
                  "Choose printer type"},
                 MainControl::PrinterType);
    choices_[ChoiceField::PrinterPort] =
        addField(grid, 2,
                 {"Label7", "Print &destination", "Edit6",
                  "Port, file or script that receives the printer output: click to choose", "BitBtn5",
                  "Choose print destination"},
                 MainControl::PrintDestination);
    // The printer options are typed: the one free text field of the window.
    auto* caption = new QLabel("Printer opt&ions");
    caption->setObjectName("Label8");
    auto* options = new QLineEdit;
    options->setObjectName("Edit9");
    options->setToolTip("Options passed to the printer driver");
    caption->setBuddy(options);
    labels_[options] = caption;
    readingOrder_.push_back(options);
    grid->addWidget(caption, 3, 0);
    grid->addWidget(options, 3, 1);
    auto* showOptions = new QToolButton;
    showOptions->setObjectName("BitBtn10");
    showOptions->setText("...");
    showOptions->setToolTip("Show printer options");
    // Named from its tooltip here; syncAccessibleNames gives it the same name, because a "..."
    // text falls back to the tooltip.
    showOptions->setAccessibleName(showOptions->toolTip());
    showOptions->setFocusPolicy(Qt::StrongFocus);
    // The button is registered under PrinterOptions, while the field beside it is not registered.
    controls_[showOptions] = MainControl::PrinterOptions;
    filter_->addButton(showOptions);
    readingOrder_.push_back(showOptions);
    grid->addWidget(showOptions, 3, 2);
    // Stored under PrinterOptions, so showChoice can write it and printerOptionsText can read it
    // with at().
    choices_[ChoiceField::PrinterOptions] = options;
    grid->setRowStretch(4, 1);
    layout->addLayout(grid, 1);

    outputActions_ = new QGroupBox("Actions");
    outputActions_->setObjectName("GroupBox2");
    new QVBoxLayout(outputActions_);
    // Button2 and Button4 repeat Preview and Print from the main page; setHints changes their
    // tooltips together with Button1 and Button3.
    addActionButton(outputActions_, "Button2", "&Preview", MainControl::Preview)->setToolTip("Show DVI output ");
    addActionButton(outputActions_, "Button4", "P&rint", MainControl::Print)->setToolTip("Print DVI output");
    addActionButton(outputActions_, "RxSpeedButton2", "Edit &log file", MainControl::LogFile)
        ->setToolTip("Edit the log file");
    static_cast<QVBoxLayout*>(outputActions_->layout())->addStretch();
    layout->addWidget(outputActions_);
    return page;
}

QWidget* MainWindow::buildUtilitiesPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    auto* grid = new QGridLayout(page);
    choices_[ChoiceField::BibTeXEditor] =
        addField(grid, 0,
                 {"Label9", "&BibTeX editor", "Edit8", "Editor for the BibTeX database: click to choose", "BitBtn9",
                  "Choose editor for BibTeX file"},
                 MainControl::BibTeXEditor);
    choices_[ChoiceField::SpellLanguage] =
        addField(grid, 1,
                 {"Label10", "&Spelling language", "edit5", "Language for spell-checking: click to choose", "BitBtn8",
                  "Choose language for spell-checking"},
                 MainControl::SpellLanguage);
    auto* caption = new QLabel("Available &utilities");
    caption->setObjectName("Label11");
    utilities_ = new WholeRowsList;
    utilities_->setObjectName("ListBox1");
    utilities_->setToolTip("Click a utility to start it");
    caption->setBuddy(utilities_);
    labels_[utilities_] = caption;
    readingOrder_.push_back(utilities_);
    grid->addWidget(caption, 2, 0, 1, 3);
    grid->addWidget(utilities_, 3, 0, 1, 3);
    grid->setRowStretch(3, 1);
    // The value stored in UserRole is passed on, not the shown text. The selection is cleared
    // before the hook runs.
    auto run = [this](QListWidgetItem* item) {
        if (!item) return;
        std::string value = item->data(Qt::UserRole).toString().toStdString();
        utilities_->clearSelection();
        if (onUtility) onUtility(value);
    };
    connect(utilities_, &QListWidget::itemClicked, this, run);
    // run clears the selection. An activation that follows a click finds the item unselected and
    // does nothing, so a click runs an entry once.
    connect(utilities_, &QListWidget::itemActivated, this, [this, run](QListWidgetItem* item) {
        // Enter on an entry; a click already ran it.
        if (item && item->isSelected()) run(item);
    });
    return page;
}

// Each box reports its toggles to onOption with its ProgramOption. showOption blocks these signals
// when the program sets the box.
QCheckBox* MainWindow::addOption(QGridLayout* grid, int row, int column, const QString& name, const QString& caption,
                                 ProgramOption option) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    options_[option] = box;
    readingOrder_.push_back(box);
    grid->addWidget(box, row, column);
    connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
        if (onOption) onOption(option, on);
    });
    return box;
}

QWidget* MainWindow::buildOptionsPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet4");
    auto* layout = new QHBoxLayout(page);

    auto* screenOptions = new QGroupBox("Screen options");
    screenOptions->setObjectName("GroupBoxScreenOptions");
    auto* grid = new QGridLayout(screenOptions);
    auto* caption = new QLabel("Interface lan&guage");
    caption->setObjectName("Label12");
    languages_ = new QComboBox;
    languages_->setObjectName("ComboBox1");
    languages_->setToolTip("Language of menus, buttons and messages");
    caption->setBuddy(languages_);
    labels_[languages_] = caption;
    readingOrder_.push_back(languages_);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(languages_, 0, 1);
    addOption(grid, 1, 0, "CheckBox4", "&Stay on top", ProgramOption::StayOnTop)
        ->setToolTip("Keep the Orvo window above all other windows");

    // Full menu and Speedbar form one exclusive group, and Text and Icons another below. None has
    // a hook of its own; Apply raises onApplyScreenOptions.
    auto* full = new QRadioButton("&Full menu");
    full->setObjectName("RadioButton1");
    full->setChecked(true);
    full->setToolTip("Show the full window with all pages");
    auto* speedbar = new QRadioButton("Spee&dbar");
    speedbar->setObjectName("RadioButton2");
    speedbar->setToolTip("Shrink the window to a bar of ten buttons");
    readingOrder_.insert(readingOrder_.end(), {full, speedbar});
    auto* faces = new QButtonGroup(screenOptions);
    faces->addButton(full);
    faces->addButton(speedbar);
    grid->addWidget(full, 2, 0);
    grid->addWidget(speedbar, 2, 1);

    auto* layoutCaption = new QLabel("Speedbar la&yout");
    layoutCaption->setObjectName("Label13");
    auto* layouts = new QComboBox;
    layouts->setObjectName("ComboBox3");
    layouts->setToolTip("Orientation and screen corner of the speedbar");
    layoutCaption->setBuddy(layouts);
    labels_[layouts] = layoutCaption;
    auto* text = new QRadioButton("Te&xt");
    text->setObjectName("RadioButton3");
    text->setChecked(true);
    auto* icons = new QRadioButton("&Icons");
    icons->setObjectName("RadioButton4");
    readingOrder_.insert(readingOrder_.end(), {layouts, text, icons});
    auto* looks = new QButtonGroup(screenOptions);
    looks->addButton(text);
    looks->addButton(icons);
    grid->addWidget(layoutCaption, 3, 0);
    grid->addWidget(layouts, 3, 1);
    grid->addWidget(text, 4, 0);
    grid->addWidget(icons, 4, 1);
    // The layout choices belong to the speedbar and show only with it.
    for (QWidget* speedbarOnly : std::initializer_list<QWidget*> {layoutCaption, layouts, text, icons}) {
        // Hidden at first because Full menu starts checked. Each toggle of Speedbar shows or hides
        // all four together.
        speedbarOnly->setVisible(false);
        connect(speedbar, &QRadioButton::toggled, speedbarOnly, &QWidget::setVisible);
    }

    auto* apply = new QPushButton("A&pply");
    apply->setObjectName("Button9");
    apply->setToolTip("Apply selected screen options");
    readingOrder_.push_back(apply);
    grid->addWidget(apply, 5, 1, Qt::AlignRight);
    grid->setRowStretch(6, 1);
    connect(apply, &QPushButton::clicked, this, [this] {
        if (onApplyScreenOptions) onApplyScreenOptions();
    });
    layout->addWidget(screenOptions, 1);

    auto* program = new QGroupBox("Program options");
    program->setObjectName("GroupBox3");
    auto* programGrid = new QGridLayout(program);
    addOption(programGrid, 0, 0, "CheckBox1", "Gra&b console output", ProgramOption::GrabConsoleOutput);
    addOption(programGrid, 1, 0, "CheckBox2", "Always show &console screen", ProgramOption::AlwaysShowConsole);
    addOption(programGrid, 2, 0, "CheckBox3", "Replace &virtual fonts", ProgramOption::ReplaceVirtualFonts);
    addOption(programGrid, 3, 0, "CheckBox5", "Use gradient  in &window caption", ProgramOption::GradientCaption);
    addOption(programGrid, 4, 0, "CheckBox6", "Show in the panel's tas&k list", ProgramOption::ShowOnTaskBar);
    // Without a tray host the tray icon greys this box out and says why.
    addOption(programGrid, 5, 0, "CheckBox7", "Show an icon in the system t&ray", ProgramOption::ShowOnTaskTray);
    addOption(programGrid, 6, 0, "CheckBox8", "Run BibTeX and &MakeIndex when needed", ProgramOption::AutoBibIndex);
    programGrid->setRowStretch(7, 1);
    layout->addWidget(program, 1);
    return page;
}

void MainWindow::activated(QWidget* control, ButtonRole role, MenuAnchor at) {
    auto found = controls_.find(control);
    // Widgets not in controls_, such as the printer options field, are ignored.
    if (found != controls_.end() && onActivate) onActivate(found->second, role, at);
}

void MainWindow::syncAccessibleNames() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        // Covers every button in the window, including check boxes, radio buttons and browse
        // buttons.
        QString name = withoutMnemonic(button->text());
        // A browse button ("...") is named by what it does.
        if (name.isEmpty() || name == "...") name = withoutMnemonic(button->toolTip());
        button->setAccessibleName(name);
    }
    for (QGroupBox* group : findChildren<QGroupBox*>()) group->setAccessibleName(withoutMnemonic(group->title()));
    // A control with a caption label takes the label's text as its name.
    for (auto [control, label] : labels_) control->setAccessibleName(withoutMnemonic(label->text()));
    for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->setAccessibleName(withoutMnemonic(pages_->tabText(i)));
}

void MainWindow::lockUpdates(bool locked) { setUpdatesEnabled(!locked); }

void MainWindow::selectPage(MainPage page) { pages_->setCurrentIndex(int(page)); }

void MainWindow::showMainFile(const std::string& path) { mainFile_->setText(QString::fromStdString(path)); }

void MainWindow::showCurrentFile(const std::string& path) { currentFile_->setText(QString::fromStdString(path)); }

// A field with no widget is ignored.
void MainWindow::showChoice(ChoiceField field, const std::string& text) {
    auto it = choices_.find(field);
    if (it != choices_.end()) it->second->setText(QString::fromStdString(text));
}

// at() needs the PrinterOptions entry, which buildOutputPage always adds.
std::string MainWindow::printerOptionsText() const {
    return choices_.at(ChoiceField::PrinterOptions)->text().toStdString();
}

void MainWindow::moveTo(int x, int y) { move(x, y); }

void MainWindow::resizeTo(int width, int height) {
    // The size is never smaller than the layout's minimum: a saved 10x10 opens at minimumSizeHint.
    QSize wanted = QSize(width, height).expandedTo(minimumSizeHint());
    resize(wanted);
}

void MainWindow::setScreenFont(const std::string& family, int pointSize) {
    // A size of zero or less leaves the font unchanged.
    if (pointSize <= 0) return;
    QFont font(QString::fromStdString(family));
    font.setPointSize(pointSize);
    setFont(font);
}

void MainWindow::setResizable(bool resizable) {
    // This removes the maximum that setFixedSize set.
    if (resizable) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    else setFixedSize(size());
}

void MainWindow::setSpeedbarMode(bool speedbar, bool vertical) {
    // Only the horizontal bar has its own help context, which helpContextAt uses.
    horizontalSpeedbar_ = speedbar && !vertical;
    pages_->setVisible(!speedbar);
    quit_->setVisible(!speedbar);
    help_->setVisible(!speedbar);
    // The result line comes back with the full menu only when it holds text.
    result_->setVisible(!speedbar && !result_->text().isEmpty());
    // The face may not be set yet; setSpeedbarFace then takes its visibility from the pages.
    if (speedbarFace_) speedbarFace_->setVisible(speedbar);
    // The bar fills the window edge to edge.
    centralWidget()->layout()->setContentsMargins(speedbar ? QMargins() : fullWindowMargins_);
}

void MainWindow::setSpeedbarFace(QWidget* face) {
    speedbarFace_ = face;
    // isVisibleTo(this) gives the pages' state even while the window is hidden. The face shows
    // exactly when the pages do not.
    face->setVisible(!pages_->isVisibleTo(this));
    // Inserted at index 0, above the pages.
    static_cast<QBoxLayout*>(centralWidget()->layout())->insertWidget(0, face);
}

void MainWindow::setStayOnTop(bool stayOnTop) {
    if (this->stayOnTop() == stayOnTop) return;
    bool wasVisible = isVisible();
    // Changing window flags hides a visible window in Qt, so it is shown again.
    setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    if (wasVisible) show();
}

bool MainWindow::stayOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The place is the frame's, as moveTo() takes it; the size is the window's
// own, as resizeTo() takes it, so the size ratio saved at quit gives the same
// window at the next start instead of one grown by the frame each time.
WindowGeometry MainWindow::geometry() const {
    QRect frame = frameGeometry();
    // The last field is true while the pages are hidden, that is, in speedbar mode.
    return {frame.x(), frame.y(), width(), height(), !pages_->isVisibleTo(this)};
}

void MainWindow::showLanguageChoice(const LanguageChoice& choice) {
    languages_->clear();
    for (const LanguageEntry& entry : choice.entries) languages_->addItem(QString::fromStdString(entry.name));
    // selected is used as given; -1 leaves no language selected.
    languages_->setCurrentIndex(choice.selected);
}

int MainWindow::selectedLanguage() const { return languages_->currentIndex(); }

void MainWindow::showJobResult(const std::string& line) {
    QString text = QString::fromStdString(line);
    result_->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    result_->setToolTip(text);
    result_->setAccessibleName(text);
    // A long file name must not widen the window, and an "&" in it is no
    // mnemonic.
    QString shown = result_->fontMetrics().elidedText(text, Qt::ElideMiddle, kResultLineWidth);
    result_->setText(shown.replace('&', "&&"));
}

void MainWindow::showUtilities(const std::vector<ListPair>& utilities) {
    utilities_->clear();
    for (const ListPair& utility : utilities) {
        // The chooser and the utilities list show display texts trimmed.
        auto* item = new QListWidgetItem(QString::fromStdString(utility.display).trimmed(), utilities_);
        item->setData(Qt::UserRole, QString::fromStdString(utility.value));
        // The picture is looked up by the value, not by the display text.
        item->setIcon(utilityIconImage(utilityIconOf(utility.value)));
    }
}

std::optional<int> MainWindow::popUpMenu(const std::vector<std::string>& items, MenuAnchor at) {
    QMenu menu(this);
    menu.setObjectName("PopupMenuHistory");
    std::vector<QAction*> actions;
    for (const std::string& item : items) actions.push_back(menu.addAction(QString::fromStdString(item)));
    // Blocks until an item is chosen or the menu is dismissed. A dismissed menu returns null,
    // which matches no action, so the result is empty.
    QAction* chosen = menu.exec(QPoint(at.x, at.y));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == chosen) return int(i);
    }
    return std::nullopt;
}

std::string MainWindow::hint(HintedButtons buttons) const {
    // Preview reads Button1; anything else reads Button3.
    const char* name = buttons == HintedButtons::Preview ? "Button1" : "Button3";
    return findChild<QPushButton*>(name)->toolTip().toStdString();
}

void MainWindow::setHints(HintedButtons buttons, const std::string& text) {
    bool preview = buttons == HintedButtons::Preview;
    for (const char* name : {preview ? "Button1" : "Button3", preview ? "Button2" : "Button4"})
        findChild<QPushButton*>(name)->setToolTip(QString::fromStdString(text));
}

void MainWindow::showOption(ProgramOption option, bool on) {
    QCheckBox* box = options_.at(option);
    // Blocking signals keeps a state set by the program from coming back through onOption.
    QSignalBlocker quiet(box);
    box->setChecked(on);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Fires only on the change that makes the window active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onWindowActivated) onWindowActivated();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // closed_ makes onClose run once even if closeEvent comes again. The close itself is always
    // accepted.
    if (!closed_) {
        closed_ = true;
        if (onClose) onClose();
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry a local file are accepted; any other drag is refused.
    if (!localFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = localFiles(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    if (onDrop) onDrop(paths);
}

int MainWindow::helpContextAt(const QWidget* control) const {
    // Walks from the control up to the window, and the first positive helpContext property wins.
    // For example, focus on BitBtn8 gives 520.
    for (const QWidget* widget = control; widget && widget != this; widget = widget->parentWidget()) {
        int context = widget->property(kHelpContextProperty).toInt();
        if (context > 0) return context;
    }
    return horizontalSpeedbar_ ? kHorizontalSpeedbarContext : helpContext_;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed only when onHelp is set; otherwise the key goes on to QMainWindow.
    if (event->key() == Qt::Key_F1 && onHelp) {
        onHelp(helpContextAt(focusWidget()));
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace orvo
