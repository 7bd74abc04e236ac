#pragma once
// Top-level client windows of an X display, by WM_CLASS.
#include <string>

namespace orvo::x11 {

// NoDisplay: DISPLAY names none. A named display that cannot be reached
// shows no window. Stayed: a window asked to close was still there when
// the time ran out.
enum class Found { NoDisplay, NotFound, Found, Stayed };

// Found::Found when the display shows a client window of the class.
Found findWindow(const std::string& className);
// Sends the first such window that takes WM_DELETE_WINDOW the request and
// waits at most `timeLimitMs` for it to go away: Found when it went,
// Stayed when it did not.
Found closeWindow(const std::string& className, int timeLimitMs);

}  // namespace orvo::x11
