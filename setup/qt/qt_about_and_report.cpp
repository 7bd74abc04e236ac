/*
 * Creates the About box, the support report and the wait notice only when they are asked for, and
 * keeps each one behind a QPointer. A window that has closed and deleted itself is made anew on
 * the next request, while one that is still open is only brought to the front. Help requests from
 * both windows go on to onHelp when it is set. The report path shows the notice, assembles the
 * lines, and then builds and shows the form; the notice goes when the form first becomes active or
 * is destroyed.
 */
#include "setup/qt/qt_about_and_report.h"

#include "core/main_window_view.h"
#include "core/workbench.h"
#include "setup/support_report.h"

namespace orvo {
namespace {

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

QtAboutAndReport::QtAboutAndReport(SupportWindowContext context, SupportReport& report, Clipboard& clipboard,
                                   UserInteraction& ui, QWidget* mainWindow)
    : context_(context), supportReport_(report), clipboard_(clipboard), ui_(ui), mainWindow_(mainWindow) {}

void QtAboutAndReport::showAbout() {
    if (!about_) {
        about_ = new AboutBox(context_, mainWindow_);
        about_->onHelp = [this](int context) {
            if (onHelp) onHelp(context);
        };
        about_->onDebug = [this] { showSupportReport(); };
    }
    bringUp(about_);
}

void QtAboutAndReport::openReport(bool waitNotice) {
    if (report_) return bringUp(report_);
    if (waitNotice) showWaitNotice();
    // The lines are assembled before the form exists, while the notice is on screen; the main
    // window's title goes into them.
    std::vector<std::string> lines = supportReport_.assemble(mainWindow_->windowTitle().toStdString());
    report_ = new SupportReportForm(context_, supportReport_, clipboard_, ui_, mainWindow_);
    report_->onHelp = [this](int context) {
        if (onHelp) onHelp(context);
    };
    report_->onFirstActivation = [this] { closeWaitNotice(); };
    QObject::connect(report_, &QObject::destroyed, [this] { closeWaitNotice(); });
    report_->showReport(lines);
    bringUp(report_);
}

void QtAboutAndReport::showWaitNotice() {
    if (context_.mainWindow.stayOnTop()) context_.mainWindow.setStayOnTop(false);
    if (!splash_) splash_ = new SplashWindow(mainWindow_);
    const Workbench& w = context_.workbench;
    // The placement callback is called inside showWaitNotice before it returns, so capturing w and
    // this by reference is enough.
    splash_->showWaitNotice(w.uiStrings, w.charsetName, [&](int width, int height) {
        return openingGeometry(w, width, height, context_.desktop.screenSize());
    });
}

void QtAboutAndReport::closeWaitNotice() {
    if (splash_) splash_->deleteLater();
    splash_ = nullptr;
}

}  // namespace orvo
