#pragma once
// The workbench's button on the desktop's task bar. On X11 the window asks
// the window manager to leave it off (`_NET_WM_STATE_SKIP_TASKBAR`); other
// platforms keep the button.
class QWidget;

namespace orvo {

void setTaskBarButtonShown(QWidget* window, bool shown);

}  // namespace orvo
