#include "platform/linux/x11_task_bar.h"

#include "platform/linux/x11_connection.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

namespace orvo {
namespace {

// EWMH's _NET_WM_STATE actions and the source of a request from an application.
constexpr long kRemove = 0;
constexpr long kAdd = 1;
constexpr long kFromApplication = 1;

std::vector<Atom> stateOf(Display* display, Window window, Atom state) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) == Success &&
        type == XA_ATOM && format == 32 && data) {
        auto* values = reinterpret_cast<Atom*>(data);
        atoms.assign(values, values + count);
    }
    if (data) XFree(data);
    return atoms;
}

// A window not on the screen keeps the state as its property, which the
// window manager reads when the window is mapped (and toolkits merge with
// their own states).
void setWithdrawnState(Display* display, Window window, Atom state, Atom skip, bool listed) {
    std::vector<Atom> atoms = stateOf(display, window, state);
    std::erase(atoms, skip);
    if (!listed) atoms.push_back(skip);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
}

// A window on the screen asks the window manager, which owns the state then.
void requestState(Display* display, Window window, Atom state, Atom skip, bool listed) {
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = state;
    request.xclient.format = 32;
    request.xclient.data.l[0] = listed ? kRemove : kAdd;
    request.xclient.data.l[1] = long(skip);
    request.xclient.data.l[2] = 0;
    request.xclient.data.l[3] = kFromApplication;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
}

}  // namespace

void X11TaskBar::setListed(std::uint64_t handle, bool listed) {
    x11::Connection connection;
    Display* display = connection.display();
    if (!display || handle == 0) return;
    auto window = Window(handle);
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, window, &attributes)) return;
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    if (attributes.map_state == IsUnmapped) setWithdrawnState(display, window, state, skip, listed);
    else requestState(display, window, state, skip, listed);
    XFlush(display);
}

}  // namespace orvo
