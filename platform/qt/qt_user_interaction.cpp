/*
 * Shows the workbench's messages and file choices as modal Qt dialogs parented to the main window.
 * showMessage() and runFileDialog() both return at once once ending_ is set, call the modal hook
 * with true before exec() and false after it, and map Qt's result back to the platform's answer
 * types. chooseFile() and chooseFiles() share runFileDialog(), differing only in whether several
 * existing files may be picked.
 */
#include "platform/qt/qt_user_interaction.h"

#include "platform/qt/file_dialog_filters.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace orvo {
namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Error: return QMessageBox::Critical;
        case MessageKind::Question: return QMessageBox::Question;
    }
    // The return after the switch covers a value outside the listed enumerators.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return QMessageBox::Ok;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::AbortRetry: return QMessageBox::Abort | QMessageBox::Retry;
        case MessageButtons::YesNoAbort: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort;
    }
    return QMessageBox::Ok;
}

// A button value that is not one of the five listed falls to the box's fallback; for example
// NoButton with YesNoAbort gives Abort.
MessageAnswer answerOf(int button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Abort: return MessageAnswer::Abort;
        case QMessageBox::Retry: return MessageAnswer::Retry;
        default: break;
    }
    // Closed without a button (Escape, or ended by the shut-down): the safe answer.
    switch (buttons) {
        case MessageButtons::Ok: return MessageAnswer::Ok;
        case MessageButtons::YesNo: return MessageAnswer::No;
        case MessageButtons::AbortRetry:
        case MessageButtons::YesNoAbort: return MessageAnswer::Abort;
    }
    return MessageAnswer::Cancel;
}

}  // namespace

void QtUserInteraction::logFailure(const std::string& text) {
    std::fprintf(stderr, "orvo: %s\n", text.c_str());
    std::fflush(stderr);
}

MessageAnswer QtUserInteraction::showMessage(const Message& message) {
    // Answered without a dialog: NoButton makes answerOf() pick the fallback for the box's
    // buttons, e.g. No for YesNo.
    if (ending_) return answerOf(QMessageBox::NoButton, message.buttons);
    QMessageBox box(iconOf(message.kind), QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(message.text), buttonsOf(message.buttons), mainWindow_);
    box.setObjectName("OrvoMessageBox");
    // Sized before placing, so width() and height() below are the box's real size.
    box.adjustSize();
    QPoint centre;
    // The main window's frame centre unless ScreenCentre is asked or there is no main window; then
    // the primary screen's available area, or (0,0) with no screen.
    if (message.placement != MessagePlacement::ScreenCentre && mainWindow_) {
        centre = mainWindow_->frameGeometry().center();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        centre = screen->availableGeometry().center();
    }
    // A corner request without a main window falls through to centring, e.g. a 300x100 box around
    // (800,450) moves to (650,400).
    if (message.placement == MessagePlacement::CornerAtMainWindowCorner && mainWindow_)
        box.move(mainWindow_->frameGeometry().topLeft());
    else if (message.placement == MessagePlacement::CornerAtMainWindowCentre) box.move(centre);
    else box.move(centre - QPoint(box.width() / 2, box.height() / 2));

    // The hook runs on both sides of exec(), whatever button closed the box.
    if (aroundModal_) aroundModal_(true);
    int button = box.exec();
    if (aroundModal_) aroundModal_(false);
    return answerOf(button, message.buttons);
}

std::optional<std::string> QtUserInteraction::chooseFile(const FileDialogRequest& request) {
    std::optional<ChosenFiles> chosen = runFileDialog(request, false);
    if (!chosen) return std::nullopt;
    return chosen->paths.front();
}

std::optional<ChosenFiles> QtUserInteraction::chooseFiles(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}

std::optional<ChosenFiles> QtUserInteraction::runFileDialog(const FileDialogRequest& request, bool several) {
    if (ending_) return std::nullopt;
    QFileDialog dialog(mainWindow_, QString::fromStdString(request.title), QString::fromStdString(request.startFolder));
    dialog.setObjectName("OrvoFileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving allows a file that does not exist yet; opening requires existing ones, one or
    // several.
    dialog.setFileMode(save ? QFileDialog::AnyFile : several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& entry : qtNameFilters(request.filter)) filters << QString::fromStdString(entry);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));

    if (aroundModal_) aroundModal_(true);
    bool accepted = dialog.exec() == QDialog::Accepted;
    if (aroundModal_) aroundModal_(false);
    // Cancelled or nothing selected gives no result, so chooseFile() always finds at least one
    // path for front().
    if (!accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    ChosenFiles chosen;
    for (const QString& path : dialog.selectedFiles()) chosen.paths.push_back(path.toStdString());
    // Index among the filters passed; indexOf's -1, such as with an empty list, becomes 0.
    chosen.filterEntry = std::size_t(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return chosen;
}

}  // namespace orvo
