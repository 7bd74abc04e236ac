/*
 * Builds the format-generation dialog: seven labelled fields, each with an optional button, in a
 * grid above a row of action buttons, all forwarding to logic_. Read-only chooser fields open
 * their chooser through an ActionControlFilter, and editable fields pass each edit to the logic.
 * The logic writes values back through showFields, which leaves unchanged fields alone and sets
 * the rest with their signals blocked. provideFormatGeneration registers factories for this dialog
 * and for the language selection window so that both share one LanguageSelection, and done()
 * closes the language window along with this dialog.
 */
#include "dialogs/qt/format_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "actions/qt/action_control_filter.h"
#include "dialogs/qt/language_selection_form.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kFormatDesign {kFormatDialogNumber, 474, 339};
// Messages for the logic are read from the UI strings starting at this index, with '&' removed.
// Example: entry 2 is read from string 415.
constexpr int kFirstMessageLine = 413;

QLineEdit* field(QWidget* parent, const char* name, bool chooser) {
    auto* made = new QLineEdit(parent);
    made->setObjectName(name);
    // Chooser fields are read-only, so their text changes only through a chooser.
    made->setReadOnly(chooser);
    return made;
}

void setField(QLineEdit* field, const std::string& text) {
    const QString value = QString::fromStdString(text);
    // Skipping equal text keeps the cursor where the user is typing when the same value comes back
    // from the logic, since setText moves the cursor to the end.
    if (field->text() == value) return;
    QSignalBlocker quiet(field);
    field->setText(value);
}

}  // namespace

// languages_ is dereferenced to build logic_, so it must be initialised before logic_. The message
// lambda captures this and reads texts through uiText.
FormatForm::FormatForm(DialogContext& context, std::shared_ptr<LanguageSelection> languages,
                       FormatFormServices services, QWidget* parent, LanguageSelectionForm* languagesWindow)
    : UtilityDialogForm(context, kFormatDesign, false, parent),
      languages_(std::move(languages)),
      languagesWindow_(languagesWindow),
      logic_(context, *this, *languages_,
             {std::move(services.chooseFolder), services.chooser, services.console, std::move(services.showConsole),
              [this](int entry) { return uiText(kFirstMessageLine + entry, "").remove('&').toStdString(); }}) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    input_ = field(this, "Edit3", true);
    formatName_ = field(this, "Edit2", true);
    description_ = field(this, "Edit1", false);
    store_ = field(this, "Edit4", true);
    progname_ = field(this, "Edit6", false);
    options_ = field(this, "Edit5", false);
    compiler_ = field(this, "Edit7", true);
    chooseInput_ = browseButton(this, "BitBtn2");
    chooseFormat_ = browseButton(this, "BitBtn1");
    chooseStore_ = browseButton(this, "BitBtn3");
    manual_ = browseButton(this, "BitBtn6");
    manual_->setText("?");
    editList_ = browseButton(this, "BitBtn9");
    // Row order gives the labels their names Label1 to Label7 and sets the tab order below. A null
    // button means the row has no button.
    const std::pair<QLineEdit*, QPushButton*> rows[] = {
        {input_, chooseInput_}, {formatName_, chooseFormat_}, {description_, nullptr}, {store_, chooseStore_},
        {progname_, nullptr},   {options_, manual_},          {compiler_, editList_}};
    for (int row = 0; row < 7; ++row) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(row + 1));
        // As the buddy, the label's mnemonic moves focus to the field in its row.
        label->setBuddy(rows[row].first);
        labels_.push_back(label);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows[row].first, row, 1);
        if (rows[row].second) grid->addWidget(rows[row].second, row, 2);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    languagesButton_ = dialogButton(this, "BitBtn7");
    generate_ = dialogButton(this, "BitBtn10");
    log_ = dialogButton(this, "BitBtn4");
    edit_ = dialogButton(this, "BitBtn5");
    ok_ = dialogButton(this, "SpeedButton8");
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {languagesButton_, generate_, log_, edit_, ok_}) buttons->addWidget(button);
    layout->addLayout(buttons);
    layout->addStretch();

    // The chooser fields open their chooser on a click or a key; "Show log
    // file" tells its mouse buttons apart.
    auto* filter = new ActionControlFilter(this, [this](QWidget* control, ButtonRole role, MenuAnchor) {
        if (control == input_) logic_.chooseInputFile();
        else if (control == formatName_) logic_.chooseFormatFile();
        else if (control == store_) logic_.chooseStoreFolder();
        else if (control == compiler_) logic_.chooseCompiler();
        else if (control == log_) logic_.showLog(role);
    });
    for (QLineEdit* chooserField : {input_, formatName_, store_, compiler_}) filter->addField(chooserField);
    filter->addButton(log_);
    connect(chooseInput_, &QPushButton::clicked, this, [this] { logic_.chooseInputFile(); });
    connect(chooseFormat_, &QPushButton::clicked, this, [this] { logic_.chooseFormatFile(); });
    connect(chooseStore_, &QPushButton::clicked, this, [this] { logic_.chooseStoreFolder(); });
    connect(editList_, &QPushButton::clicked, this, [this] { logic_.chooseCompiler(); });
    connect(manual_, &QPushButton::clicked, this, [this] { logic_.showManualPage(); });
    connect(description_, &QLineEdit::textEdited, this,
            [this](const QString& text) { logic_.setDescription(text.toStdString()); });
    connect(progname_, &QLineEdit::textEdited, this,
            [this](const QString& text) { logic_.setProgname(text.toStdString()); });
    connect(options_, &QLineEdit::textEdited, this,
            [this](const QString& text) { logic_.setIniOptions(text.toStdString()); });
    // Opened through the dialog set by number, so the factory registered in
    // provideFormatGeneration builds it.
    connect(languagesButton_, &QPushButton::clicked, this,
            [this] { this->context().dialogs.open(kLanguageSelectionDialogNumber); });
    connect(generate_, &QPushButton::clicked, this, [this] { logic_.generate(); });
    connect(edit_, &QPushButton::clicked, this, [this] { logic_.editInputFile(); });
    connect(ok_, &QPushButton::clicked, this, [this] { logic_.ok(); });

    // The tab order runs row by row, each field followed by its button: Edit3, BitBtn2, Edit2,
    // BitBtn1, Edit1, Edit4, BitBtn3 and so on. After the fields it goes through the action
    // buttons from left to right.
    QWidget* previous = nullptr;
    for (const auto& [rowField, rowButton] : rows) {
        for (QWidget* next : {static_cast<QWidget*>(rowField), static_cast<QWidget*>(rowButton)}) {
            if (!next) continue;
            if (previous) setTabOrder(previous, next);
            previous = next;
        }
    }
    for (QPushButton* next : {languagesButton_, generate_, log_, edit_, ok_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Texts come first, then open() lets the logic fill the fields.
    applyTexts();
    logic_.open();
}

void FormatForm::done(int result) {
    // The language selection goes with this dialog, its size kept as when
    // it closes itself.
    DialogContext& dialogContext = this->context();
    if (languagesWindow_ && languagesWindow_->isVisible()) languagesWindow_->close();
    UtilityDialogForm::done(result);
    // The dialog set is told the language selection is closed even if its window was not shown.
    dialogContext.dialogs.closed(kLanguageSelectionDialogNumber, false);
}

void FormatForm::showFields(const FormatFields& fields) {
    const std::pair<QLineEdit*, const std::string*> shown[] = {
        {input_, &fields.inputFile},     {formatName_, &fields.formatName}, {description_, &fields.description},
        {store_, &fields.storeFolder},   {progname_, &fields.progname},     {options_, &fields.iniOptions},
        {compiler_, &fields.compiler}};
    // Each field is paired with its value from fields; setField leaves fields whose text is
    // unchanged as they are.
    for (const auto& [control, text] : shown) setField(control, *text);
}

void FormatForm::applyTexts() {
    setWindowTitle(uiText(420, "Generate (La)TeX formats"));
    setAccessibleName(windowTitle());
    const std::pair<int, const char*> labels[] = {{390, "&Input file"},     {392, "&Format name"},
                                                  {394, "&Description"},    {395, "&Store format in"},
                                                  {397, "&Progname"},       {399, "&Options"},
                                                  {400, "TeX &compiler"}};
    // labels holds the texts in the same order as the labels_ built in the constructor, one per
    // row, each with a fallback for when the UI strings lack it.
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(uiText(labels[i].first, labels[i].second));
    languagesButton_->setText(uiText(403, "&Languages"));
    generate_->setText(uiText(405, "&Generate"));
    log_->setText(uiText(407, "Sho&w log file"));
    edit_->setText(uiText(409, "&Edit inputfile"));
    ok_->setText(uiText(411, "OK"));
    const std::pair<QWidget*, std::pair<int, const char*>> hints[] = {
        {chooseInput_, {391, "Choose input file for format generation"}},
        {chooseFormat_, {393, "Choose (La)TeX format name"}},
        {chooseStore_, {396, "Choose directory to store format file"}},
        {progname_, {398, "Program name passed to iniTeX as -progname"}},
        {editList_, {401, "Edit list"}},
        {manual_, {402, "Show manual page of TEX.EXE"}},
        {languagesButton_, {404, "Choose language(s)"}},
        {generate_, {406, "Generate (La)TeX format"}},
        {log_, {408, "Show the log file of the iniTeX run"}},
        {edit_, {410, "Edit the input file (*.for)"}},
        {ok_, {412, "Quit generating formats"}}};
    for (const auto& [control, hint] : hints) control->setToolTip(uiText(hint.first, hint.second));
    // Buttons without a caption are named by their hints, the fields by
    // their labels.
    for (QPushButton* each : {chooseInput_, chooseFormat_, chooseStore_, manual_, editList_})
        each->setAccessibleName(each->toolTip());
    QLineEdit* const fields[] = {input_, formatName_, description_, store_, progname_, options_, compiler_};
    // The fields array follows labels_ in order, so each field is named by its label's text
    // without '&'. Example: "&Input file" gives "Input file".
    for (std::size_t i = 0; i < labels_.size(); ++i)
        fields[i]->setAccessibleName(QString(labels_[i]->text()).remove('&'));
}

void provideFormatGeneration(DialogContext& context, FormatFormServices services, QWidget* parent) {
    // The two windows share one selection, made anew with the selection
    // window, which the set makes just before format generation.
    struct Shared {
        std::shared_ptr<LanguageSelection> selection;
        QPointer<LanguageSelectionForm> window;
    };
    // Both factories hold the same Shared, which outlives this call.
    auto shared = std::make_shared<Shared>();
    context.dialogs.provide(kLanguageSelectionDialogNumber, [&context, shared, parent] {
        // Each time the language selection window is built, it starts with a new selection.
        shared->selection = std::make_shared<LanguageSelection>();
        shared->window = new LanguageSelectionForm(context, shared->selection, parent);
        return std::make_unique<FormWindow>(shared->window.data());
    });
    context.dialogs.provide(kFormatDialogNumber, [&context, shared, services, parent] {
        // If the format dialog opens without a language window built before it, it gets a
        // selection of its own.
        if (!shared->selection) shared->selection = std::make_shared<LanguageSelection>();
        auto* form = new FormatForm(context, shared->selection, services, parent, shared->window);
        *shared = Shared();
        return std::make_unique<FormWindow>(form);
    });
}

}  // namespace orvo
