#pragma once
// One short connection to the X display that DISPLAY names, opened for one
// look-up or one request and closed with it. X errors about windows that come
// and go meanwhile are ignored while it is open.
#include <X11/Xlib.h>

namespace orvo::x11 {

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // A display is named, whether or not it can be reached.
    bool configured() const { return configured_; }
    Display* display() const { return display_; }

private:
    bool configured_ = false;
    Display* display_ = nullptr;
    XErrorHandler previous_ = nullptr;
};

}  // namespace orvo::x11
