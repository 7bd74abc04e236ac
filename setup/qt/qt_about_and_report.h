#pragma once
// The About box, the support report and its wait notice as the help menu,
// the About box's "Debug" and the tray reach them.
#include <QPointer>

#include <functional>

#include "setup/about_and_report.h"
#include "setup/qt/about_box.h"
#include "setup/qt/splash_window.h"
#include "setup/qt/support_report_form.h"

namespace orvo {

class QtAboutAndReport : public AboutAndReport {
public:
    QtAboutAndReport(SupportWindowContext context, SupportReport& report, Clipboard& clipboard, UserInteraction& ui,
                     QWidget* mainWindow);

    std::function<void(int context)> onHelp;

    void showAbout() override;
    // With the wait notice while the report is assembled.
    void showSupportReport() override { openReport(true); }
    // The tray's "Debug" opens it without the notice.
    void openReport(bool waitNotice);

    AboutBox* aboutBox() const { return about_; }
    SupportReportForm* reportForm() const { return report_; }
    SplashWindow* waitNotice() const { return splash_; }

private:
    void showWaitNotice();
    void closeWaitNotice();

    SupportWindowContext context_;
    SupportReport& supportReport_;
    Clipboard& clipboard_;
    UserInteraction& ui_;
    QWidget* mainWindow_;
    QPointer<AboutBox> about_;
    QPointer<SupportReportForm> report_;
    QPointer<SplashWindow> splash_;
};

}  // namespace orvo
