/*
 * Tests SpeedbarShell over a recording window, speedbar view and desktop with a 1024 by 768
 * screen. The full window stands at (50, 60) with 600 by 400, and the user speedbar position is
 * (100, 200). applySpeedbar sets Menubar and a layout and applies it, as the screen options would.
 */
#include "shell/speedbar_shell.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "shell/fake_speedbar_view.h"
#include "tests/fake_main_window_view.h"

namespace orvo {
namespace {

class SpeedbarShellTest : public testing::Test {
protected:
    SpeedbarShellTest() {
        // The last field is the window's tabPagesHidden flag, which the tests check after each
        // switch.
        window.window = {50, 60, 600, 400, false};
        w.XScreenPos = 50;
        w.YScreenPos = 60;
        w.XScreenPosSpeedbar = 100;
        w.YScreenPosSpeedbar = 200;
        desktop.screen = {1024, 768};
    }
    void applySpeedbar(int layout, bool icons) {
        w.Menubar = true;
        w.speedbarLayout = layout;
        w.SpeedbarImages = icons;
        shell.applyScreenLayout();
    }
    bool called(const std::string& call) const {
        // Searches every recorded view call, not only the last one.
        return std::find(bar.calls.begin(), bar.calls.end(), call) != bar.calls.end();
    }

    Workbench w;
    FakeMainWindowView window;
    FakeSpeedbarView bar;
    FakeDesktop desktop;
    SpeedbarShell shell {w, window, bar, desktop};
};

TEST_F(SpeedbarShellTest, ARightBottomIconBarSitsAgainstBothEdges) {
    applySpeedbar(4, true);
    ASSERT_TRUE(bar.shown);
    // The bar of 236 by 24 touches both edges: 1024 − 236 = 788 and 768 − 24 = 744.
    EXPECT_EQ(bar.shown->window, (ScreenRect {788, 744, 236, 24}));
    EXPECT_TRUE(bar.shown->icons);
    EXPECT_FALSE(bar.shown->vertical);
    EXPECT_EQ(window.last("moveTo"), "moveTo 788 744");
    EXPECT_EQ(window.last("setSpeedbarMode"), "setSpeedbarMode 1 0");
    EXPECT_TRUE(window.geometry().tabPagesHidden);
    // Layout 4 clears all three placement flags, so the bar sits in the right bottom corner.
    EXPECT_FALSE(w.UserSpeedbarPosition);
    EXPECT_FALSE(w.SpeedbarLeft);
    EXPECT_FALSE(w.SpeedbarTop);
}

TEST_F(SpeedbarShellTest, AUserPositionOffTheScreenIsMovedBackAndKept) {
    w.XScreenPosSpeedbar = 5000;
    w.YScreenPosSpeedbar = -40;
    applySpeedbar(5, false);
    ASSERT_TRUE(bar.shown);
    EXPECT_TRUE(bar.shown->vertical);
    // Layout 5 is a vertical text bar at the user position; the point is clamped to x 962 and y 0,
    // and both are written back to the workbench.
    EXPECT_EQ(window.last("moveTo"), "moveTo 962 0");
    EXPECT_EQ(w.XScreenPosSpeedbar, 962);
    EXPECT_EQ(w.YScreenPosSpeedbar, 0);
}

TEST_F(SpeedbarShellTest, TextButtonsTakeTheSizeTheirCaptionsNeedInTheSpeedbarFont) {
    w.SpeedbarFont = "DejaVu Serif";
    w.SpeedbarFontSize = 11;
    bar.textButton = uniformButtons({84, 25});
    // Widening one caption to 120 widens the bar by 36 over the uniform case; the expectation is
    // nine buttons at 84 plus that one, plus fixed extras.
    bar.textButton.widths[7] = 120;
    applySpeedbar(1, false);
    ASSERT_TRUE(bar.shown);
    EXPECT_EQ(bar.shown->window, (ScreenRect {0, 0, 9 * 84 + 120 + 60 + 2, 27}));
    // The font is passed to the view before the buttons are measured.
    EXPECT_TRUE(called("setSpeedbarFont DejaVu Serif 11"));
}

TEST_F(SpeedbarShellTest, MenuBringsTheFullWindowBackWithItsSizeAndPlace) {
    int fullWindows = 0;
    shell.onFullWindow = [&fullWindows] { ++fullWindows; };
    applySpeedbar(0, true);
    // Applying another layout while the bar shows keeps the full size.
    applySpeedbar(8, false);
    shell.backToFullWindow();
    EXPECT_FALSE(bar.shown);
    EXPECT_FALSE(shell.speedbarShown());
    EXPECT_FALSE(w.Menubar);
    EXPECT_EQ(window.last("setSpeedbarMode"), "setSpeedbarMode 0 0");
    EXPECT_EQ(window.last("selectPage"), "selectPage 0");
    EXPECT_EQ(window.last("moveTo"), "moveTo 50 60");
    EXPECT_EQ(window.last("resizeTo"), "resizeTo 600 400");
    EXPECT_EQ(window.last("setResizable"), "setResizable 1");
    EXPECT_FALSE(window.geometry().tabPagesHidden);
    EXPECT_EQ(fullWindows, 1);
    // The tabbed window's own Apply leaves it as it is.
    shell.applyScreenLayout();
    EXPECT_EQ(window.count("resizeTo"), 1);
    EXPECT_EQ(fullWindows, 1);
}

TEST_F(SpeedbarShellTest, ApplyingTheFullMenuLeavesTheSpeedbar) {
    applySpeedbar(2, false);
    w.Menubar = false;
    shell.applyScreenLayout();
    EXPECT_FALSE(bar.shown);
    // Leaving the bar through applyScreenLayout restores the saved size just as Menu does.
    EXPECT_EQ(window.last("resizeTo"), "resizeTo 600 400");
}

TEST_F(SpeedbarShellTest, WithoutTheTaskBarOptionTheButtonStaysHidden) {
    w.ShowOnTaskBar = false;
    applySpeedbar(1, true);
    EXPECT_TRUE(called("taskBarButton hidden"));
    bar.calls.clear();
    shell.backToFullWindow();
    // backToFullWindow asks for the button with ShowOnTaskBar, here false, and reapplyLayout hides
    // it again, so "shown" never appears.
    EXPECT_FALSE(called("taskBarButton shown"));
    EXPECT_TRUE(called("taskBarButton hidden"));

    w.ShowOnTaskBar = true;
    bar.calls.clear();
    shell.hideTaskBarButton();
    // With the option on, hideTaskBarButton makes no view call.
    EXPECT_TRUE(bar.calls.empty());
}

TEST_F(SpeedbarShellTest, TheBarMovesWithTheMouseOnlyAtTheUserPosition) {
    // These two message texts become the still and moving picture hints, as the expectations below
    // show.
    w.messageTexts[48] = "still";
    w.messageTexts[49] = "moving";
    applySpeedbar(0, true);
    EXPECT_EQ(bar.pictureHint, "still");
    // A grab 10 pixels right of and below the bar's corner makes the bar follow the mouse at that
    // offset.
    shell.toggleMoving(110, 210);  // the bar stands at (100, 200)
    EXPECT_TRUE(shell.moving());
    EXPECT_TRUE(bar.moving);
    EXPECT_EQ(bar.pictureHint, "moving");
    shell.followMouse(300, 400);
    EXPECT_EQ(window.last("moveTo"), "moveTo 290 390");
    EXPECT_EQ(w.XScreenPosSpeedbar, 290);
    EXPECT_EQ(w.YScreenPosSpeedbar, 390);
    shell.toggleMoving(300, 400);
    EXPECT_FALSE(shell.moving());
    EXPECT_FALSE(bar.moving);
    EXPECT_EQ(bar.pictureHint, "still");
    // After the move stops, ticks are ignored and the stored place stays at 290.
    shell.followMouse(500, 500);
    EXPECT_EQ(w.XScreenPosSpeedbar, 290);

    // A bar in a corner stays there.
    applySpeedbar(3, true);
    // Layout 3 is a corner layout, so the click is ignored and the bar stays at (788, 0).
    shell.toggleMoving(800, 40);
    EXPECT_FALSE(shell.moving());
    shell.followMouse(100, 100);
    EXPECT_EQ(window.last("moveTo"), "moveTo 788 0");
}

TEST_F(SpeedbarShellTest, MenuStopsMoving) {
    applySpeedbar(5, true);
    shell.toggleMoving(110, 210);
    // Menu ends a move before hiding the bar, so the view's moving state is cleared too.
    shell.backToFullWindow();
    EXPECT_FALSE(shell.moving());
    EXPECT_FALSE(bar.moving);
}

TEST_F(SpeedbarShellTest, ThePlaceIsRecordedOnlyForTheTabbedWindow) {
    window.window = {70, 80, 962, 480, false};
    shell.recordWindowPlace();
    // Only the full window's place is recorded; the speedbar case below leaves both the place and
    // the factors as they were.
    EXPECT_EQ(w.XScreenPos, 70);
    EXPECT_EQ(w.YScreenPos, 80);
    // 962 of 1024 pixels over 481 of 800: the window's share over its designed share.
    EXPECT_NEAR(w.screenFactors[0].x, (962.0 / 1024) / (481.0 / 800), 1e-9);
    EXPECT_NEAR(w.screenFactors[0].y, (480.0 / 768) / (240.0 / 600), 1e-9);

    applySpeedbar(1, true);
    ScreenFactor kept = w.screenFactors[0];
    shell.recordWindowPlace();
    EXPECT_EQ(w.XScreenPos, 70);
    // applySpeedbar moved the window, yet recordWindowPlace returns early while the bar shows.
    EXPECT_EQ(w.screenFactors[0].x, kept.x);
}

TEST_F(SpeedbarShellTest, HintsAreBuiltFromTheLanguagesTexts) {
    bar.languageHints = {{SpeedbarButton::Compile, "Kompilieren mit Format"},
                         {SpeedbarButton::Print, "Drucken"},
                         {SpeedbarButton::Edit, "Bearbeiten"}};
    w.Format = "LaTeX";
    w.PrinterTXT = "dvips";
    w.PrinterPortTXT = "lpr";
    // The view's language texts become the stored texts; Edit gets no hint, so the view's hint map
    // has no entry for it.
    shell.buildHints();
    EXPECT_EQ(bar.hints[SpeedbarButton::Compile], "Kompilieren mit Format: LaTeX");
    EXPECT_EQ(bar.hints[SpeedbarButton::Print], "Drucken: dvips =>\nlpr");
    EXPECT_EQ(bar.hints.count(SpeedbarButton::Edit), 0u);
    // A rebuild without a language change keeps the stored texts.
    w.Format = "pdfLaTeX";
    // The rebuild reads the filled hints back from the view, yet the stored texts stay the
    // language's, so only the format changes.
    shell.buildHints();
    EXPECT_EQ(bar.hints[SpeedbarButton::Compile], "Kompilieren mit Format: pdfLaTeX");
}

}  // namespace
}  // namespace orvo
