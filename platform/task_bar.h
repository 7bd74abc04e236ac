#pragma once
// The desktop's list of running programs (the task bar or the panel's window
// list): whether a top-level window of the workbench has its button there.
#include <cstdint>

namespace orvo {

class TaskBar {
public:
    virtual ~TaskBar() = default;
    // `window` is the window system's handle of a top-level window. A window
    // that is not listed stays on the screen; only its button goes.
    virtual void setListed(std::uint64_t window, bool listed) = 0;
};

// Where the window system has no such list: nothing changes.
class NullTaskBar : public TaskBar {
public:
    void setListed(std::uint64_t, bool) override {}
};

}  // namespace orvo
