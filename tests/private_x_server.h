#pragma once
// A private X server for tests that need real windows, and a keyboard that
// types into a window on it as a user would. Xlib stays out of this header:
// its macros (None, Status ...) clash with the test framework.
#include <sys/types.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace orvo::test {

// Xvfb on a display number nobody uses, for the life of the object.
class PrivateXServer {
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Xvfb is installed and the display answers.
    bool running() const { return running_; }
    const std::string& display() const { return display_; }

private:
    std::string display_;
    pid_t server_ = -1;
    bool running_ = false;
};

// Sets DISPLAY for the life of the object and puts the old value back.
class DisplayVariable {
public:
    explicit DisplayVariable(const std::string& value) {
        if (const char* old = std::getenv("DISPLAY")) old_ = old;
        ::setenv("DISPLAY", value.c_str(), 1);
    }
    ~DisplayVariable() {
        if (old_.empty()) ::unsetenv("DISPLAY");
        else ::setenv("DISPLAY", old_.c_str(), 1);
    }
    DisplayVariable(const DisplayVariable&) = delete;
    DisplayVariable& operator=(const DisplayVariable&) = delete;

private:
    std::string old_;
};

// What a shown top-level window tells the window manager: its place on the
// screen and the names of its _NET_WM_STATE atoms.
struct XWindowFacts {
    bool found = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::string> netWmState;
};

// Waits at most `timeoutMs` for a shown top-level window titled `title`.
XWindowFacts shownWindowFacts(const std::string& display, const std::string& title, int timeoutMs);

// The key held while another is pressed.
enum class KeyModifier { None, Control, Alt };

// Key presses for a top-level window of another program on `display`.
class XKeyboard {
public:
    explicit XKeyboard(const std::string& display);
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    // Waits at most `timeoutMs` for a shown top-level window titled `title`
    // and gives it the input focus.
    bool focusWindow(const std::string& title, int timeoutMs);
    // Presses and releases a key (a keysym name: "F1", "Tab", "u"), with a
    // modifier held when asked, in the focused window.
    bool press(const std::string& keysymName, KeyModifier modifier = KeyModifier::None);
    // The same key `times` times.
    bool pressRepeated(const std::string& keysymName, int times);

private:
    void* display_ = nullptr;  // Display*
    unsigned long window_ = 0;
};

}  // namespace orvo::test
