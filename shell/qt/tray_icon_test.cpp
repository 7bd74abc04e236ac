// The tray icon and its menu on the main window, offscreen: their texts in
// each shipped language, and the setting on a desktop without a tray.
#include "shell/qt/tray_icon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSystemTrayIcon>

#include <vector>

#include "actions/qt/main_window.h"
#include "core/main_window_shell.h"
#include "core/window_texts.h"
#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_task_bar.h"
#include "shell/screen_options.h"
#include "shell/qt/screen_options_group.h"
#include "shell/tray_menu.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// Turns the line at zero-based index number of a shipped file into a QString.
QString line(const std::vector<std::string>& lines, int number) { return QString::fromStdString(lines[number]); }

TEST(TrayIcon, ItsHintAndMenuTakeTheWindowsLanguage) {
    MainWindow window;
    TrayIcon tray(&window);
    WindowTexts texts("TForm1", window.textTarget());
    // Both files are applied to the same window in turn, so the checks show that the texts are
    // replaced, not only set once.
    for (const char* file : {"DE.SCR", "US.SCR"}) {
        std::vector<std::string> lines = shippedLines(file);
        texts.apply(lines, "WESTERN", false);
        EXPECT_EQ(tray.icon()->toolTip(), line(lines, 109)) << file;
        QList<QAction*> entries = tray.menu()->actions();
        // Stops this test before the loop below indexes past the menu's entries.
        ASSERT_EQ(entries.size(), 5) << "Show, Hide, Help, Debug, Quit";
        for (int i = 0; i < 5; ++i) EXPECT_EQ(entries[i]->text(), line(lines, 163 + i)) << file << " " << i;
        EXPECT_EQ(window.findChild<QAction*>("NoTray1")->text(), line(lines, 536)) << file;
    }
}

TEST(TrayIcon, EachEntryReportsItsCommand) {
    MainWindow window;
    TrayIcon tray(&window);
    std::vector<TrayCommand> commands;
    tray.onCommand = [&commands](TrayCommand command) { commands.push_back(command); };
    // Triggered in menu order, so the reported commands follow the kEntries table.
    for (QAction* entry : tray.menu()->actions()) entry->trigger();
    EXPECT_EQ(commands, (std::vector<TrayCommand> {TrayCommand::Show, TrayCommand::Hide, TrayCommand::Help,
                                                   TrayCommand::Debug, TrayCommand::Quit}));
}

// Offscreen there is no system tray, as on a desktop without one.
TEST(TrayIcon, WithoutATrayNoIconShowsAndTheSettingSaysItIsUnavailable) {
    // Every expectation below rests on there being no tray, so the test stops if one exists.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    MainWindow window;
    TrayIcon tray(&window);
    ScreenOptionsGroup group(&window);
    Workbench w;
    w.ShowOnTaskTray = true;
    NullMainWindowShell shell;
    FakeTaskBar taskBar;
    FakeDesktop desktop;
    ScreenOptions screenOptions(w, window, group, {shell, taskBar, desktop});
    TrayMenu menu(w, tray, screenOptions, {});
    auto* setting = window.findChild<QCheckBox*>("CheckBox7");
    // Read before refresh, since afterwards the expectations below want the no-tray text in its
    // place.
    QString designedHint = setting->toolTip();
    // ShowOnTaskTray is on, yet without a tray the refresh leaves the icon hidden and the setting
    // disabled.
    menu.refresh();
    EXPECT_FALSE(tray.icon()->isVisible());
    EXPECT_FALSE(setting->isEnabled());
    EXPECT_EQ(setting->toolTip(), window.findChild<QAction*>("NoTray1")->text());
    // Calling offerSetting directly stands for a desktop that gains a tray; the tool tip comes
    // back from the stored designed hint.
    tray.offerSetting(true);
    EXPECT_TRUE(setting->isEnabled());
    EXPECT_EQ(setting->toolTip(), designedHint) << "a desktop that gains a tray gets the setting back";
}

TEST(TrayIcon, ShowBringsTheMinimisedWindowBackAndEveryStateChangeIsReported) {
    MainWindow window;
    TrayIcon tray(&window);
    int changes = 0;
    tray.onWindowStateChanged = [&changes] { ++changes; };
    window.show();
    tray.minimiseMainWindow();
    EXPECT_TRUE(window.isMinimized());
    tray.showMainWindow();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    // At least one change for minimising and one for restoring; the window system may report more.
    EXPECT_GE(changes, 2);
}

}  // namespace
}  // namespace orvo
