/*
 * The Qt window of Conversion tools: a list of conversions, read-only input and output fields with
 * chooser buttons, and four action buttons. The form owns a ConversionDialog and sends it every
 * choice, click and key. The logic answers through showConversions, showInput and showOutput, and
 * closes the window through closeWindow. The constructor opens the logic only after every widget
 * exists, and then sets the texts. accept and reject both end in done, which tells the logic that
 * the window has closed.
 */
#include "dialogs/qt/conversion_form.h"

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
constexpr DialogDesign kConversionDesign {kConversionDialogNumber, 461, 212};

// Its lines in the UI-string file.
constexpr int kTypeLine = 345;
constexpr int kInputLine = 346;
constexpr int kOutputLine = 347;
constexpr int kConvertLine = 348;
constexpr int kEditInputLine = 349;
constexpr int kEditOutputLine = 350;
constexpr int kOkLine = 351;
constexpr int kCaptionLine = 354;

}  // namespace

ConversionForm::ConversionForm(DialogContext& context, std::function<void()> showConsole, QWidget* parent)
    : UtilityDialogForm(context, kConversionDesign, false, parent), logic_(context, *this, std::move(showConsole)) {
    auto* grid = new QGridLayout(this);
    typeLabel_ = new QLabel(this);
    typeLabel_->setObjectName("Label1");
    conversions_ = new QComboBox(this);
    conversions_->setObjectName("ComboBox1");
    typeLabel_->setBuddy(conversions_);
    inputLabel_ = new QLabel(this);
    inputLabel_->setObjectName("Label2");
    // fileField returns only the field. The chooser button is found again by the name given to it,
    // so the two names must match.
    input_ = fileField("Edit1", "BitBtn1", &ConversionDialog::chooseInput);
    chooseInput_ = findChild<QPushButton*>("BitBtn1");
    inputLabel_->setBuddy(input_);
    outputLabel_ = new QLabel(this);
    outputLabel_->setObjectName("Label3");
    output_ = fileField("Edit2", "BitBtn2", &ConversionDialog::chooseOutput);
    chooseOutput_ = findChild<QPushButton*>("BitBtn2");
    outputLabel_->setBuddy(output_);
    grid->addWidget(typeLabel_, 0, 0);
    grid->addWidget(conversions_, 0, 1, 1, 2);
    grid->addWidget(inputLabel_, 1, 0);
    grid->addWidget(input_, 1, 1);
    grid->addWidget(chooseInput_, 1, 2);
    grid->addWidget(outputLabel_, 2, 0);
    grid->addWidget(output_, 2, 1);
    grid->addWidget(chooseOutput_, 2, 2);
    grid->setColumnStretch(1, 1);

    // This layout has no parent until addLayout puts it into the grid.
    auto* buttons = new QHBoxLayout;
    convert_ = new ActionButton(QString(), this);
    convert_->setObjectName("RxSpeedButton1");
    editInput_ = new QPushButton(this);
    editInput_->setObjectName("RxSpeedButton2");
    editOutput_ = new QPushButton(this);
    editOutput_->setObjectName("RxSpeedButton3");
    ok_ = new QPushButton(this);
    ok_->setObjectName("RxSpeedButton4");
    // With autoDefault off, none of the four buttons becomes the default when it takes the focus.
    for (QPushButton* button : {static_cast<QPushButton*>(convert_), editInput_, editOutput_, ok_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 3, 0, 1, 3);
    setTabOrder(conversions_, input_);
    setTabOrder(input_, chooseInput_);
    setTabOrder(chooseInput_, output_);
    setTabOrder(output_, chooseOutput_);
    setTabOrder(chooseOutput_, convert_);
    setTabOrder(convert_, editInput_);
    setTabOrder(editInput_, editOutput_);
    setTabOrder(editOutput_, ok_);

    // Convert's right button (the context-menu key, Shift+F10, the
    // alternative action of assistive technology) opens the console window.
    auto* convertFilter = new ActionControlFilter(this, [this](QWidget*, ButtonRole role, MenuAnchor) {
        // Every other role, such as a left or middle click, converts.
        if (role == ButtonRole::Alternative) logic_.showConsole();
        else logic_.convert();
    });
    convertFilter->addActionButton(convert_);
    // showConversions blocks this signal while it refills the list, so only the user's choices
    // reach select.
    connect(conversions_, &QComboBox::currentIndexChanged, this, [this](int index) { logic_.select(index); });
    connect(editInput_, &QPushButton::clicked, this, [this] { logic_.editInput(); });
    connect(editOutput_, &QPushButton::clicked, this, [this] { logic_.editOutput(); });
    connect(ok_, &QPushButton::clicked, this, [this] { logic_.ok(); });
    // Every widget exists by now, so the logic can fill the list and the fields through the view
    // calls.
    logic_.open();
    applyTexts();
}

// A read-only field whose click, double click or key opens its chooser, and
// the chooser's button beside it.
QLineEdit* ConversionForm::fileField(const char* name, const char* chooserName, void (ConversionDialog::*choose)()) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setReadOnly(true);
    QPushButton* button = browseButton(this, chooserName);
    auto* filter = new ActionControlFilter(this, [this, choose](QWidget*, ButtonRole, MenuAnchor) { (logic_.*choose)(); });
    filter->addField(field);
    filter->addButton(button);
    return field;
}

void ConversionForm::applyTexts() {
    setWindowTitle(uiText(kCaptionLine, "Conversion tools"));
    typeLabel_->setText(uiText(kTypeLine, "Conversion &type"));
    inputLabel_->setText(uiText(kInputLine, "&Input file"));
    outputLabel_->setText(uiText(kOutputLine, "&Output file"));
    convert_->setText(uiText(kConvertLine, "&Convert"));
    editInput_->setText(uiText(kEditInputLine, "&Edit input file"));
    editOutput_->setText(uiText(kEditOutputLine, "Edit o&utput file"));
    ok_->setText(uiText(kOkLine, "OK"));
    // The hints have no lines of their own.
    chooseInput_->setToolTip("Choose input file ");
    input_->setToolTip("Choose input file ");
    chooseOutput_->setToolTip("Choose output file");
    output_->setToolTip("Choose output file");
    convert_->setToolTip("Convert input file into output file");
    editInput_->setToolTip("Edit the selected input file");
    editOutput_->setToolTip("Edit the generated output file");
    ok_->setToolTip("Quit Conversion tools");
    conversions_->setAccessibleName(withoutMnemonic(typeLabel_->text()));
    input_->setAccessibleName(withoutMnemonic(inputLabel_->text()));
    output_->setAccessibleName(withoutMnemonic(outputLabel_->text()));
    // The tooltip ends with a space, which is trimmed off for the accessible name.
    chooseInput_->setAccessibleName(input_->toolTip().trimmed());
    chooseOutput_->setAccessibleName(output_->toolTip().trimmed());
}

void ConversionForm::done(int result) {
    // OK has tidied up already; the close box and Escape do it here.
    logic_.closed();
    // QDialog's accept and reject both call done, so closed runs here after OK as well.
    UtilityDialogForm::done(result);
}

void ConversionForm::showConversions(const std::vector<std::string>& descriptions) {
    // Without the blocker, clearing and refilling the list would call select on the logic.
    QSignalBlocker quiet(conversions_);
    conversions_->clear();
    for (const std::string& description : descriptions) conversions_->addItem(QString::fromStdString(description));
    // The first conversion is shown as chosen; an empty list has no current item.
    conversions_->setCurrentIndex(descriptions.empty() ? -1 : 0);
}

void ConversionForm::showInput(const std::string& path) { input_->setText(QString::fromStdString(path)); }

void ConversionForm::showOutput(const std::string& path) { output_->setText(QString::fromStdString(path)); }

// accept ends in done, which tells the logic the window has closed.
void ConversionForm::closeWindow() { accept(); }

}  // namespace orvo
