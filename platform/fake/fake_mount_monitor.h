#pragma once
#include <functional>

#include "platform/mount_monitor.h"

namespace orvo {

// Reports a change only when the test calls fire().
class FakeMountMonitor : public MountMonitor {
public:
    int starts = 0;

    void start(std::function<void()> changed) override {
        changed_ = std::move(changed);
        ++starts;
    }
    void stop() override { changed_ = nullptr; }
    bool watching() const { return bool(changed_); }
    // One change of the mounts, when watched.
    void fire() {
        std::function<void()> changed = changed_;
        if (changed) changed();
    }

private:
    std::function<void()> changed_;
};

}  // namespace orvo
