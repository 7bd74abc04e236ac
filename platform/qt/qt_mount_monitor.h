#pragma once
#include <memory>

#include "platform/mount_monitor.h"

class QSocketNotifier;

namespace orvo {

// The kernel flags each change of this process's mounts on an open
// /proc/self/mountinfo as an exceptional condition (POLLPRI); a socket
// notifier of the Exception kind hears it in the event loop, so no thread
// and no polling timer is needed.
class QtMountMonitor : public MountMonitor {
public:
    QtMountMonitor();
    ~QtMountMonitor() override;
    void start(std::function<void()> changed) override;
    void stop() override;

private:
    std::function<void()> changed_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvo
