#pragma once
// Tells when the system's mounts change: a medium plugged in and mounted, or
// taken away, so that what lists the mounts can follow.
#include <functional>

namespace orvo {

class MountMonitor {
public:
    virtual ~MountMonitor() = default;
    // From now on `changed` runs on the user-interface thread after each
    // change of the mounts, until stop(). A system whose mounts cannot be
    // watched never calls it.
    virtual void start(std::function<void()> changed) = 0;
    virtual void stop() = 0;
};

}  // namespace orvo
