/*
 * Builds the MakeIndex window, wires its controls to a MakeIndexDialog and copies the logic's
 * state back into them. The constructor creates the seven labels first, because buildFields and
 * buildOptions both take labels from that one array. It then lays out the file rows, the options
 * box and the action buttons, routes every click, key and toggle to logic_ in connectControls, and
 * fills all texts in applyTexts. showState is the way back: it raises showing_ while it sets the
 * controls, so the toggled and textChanged handlers that check the flag do not send those values
 * straight back into the logic.
 */
#include "dialogs/qt/makeindex_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "actions/qt/action_control_filter.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kMakeIndexDesign {kMakeIndexDialogNumber, 452, 402};

// Its lines in the UI-string file.
constexpr int kOptionsBoxLine = 219;
constexpr int kActionsBoxLine = 220;
constexpr int kFirstLabelLine = 221;     // Label1 to Label7
constexpr int kMultipleLine = 228;       // CheckBox1
constexpr int kFirstSwitchLine = 229;    // CheckBox2, 5, 3, 6, 4: l c r g q
constexpr int kFirstButtonLine = 234;    // Button1, 3, 4, 5, 6, 2
constexpr int kFirstHintLine = 240;      // BitBtn3, BitBtn1, BitBtn2, then the buttons
constexpr int kOptionsHintLine = 249;
constexpr int kFirstMessageLine = 250;
constexpr int kCaptionLine = 260;

// An object name, and the English text that applyTexts passes to uiText together with the line
// number.
struct Named {
    const char* name;
    const char* fallback;
};

constexpr Named kLabels[] = {{"Label1", "&Index file"},         {"Label2", "&Options"},
                             {"Label3", "&Wordlist"},           {"Label4", "&style file (*.ist)"},
                             {"Label5", "&log file (*.ilg)"},   {"Label6", "output i&ndex file (*.ind)"},
                             {"Label7", "initial &page"}};
constexpr Named kSwitches[] = {{"CheckBox2", "ena&ble letter ordering"}, {"CheckBox5", "&compress blanks"},
                               {"CheckBox3", "&disable range merge"},    {"CheckBox6", "enable &German sort"},
                               {"CheckBox4", "&quiet mode"}};
// The option fields in the order of IndexField, with their labels.
constexpr const char* kFields[] = {"Edit7", "Edit4", "Edit5", "Edit6"};
// fields_[i] is labelled by labels_[kFieldLabel[i]]: fields_[0], the initial page Edit7, takes
// labels_[6] (Label7), and the style field Edit4 takes labels_[3].
constexpr int kFieldLabel[] = {6, 3, 4, 5};

}  // namespace

MakeIndexForm::MakeIndexForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent)
    : UtilityDialogForm(context, kMakeIndexDesign, false, parent),
      logic_(context, *this,
             {std::move(showConsole), [this](MakeIndexText which) {
                  return withoutMnemonic(uiText(kFirstMessageLine + int(which), "")).toStdString();
              }}) {
    // With this flag off, closing only hides the form, so the form and logic_ survive until their
    // owner deletes them.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    // The labels must exist before the build steps, which set their buddies and place them.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(kLabels[i].name);
    }
    layout->addLayout(buildFields());
    buildOptions();
    buildActions();
    layout->addWidget(optionsBox_);
    layout->addWidget(actionsBox_);
    // Wiring comes after every widget exists, since the connections and the tab order dereference
    // all of them; the texts are filled last.
    connectControls();
    applyTexts();
}

// Three rows, each with a label, a field and a button: the index file with its chooser, the
// options line with the manual button, and the word list with its chooser. Only the field column
// stretches.
QLayout* MakeIndexForm::buildFields() {
    auto* grid = new QGridLayout;
    indexFile_ = dialogLineEdit(this, "edit1", true);
    options_ = dialogLineEdit(this, "Edit3", false);
    wordList_ = dialogLineEdit(this, "Edit2", true);
    chooseIndex_ = dialogButton(this, "BitBtn3");
    manual_ = dialogButton(this, "BitBtn1");
    chooseWordList_ = dialogButton(this, "BitBtn2");
    chooseIndex_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    manual_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    chooseWordList_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    QLineEdit* edits[] = {indexFile_, options_, wordList_};
    QPushButton* buttons[] = {chooseIndex_, manual_, chooseWordList_};
    for (int row = 0; row < 3; ++row) {
        // The buddy lets a label's mnemonic put the focus in its field.
        labels_[std::size_t(row)]->setBuddy(edits[row]);
        grid->addWidget(labels_[std::size_t(row)], row, 0);
        grid->addWidget(edits[row], row, 1);
        grid->addWidget(buttons[row], row, 2);
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

// Column 0 holds "multiple indices" and, below it, the five switches on rows 1 to 5. Column 1
// holds the four label and field pairs, two grid rows each.
void MakeIndexForm::buildOptions() {
    optionsBox_ = new QGroupBox(this);
    optionsBox_->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(optionsBox_);
    multiple_ = new QCheckBox(optionsBox_);
    multiple_->setObjectName("CheckBox1");
    grid->addWidget(multiple_, 0, 0);
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        switches_[i] = new QCheckBox(optionsBox_);
        switches_[i]->setObjectName(kSwitches[i].name);
        grid->addWidget(switches_[i], int(i + 1), 0);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Style, log and output are chosen; the initial page is typed.
        fields_[i] = dialogLineEdit(optionsBox_, kFields[i], i != std::size_t(IndexField::InitialPage));
        // Labels 3 to 6 were created on the form and are moved into the box whose grid they sit
        // in.
        QLabel* label = labels_[std::size_t(kFieldLabel[i])];
        label->setParent(optionsBox_);
        label->setBuddy(fields_[i]);
    }
    // Shown as designed: style, log, output, then the initial page.
    int row = 0;
    // The display order differs from the order of fields_. For example, InitialPage is the fourth
    // pass (row 3), so its label goes to grid row 6 and its field to row 7.
    for (IndexField which : {IndexField::Style, IndexField::Log, IndexField::Output, IndexField::InitialPage}) {
        grid->addWidget(labels_[std::size_t(kFieldLabel[std::size_t(which)])], row * 2, 1);
        grid->addWidget(fields_[std::size_t(which)], row * 2 + 1, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
}

// Two rows of three buttons, with OK last. OK is the default button, so Enter in a field presses
// it.
void MakeIndexForm::buildActions() {
    actionsBox_ = new QGroupBox(this);
    actionsBox_->setObjectName("GroupBox2");
    auto* grid = new QGridLayout(actionsBox_);
    run_ = dialogButton(actionsBox_, "Button1");
    showLog_ = dialogButton(actionsBox_, "Button3");
    editIndex_ = dialogButton(actionsBox_, "Button4");
    wordListRun_ = dialogButton(actionsBox_, "Button5");
    editWordList_ = dialogButton(actionsBox_, "Button6");
    ok_ = dialogButton(actionsBox_, "Button2");
    ok_->setDefault(true);
    grid->addWidget(run_, 0, 0);
    grid->addWidget(showLog_, 0, 1);
    grid->addWidget(editIndex_, 0, 2);
    grid->addWidget(wordListRun_, 1, 0);
    grid->addWidget(editWordList_, 1, 1);
    grid->addWidget(ok_, 1, 2);
}

void MakeIndexForm::connectControls() {
    // The fields that show a choice open their chooser on a click or a key,
    // as every such field; "Show log file" tells its buttons apart.
    auto* filter = new ActionControlFilter(this, [this](QWidget* control, ButtonRole role, MenuAnchor) {
        // A control matches at most one branch here or one field in the loop below, so each event
        // leads to a single logic call.
        if (control == indexFile_) logic_.chooseIndexFile();
        else if (control == wordList_) logic_.chooseWordList();
        else if (control == showLog_) logic_.showLog(role);
        for (IndexField which : {IndexField::Style, IndexField::Log, IndexField::Output})
            if (control == fields_[std::size_t(which)]) logic_.chooseField(which);
    });
    // Only the controls registered here reach the callback above; the initial-page field is typed
    // in and is left out.
    for (QWidget* field : {static_cast<QWidget*>(indexFile_), static_cast<QWidget*>(wordList_)}) filter->addField(field);
    for (IndexField which : {IndexField::Style, IndexField::Log, IndexField::Output})
        filter->addField(fields_[std::size_t(which)]);
    filter->addButton(showLog_);

    connect(chooseIndex_, &QPushButton::clicked, this, [this] { logic_.chooseIndexFile(); });
    connect(chooseWordList_, &QPushButton::clicked, this, [this] { logic_.chooseWordList(); });
    connect(manual_, &QPushButton::clicked, this, [this] { logic_.showManualPage(); });
    // Toggles caused by showState are ignored, otherwise every refresh would be fed back into the
    // logic as if the user had made it.
    connect(multiple_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_) logic_.setMultipleIndices(on);
    });
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        connect(switches_[i], &QCheckBox::toggled, this, [this, i](bool on) {
            // kIndexSwitches[i] must stay in the same order as kSwitches and switches_.
            if (!showing_) logic_.setSwitch(kIndexSwitches[i], on);
        });
    }
    // Every change of the line, leaving it and Enter in it run the clean-up.
    connect(options_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) logic_.editOptions(text.toStdString());
    });
    // Not guarded by showing_: editingFinished comes from Return or from losing focus, not from
    // setText.
    connect(options_, &QLineEdit::editingFinished, this, [this] { logic_.editOptions(options_->text().toStdString()); });
    connect(fields_[std::size_t(IndexField::InitialPage)], &QLineEdit::textChanged, this, [this](const QString& text) {
        // Each keystroke updates the page, so typing "12" gives " -p 12" in the options line.
        if (!showing_) logic_.setInitialPage(text.toStdString());
    });
    connect(run_, &QPushButton::clicked, this, [this] { logic_.runMakeIndex(); });
    connect(editIndex_, &QPushButton::clicked, this, [this] { logic_.editIndex(); });
    connect(wordListRun_, &QPushButton::clicked, this, [this] { logic_.generateWordList(); });
    connect(editWordList_, &QPushButton::clicked, this, [this] { logic_.editWordList(); });
    connect(ok_, &QPushButton::clicked, this, &MakeIndexForm::accept);

    // The tab order follows the layout: the file rows, the check boxes, the option fields in
    // display order, then the action buttons.
    setTabOrder(indexFile_, chooseIndex_);
    setTabOrder(chooseIndex_, options_);
    setTabOrder(options_, manual_);
    setTabOrder(manual_, wordList_);
    setTabOrder(wordList_, chooseWordList_);
    setTabOrder(chooseWordList_, multiple_);
    QWidget* previous = multiple_;
    for (QCheckBox* box : switches_) {
        setTabOrder(previous, box);
        previous = box;
    }
    for (IndexField which : {IndexField::Style, IndexField::Log, IndexField::Output, IndexField::InitialPage}) {
        setTabOrder(previous, fields_[std::size_t(which)]);
        previous = fields_[std::size_t(which)];
    }
    for (QPushButton* each : {run_, showLog_, editIndex_, wordListRun_, editWordList_, ok_}) {
        setTabOrder(previous, each);
        previous = each;
    }
}

void MakeIndexForm::applyTexts() {
    // Each text comes from uiText with its line and an English text, so the form can switch
    // language by calling this again.
    setWindowTitle(uiText(kCaptionLine, "MakeIndex"));
    setAccessibleName(windowTitle());
    optionsBox_->setTitle(uiText(kOptionsBoxLine, "Index options"));
    actionsBox_->setTitle(uiText(kActionsBoxLine, "Actions"));
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(uiText(kFirstLabelLine + int(i), kLabels[i].fallback));
    multiple_->setText(uiText(kMultipleLine, "use &multiple indices"));
    for (std::size_t i = 0; i < switches_.size(); ++i)
        switches_[i]->setText(uiText(kFirstSwitchLine + int(i), kSwitches[i].fallback));
    const std::pair<QPushButton*, const char*> captions[] = {
        {run_, "R&un MakeIndex"},     {showLog_, "S&how log file"},      {editIndex_, "&Edit index file"},
        {wordListRun_, "Genera&te wordlist"}, {editWordList_, "Edit wo&rdlist"}, {ok_, "OK"}};
    const std::pair<QWidget*, const char*> hints[] = {
        {chooseIndex_, "Choose index file"},
        {manual_, "Show manual page of makeindex.exe"},
        {chooseWordList_, "Choose wordlist file"},
        {run_, "Generate index of main TeX file"},
        {showLog_, "Show the log file of the MakeIndex run"},
        {editIndex_, "Edit the generated TeX index file"},
        {wordListRun_, "Generate a wordlist of the main TeX file"},
        {editWordList_, "Edit the generated wordlist"},
        {ok_, "Quit MakeIndex"}};
    for (std::size_t i = 0; i < std::size(captions); ++i)
        captions[i].first->setText(uiText(kFirstButtonLine + int(i), captions[i].second));
    for (std::size_t i = 0; i < std::size(hints); ++i) {
        hints[i].first->setToolTip(uiText(kFirstHintLine + int(i), hints[i].second));
        // The buttons' accessible names repeat their hints, so the icon-only choosers and the
        // manual button also get a spoken name.
        hints[i].first->setAccessibleName(hints[i].first->toolTip());
    }
    options_->setToolTip(uiText(kOptionsHintLine, "Options passed to MakeIndex"));
    // The fields are named after their labels for screen readers.
    QLineEdit* named[] = {indexFile_, options_, wordList_};
    // labels_[0..2] were paired with these three fields in buildFields. The label texts were set
    // above, so the names follow the current language.
    for (std::size_t i = 0; i < std::size(named); ++i) named[i]->setAccessibleName(withoutMnemonic(labels_[i]->text()));
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setAccessibleName(withoutMnemonic(labels_[std::size_t(kFieldLabel[i])]->text()));
}

void MakeIndexForm::changeEvent(QEvent* event) {
    UtilityDialogForm::changeEvent(event);
    // The logic is told only when the window has become the active one and is visible, after the
    // base class has handled the event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) logic_.activated();
}

void MakeIndexForm::showState() {
    // The flag stays raised through every setter below, so the signals those setters emit do not
    // reach the logic.
    showing_ = true;
    setTextKeepingCursor(indexFile_, logic_.indexFile());
    setTextKeepingCursor(wordList_, logic_.wordList());
    setTextKeepingCursor(options_, logic_.options().line());
    multiple_->setChecked(logic_.multipleIndices());
    // Each box is set from the parsed options line, so the boxes always match the line the logic
    // holds.
    for (std::size_t i = 0; i < switches_.size(); ++i) switches_[i]->setChecked(logic_.options().isOn(kIndexSwitches[i]));
    for (IndexField which : kIndexFields)
        setTextKeepingCursor(fields_[std::size_t(which)], logic_.options().field(which));
    showing_ = false;
}

}  // namespace orvo
