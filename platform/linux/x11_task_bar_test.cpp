// The task-bar button of a window on a private X server: the state of a
// window not yet shown, and the request to the window manager for one shown.
#include "platform/linux/x11_task_bar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/private_x_server.h"

// Last: Xlib's macros (None, Status ...) would clash with the test framework.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orvo {
namespace {

class X11TaskBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(server_.running()) << "Xvfb did not come up";
        variable_ = std::make_unique<test::DisplayVariable>(server_.display());
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 50, 50, 0, 0, 0);
        state_ = XInternAtom(display_, "_NET_WM_STATE", False);
        skip_ = XInternAtom(display_, "_NET_WM_STATE_SKIP_TASKBAR", False);
        above_ = XInternAtom(display_, "_NET_WM_STATE_ABOVE", False);
        XSync(display_, False);
    }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
        variable_.reset();
    }

    std::vector<Atom> state() {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::vector<Atom> atoms;
        XGetWindowProperty(display_, window_, state_, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data);
        if (data) {
            auto* values = reinterpret_cast<Atom*>(data);
            atoms.assign(values, values + count);
            XFree(data);
        }
        return atoms;
    }

    test::PrivateXServer server_;
    std::unique_ptr<test::DisplayVariable> variable_;
    Display* display_ = nullptr;
    Window window_ = 0;
    Atom state_ = 0;
    Atom skip_ = 0;
    Atom above_ = 0;
    X11TaskBar taskBar_;
};

TEST_F(X11TaskBarTest, AWindowNotYetShownKeepsItsOtherStatesAndGainsOrLosesTheSkip) {
    XChangeProperty(display_, window_, state_, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&above_), 1);
    XSync(display_, False);
    taskBar_.setListed(window_, false);
    EXPECT_EQ(state(), (std::vector<Atom> {above_, skip_}));
    taskBar_.setListed(window_, false);
    EXPECT_EQ(state(), (std::vector<Atom> {above_, skip_})) << "asked twice, named once";
    taskBar_.setListed(window_, true);
    EXPECT_EQ(state(), (std::vector<Atom> {above_}));
}

// The test plays the window manager: it takes the root's redirection and
// reads the requests sent there.
TEST_F(X11TaskBarTest, AShownWindowAsksTheWindowManager) {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
    XMapWindow(display_, window_);  // the manager's own map is not redirected
    XSync(display_, False);

    for (bool listed : {false, true}) {
        taskBar_.setListed(window_, listed);
        XEvent request;
        do {
            XNextEvent(display_, &request);
        } while (request.type != ClientMessage);
        EXPECT_EQ(request.xclient.window, window_);
        EXPECT_EQ(request.xclient.message_type, state_);
        EXPECT_EQ(request.xclient.data.l[0], listed ? 0 : 1) << "remove or add";
        EXPECT_EQ(Atom(request.xclient.data.l[1]), skip_);
    }
    EXPECT_TRUE(state().empty()) << "the property is the manager's to change";
}

}  // namespace
}  // namespace orvo
