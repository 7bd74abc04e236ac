#pragma once
// The task bar of an X11 desktop: a window's button goes with the EWMH state
// _NET_WM_STATE_SKIP_TASKBAR. Without a display nothing changes.
#include "platform/task_bar.h"

namespace orvo {

class X11TaskBar : public TaskBar {
public:
    void setListed(std::uint64_t window, bool listed) override;
};

}  // namespace orvo
