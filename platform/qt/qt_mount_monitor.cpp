#include "platform/qt/qt_mount_monitor.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace orvo {

QtMountMonitor::QtMountMonitor() = default;

QtMountMonitor::~QtMountMonitor() { stop(); }

void QtMountMonitor::start(std::function<void()> changed) {
    stop();
    changed_ = std::move(changed);
    // The change counter the kernel compares with is taken at open: only
    // changes from now on are reported.
    fd_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Exception);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        // A copy: the call may stop or restart this monitor.
        std::function<void()> changed = changed_;
        if (changed) changed();
    });
}

void QtMountMonitor::stop() {
    // Its signal may be what called stop(): it goes once the call is over.
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_.release()->deleteLater();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    changed_ = nullptr;
}

}  // namespace orvo
