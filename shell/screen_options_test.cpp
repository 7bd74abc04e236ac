/*
 * Drives ScreenOptions against fakes and checks both the order of its calls and the workbench
 * fields it sets. The shell, the task bar and applyLanguage all append to the fake window's calls
 * list, so one list shows the order of every step of Apply. The fixture sets a font, two languages
 * with DE applied, ten layout names and a window place, and the view returns the fixed handle 77.
 * Tests then compare the log, or count and pick entries in it, after calling apply,
 * showTaskBarButton, speedbarTicked or layoutChosen.
 */
#include "shell/screen_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window_shell.h"
#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/task_bar.h"
#include "tests/fake_main_window_view.h"

namespace orvo {
namespace {

using Calls = std::vector<std::string>;

// The shell, the task bar and the language record into the window's log, so
// that one list shows the order of all of Apply's steps.
class LoggingShell : public MainWindowShell {
public:
    explicit LoggingShell(Calls& log) : log_(log) {}
    void applyScreenLayout() override { log_.push_back("shell applyScreenLayout"); }
    void buildHints() override { log_.push_back("shell buildHints"); }
    void reapplyLayout() override { log_.push_back("shell reapplyLayout"); }
    void recordWindowPlace() override { log_.push_back("shell recordWindowPlace"); }
    void hideTaskBarButton() override { log_.push_back("shell hideTaskBarButton"); }

private:
    Calls& log_;
};

class LoggingTaskBar : public TaskBar {
public:
    explicit LoggingTaskBar(Calls& log) : log_(log) {}
    // Logs, for example, taskBar 77 0 when the button is taken off and taskBar 77 1 when it is
    // listed again.
    void setListed(std::uint64_t window, bool listed) override {
        log_.push_back("taskBar " + std::to_string(window) + " " + (listed ? "1" : "0"));
    }

private:
    Calls& log_;
};

class FakeScreenOptionsView : public ScreenOptionsView {
public:
    ScreenChoice choice;
    ScreenChoice shown;
    std::vector<std::string> layouts;

    ScreenChoice screenChoice() const override { return choice; }
    void showScreenChoice(const ScreenChoice& c, const std::vector<std::string>& names) override {
        shown = c;
        layouts = names;
    }
    std::uint64_t mainWindowHandle() const override { return 77; }
};

class ScreenOptionsTest : public ::testing::Test {
protected:
    ScreenOptionsTest() {
        w.ScreenFont = "Sans";
        w.ScreenFontSize = 9;
        // DE is the second entry, so showing the applied language selects index 1.
        w.languageChoice = {{{"English", "US", "WESTERN"}, {"Deutsch", "DE", "WESTERN"}}, 0};
        w.appliedLanguage = "DE";
        // Entries 36 to 45 hold the names speedbarLayoutNames returns, each named by its layout
        // number for the checks.
        for (int i = 0; i < kLayoutCount; ++i) w.messageTexts[std::size_t(36 + i)] = "layout " + std::to_string(i);
        // Apply records this place into XScreenPos and YScreenPos before it turns the window into
        // a speedbar.
        window.window = {120, 80, 481, 240, false};
        options.applyLanguage = [this] { window.calls.push_back("applyLanguage"); };
    }

    Workbench w;
    FakeMainWindowView window;
    LoggingShell shell {window.calls};
    LoggingTaskBar taskBar {window.calls};
    FakeDesktop desktop;
    FakeScreenOptionsView view;
    // Declared last because it takes references to every member above; shell and taskBar likewise
    // need window declared before them.
    ScreenOptions options {w, window, view, {shell, taskBar, desktop}};
};

TEST_F(ScreenOptionsTest, ApplyWithTheSpeedbarRunsItsStepsInOrder) {
    w.ShowOnTaskBar = false;
    // The choice is stay on top, speedbar, layout 7 and icons. Layout 7 is at least 5, so the bar
    // is vertical, and 7 % 5 = 2 picks kCorners[1], which is left and bottom.
    view.choice = {true, true, 7, true};
    options.apply();
    // There is no shell reapplyLayout here because the speedbar branch sets Menubar; the task-bar
    // entry comes from ShowOnTaskBar being off.
    EXPECT_EQ(window.calls, (Calls {
                                "setScreenFont Sans 9",
                                "applyLanguage",
                                "setSpeedbarMode 1 1",
                                "shell applyScreenLayout",
                                "shell buildHints",
                                "showLanguageChoice 2 1",
                                "setStayOnTop 1",
                                "taskBar 77 0",
                                "shell buildHints",
                            }));
    // The place of the full window, taken before it became a speedbar.
    EXPECT_EQ(w.XScreenPos, 120);
    EXPECT_EQ(w.YScreenPos, 80);
    EXPECT_TRUE(w.SpeedbarImages);
    EXPECT_TRUE(w.StayOnTop);
    EXPECT_TRUE(w.Menubar);
    EXPECT_EQ(w.speedbarLayout, 7);
    EXPECT_TRUE(w.Verticalbar);
    EXPECT_TRUE(w.SpeedbarLeft);
    EXPECT_FALSE(w.SpeedbarTop);
    EXPECT_FALSE(w.UserSpeedbarPosition);
    // The group shows what was applied, its layout names in the language applied.
    EXPECT_TRUE(view.shown.speedbar);
    EXPECT_EQ(view.shown.layout, 7);
    EXPECT_EQ(view.layouts.size(), std::size_t(kLayoutCount));
}

TEST_F(ScreenOptionsTest, ApplyWithTheFullWindowLaysItOutAnew) {
    w.appliedLanguage = "FR";  // not offered: the first language is shown
    view.choice = {false, false, 0, false};
    options.apply();
    // Without the speedbar Menubar stays off, so the layout is reapplied; there is no task-bar
    // entry, since the button is listed and was never hidden.
    EXPECT_EQ(window.calls, (Calls {
                                "setScreenFont Sans 9",
                                "applyLanguage",
                                "shell buildHints",
                                "showLanguageChoice 2 0",
                                "setStayOnTop 0",
                                "shell reapplyLayout",
                                "shell buildHints",
                            }));
    EXPECT_FALSE(w.Menubar);
    EXPECT_FALSE(w.StayOnTop);
}

TEST_F(ScreenOptionsTest, TheTaskBarButtonGoesWhileShowOnTaskBarIsOffAndComesBackOnce) {
    options.showTaskBarButton();
    EXPECT_EQ(window.count("taskBar"), 0) << "listed from the start";
    w.ShowOnTaskBar = false;
    // Each call with the setting off hides the button again; switching the setting on lists the
    // button once, and the last call then does nothing.
    options.showTaskBarButton();
    options.showTaskBarButton();
    w.ShowOnTaskBar = true;
    options.showTaskBarButton();
    options.showTaskBarButton();
    EXPECT_EQ(window.calls, (Calls {"taskBar 77 0", "taskBar 77 0", "taskBar 77 1"}));
}

TEST_F(ScreenOptionsTest, EachLayoutSetsItsOrientationAndPlace) {
    struct Case {
        int layout;
        bool vertical;
        bool user;
        bool left;
        bool top;
    };
    // Layouts 0 and 5 set the user's own position and leave the corners untouched; 12 is out of
    // range and acts as 0.
    const Case cases[] = {
        {0, false, true, false, false}, {1, false, false, true, true},  {2, false, false, true, false},
        {3, false, false, false, true}, {4, false, false, false, false}, {5, true, true, false, false},
        {6, true, false, true, true},   {7, true, false, true, false},  {8, true, false, false, true},
        {9, true, false, false, false}, {12, false, true, false, false},
    };
    for (const Case& c : cases) {
        Workbench layoutFlags;
        // Preset so that any corner flag a layout leaves alone reads false.
        layoutFlags.SpeedbarLeft = false;
        layoutFlags.SpeedbarTop = false;
        setSpeedbarLayoutFlags(layoutFlags, c.layout);
        EXPECT_EQ(layoutFlags.Verticalbar, c.vertical) << c.layout;
        EXPECT_EQ(layoutFlags.UserSpeedbarPosition, c.user) << c.layout;
        EXPECT_EQ(layoutFlags.SpeedbarLeft, c.left) << c.layout;
        EXPECT_EQ(layoutFlags.SpeedbarTop, c.top) << c.layout;
    }
}

TEST_F(ScreenOptionsTest, ScaledFontsGrowWithTheScreenOnceAndFixedOnesTakeTheirSize) {
    w.ScaleFonts = true;
    w.ScreenFontSize = 8;
    // 1600 / 800 = 2 and 1000 / 600 ≈ 1.67; the smaller factor scales size 8 to the 13 expected
    // below.
    desktop.screen = {1600, 1000};  // the smaller factor: 1000 / 600
    options.apply();
    EXPECT_EQ(window.last("setScreenFont"), "setScreenFont Sans 13");
    EXPECT_DOUBLE_EQ(w.fontFactor, 1000.0 / 600);
    // Scaling is on and matches appliedScaleFonts_, so applyFontScaling returns early.
    options.apply();
    EXPECT_EQ(window.count("setScreenFont"), 1) << "unchanged: the scaled font stays";
    // The fixed mode always re-applies, with factor 1 and the plain size 8.
    w.ScaleFonts = false;
    options.apply();
    EXPECT_EQ(window.last("setScreenFont"), "setScreenFont Sans 8");
    EXPECT_DOUBLE_EQ(w.fontFactor, 1.0);
}

TEST_F(ScreenOptionsTest, TickingSpeedbarOffersTheTenLayoutsFromTheFirst) {
    w.speedbarLayout = 4;
    w.SpeedbarImages = true;
    // Resets the layout to 0; icons are shown from SpeedbarImages, and stay on top from the view's
    // current choice.
    options.speedbarTicked(true);
    EXPECT_EQ(w.speedbarLayout, 0);
    EXPECT_TRUE(view.shown.speedbar);
    EXPECT_TRUE(view.shown.icons);
    EXPECT_EQ(view.shown.layout, 0);
    ASSERT_EQ(view.layouts.size(), std::size_t(kLayoutCount));
    EXPECT_EQ(view.layouts.front(), "layout 0");
    EXPECT_EQ(view.layouts.back(), "layout 9");
    options.layoutChosen(9);
    EXPECT_EQ(w.speedbarLayout, 9);
    // 10 is past the last layout, so the stored layout stays 9.
    options.layoutChosen(10);
    EXPECT_EQ(w.speedbarLayout, 9) << "no such layout";
    // Unticking hides the list but leaves speedbarLayout as it was.
    options.speedbarTicked(false);
    EXPECT_FALSE(view.shown.speedbar);
}

}  // namespace
}  // namespace orvo
