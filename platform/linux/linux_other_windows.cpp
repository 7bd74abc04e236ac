#include "platform/linux/linux_other_windows.h"

#include "platform/linux/linux_user_processes.h"
#include "platform/linux/linux_x11_windows.h"

namespace orvo {

bool LinuxOtherWindows::hasWindowOfClass(const std::string& className) {
    if (className.empty()) return false;
    x11::Found found = x11::findWindow(className);
    if (found != x11::Found::NoDisplay) return found == x11::Found::Found;
    return processes::findByName(className) > 0;
}

// A viewer may have opened several windows; each goes in turn. One that
// stays past the time limit ends the round, so a stubborn window costs the
// limit once and the others found after it are left too.
bool LinuxOtherWindows::closeWindowOfClass(const std::string& className) {
    if (className.empty()) return false;
    constexpr int kMostWindowsOfAClass = 64;
    bool asked = false;
    for (int round = 0; round < kMostWindowsOfAClass; ++round) {
        x11::Found found = x11::closeWindow(className, closeTimeLimitMs_);
        if (found == x11::Found::NoDisplay) break;
        if (found == x11::Found::NotFound) return asked;
        asked = true;
        if (found == x11::Found::Stayed) return true;
    }
    if (asked) return true;
    pid_t pid = processes::findByName(className);
    if (pid <= 0) return false;
    processes::terminate(pid, closeTimeLimitMs_);
    return true;
}

}  // namespace orvo
