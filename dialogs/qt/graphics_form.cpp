/*
 * Builds the "Graphics conversion" window and links its controls to the GraphicsDialog logic. The
 * constructor lays out the input, output, type and options rows in a grid above a row of buttons.
 * It routes every click, key and change to logic_, and only then calls logic_.open() and
 * applyTexts(). The logic calls back through showTypes and showState to refresh the widgets.
 * During that refresh, signals are blocked or text is compared first, so programmatic updates
 * never echo back into the logic. done() tells the logic the window is closing before the base
 * class closes it.
 */
#include "dialogs/qt/graphics_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "actions/qt/action_button.h"
#include "actions/qt/action_control_filter.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kGraphicsDesign {kGraphicsDialogNumber, 483, 301};

// Its lines in the UI-string file.
constexpr int kInputLine = 359;
constexpr int kInputHintLine = 360;
constexpr int kChooseInputHintLine = 361;
constexpr int kInputTypeLine = 362;
constexpr int kOutputLine = 363;
constexpr int kChooseOutputHintLine = 364;
constexpr int kOutputTypeLine = 365;
constexpr int kOptionsLine = 366;
constexpr int kOptionsHintLine = 367;
constexpr int kConvertLine = 368;
constexpr int kConvertHintLine = 369;
constexpr int kDisplayInputHintLine = 370;
constexpr int kDisplayOutputHintLine = 371;
constexpr int kManualHintLine = 372;
constexpr int kOkLine = 373;
constexpr int kOkHintLine = 374;
constexpr int kCaptionLine = 382;

}  // namespace

GraphicsForm::GraphicsForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent)
    : UtilityDialogForm(context, kGraphicsDesign, false, parent), logic_(context, *this, std::move(showConsole)) {
    auto* grid = new QGridLayout(this);
    // The object names given by these helpers are the names the tests and the name-based lookups
    // use.
    auto label = [this](const char* name) {
        auto* made = new QLabel(this);
        made->setObjectName(name);
        return made;
    };
    auto list = [this](const char* name) {
        auto* made = new QComboBox(this);
        made->setObjectName(name);
        return made;
    };
    inputLabel_ = label("Label1");
    // fileField creates the chooser button as a child named buttonName but returns only the field,
    // so the button is fetched back by that name.
    input_ = fileField("Edit3", "BitBtn2", &GraphicsDialog::chooseInput, &GraphicsDialog::identifyInput);
    chooseInput_ = findChild<QPushButton*>("BitBtn2");
    inputTypeLabel_ = label("Label4");
    inputType_ = list("ComboBox1");
    outputLabel_ = label("Label2");
    output_ = fileField("Edit1", "BitBtn1", &GraphicsDialog::chooseOutput, &GraphicsDialog::identifyOutput);
    chooseOutput_ = findChild<QPushButton*>("BitBtn1");
    outputTypeLabel_ = label("Label5");
    outputType_ = list("ComboBox2");
    optionsLabel_ = label("Label3");
    options_ = new QLineEdit(this);
    options_->setObjectName("Edit2");
    // Buddies let a label's mnemonic move the focus to its field or list.
    inputLabel_->setBuddy(input_);
    inputTypeLabel_->setBuddy(inputType_);
    outputLabel_->setBuddy(output_);
    outputTypeLabel_->setBuddy(outputType_);
    optionsLabel_->setBuddy(options_);

    grid->addWidget(inputLabel_, 0, 0);
    grid->addWidget(input_, 0, 1);
    grid->addWidget(chooseInput_, 0, 2);
    grid->addWidget(inputTypeLabel_, 1, 0);
    // The type lists and the options field span columns 1 and 2 because they have no chooser
    // button beside them.
    grid->addWidget(inputType_, 1, 1, 1, 2);
    grid->addWidget(outputLabel_, 2, 0);
    grid->addWidget(output_, 2, 1);
    grid->addWidget(chooseOutput_, 2, 2);
    grid->addWidget(outputTypeLabel_, 3, 0);
    grid->addWidget(outputType_, 3, 1, 1, 2);
    grid->addWidget(optionsLabel_, 4, 0);
    grid->addWidget(options_, 4, 1, 1, 2);
    // Only the field column stretches, so extra width goes to the fields and not to the labels or
    // chooser buttons.
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    // Convert is an ActionButton so that ActionControlFilter can tell its normal press apart from
    // the alternative one. With autoDefault off it does not become the default button when it has
    // focus, so Return alone does not start a conversion.
    convert_ = new ActionButton(QString(), this);
    convert_->setObjectName("RxSpeedButton1");
    convert_->setAutoDefault(false);
    displayInput_ = dialogButton(this, "BitBtn4");
    displayOutput_ = dialogButton(this, "BitBtn5");
    manual_ = dialogButton(this, "BitBtn3");
    // The manual button keeps "?" as its caption because applyTexts never sets its text. Its
    // accessible name comes from its tooltip instead.
    manual_->setText("?");
    ok_ = dialogButton(this, "SpeedButton8");
    // The cast gives the initializer list one element type, since convert_ is declared as an
    // ActionButton.
    for (QPushButton* each : {static_cast<QPushButton*>(convert_), displayInput_, displayOutput_, manual_, ok_})
        buttons->addWidget(each);
    grid->addLayout(buttons, 5, 0, 1, 3);
    // setTabOrder is chained pairwise over the array: 12 widgets give 11 calls, from the input
    // field through to OK.
    QWidget* order[] = {input_, chooseInput_, inputType_, output_, chooseOutput_, outputType_, options_,
                        convert_, displayInput_, displayOutput_, manual_, ok_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Convert's right button (the context-menu key, Shift+F10, the
    // alternative action of assistive technology) opens the console window.
    auto* convertFilter = new ActionControlFilter(this, [this](QWidget*, ButtonRole role, MenuAnchor) {
        // Every role other than Alternative, including the plain click, starts a conversion.
        if (role == ButtonRole::Alternative) logic_.showConsole();
        else logic_.convert();
    });
    convertFilter->addActionButton(convert_);
    // currentIndexChanged reports -1 when a list becomes empty, for example on clear(). The guard
    // keeps that value from reaching the logic as a huge size_t.
    connect(inputType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) logic_.setInputType(std::size_t(index));
    });
    connect(outputType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) logic_.setOutputType(std::size_t(index));
    });
    // textChanged fires both for typing and for setText. The latter case is covered by the
    // comparison in showState, which keeps that refresh from echoing back.
    connect(options_, &QLineEdit::textChanged, this, [this](const QString& text) { logic_.setOptions(text.toStdString()); });
    connect(displayInput_, &QPushButton::clicked, this, [this] { logic_.displayInput(); });
    connect(displayOutput_, &QPushButton::clicked, this, [this] { logic_.displayOutput(); });
    connect(manual_, &QPushButton::clicked, this, [this] { logic_.showManualPage(); });
    connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
    // open() comes after every widget exists, because the view callbacks it can trigger
    // dereference these pointers. applyTexts runs last, so the texts are set on the finished
    // controls.
    logic_.open();
    applyTexts();
}

// Both the field and its button report to one filter. A primary action calls the `choose` member
// of logic_, and the alternative action calls `identify`, through member-function pointers. For
// example, the input row binds chooseInput and identifyInput. The field is read-only, so a key
// opens the chooser instead of editing the path.
QLineEdit* GraphicsForm::fileField(const char* name, const char* buttonName, void (GraphicsDialog::*choose)(),
                                   void (GraphicsDialog::*identify)()) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setReadOnly(true);
    QPushButton* chooser = browseButton(this, buttonName);
    auto* filter = new ActionControlFilter(this, [this, choose, identify](QWidget*, ButtonRole role, MenuAnchor) {
        if (role == ButtonRole::Alternative) (logic_.*identify)();
        else (logic_.*choose)();
    });
    filter->addField(field);
    filter->addButton(chooser);
    return field;
}

// Each text comes from the UI-string file, falling back to the English default given here. The
// order matters: tooltips are set before the display buttons copy them as captions, and the labels
// are set before the accessible names are derived from them.
void GraphicsForm::applyTexts() {
    setWindowTitle(uiText(kCaptionLine, "Graphics conversion"));
    inputLabel_->setText(uiText(kInputLine, "&Input file"));
    inputTypeLabel_->setText(uiText(kInputTypeLine, "Input &type"));
    outputLabel_->setText(uiText(kOutputLine, "O&utput file"));
    outputTypeLabel_->setText(uiText(kOutputTypeLine, "Output t&ype"));
    optionsLabel_->setText(uiText(kOptionsLine, "O&ptions"));
    convert_->setText(uiText(kConvertLine, "&Convert"));
    ok_->setText(uiText(kOkLine, "OK"));
    input_->setToolTip(uiText(kInputHintLine, "Input file(s), several separated by ;"));
    chooseInput_->setToolTip(uiText(kChooseInputHintLine, "Choose input file for graphic conversion"));
    output_->setToolTip(uiText(kChooseOutputHintLine, "Choose output file for graphics conversion"));
    // The output chooser shares the output field's tooltip instead of reading a line of its own.
    chooseOutput_->setToolTip(output_->toolTip());
    options_->setToolTip(uiText(kOptionsHintLine, "Options for the graphics converter"));
    convert_->setToolTip(uiText(kConvertHintLine, "Convert input graphic to output graphic"));
    displayInput_->setToolTip(uiText(kDisplayInputHintLine, "Display input file"));
    displayOutput_->setToolTip(uiText(kDisplayOutputHintLine, "Display output file"));
    manual_->setToolTip(uiText(kManualHintLine, "Show manual page of CONVERT.EXE"));
    ok_->setToolTip(uiText(kOkHintLine, "Quit graphic tools"));
    // The display buttons show their hints: they have no captions of their own.
    displayInput_->setText(displayInput_->toolTip());
    displayOutput_->setText(displayOutput_->toolTip());
    input_->setAccessibleName(withoutMnemonic(inputLabel_->text()));
    inputType_->setAccessibleName(withoutMnemonic(inputTypeLabel_->text()));
    output_->setAccessibleName(withoutMnemonic(outputLabel_->text()));
    outputType_->setAccessibleName(withoutMnemonic(outputTypeLabel_->text()));
    options_->setAccessibleName(withoutMnemonic(optionsLabel_->text()));
    // These buttons are named for assistive technology by their hints, because their captions are
    // an icon or "?".
    for (QPushButton* each : {chooseInput_, chooseOutput_, manual_})
        each->setAccessibleName(each->toolTip());
    // Only the input field gets an accessible description, which repeats its hint about several
    // files separated by ";".
    input_->setAccessibleDescription(input_->toolTip());
}

void GraphicsForm::done(int result) {
    // The logic is told first, while the window and its values still exist, and only then does the
    // base class close the dialog.
    logic_.closed();
    UtilityDialogForm::done(result);
}

// Both lists are refilled from the same type table, each with signals blocked, so clearing and
// adding do not send index changes to the logic. The old current index is dropped; showState sets
// the new one.
void GraphicsForm::showTypes() {
    for (QComboBox* list : {inputType_, outputType_}) {
        QSignalBlocker quiet(list);
        list->clear();
        for (const GraphicsType& type : logic_.types()) list->addItem(QString::fromStdString(type.line));
    }
}

void GraphicsForm::showState() {
    input_->setText(QString::fromStdString(logic_.input()));
    output_->setText(QString::fromStdString(logic_.output()));
    // The logic's size_t indices are cast to int for Qt. Signals are blocked so that selecting the
    // entries does not call setInputType or setOutputType again.
    for (auto [list, index] : {std::pair {inputType_, logic_.inputType()}, std::pair {outputType_, logic_.outputType()}}) {
        QSignalBlocker quiet(list);
        list->setCurrentIndex(int(index));
    }
    // Setting the text only when it differs keeps the cursor in place while the user types. It
    // also avoids a textChanged that would send the same options back to the logic.
    if (options_->text().toStdString() != logic_.options()) options_->setText(QString::fromStdString(logic_.options()));
}

}  // namespace orvo
