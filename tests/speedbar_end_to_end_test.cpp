// The real program started with the speedbar as its face: in its corner of
// a real X screen, off the task bar when asked, and its place kept in
// ConfigFile when it ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>

#include "core/ini_document.h"
#include "tests/orvo_process.h"
#include "tests/private_x_server.h"
#include "tests/temp_dir.h"

namespace orvo::test {
namespace {

constexpr int kTimeoutMs = 30000;

class SpeedbarEndToEnd : public ::testing::Test {
protected:
    std::map<std::string, std::string> environment() const {
        return {{"HOME", home.path()}, {"XDG_CONFIG_HOME", home.path() + ".config"},
                {"XDG_RUNTIME_DIR", home.path()}, {"ORVO_REPORT_SHOWN", "stay"}};
    }
    std::string config(const std::string& userChoice, const std::string& options) {
        return home.write("ORVO.INI", kDebianTexLive + "[UserChoice]\nOwnTeXTreeDir=" + home.path() + "\n" +
                                          userChoice + "[Options]\nMenubar=1\n" + options);
    }

    TempDir home;
};

TEST_F(SpeedbarEndToEnd, AVerticalIconBarStandsRightBottomOffTheTaskBar) {
    PrivateXServer server;
    if (!server.running()) GTEST_SKIP() << "no Xvfb";
    std::string ini = config("SpeedbarImages=1\nShowOnTaskBar=0\nUserSpeedbarPosition=0\n",
                             "Verticalbar=1\nSpeedbarLeft=0\nSpeedbarTop=0\n");
    auto env = environment();
    env["QT_QPA_PLATFORM"] = "xcb";
    env["DISPLAY"] = server.display();
    OrvoProcess orvo({"-INIFILE", ini}, env);
    ASSERT_TRUE(orvo.waitForOutput("orvo-shown", kTimeoutMs)) << orvo.output();

    XWindowFacts bar = shownWindowFacts(server.display(), "Orvo", kTimeoutMs);
    ASSERT_TRUE(bar.found);
    // One icon button wide plus the frame, eleven high; against the 800 by 600 screen's corner.
    EXPECT_EQ(bar.width, 22);
    EXPECT_EQ(bar.height, 11 * 22 + 2);
    EXPECT_EQ(bar.x + bar.width, 800);
    EXPECT_EQ(bar.y + bar.height, 600);
    EXPECT_NE(std::find(bar.netWmState.begin(), bar.netWmState.end(), "_NET_WM_STATE_SKIP_TASKBAR"),
              bar.netWmState.end());

    orvo.signal(SIGTERM);
    EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();
    IniDocument written(home.read("ORVO.INI"));
    EXPECT_EQ(written.readString("Options", "Menubar", ""), "1");
    EXPECT_EQ(written.readString("Options", "Verticalbar", ""), "1");
}

TEST_F(SpeedbarEndToEnd, APlaceOffTheScreenIsMovedBackAndKept) {
    std::string ini = config("UserSpeedbarPosition=1\nSpeedbarImages=1\n",
                             "Verticalbar=0\nXScreenPos=40\nYScreenPos=50\n"
                             "XScreenPosSpeedbar=5000\nYScreenPosSpeedbar=-300\n");
    OrvoProcess orvo({"-INIFILE", ini}, environment());
    ASSERT_TRUE(orvo.waitForOutput("orvo-shown", kTimeoutMs)) << orvo.output();
    orvo.signal(SIGTERM);
    EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();

    IniDocument written(home.read("ORVO.INI"));
    // The icon bar is 236 pixels wide: against the right edge of the 800 pixels.
    EXPECT_EQ(written.readInteger("Options", "XScreenPosSpeedbar", -1), 800 - 236);
    EXPECT_EQ(written.readInteger("Options", "YScreenPosSpeedbar", -1), 0);
    // The full window's place stays for the next "Menu".
    EXPECT_EQ(written.readInteger("Options", "XScreenPos", -1), 40);
    EXPECT_EQ(written.readInteger("Options", "YScreenPos", -1), 50);
    EXPECT_EQ(written.readString("UserChoice", "UserSpeedbarPosition", ""), "1");
}

}  // namespace
}  // namespace orvo::test
