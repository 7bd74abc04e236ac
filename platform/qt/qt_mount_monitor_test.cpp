// A change of the mounts reaches the monitor through the event loop. The
// check mounts a tmpfs in a mount namespace of its own, in a child process,
// so the system's mounts stay as they are.
#include "platform/qt/qt_mount_monitor.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include "tests/forked_check.h"

namespace orvo {
namespace {

constexpr int kCannotMount = 77;
constexpr int kWrongReports = 1;

// Runs the event loop until the monitor has reported `count` changes in all;
// the time limit only keeps a missing report from hanging the check.
bool reportsReach(const int& changes, int count) {
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(5000);
    while (changes < count && guard.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return changes == count;
}

// Nothing is reported before a change, a mount and an unmount are reported
// once each, and nothing after stop(). kCannotMount where this process may
// not have mounts of its own.
int checkReports() {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return kCannotMount;
    char folder[] = "/tmp/orvo-mount-XXXXXX";
    if (!::mkdtemp(folder)) return kCannotMount;
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QCoreApplication application(argc, argv);
    QtMountMonitor monitor;
    int changes = 0;
    monitor.start([&changes] { ++changes; });
    // A few turns of the loop: a notifier that fired without a change would
    // be heard in them.
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    int result = changes == 0 ? 0 : kWrongReports;
    if (::mount("none", folder, "tmpfs", 0, nullptr) != 0) return kCannotMount;
    if (result == 0 && !reportsReach(changes, 1)) result = kWrongReports;
    ::umount(folder);
    if (result == 0 && !reportsReach(changes, 2)) result = kWrongReports;
    monitor.stop();
    ::mount("none", folder, "tmpfs", 0, nullptr);
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    if (changes != 2) result = kWrongReports;
    ::umount(folder);
    ::rmdir(folder);
    return result;
}

TEST(QtMountMonitor, ReportsEachMountAndUnmountUntilStopped) {
    std::optional<int> status = test::runForked(checkReports, {15000, false});
    ASSERT_TRUE(status.has_value());
    if (*status == kCannotMount) GTEST_SKIP() << "no mount namespace of its own here";
    EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace orvo
