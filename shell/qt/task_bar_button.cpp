#include "shell/qt/task_bar_button.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace orvo {
namespace {

// The window's _NET_WM_STATE atoms, as the window manager reads them when
// it maps the window.
std::vector<Atom> netWmState(Display* display, Window window, Atom state) {
    std::vector<Atom> atoms;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining, &data) ==
            Success &&
        data) {
        if (type == XA_ATOM && format == 32) {
            const Atom* values = reinterpret_cast<const Atom*>(data);
            atoms.assign(values, values + count);
        }
        XFree(data);
    }
    return atoms;
}

}  // namespace

void setTaskBarButtonShown(QWidget* window, bool shown) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window) return;
    Display* display = x11->display();
    if (!display) return;
    Window id = Window(window->winId());
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);

    // For a window not yet mapped: the property the window manager reads.
    std::vector<Atom> atoms = netWmState(display, id, state);
    std::erase(atoms, skip);
    if (!shown) atoms.push_back(skip);
    XChangeProperty(display, id, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(atoms.data()),
                    int(atoms.size()));

    // For a mapped one: the request to the window manager (EWMH).
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = shown ? 0 : 1;  // _NET_WM_STATE_REMOVE, _NET_WM_STATE_ADD
    event.xclient.data.l[1] = long(skip);
    event.xclient.data.l[3] = 1;  // a normal application asks
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

}  // namespace orvo
