#include "platform/linux/x11_connection.h"

#include <cstdlib>

namespace orvo::x11 {
namespace {

// Windows come and go while they are looked at; their errors mean nothing
// here. The handler is ours only for the life of one connection.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

Connection::Connection() {
    const char* name = std::getenv("DISPLAY");
    configured_ = name && *name;
    if (configured_) display_ = XOpenDisplay(nullptr);
    if (display_) previous_ = XSetErrorHandler(ignoreErrors);
}

Connection::~Connection() {
    if (!display_) return;
    XSync(display_, False);
    XSetErrorHandler(previous_);
    XCloseDisplay(display_);
}

}  // namespace orvo::x11
