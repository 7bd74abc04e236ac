// The support report's and the About box's frame: the open dialog number,
// the main window's stay-on-top style, the place and the size factors.
#include "setup/support_window_frame.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "tests/fake_main_window_view.h"
#include "tests/recording_ports.h"

namespace orvo {
namespace {

using Calls = std::vector<std::string>;

// The main window sits at x 1500 on a 1600-wide screen, with stay-on-top both configured and in
// force.
class SupportWindowFrameTest : public ::testing::Test {
protected:
    SupportWindowFrameTest() {
        desktop.screen = {1600, 1200};
        workbench.XScreenPos = 1500;
        workbench.YScreenPos = 100;
        workbench.StayOnTop = true;
        window.onTop = true;
    }

    Workbench workbench;
    FakeMainWindowView window;
    RecordingMainWindowShell shell;
    RecordingUtilityDialogs dialogs;
    FakeDesktop desktop;
    SupportWindowContext context {workbench, window, shell, dialogs, desktop};
};

TEST_F(SupportWindowFrameTest, TheReportOpensOnScreenAtTheMainWindowAndKeepsItsSizeFactors) {
    SupportWindowFrame frame(context, {kSupportReportNumber, 400, 300});
    // Size factors are indexed by dialog number minus one.
    workbench.screenFactors[kSupportReportNumber - 1] = {1.0, 1.0};
    DialogGeometry at = frame.opening();
    EXPECT_EQ(at.width, 800);
    EXPECT_EQ(at.height, 600);
    // At x 1500, an 800-wide dialog would end at 2300, past the 1600-wide screen. 1600 - 800 gives
    // 800.
    EXPECT_EQ(at.x, 800) << "moved left to stay on the screen";
    EXPECT_EQ(at.y, 100);
    // Opening gave up the main window's stay-on-top style.
    EXPECT_FALSE(window.onTop);

    frame.activated();
    frame.closing(400, 600);
    EXPECT_EQ(dialogs.calls, (Calls {"setOpenDialogNumber 17", "setOpenDialogNumber 1"}));
    // Closing at 400 of the opened 800 width records 0.5. The unchanged height of 600 records 1.0.
    EXPECT_DOUBLE_EQ(workbench.screenFactors[kSupportReportNumber - 1].x, 0.5);
    EXPECT_DOUBLE_EQ(workbench.screenFactors[kSupportReportNumber - 1].y, 1.0);
    EXPECT_TRUE(window.onTop);
    EXPECT_TRUE(shell.calls.empty()) << "closing alone does not lay the window out again";
}

TEST_F(SupportWindowFrameTest, TheAboutBoxIsDialogZeroAndOwnsNoSizeFactors) {
    SupportWindowFrame frame(context, {kAboutBoxNumber, 300, 200});
    auto before = workbench.screenFactors;
    frame.opening();
    frame.activated();
    frame.closing(10, 10);
    // The About box sets number 0 while it is active. Closing sets number 1, the main window's
    // number.
    EXPECT_EQ(dialogs.calls, (Calls {"setOpenDialogNumber 0", "setOpenDialogNumber 1"}));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(workbench.screenFactors[i].x, before[i].x) << i;
        EXPECT_EQ(workbench.screenFactors[i].y, before[i].y) << i;
    }
}

TEST_F(SupportWindowFrameTest, OkGivesTheStyleBackAndLaysOutTheTabbedWindowOnly) {
    struct Case {
        bool stayOnTop;
        bool menubar;
        bool onTop;
        Calls shellCalls;
    };
    // The style comes back only when StayOnTop is set. The layout is reapplied only when Menubar
    // is also false.
    const Case cases[] = {
        {true, false, true, {"reapplyLayout"}},
        {true, true, true, {}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        shell.calls.clear();
        // Reset in each case, so that onTop shows only what confirmed did.
        window.onTop = false;
        workbench.StayOnTop = c.stayOnTop;
        workbench.Menubar = c.menubar;
        SupportWindowFrame(context, {kAboutBoxNumber, 300, 200}).confirmed();
        EXPECT_EQ(window.onTop, c.onTop);
        EXPECT_EQ(shell.calls, c.shellCalls);
    }
}

}  // namespace
}  // namespace orvo
