/*
 * The common window of the utility dialogs, plus small helpers that make their buttons and fields.
 * The form hands placement to its `DialogFrame`: the frame's geometry is applied at the first show
 * after opening, the window size goes back to the frame in `done`, and activations are reported
 * while the dialog is shown. `uiText` reads the workbench's UI-string lines and falls back to a
 * fixed text. `FormWindow` lets the dialog set show a form and renew its texts, holding it through
 * a `QPointer` so that a form Qt has already deleted is skipped.
 */
#include "dialogs/qt/utility_dialog_form.h"

#include <QLineEdit>
#include <QPushButton>

#include <QEvent>
#include <QShowEvent>

#include "core/workbench.h"

namespace orvo {

// The object name is "TForm" followed by the design number, so design 11 gives "TForm11"; the
// tests find forms by this name and read the dialog number back from it.
UtilityDialogForm::UtilityDialogForm(DialogContext& context, DialogDesign design, bool kept, QWidget* parent)
    : QDialog(parent), frame_(context, design, kept) {
    setModal(false);
    setObjectName(QStringLiteral("TForm%1").arg(design.number));
}

QPushButton* dialogButton(QWidget* parent, const char* name) {
    auto* made = new QPushButton(parent);
    made->setObjectName(name);
    // With auto-default off, Enter in a line edit does not trigger this button; only a button set
    // as default reacts.
    made->setAutoDefault(false);
    return made;
}

QPushButton* browseButton(QWidget* parent, const char* name) {
    QPushButton* made = dialogButton(parent, name);
    made->setText("...");
    // The width is capped at the advance of "..." plus 16 pixels of room for the button's frame.
    made->setMaximumWidth(made->fontMetrics().horizontalAdvance(made->text()) + 16);
    return made;
}

QLineEdit* dialogLineEdit(QWidget* parent, const char* name, bool readOnly) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    return edit;
}

void setTextKeepingCursor(QLineEdit* edit, const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    // Returning early on equal text leaves the cursor and the edit history alone when nothing
    // changed.
    if (edit->text() == wanted) return;
    const int cursor = edit->cursorPosition();
    edit->setText(wanted);
    // The old cursor is clamped to the new length: a cursor at 10 with a new four-character text
    // ends at 4.
    edit->setCursorPosition(std::min(cursor, int(wanted.size())));
}

QString withoutMnemonic(QString caption) { return caption.remove('&'); }

QString UtilityDialogForm::uiText(int line, const char* fallback) const {
    const std::vector<std::string>& lines = frame_.context().workbench.uiStrings;
    // A negative line, a line past the end, or a line that is blank after trimming all give the
    // fallback.
    if (line >= 0 && line < int(lines.size())) {
        QString text = QString::fromStdString(lines[std::size_t(line)]).trimmed();
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(fallback);
}

void UtilityDialogForm::showEvent(QShowEvent* event) {
    // Only the first non-spontaneous show after opening places the window; shows the window system
    // sends, such as restoring from minimized, keep the user's position.
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        const DialogGeometry at = frame_.opening();
        resize(at.width, at.height);
        move(at.x, at.y);
    }
    QDialog::showEvent(event);
}

void UtilityDialogForm::changeEvent(QEvent* event) {
    // An activation that arrives after the dialog closed leaves the open
    // dialog number to the window active now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shown_) frame_.activated();
    QDialog::changeEvent(event);
}

void UtilityDialogForm::done(int result) {
    // Clearing `shown_` first means a repeated `done` reports the size only once, and the next
    // show places the window afresh.
    if (shown_) {
        shown_ = false;
        frame_.closing(width(), height());
    }
    QDialog::done(result);
}

FormWindow::~FormWindow() {
    // `deleteLater` lets any event still being handled by the form finish first; the `QPointer` is
    // null if Qt already deleted it.
    if (form_) form_->deleteLater();
}

void FormWindow::showWindow() {
    if (!form_) return;
    form_->show();
    form_->raise();
    form_->activateWindow();
}

void FormWindow::applyTexts() {
    if (form_) form_->applyTexts();
}

}  // namespace orvo
