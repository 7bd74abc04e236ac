/*
 * Tests TrayMenu with a recording tray view and a real ScreenOptions built over fakes. Task-bar
 * requests come out in FakeTaskBar, and the help, debug and quit actions are logged as strings.
 */
#include "shell/tray_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window_shell.h"
#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_task_bar.h"
#include "shell/screen_options.h"
#include "tests/fake_main_window_view.h"

namespace orvo {
namespace {

using Calls = std::vector<std::string>;

class FakeTrayView : public TrayView {
public:
    bool host = true;
    bool iconShown = false;
    bool settingOffered = true;
    Calls calls;

    bool hostAvailable() const override { return host; }
    void setIconShown(bool shown) override { iconShown = shown; }
    void offerSetting(bool available) override { settingOffered = available; }
    void showMainWindow() override { calls.push_back("showMainWindow"); }
    void minimiseMainWindow() override { calls.push_back("minimiseMainWindow"); }
};

class NoScreenChoice : public ScreenOptionsView {
public:
    ScreenChoice screenChoice() const override { return {}; }
    void showScreenChoice(const ScreenChoice&, const std::vector<std::string>&) override {}
    // Every task-bar request carries this handle, which is the 5 in the expected requests.
    std::uint64_t mainWindowHandle() const override { return 5; }
};

class TrayMenuTest : public ::testing::Test {
protected:
    Workbench w;
    FakeMainWindowView window;
    NullMainWindowShell shell;
    FakeTaskBar taskBar;
    FakeDesktop desktop;
    NoScreenChoice screenView;
    ScreenOptions screenOptions {w, window, screenView, {shell, taskBar, desktop}};
    FakeTrayView view;
    Calls actions;
    TrayMenu tray {w, view, screenOptions,
                   {[this](int context) { actions.push_back("help " + std::to_string(context)); },
                    [this] { actions.push_back("debug"); }, [this] { actions.push_back("quit"); }}};
};

TEST_F(TrayMenuTest, TheIconFollowsTheSettingWhereTheDesktopHasATray) {
    struct Case {
        bool host;
        bool setting;
        bool shown;
    };
    // The icon shows only when both host and setting are on, while settingOffered follows the host
    // alone.
    for (Case c : {Case {true, true, true}, Case {true, false, false}, Case {false, true, false},
                   Case {false, false, false}}) {
        view.host = c.host;
        w.ShowOnTaskTray = c.setting;
        tray.refresh();
        EXPECT_EQ(view.iconShown, c.shown) << c.host << c.setting;
        EXPECT_EQ(view.settingOffered, c.host) << "without a tray the setting says it is unavailable";
    }
}

TEST_F(TrayMenuTest, EachEntryDoesItsWork) {
    for (TrayCommand command :
         {TrayCommand::Show, TrayCommand::Hide, TrayCommand::Help, TrayCommand::Debug, TrayCommand::Quit})
        tray.run(command);
    // Show and Hide go to the view; Help, Debug and Quit reach the actions, with Help given
    // context 10.
    EXPECT_EQ(view.calls, (Calls {"showMainWindow", "minimiseMainWindow"}));
    EXPECT_EQ(actions, (Calls {"help 10", "debug", "quit"}));
}

TEST_F(TrayMenuTest, ShowAndEveryWindowStateChangeKeepTheTaskBarButtonHiddenWhenItIsOff) {
    w.ShowOnTaskBar = false;
    tray.run(TrayCommand::Show);
    tray.windowStateChanged();
    // With the option off, Show and windowStateChanged each send one unlisted request for handle
    // 5.
    EXPECT_EQ(taskBar.requests, (std::vector<FakeTaskBar::Request> {{5, false}, {5, false}}));
    w.ShowOnTaskBar = true;
    tray.windowStateChanged();
    tray.windowStateChanged();
    // The two calls add only one request between them, so the count rises from 2 to 3, and the
    // last request is listed.
    EXPECT_EQ(taskBar.requests.size(), 3u);
    EXPECT_TRUE(taskBar.requests.back().listed);
}

}  // namespace
}  // namespace orvo
