// Closing other programs' windows on a private X server, and their
// processes when there is no display.
#include "platform/linux/linux_other_windows.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/linux/linux_process_launcher.h"
#include "tests/private_x_server.h"
#include "tests/temp_dir.h"
#include "tests/wait_until.h"

// Last: Xlib's macros (None, Status ...) would clash with the test framework.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvo {
namespace {

// A client that shows one window of class "OrvoTest"; it quits on the close
// request unless it is stubborn.
[[noreturn]] void runTestClient(bool stubborn) {
    // The client connects to whatever display the environment names, which the fixture has pointed
    // at the private server; exit code 2 lets the parent see that it could not connect. It uses
    // _exit so the forked copy never runs the test framework's exit handlers.
    Display* display = XOpenDisplay(nullptr);
    if (!display) ::_exit(2);
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
    // The instance name differs from the class only in case, which lets a test look the window up
    // by "orvotest". The casts are needed because XClassHint holds non-const strings.
    XClassHint hint {const_cast<char*>("orvotest"), const_cast<char*>("OrvoTest")};
    XSetClassHint(display, window, &hint);
    // Registering WM_DELETE_WINDOW makes a close request arrive as a ClientMessage that the client
    // itself answers.
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XMapWindow(display, window);
    XFlush(display);
    while (true) {
        XEvent event;
        XNextEvent(display, &event);
        // A stubborn client reads the request and ignores it, keeping its window until TearDown
        // kills it.
        if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == deleteWindow && !stubborn) {
            XDestroyWindow(display, window);
            XCloseDisplay(display);
            ::_exit(0);
        }
    }
}

// How many windows of class "OrvoTest" the display shows now.
int testWindowsShown() {
    // Its own connection on each call keeps the count apart from the client's and the tested
    // code's connections; no display counts as zero windows.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    int shown = 0;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only windows directly under the root are counted.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XClassHint hint {};
            // Windows without a class hint are skipped; on success both strings are allocated,
            // hence the XFree calls below.
            if (!XGetClassHint(display, children[i], &hint)) continue;
            XWindowAttributes attributes {};
            // Only viewable windows count, so a window that is unmapped or gone no longer adds to
            // the count.
            if (hint.res_class && std::string(hint.res_class) == "OrvoTest" &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                ++shown;
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return shown;
}

class LinuxOtherWindowsX11 : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails where Xvfb is missing.
        if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(server_.running()) << "Xvfb did not come up";
        variable_ = std::make_unique<test::DisplayVariable>(server_.display());
    }
    void TearDown() override {
        // The client is killed and reaped, so no zombie remains; clientEnded sets client_ to -1
        // once it has reaped it, so a pid number that may have been reused is not signalled.
        if (client_ > 0) ::kill(client_, SIGKILL), ::waitpid(client_, nullptr, 0);
        variable_.reset();
    }

    void startClient(bool stubborn) {
        client_ = ::fork();
        // runTestClient never returns, so the child never runs the rest of the test; the parent
        // waits until the code under test sees the window.
        if (client_ == 0) runTestClient(stubborn);
        ASSERT_TRUE(test::waitUntil([this] { return windows.hasWindowOfClass("OrvoTest"); }));
    }
    bool clientEnded() {
        // waitpid with WNOHANG reaps the child and returns its pid once it has exited; the wait
        // gives up after 3000 ms.
        if (!test::waitUntil([this] { return ::waitpid(client_, nullptr, WNOHANG) == client_; }, 3000)) return false;
        client_ = -1;
        return true;
    }

    // A 500 ms close limit, which the timing bounds of the stubborn test are set around.
    LinuxOtherWindows windows {500};
    test::PrivateXServer server_;
    pid_t client_ = -1;
    std::unique_ptr<test::DisplayVariable> variable_;
};

TEST_F(LinuxOtherWindowsX11, AWindowOfTheClassOrInstanceNameIsAskedToClose) {
    EXPECT_FALSE(windows.hasWindowOfClass("OrvoTest"));
    // With nothing to close, the first round finds nothing and reports that no window was asked.
    EXPECT_FALSE(windows.closeWindowOfClass("OrvoTest")) << "no such window";
    startClient(false);
    EXPECT_TRUE(windows.hasWindowOfClass("orvotest")) << "instance name, any case";
    EXPECT_TRUE(windows.closeWindowOfClass("OrvoTest"));
    EXPECT_TRUE(clientEnded());
    EXPECT_FALSE(windows.hasWindowOfClass("OrvoTest"));
}

// The first client's pid is kept locally because client_ holds only one.
TEST_F(LinuxOtherWindowsX11, EveryWindowOfTheClassGoesInOneRequest) {
    // Two previews of the same viewer: neither may outlive the quit.
    pid_t first = ::fork();
    if (first == 0) runTestClient(false);
    ASSERT_TRUE(test::waitUntil([this] { return windows.hasWindowOfClass("OrvoTest"); }));
    startClient(false);
    // Both windows must be viewable first, so the close has two to go through.
    EXPECT_TRUE(test::waitUntil([] { return testWindowsShown() == 2; })) << "both windows on the screen";
    EXPECT_TRUE(windows.closeWindowOfClass("OrvoTest"));
    EXPECT_TRUE(clientEnded());
    const bool firstEnded = test::waitUntil([first] { return ::waitpid(first, nullptr, WNOHANG) == first; }, 3000);
    EXPECT_TRUE(firstEnded) << "the second window of the class was left open";
    // A survivor is killed so that no stray client outlives the test.
    if (!firstEnded) ::kill(first, SIGKILL), ::waitpid(first, nullptr, 0);
    EXPECT_FALSE(windows.hasWindowOfClass("OrvoTest"));
}

TEST_F(LinuxOtherWindowsX11, AWindowThatIgnoresTheRequestCostsOnlyTheTimeLimit) {
    startClient(true);
    auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(windows.closeWindowOfClass("OrvoTest"));
    auto took = std::chrono::steady_clock::now() - before;
    // About one time limit must pass (450 ms leaves room for timer slack), and the whole call must
    // stay well under 3000 ms.
    EXPECT_GE(took, std::chrono::milliseconds(450));
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    EXPECT_TRUE(windows.hasWindowOfClass("OrvoTest")) << "left alone";
}

// A running copy of sleep with a name of its own: tests running at the same
// time must not find each other's.
class LinuxOtherWindowsProcesses : public ::testing::Test {
protected:
    // A copy of sleep under a name made from this process's pid lets the by-name lookup find only
    // this test's process.
    void SetUp() override {
        std::string copy = dir.path() + name;
        ASSERT_EQ(std::system(("cp /bin/sleep '" + copy + "'").c_str()), 0);
        process = launcher.start({copy, "30"});
        ASSERT_TRUE(process);
    }
    void TearDown() override {
        // A process already seen to end is reset by the test, so it is not killed again.
        if (!process) return;
        ::kill(pid_t(process->id), SIGKILL);
        launcher.waitForEnd(*process, 5000);
    }

    const std::string name = "OrvoAux" + std::to_string(::getpid());
    const std::string otherCase = "orvoaux" + std::to_string(::getpid());
    test::TempDir dir;
    LinuxProcessLauncher launcher;
    std::optional<ProcessHandle> process;
};

TEST_F(LinuxOtherWindowsProcesses, WithoutADisplayTheUsersProcessOfThatNameGetsSigterm) {
    test::DisplayVariable none("");
    LinuxOtherWindows windows {2000};
    // With the display variable empty the lookup falls back to processes by name; waiting covers a
    // process that does not yet show under its new name.
    ASSERT_TRUE(test::waitUntil([&] { return windows.hasWindowOfClass(otherCase); }));
    // A name one character short must not match.
    EXPECT_FALSE(windows.closeWindowOfClass(name.substr(0, name.size() - 1))) << "the whole name must match";
    EXPECT_TRUE(windows.closeWindowOfClass(otherCase));
    // The limit is 2000 ms, but the call already waited for the end, so 100 ms suffices here.
    EXPECT_TRUE(launcher.waitForEnd(*process, 100)) << "it ended within the time limit";
    process.reset();
    EXPECT_FALSE(windows.hasWindowOfClass(otherCase));
}

TEST_F(LinuxOtherWindowsProcesses, ADisplayThatCannotBeReachedLeavesProcessesAlone) {
    LinuxOtherWindows windows {200};
    {
        test::DisplayVariable none("");
        ASSERT_TRUE(test::waitUntil([&] { return windows.hasWindowOfClass(name); }));
    }
    // A display that is named but unreachable does not count as having no display, so neither
    // lookup falls back to processes.
    test::DisplayVariable unreachable(":32767");
    EXPECT_FALSE(windows.hasWindowOfClass(name));
    EXPECT_FALSE(windows.closeWindowOfClass(name));
    // A wait that runs out shows that the sleep process was not signalled.
    EXPECT_FALSE(launcher.waitForEnd(*process, 100)) << "still running";
}

}  // namespace
}  // namespace orvo
