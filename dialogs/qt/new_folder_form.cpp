/*
 * Builds the modal New folder window for a folder chooser. It shows the chooser's current folder
 * in a read-only field, a field for the new name, OK and Cancel. OK hands the typed name to the
 * logic and does not close anything by itself. Cancel, Escape and the close button all go through
 * reject, which leaves the decision to the logic as well. closeWindow ends the dialog as Accepted
 * whatever led to it.
 */
#include "dialogs/qt/new_folder_form.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/qt/qt_text_target.h"
#include "core/workbench.h"

namespace orvo {
namespace {

// The window as designed on the 800 x 600 design screen.
constexpr DialogDesign kNewFolderDesign {kNewFolderNumber, 380, 100, true};

}  // namespace

NewFolderForm::NewFolderForm(DialogContext& context, FolderChooserDialog& chooser, QWidget* parent)
    : UtilityDialogForm(context, kNewFolderDesign, false, parent),
      logic_(chooser, *this, {context.files, context.ui, context.workbench.uiStrings}) {
    setWindowTitle("New folder");
    auto* grid = new QGridLayout(this);
    currentCaption_ = new QLabel("Current folder", this);
    currentCaption_->setObjectName("Label1");
    // A field, not a bare label, so that the keyboard reaches the folder and
    // a screen reader reads it with its caption.
    current_ = new QLineEdit(QString::fromStdString(logic_.currentFolder()), this);
    current_->setObjectName("Edit2");
    current_->setReadOnly(true);
    current_->setFrame(false);
    // The field's base colour is set to the window colour so that, with no frame, it looks like a
    // label.
    QPalette asLabel = current_->palette();
    asLabel.setColor(QPalette::Base, asLabel.color(QPalette::Window));
    current_->setPalette(asLabel);
    currentCaption_->setBuddy(current_);
    nameCaption_ = new QLabel("&Name of the new folder", this);
    nameCaption_->setObjectName("Label3");
    name_ = new QLineEdit(this);
    name_->setObjectName("Edit1");
    nameCaption_->setBuddy(name_);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("Button1");
    ok_->setDefault(true);  // Enter in the name presses it
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("Button2");
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
    grid->addWidget(currentCaption_, 0, 0);
    grid->addWidget(current_, 0, 1);
    grid->addWidget(nameCaption_, 1, 0);
    grid->addWidget(name_, 1, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // The name comes first in the tab order, and the current folder last.
    setTabOrder(name_, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, current_);
    name_->setFocus();

    // OK only passes the name to the logic; the window closes only through closeWindow.
    connect(ok_, &QPushButton::clicked, this, [this] { logic_.ok(name_->text().toStdString()); });
    connect(cancel_, &QPushButton::clicked, this, &NewFolderForm::reject);
    applyTexts();
}

void NewFolderForm::applyTexts() {
    const Workbench& w = context().workbench;
    applyCurrentTexts(this, w.uiStrings, w.charsetName);
    setAccessibleName(windowTitle());
    // The captions without '&' become the fields' spoken names: "&Name of the new folder" gives
    // "Name of the new folder".
    current_->setAccessibleName(currentCaption_->text().remove('&'));
    name_->setAccessibleName(nameCaption_->text().remove('&'));
    name_->setAccessibleDescription(name_->toolTip());
}

void NewFolderForm::closeWindow() { done(Accepted); }

// Closing is left to the logic instead of QDialog's own reject.
void NewFolderForm::reject() { logic_.cancel(); }

}  // namespace orvo
