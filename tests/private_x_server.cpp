/*
 * Runs a private Xvfb as a child process for the lifetime of a PrivateXServer, and lets tests
 * inspect and type into its windows over Xlib. The constructor picks a free display number, forks
 * and execs Xvfb, and counts the server as running once a connection opens; the destructor
 * terminates and reaps it. shownWindowFacts and XKeyboard both find a window through findShown,
 * which scans the root's direct children for a viewable one whose WM_NAME equals the title, and
 * both install a handler that ignores X errors. XKeyboard::focusWindow must find the window before
 * press or pressRepeated can send keys to it.
 */
#include "tests/private_x_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "tests/wait_until.h"

// Last: Xlib's macros would clash with what comes before.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvo::test {
namespace {

// True when a connection to the display opens; the connection is closed at once, so this only
// polls the server.
bool answers(const std::string& display) {
    Display* d = XOpenDisplay(display.c_str());
    if (d) XCloseDisplay(d);
    return d != nullptr;
}

// A window that went away between the look and the request is no failure
// of the test program; Xlib's default would end it.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::string titleOf(Display* display, Window window) {
    XTextProperty property;
    // Empty when the window has no WM_NAME; the title takes nitems bytes rather than relying on a
    // terminating NUL.
    if (!XGetWMName(display, window, &property) || !property.value) return {};
    std::string title(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
    return title;
}

bool shown(Display* display, Window window) {
    XWindowAttributes attributes;
    // IsViewable means the window and all its ancestors are mapped.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Without a window manager every top-level window is a child of the root.
Window findShown(Display* display, const std::string& title) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (shown(display, children[i]) && titleOf(display, children[i]) == title) found = children[i];
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

PrivateXServer::PrivateXServer() {
    if (::access("/usr/bin/Xvfb", X_OK) != 0) return;
    // Without -noreset the server would start afresh whenever its last
    // client leaves, dropping the others.
    int number = 200 + ::getpid() % 700;
    // Worked: pid 12345 gives 200 + 445, so :645; a number whose lock file or socket already
    // exists is passed over for the next one.
    while (::access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0 ||
           ::access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0)
        ++number;
    display_ = ":" + std::to_string(number);
    server_ = ::fork();
    // The child replaces itself with Xvfb; if exec fails, it leaves through _exit(127) without
    // running the copied process's exit handlers.
    if (server_ == 0) {
        ::execl("/usr/bin/Xvfb", "Xvfb", display_.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0",
                "800x600x24", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The server counts as running only if fork succeeded and the display answers within
    // waitUntil's default wait.
    running_ = server_ > 0 && waitUntil([this] { return answers(display_); });
}

PrivateXServer::~PrivateXServer() {
    // Stops the server and reaps it, so no zombie is left.
    if (server_ > 0) ::kill(server_, SIGTERM), ::waitpid(server_, nullptr, 0);
}

XWindowFacts shownWindowFacts(const std::string& displayName, const std::string& title, int timeoutMs) {
    XWindowFacts facts;
    XSetErrorHandler(ignoreErrors);
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return facts;
    Window window = 0;
    if (waitUntil([&] { return (window = findShown(display, title)) != 0; }, timeoutMs)) {
        XWindowAttributes attributes;
        facts.found = XGetWindowAttributes(display, window, &attributes) != 0;
        facts.x = attributes.x;
        facts.y = attributes.y;
        facts.width = attributes.width;
        facts.height = attributes.height;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        Atom state = XInternAtom(display, "_NET_WM_STATE", False);
        // Reads at most 64 32-bit items of the state property; a list in any other format adds no
        // names.
        if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining,
                               &data) == Success &&
            data) {
            const Atom* atoms = reinterpret_cast<const Atom*>(data);
            for (unsigned long i = 0; i < count && format == 32; ++i) {
                char* name = XGetAtomName(display, atoms[i]);
                if (name) facts.netWmState.emplace_back(name), XFree(name);
            }
            XFree(data);
        }
    }
    XCloseDisplay(display);
    return facts;
}

XKeyboard::XKeyboard(const std::string& display) {
    XSetErrorHandler(ignoreErrors);
    // display_ stays null if the server cannot be reached; focusWindow and press then return
    // false.
    display_ = XOpenDisplay(display.c_str());
}

XKeyboard::~XKeyboard() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

bool XKeyboard::focusWindow(const std::string& title, int timeoutMs) {
    auto* display = static_cast<Display*>(display_);
    if (!display) return false;
    // The window found is kept in window_, where press sends its events.
    if (!waitUntil([&] { return (window_ = findShown(display, title)) != 0; }, timeoutMs)) return false;
    XSetInputFocus(display, window_, RevertToParent, CurrentTime);
    // XSync makes the focus request reach the server before the caller sends keys.
    XSync(display, False);
    return true;
}

bool XKeyboard::press(const std::string& keysymName, KeyModifier modifier) {
    auto* display = static_cast<Display*>(display_);
    KeySym symbol = XStringToKeysym(keysymName.c_str());
    if (!display || !window_ || symbol == NoSymbol) return false;
    XEvent event {};
    XKeyEvent& key = event.xkey;
    key.display = display;
    key.window = window_;
    key.root = DefaultRootWindow(display);
    key.time = CurrentTime;
    key.x = key.y = key.x_root = key.y_root = 1;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, symbol);
    // Control maps to ControlMask and Alt to Mod1Mask; any other value sends no modifier.
    key.state = modifier == KeyModifier::Control ? ControlMask : modifier == KeyModifier::Alt ? Mod1Mask : 0;
    // A press and then a release are sent straight to the window as synthetic events; the first
    // refused send returns false.
    for (int type : {KeyPress, KeyRelease}) {
        key.type = type;
        if (!XSendEvent(display, window_, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event)) return false;
    }
    XSync(display, False);
    return true;
}

bool XKeyboard::pressRepeated(const std::string& keysymName, int times) {
    for (int i = 0; i < times; ++i) {
        // Each press uses press's default modifier, and the first failure ends the loop.
        if (!press(keysymName)) return false;
    }
    return true;
}

}  // namespace orvo::test
