/*
 * Builds the printer options window as three tabbed pages of fields, check boxes and lists, and
 * passes each user edit to a PrinterOptionsDialog logic object, which calls showState to write its
 * fields and enabling back into the controls. The constructor builds the pages, then the buttons,
 * connects the signals and applies the texts, and only then opens the logic, so the first
 * showState finds every control built. The showing_ flag marks the spans in which the form writes
 * controls itself, and the signal handlers check it so that those writes do not reach the logic as
 * user edits. The fourteen labels are created once in labels_ and moved onto the page that uses
 * them; their index order is shared by kLabels, the page builders and the accessible-name list in
 * applyTexts.
 */
#include "dialogs/qt/printer_options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "actions/qt/action_control_filter.h"
#include "core/qt/qt_text_target.h"
#include "platform/desktop.h"
#include "core/ui_text_index.h"
#include "core/workbench.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kPrinterOptionsDesign {kPrinterOptionsDialogNumber, 420, 330};

// The pages' help contexts, in page order.
constexpr int kPageHelpContexts[] = {600, 700, 800};

// Label captions in labels_ order: indices 0 to 3 are the output page rows, 4 to 7 the page range
// page (7 is copies), and 8 to 13 the page style page. applyTexts pairs index i with the i-th
// control of its labelled list, so the orders must stay in step.
constexpr const char* kLabels[] = {
    "&Output file", "Printer t&ype", "P&rint to",     "Printer opt&ions", "P&age range",
    "&First page",  "&Last page",    "&Copies",       "Paper si&ze",      "&Magnification",
    "Off&set",      "Resolutio&n",   "&Horizontal",   "Vertical"};

// The fallbacks of the message lines, in the order of PrinterOptionsText.
constexpr const char* kMessages[] = {
    "Choose DVI file",       "DVI files",       "All files",           "No manual page was found for this printer.",
    "Repeat the print job",  "Collated copies", "Copies of each page", "Copies of each page body"};

// The object name lets the tests find the box; the box is owned by parent.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

// A control and its label are enabled together.
void enable(QWidget* control, QLabel* label, bool on) {
    // A null label is allowed, so check boxes that carry their own text pass nullptr and only the
    // control changes.
    control->setEnabled(on);
    if (label) label->setEnabled(on);
}

}  // namespace

PrinterOptionsForm::PrinterOptionsForm(DialogContext& context, PrinterOptionsServices services,
                                       PrinterOptionsHelp help, QWidget* parent)
    : UtilityDialogForm(context, kPrinterOptionsDesign, false, parent),
      logic_(context, *this, [&] {
          // Replaces any texts port the caller gave with one that reads the loaded message lines,
          // with kMessages[entry] as the fallback. The PrinterOptionsText value is used directly
          // as the index, so the enum order must match the eight kMessages entries. messages_ is
          // only filled by applyTexts, so texts asked for earlier come from the fallback.
          services.texts = [this](PrinterOptionsText which) {
              const std::size_t entry = std::size_t(which);
              return messageOr(messages_, entry, kMessages[entry]);
          };
          // The immediately invoked lambda edits services before it is moved into logic_, which is
          // constructed with this form as its view before any widget exists.
          return std::move(services);
      }()),
      helpEntries_(std::move(help)) {
    // Closing hides the form instead of deleting it, so the pointer its owner holds and logic()
    // stay valid after OK.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle("Printer options");
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(kLabels[i], this);
        // Names run Label1 to Label14 because i starts at zero.
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    // The tab order fixes page indices 0, 1 and 2, which helpContext looks up in
    // kPageHelpContexts.
    pages_->addTab(buildOutputPage(), "Output");
    pages_->addTab(buildPageRangePage(), "Page range");
    pages_->addTab(buildPageStylePage(), "Page style");
    layout->addWidget(pages_, 1);
    buildButtons(layout);
    connectFields();
    connectBoxes();
    // applyTexts runs before logic_.open so the copies mode list already holds its entries when
    // the first showState selects one.
    applyTexts();
    logic_.open();
}

QWidget* PrinterOptionsForm::buildOutputPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* grid = new QGridLayout(page);
    outputFile_ = dialogLineEdit(page, "Edit1", true);
    printerType_ = dialogLineEdit(page, "Edit2", true);
    printTo_ = dialogLineEdit(page, "Edit3", true);
    options_ = dialogLineEdit(page, "Edit4", false);
    QLineEdit* edits[] = {outputFile_, printerType_, printTo_, options_};
    const char* buttons[] = {"BitBtn1", "BitBtn2", "BitBtn3"};
    // Row 3 is the options field, which has no chooser, so the loop breaks before making a fourth
    // button; choosers_ holds only three.
    for (int row = 0; row < 4; ++row) {
        labels_[std::size_t(row)]->setParent(page);
        labels_[std::size_t(row)]->setBuddy(edits[row]);
        grid->addWidget(labels_[std::size_t(row)], row, 0);
        grid->addWidget(edits[row], row, 1);
        if (row == 3) break;
        choosers_[std::size_t(row)] = browseButton(page, buttons[row]);
        grid->addWidget(choosers_[std::size_t(row)], row, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    manuals_[0] = dialogButton(page, "BitBtn4");
    grid->addWidget(manuals_[0], 5, 0, 1, 3, Qt::AlignLeft);
    // Routes the options field's focus events through eventFilter, which reloads the controls from
    // its text.
    options_->installEventFilter(this);
    return page;
}

QWidget* PrinterOptionsForm::buildPageRangePage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    auto* grid = new QGridLayout(page);
    pageRange_ = dialogLineEdit(page, "Edit5", false);
    firstPage_ = dialogLineEdit(page, "Edit6", false);
    lastPage_ = dialogLineEdit(page, "Edit7", false);
    QLineEdit* edits[] = {pageRange_, firstPage_, lastPage_};
    for (int row = 0; row < 3; ++row) {
        // Labels 4 to 6 go with the three range fields; label 7 is used for copies further down.
        QLabel* label = labels_[std::size_t(4 + row)];
        label->setParent(page);
        label->setBuddy(edits[row]);
        grid->addWidget(label, row, 0);
        grid->addWidget(edits[row], row, 1);
    }
    pageChoice_ = new QGroupBox("Pages", page);
    pageChoice_->setObjectName("RadioGroup1");
    auto* choices = new QVBoxLayout(pageChoice_);
    const char* names[] = {"All pa&ges", "O&dd pages", "&Even pages"};
    // Button i stands for PageChoice(i): connectBoxes sends that value and showState checks
    // pageButtons_[f.pages], so the order all, odd, even must match the enum.
    for (std::size_t i = 0; i < pageButtons_.size(); ++i) {
        pageButtons_[i] = new QRadioButton(names[i], pageChoice_);
        choices->addWidget(pageButtons_[i]);
    }
    grid->addWidget(pageChoice_, 0, 2, 3, 1);
    useTeXNumbers_ = checkBox(page, "CheckBox1", "Use &TeX numbers");
    reverse_ = checkBox(page, "CheckBox2", "Print re&verse order");
    duplex_ = checkBox(page, "CheckBox3", "duple&x-printing");
    grid->addWidget(useTeXNumbers_, 3, 0, 1, 2);
    grid->addWidget(reverse_, 4, 0, 1, 2);
    auto* copiesRow = new QHBoxLayout;
    copies_ = dialogLineEdit(page, "Edit8", false);
    // The validator bounds the copies field to 1 to 999; the width fits five digit characters plus
    // a 12 pixel margin.
    copies_->setValidator(new QIntValidator(1, 999, copies_));
    copies_->setMaximumWidth(copies_->fontMetrics().horizontalAdvance("99999") + 12);
    copiesMode_ = new QComboBox(page);
    copiesMode_->setObjectName("ComboBox1");
    labels_[7]->setParent(page);
    labels_[7]->setBuddy(copies_);
    copiesRow->addWidget(labels_[7]);
    copiesRow->addWidget(copies_);
    copiesRow->addWidget(copiesMode_, 1);
    grid->addLayout(copiesRow, 5, 0, 1, 3);
    grid->addWidget(duplex_, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(7, 1);
    manuals_[1] = dialogButton(page, "BitBtn5");
    grid->addWidget(manuals_[1], 8, 0, 1, 3, Qt::AlignLeft);
    return page;
}

QWidget* PrinterOptionsForm::buildPageStylePage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    auto* grid = new QGridLayout(page);
    paper_ = new QListWidget(page);
    paper_->setObjectName("ListBox1");
    labels_[8]->setParent(page);
    labels_[8]->setBuddy(paper_);
    grid->addWidget(labels_[8], 0, 0);
    grid->addWidget(paper_, 1, 0, 7, 1);
    magnification_ = new QComboBox(page);
    magnification_->setObjectName("ComboBox2");
    // Editable with NoInsert: typed text never becomes a new list entry and reaches the logic only
    // through editTextChanged and typeMagnification.
    magnification_->setEditable(true);
    magnification_->setInsertPolicy(QComboBox::NoInsert);
    labels_[9]->setParent(page);
    labels_[9]->setBuddy(magnification_);
    grid->addWidget(labels_[9], 0, 1);
    grid->addWidget(magnification_, 0, 2);
    dviMagnify_ = checkBox(page, "CheckBox4", "multiply &by .dvi magnification");
    grid->addWidget(dviMagnify_, 1, 1, 1, 2);
    offset_ = dialogLineEdit(page, "Edit9", false);
    resolution_ = dialogLineEdit(page, "Edit10", false);
    horizontal_ = dialogLineEdit(page, "Edit11", false);
    vertical_ = dialogLineEdit(page, "Edit12", false);
    QLineEdit* edits[] = {offset_, resolution_, horizontal_, vertical_};
    // Labels 10 to 13 and their fields fill rows 2 to 5 of columns 1 and 2, below the
    // magnification row and the multiply check box.
    for (int row = 0; row < 4; ++row) {
        QLabel* label = labels_[std::size_t(10 + row)];
        label->setParent(page);
        label->setBuddy(edits[row]);
        grid->addWidget(label, 2 + row, 1);
        grid->addWidget(edits[row], 2 + row, 2);
    }
    landscape_ = checkBox(page, "CheckBox5", "landscape");
    manualFeed_ = checkBox(page, "CheckBox6", "man&ual feed");
    eps_ = checkBox(page, "CheckBox7", "Encapsulated PostScript");
    grid->addWidget(landscape_, 6, 1, 1, 2);
    grid->addWidget(manualFeed_, 7, 1, 1, 2);
    grid->addWidget(eps_, 8, 1, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    manuals_[2] = dialogButton(page, "BitBtn6");
    grid->addWidget(manuals_[2], 9, 0, 1, 3, Qt::AlignLeft);
    return page;
}

void PrinterOptionsForm::buildButtons(QLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ok_ = dialogButton(this, "BitBtn7");
    ok_->setDefault(true);
    helpButton_ = dialogButton(this, "BitBtn8");
    print_ = dialogButton(this, "BitBtn9");
    row->addWidget(ok_);
    row->addWidget(helpButton_);
    row->addWidget(print_);
    // The cast relies on the constructor passing its QVBoxLayout.
    static_cast<QVBoxLayout*>(layout)->addLayout(row);
    for (QPushButton* manual : manuals_) manual->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));

    // The Help button pops up this menu; each entry calls its PrinterOptionsHelp function only if
    // one was given, so an empty function leaves the entry doing nothing.
    helpMenu_ = new QMenu(this);
    helpMenu_->setObjectName("PopupMenuHelp");
    QAction* helpItem = helpMenu_->addAction("Help");
    QAction* aboutItem = helpMenu_->addAction("About");
    QAction* debugItem = helpMenu_->addAction("Debug");
    connect(helpItem, &QAction::triggered, this, [this] {
        if (helpEntries_.help) helpEntries_.help(helpContext());
    });
    connect(aboutItem, &QAction::triggered, this, [this] {
        if (helpEntries_.about) helpEntries_.about();
    });
    connect(debugItem, &QAction::triggered, this, [this] {
        if (helpEntries_.debug) helpEntries_.debug();
    });
}

// A current index of -1 or one past the table falls back to the first entry; on the third page,
// index 2, the third entry is returned.
int PrinterOptionsForm::helpContext() const {
    const int page = pages_->currentIndex();
    return page >= 0 && page < int(std::size(kPageHelpContexts)) ? kPageHelpContexts[page] : kPageHelpContexts[0];
}

void PrinterOptionsForm::connectFields() {
    // The choice fields open their chooser on a click or a key, as every
    // such field.
    auto* filter = new ActionControlFilter(this, [this](QWidget* control, ButtonRole role, MenuAnchor) {
        // Only the Action role opens a chooser; other roles reported by the filter are ignored.
        if (role != ButtonRole::Action) return;
        if (control == outputFile_) logic_.chooseDviFile();
        else if (control == printerType_) logic_.choosePrinterType();
        else if (control == printTo_) logic_.choosePrintDestination();
    });
    for (QLineEdit* field : {outputFile_, printerType_, printTo_}) filter->addField(field);
    connect(choosers_[0], &QPushButton::clicked, this, [this] { logic_.chooseDviFile(); });
    connect(choosers_[1], &QPushButton::clicked, this, [this] { logic_.choosePrinterType(); });
    connect(choosers_[2], &QPushButton::clicked, this, [this] { logic_.choosePrintDestination(); });
    for (QPushButton* manual : manuals_) connect(manual, &QPushButton::clicked, this, [this] { logic_.showManualPage(); });

    // Connects a field's textChanged to a logic setter given as a member pointer. The showing_
    // check keeps showState's setTextKeepingCursor calls from being echoed back to the logic.
    auto typed = [this](QLineEdit* edit, void (PrinterOptionsDialog::*set)(const std::string&)) {
        connect(edit, &QLineEdit::textChanged, this, [this, set](const QString& text) {
            if (!showing_) (logic_.*set)(text.toStdString());
        });
    };
    typed(options_, &PrinterOptionsDialog::editOptions);
    typed(pageRange_, &PrinterOptionsDialog::setPageRange);
    typed(firstPage_, &PrinterOptionsDialog::setFirstPage);
    typed(lastPage_, &PrinterOptionsDialog::setLastPage);
    typed(copies_, &PrinterOptionsDialog::setCopies);
    typed(offset_, &PrinterOptionsDialog::setOffset);
    typed(resolution_, &PrinterOptionsDialog::setResolution);
    typed(horizontal_, &PrinterOptionsDialog::setHorizontal);
    typed(vertical_, &PrinterOptionsDialog::setVertical);
    // An entry of -1 arrives when showLists clears the list, and it is dropped as well as any
    // change made while showing_ is set.
    connect(copiesMode_, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (!showing_ && entry >= 0) logic_.setCopiesMode(std::size_t(entry));
    });
    connect(paper_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0) logic_.choosePaper(std::size_t(row));
    });
    // activated is used instead of currentIndexChanged because it reports only choices made by the
    // user, not the setCurrentIndex calls made by this form.
    connect(magnification_, &QComboBox::activated, this, [this](int entry) {
        if (!showing_ && entry >= 0) logic_.chooseMagnification(std::size_t(entry));
    });
    // Choosing an entry also changes the edit text; the check drops a text equal to the current
    // item's text, so only typed values go to typeMagnification.
    connect(magnification_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (showing_) return;
        // Choosing an entry sets the text first; the entry itself follows.
        if (magnification_->currentIndex() >= 0 && magnification_->currentText() == text &&
            magnification_->itemText(magnification_->currentIndex()) == text)
            return;
        logic_.typeMagnification(text.toStdString());
    });
}

void PrinterOptionsForm::connectBoxes() {
    for (std::size_t i = 0; i < pageButtons_.size(); ++i) {
        // toggled fires for the button being unchecked as well as the one being checked;
        // forwarding only on=true gives one setPages call per choice.
        connect(pageButtons_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!showing_ && on) logic_.setPages(PageChoice(i));
        });
    }
    auto box = [this](QCheckBox* check, void (PrinterOptionsDialog::*set)(bool)) {
        connect(check, &QCheckBox::toggled, this, [this, set](bool on) {
            if (!showing_) (logic_.*set)(on);
        });
    };
    box(useTeXNumbers_, &PrinterOptionsDialog::setUseTeXNumbers);
    box(reverse_, &PrinterOptionsDialog::setReverse);
    box(duplex_, &PrinterOptionsDialog::setDuplex);
    box(dviMagnify_, &PrinterOptionsDialog::setDviMagnify);
    box(landscape_, &PrinterOptionsDialog::setLandscape);
    box(manualFeed_, &PrinterOptionsDialog::setManualFeed);
    box(eps_, &PrinterOptionsDialog::setEps);
    connect(ok_, &QPushButton::clicked, this, [this] { logic_.ok(); });
    connect(print_, &QPushButton::clicked, this, [this] { logic_.print(); });
    // The menu opens at the lower left corner of the Print button, mapped to screen coordinates.
    connect(helpButton_, &QPushButton::clicked, this,
            [this] { helpMenu_->exec(print_->mapToGlobal(QPoint(0, print_->height()))); });
}

void PrinterOptionsForm::applyTexts() {
    const Workbench& w = context().workbench;
    // messages_ receives the message lines of the current language and is read by the texts port
    // set up in the constructor.
    messages_ = applyCurrentTexts(this, w.uiStrings, w.charsetName);
    setAccessibleName(windowTitle());
    // The manual buttons' only texts are their hints: they are shown too.
    for (QPushButton* manual : manuals_) {
        // A fallback hint is set only when the loaded texts left the tooltip empty; the hint then
        // also becomes the button's caption and accessible name.
        if (manual->toolTip().isEmpty()) manual->setToolTip("Show manual page for printer");
        manual->setText(manual->toolTip());
        manual->setAccessibleName(manual->toolTip());
    }
    const char* chooserHints[] = {"Choose DVI file", "Choose printer type", "Choose print destination"};
    for (std::size_t i = 0; i < choosers_.size(); ++i) {
        if (choosers_[i]->toolTip().isEmpty()) choosers_[i]->setToolTip(chooserHints[i]);
        choosers_[i]->setAccessibleName(choosers_[i]->toolTip());
    }
    const std::pair<QPushButton*, const char*> captions[] = {{ok_, "OK"}, {helpButton_, "Help"}, {print_, "&Print"}};
    for (auto [button, fallback] : captions) {
        if (button->text().isEmpty()) button->setText(fallback);
    }
    // The fields are named after their labels for screen readers.
    QWidget* labelled[] = {outputFile_, printerType_, printTo_, options_,   pageRange_, firstPage_, lastPage_,
                           copies_,     paper_,       magnification_, offset_, resolution_, horizontal_, vertical_};
    // labelled and labels_ both hold fourteen entries in the same order, so field i is named after
    // label i without its mnemonic.
    for (std::size_t i = 0; i < labels_.size(); ++i) labelled[i]->setAccessibleName(withoutMnemonic(labels_[i]->text()));
    // The copies mode combo shares the copies label, index 7.
    copiesMode_->setAccessibleName(withoutMnemonic(labels_[7]->text()));
    // The copies mode entries come from copiesModeText, which reads messages_, so they are rebuilt
    // after each change of language.
    showLists();
}

void PrinterOptionsForm::showEvent(QShowEvent* event) {
    UtilityDialogForm::showEvent(event);
    // Placement happens on the first show only; later shows keep the window where it was left.
    if (placed_) return;
    placed_ = true;
    DialogGeometry at = belowMainWindowTop({x(), y(), width(), height()}, context().desktop.screenSize());
    move(at.x, at.y);
}

void PrinterOptionsForm::changeEvent(QEvent* event) {
    UtilityDialogForm::changeEvent(event);
    // The logic is told each time the visible window becomes the active one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) logic_.activated();
}

// The options field loads the controls from its text as it gains and loses
// the focus.
bool PrinterOptionsForm::eventFilter(QObject* watched, QEvent* event) {
    // Both focus in and focus out reload the controls from the options text; the event is then
    // passed to the base filter and is not consumed here.
    if (watched == options_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        logic_.loadControls();
    return UtilityDialogForm::eventFilter(watched, event);
}

// The lists anew, with the texts of the language in force.
void PrinterOptionsForm::showLists() {
    const PrinterOptionFields& f = logic_.fields();
    // showLists is also called from showState while showing_ is already set, so the old value is
    // restored instead of cleared. Clearing and refilling the combo emits index changes that must
    // not reach the logic.
    const bool was = showing_;
    showing_ = true;
    copiesMode_->clear();
    for (CopiesMode mode : f.copiesModes)
        copiesMode_->addItem(QString::fromStdString(logic_.copiesModeText(mode)));
    for (std::size_t i = 0; i < f.copiesModes.size(); ++i) {
        if (f.copiesModes[i] == f.copiesMode) copiesMode_->setCurrentIndex(int(i));
    }
    showing_ = was;
}

void PrinterOptionsForm::showState() {
    const PrinterOptionFields& f = logic_.fields();
    const PrinterOptionEnabling& on = logic_.enabling();
    // Held for the whole write below and cleared at the end, so none of the control signals fired
    // here are forwarded.
    showing_ = true;
    setTextKeepingCursor(outputFile_, f.outputFile);
    setTextKeepingCursor(printerType_, f.printerType);
    setTextKeepingCursor(printTo_, f.printTo);
    setTextKeepingCursor(options_, f.options);
    setTextKeepingCursor(pageRange_, f.pageRange);
    setTextKeepingCursor(firstPage_, f.firstPage);
    setTextKeepingCursor(lastPage_, f.lastPage);
    setTextKeepingCursor(copies_, f.copies);
    enable(pageRange_, labels_[4], on.pageRange);
    enable(firstPage_, labels_[5], on.firstPage);
    enable(lastPage_, labels_[6], on.lastPage);
    pageChoice_->setEnabled(on.pages);
    // Checking one radio button of the group unchecks the other two.
    pageButtons_[std::size_t(f.pages)]->setChecked(true);
    useTeXNumbers_->setEnabled(on.useTeXNumbers);
    useTeXNumbers_->setChecked(f.useTeXNumbers);
    enable(reverse_, nullptr, on.reverse);
    reverse_->setChecked(f.reverse);
    enable(duplex_, nullptr, on.duplex);
    duplex_->setChecked(f.duplex);
    // The copies mode list is rebuilt only when its entry count differs, for example when the
    // printer changes from one with four modes to one with two.
    if (copiesMode_->count() != int(f.copiesModes.size())) showLists();
    for (std::size_t i = 0; i < f.copiesModes.size(); ++i) {
        if (f.copiesModes[i] == f.copiesMode) copiesMode_->setCurrentIndex(int(i));
    }
    // Comparing the first name as well as the count also catches a new paper list of the same
    // length.
    if (paper_->count() != int(f.paperSizes.size()) ||
        (paper_->count() > 0 && paper_->item(0)->text().toStdString() != f.paperSizes.front().name)) {
        paper_->clear();
        for (const PaperSize& size : f.paperSizes) paper_->addItem(QString::fromStdString(size.name));
    }
    // setCurrentRow is called only on a real change, which keeps the current item and its scroll
    // position.
    if (paper_->currentRow() != f.paper) paper_->setCurrentRow(f.paper);
    // The list is refilled only when the step count changes; the index is then set to -1 and the
    // edit text to magnificationText, so a value that is not a listed step is still shown.
    if (magnification_->count() != int(f.magnifications.size())) {
        magnification_->clear();
        for (const std::string& step : f.magnifications) magnification_->addItem(QString::fromStdString(step));
        magnification_->setCurrentIndex(-1);
        magnification_->setEditText(QString::fromStdString(f.magnificationText));
    }
    enable(magnification_, labels_[9], on.magnification);
    enable(dviMagnify_, nullptr, on.dviMagnify);
    dviMagnify_->setChecked(f.dviMagnify);
    enable(offset_, labels_[10], on.offset);
    enable(resolution_, labels_[11], on.resolution);
    enable(horizontal_, labels_[12], on.horizontal);
    enable(vertical_, labels_[13], on.vertical);
    setTextKeepingCursor(offset_, f.offset);
    setTextKeepingCursor(resolution_, f.resolution);
    setTextKeepingCursor(horizontal_, f.horizontal);
    setTextKeepingCursor(vertical_, f.vertical);
    enable(landscape_, nullptr, on.landscape);
    landscape_->setChecked(f.landscape);
    enable(manualFeed_, nullptr, on.manualFeed);
    manualFeed_->setChecked(f.manualFeed);
    // EPS is hidden rather than disabled when the logic does not offer it.
    eps_->setVisible(on.epsShown);
    eps_->setChecked(f.eps);
    showing_ = false;
}

}  // namespace orvo
