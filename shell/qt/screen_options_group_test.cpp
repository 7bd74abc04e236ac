// The screen options group of the real main window, offscreen: the layout
// list in each shipped language, what the controls report, and Apply.
#include "shell/qt/screen_options_group.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <vector>

#include "actions/qt/main_window.h"
#include "core/main_window_shell.h"
#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_task_bar.h"
#include "shell/screen_options.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// Wires the group to the real main window and to ScreenOptions, which drives it; the fake task bar
// records any listing requests.
class ScreenOptionsGroupTest : public ::testing::Test {
protected:
    MainWindow window;
    ScreenOptionsGroup group {&window};
    Workbench w;
    NullMainWindowShell shell;
    FakeTaskBar taskBar;
    FakeDesktop desktop;
    ScreenOptions options {w, window, group, {shell, taskBar, desktop}};
    // Found by the same name the group uses, so the test sees the very list the group fills.
    QComboBox* layouts = window.findChild<QComboBox*>("ComboBox3");
};

TEST_F(ScreenOptionsGroupTest, TheLayoutListHoldsTheTenLayoutsOfEachLanguage) {
    window.selectPage(MainPage::Options);
    for (const char* file : {"US.SCR", "DE.SCR"}) {
        std::vector<std::string> lines = shippedLines(file);
        for (int entry = 0; entry < kMessageTextCount; ++entry) w.messageTexts[std::size_t(entry)] = lines[110 + entry];
        // Ticking the speedbar refills the list from the message texts now in force, so each
        // file's names replace the last file's.
        options.speedbarTicked(true);
        ASSERT_EQ(layouts->count(), kLayoutCount) << file;
        for (int i = 0; i < kLayoutCount; ++i)
            EXPECT_EQ(layouts->itemText(i).toStdString(), lines[146 + i]) << file << " " << i;
        EXPECT_EQ(layouts->currentIndex(), 0);
        EXPECT_TRUE(layouts->isVisibleTo(&window));
    }
    // German was applied last, so its first name remains.
    EXPECT_EQ(layouts->itemText(0), "Waagerecht, eigene Position");
    options.speedbarTicked(false);
    // isVisibleTo judges against the window, so the check holds although this test never shows the
    // window.
    EXPECT_FALSE(layouts->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QRadioButton*>("RadioButton4")->isVisibleTo(&window));
}

TEST_F(ScreenOptionsGroupTest, TheControlsShowTheWorkbenchAndReportTheUsersChoice) {
    w.messageTexts[36] = "first";
    w.Menubar = true;
    w.speedbarLayout = 6;
    w.SpeedbarImages = true;
    w.StayOnTop = true;
    // Shows the box ticked, so screenChoice can read stayOnTop back as true.
    window.showOption(ProgramOption::StayOnTop, true);
    options.showControls();
    EXPECT_TRUE(window.findChild<QRadioButton*>("RadioButton2")->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton*>("RadioButton4")->isChecked());
    EXPECT_EQ(layouts->currentIndex(), 6);
    ScreenChoice choice = group.screenChoice();
    EXPECT_TRUE(choice.stayOnTop);
    EXPECT_TRUE(choice.speedbar);
    EXPECT_EQ(choice.layout, 6);
    EXPECT_TRUE(choice.icons);

    std::vector<int> chosen;
    group.onLayoutChosen = [&chosen](int layout) { chosen.push_back(layout); };
    // Emitting activated stands for a user's pick; setCurrentIndex from code would not emit it.
    emit layouts->activated(2);
    std::vector<bool> ticks;
    group.onSpeedbarTicked = [&ticks](bool ticked) { ticks.push_back(ticked); };
    // Checking Full menu unticks the Speedbar radio, which reports false through onSpeedbarTicked.
    window.findChild<QRadioButton*>("RadioButton1")->setChecked(true);
    EXPECT_EQ(chosen, std::vector<int> {2});
    EXPECT_EQ(ticks, std::vector<bool> {false});
}

TEST_F(ScreenOptionsGroupTest, ApplyPutsTheWindowOnTopAsTheBoxSays) {
    window.show();
    window.findChild<QCheckBox*>("CheckBox4")->setChecked(true);
    // Apply reads the box, raises the window and stores the choice in the workbench.
    options.apply();
    EXPECT_TRUE(window.stayOnTop());
    EXPECT_TRUE(w.StayOnTop);
    window.findChild<QCheckBox*>("CheckBox4")->setChecked(false);
    options.apply();
    EXPECT_FALSE(window.stayOnTop());
    EXPECT_TRUE(window.isVisible());
    // The window was already listed on the task bar, so apply asks the task bar for nothing.
    EXPECT_TRUE(taskBar.requests.empty()) << "listed from the start";
}

}  // namespace
}  // namespace orvo
