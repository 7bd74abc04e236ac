/*
 * Finds or closes top-level client windows on the X display by WM_CLASS, over a short Connection
 * opened for each call. Both entry points walk the window tree from the root through search(),
 * which skips windows whose _NET_WM_PID is this process. closeWindow also requires
 * WM_DELETE_WINDOW and sends the standard close request as a client message. It then waits in
 * waitUntilGone for a destroy or unmap event. The Connection ignores X errors while it is open, so
 * a window that vanishes during the walk simply fails to match.
 */
#include "platform/linux/linux_x11_windows.h"

#include "platform/linux/linux_clock.h"
#include "platform/linux/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <strings.h>
#include <unistd.h>

namespace orvo::x11 {
namespace {

// Either half of WM_CLASS, the instance name or the class name, matches, ignoring case. Both
// strings are freed whichever one matched.
bool hasClass(Display* display, Window window, const std::string& className) {
    XClassHint hint {};
    if (!XGetClassHint(display, window, &hint)) return false;
    bool match = (hint.res_class && ::strcasecmp(hint.res_class, className.c_str()) == 0) ||
                 (hint.res_name && ::strcasecmp(hint.res_name, className.c_str()) == 0);
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return match;
}

// Xlib hands format-32 property data back as longs, which is why the value is read as an unsigned
// long. A window without the property, or with another format or count, does not count as this
// process's own.
bool ownedByThisProcess(Display* display, Window window) {
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool own = false;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (format == 32 && count == 1) own = *reinterpret_cast<unsigned long*>(data) == (unsigned long)::getpid();
        XFree(data);
    }
    return own;
}

bool takesDeleteWindow(Display* display, Window window) {
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Atom* protocols = nullptr;
    int count = 0;
    bool takes = false;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        for (int i = 0; i < count; ++i) takes = takes || protocols[i] == deleteWindow;
        XFree(protocols);
    }
    return takes;
}

// Client windows sit directly below the root, or below the window manager's
// frame one or two levels down.
constexpr int kSearchDepth = 3;

// The first client window of the class below `parent`, top of the stacking
// order first; with `closable` only one that takes WM_DELETE_WINDOW.
Window search(Display* display, Window parent, const std::string& className, bool closable, int depth) {
    Window root = 0, parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return None;
    Window found = None;
    // XQueryTree lists children bottom to top, so counting down from the end visits the topmost
    // first; the loop ends at the first match.
    for (unsigned int i = count; i-- > 0 && found == None;) {
        Window child = children[i];
        if (hasClass(display, child, className) && !ownedByThisProcess(display, child) &&
            (!closable || takesDeleteWindow(display, child))) {
            found = child;
        } else if (depth > 1) {
            found = search(display, child, className, closable, depth - 1);
        }
    }
    if (children) XFree(children);
    return found;
}

// Waits for the window's destruction or unmapping, at most `timeLimitMs`.
bool waitUntilGone(Display* display, Window window, int timeLimitMs) {
    // The deadline is kept on the monotonic clock, so a change of wall-clock time neither
    // stretches nor cuts the wait.
    long long deadline = monotonicMs() + timeLimitMs;
    while (true) {
        // Queued events are drained before polling, since poll only sees data still on the socket.
        // Events about other windows are read and dropped.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if ((event.type == DestroyNotify && event.xdestroywindow.window == window) ||
                (event.type == UnmapNotify && event.xunmap.window == window))
                return true;
        }
        long long left = deadline - monotonicMs();
        if (left <= 0) return false;
        // poll returns on new data or when the remaining time runs out; the loop then drains the
        // queue and checks the deadline again.
        pollfd p {ConnectionNumber(display), POLLIN, 0};
        ::poll(&p, 1, int(left));
    }
}

}  // namespace

Found findWindow(const std::string& className) {
    Connection connection;
    Display* display = connection.display();
    // NoDisplay only when DISPLAY is unset or empty; a named display that cannot be opened reads
    // as NotFound.
    if (!display) return connection.configured() ? Found::NotFound : Found::NoDisplay;
    return search(display, DefaultRootWindow(display), className, false, kSearchDepth) != None ? Found::Found
                                                                                            : Found::NotFound;
}

Found closeWindow(const std::string& className, int timeLimitMs) {
    Connection connection;
    Display* display = connection.display();
    if (!display) return connection.configured() ? Found::NotFound : Found::NoDisplay;
    Window window = search(display, DefaultRootWindow(display), className, true, kSearchDepth);
    if (window == None) return Found::NotFound;

    // StructureNotify is selected before the request goes out, so a destroy or unmap that follows
    // at once is not missed.
    XSelectInput(display, window, StructureNotifyMask);
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    // Under WM_PROTOCOLS, data.l[0] carries the protocol atom and data.l[1] a timestamp, here
    // CurrentTime.
    request.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &request);
    // The flush puts the request on the wire before the wait begins.
    XFlush(display);
    return waitUntilGone(display, window, timeLimitMs) ? Found::Found : Found::Stayed;
}

}  // namespace orvo::x11
