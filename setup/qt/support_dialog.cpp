/*
 * Base dialog that reports the window's life to its SupportWindowFrame: the opening geometry on
 * the first show the program causes, each activation, and the final size on closing. Instances
 * delete themselves when closed and are never modal. A resizable window takes the frame's full
 * opening geometry. Any other window first sizes to its contents, hands that size to the frame and
 * is then fixed at the size returned.
 */
#include "setup/qt/support_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "core/qt/qt_text_target.h"
#include "core/workbench.h"

namespace orvo {

SupportDialog::SupportDialog(SupportWindowContext context, DialogDesign design, int helpContext, bool resizable,
                             QWidget* parent)
    : QDialog(parent), frame_(context, design), helpContext_(helpContext), resizable_(resizable) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

std::vector<std::string> SupportDialog::applyTexts() {
    const Workbench& w = frame_.context().workbench;
    return applyCurrentTexts(this, w.uiStrings, w.charsetName);
}

void SupportDialog::confirm() {
    frame_.confirmed();
    accept();
}

void SupportDialog::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, for example when a window is restored; only
    // the first show the program causes places the window.
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        if (resizable_) {
            const DialogGeometry at = frame_.opening();
            resize(at.width, at.height);
            move(at.x, at.y);
        } else {
            adjustSize();
            const DialogGeometry at = frame_.opening(width(), height());
            setFixedSize(at.width, at.height);
            move(at.x, at.y);
        }
    }
    QDialog::showEvent(event);
}

void SupportDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        frame_.activated();
        if (!activated_) {
            activated_ = true;
            if (onFirstActivation) onFirstActivation();
        }
    }
    QDialog::changeEvent(event);
}

void SupportDialog::keyPressEvent(QKeyEvent* event) {
    // With no onHelp set, F1 goes to QDialog like any other key.
    if (event->key() == Qt::Key_F1 && onHelp) {
        onHelp(helpContext_);
        return;
    }
    QDialog::keyPressEvent(event);
}

void SupportDialog::done(int result) {
    // shown_ makes closing report only once even if done runs again, and it re-arms placement for
    // a later show.
    if (shown_) {
        shown_ = false;
        frame_.closing(width(), height());
    }
    QDialog::done(result);
}

}  // namespace orvo
