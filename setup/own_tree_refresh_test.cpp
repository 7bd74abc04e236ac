/*
 * Tests for the own-tree refresh, driven through a launcher rig that records console calls,
 * process starts and waits, and UI messages. Each test builds a rig that fills the workbench with
 * a program folder, a console program with its options, the own tree folder and the shipped
 * English strings, then calls refresh() once. The tests check both paths: the modal console that
 * keeps the command for later, and the unattended direct start that is waited for.
 */
#include "setup/own_tree_refresh.h"

#include <gtest/gtest.h>

#include "tests/launcher_rig.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

using Lines = std::vector<std::string>;

// The lambda reads `unattended` each time refresh() runs, so a test can set it after the rig is
// built.
struct RefreshRig : test::LauncherRig {
    bool unattended = false;
    OwnTreeRefresh refresh {workbench, launcher, console, ui, [this] { return unattended; }};

    // Both folders end in a slash; the expected "/home/u/texfiles/texmf" shows that ownTexmfTree
    // appends the tree name to it.
    explicit RefreshRig(const std::string& programDir = "/opt/orvo/", const std::string& own = "/home/u/texfiles/") {
        workbench.OrvoBTMDir = programDir;
        workbench.FourDosProgram = programDir + "orvocmd";
        workbench.FourDosOptions = "/c";
        workbench.OwnTeXTreeDir = own;
        workbench.uiStrings = shippedLines("US.SCR");
    }
};

// In the dialog path the command is only stored for the console, so no process may start here; the
// line quotes the tree path.
TEST(OwnTreeRefreshTest, AfterTheDialogTheConsoleRunsMakelsrModallyAndStaysOpen) {
    RefreshRig rig;
    rig.refresh.refresh();
    EXPECT_EQ(rig.console.output,
              (Lines {"Updating the file name database of your own TeX tree", "(/home/u/texfiles/texmf)", "", "",
                      "This may take a while. Please wait ...", "", "Orvo has been set up for the first time.",
                      "Close this window when the update has finished.", ""}));
    ASSERT_GE(rig.console.calls.size(), 2u);
    EXPECT_EQ(rig.console.calls.front(), "ensureCreated");
    EXPECT_EQ(rig.console.calls.back(), "showModal");
    EXPECT_FALSE(rig.console.closeWhenDone) << "the user closes it";
    EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand,
              "/opt/orvo/orvocmd /c /opt/orvo/makels-r.btm \"/home/u/texfiles/texmf\"");
    EXPECT_TRUE(rig.processes.starts.empty());
}

// The first console line is message entry 46 of whatever string table the workbench holds.
TEST(OwnTreeRefreshTest, TheConsoleSpeaksTheLanguageTheFirstRunChose) {
    RefreshRig rig;
    rig.workbench.uiStrings = shippedLines("DE.SCR");
    rig.refresh.refresh();
    ASSERT_FALSE(rig.console.output.empty());
    EXPECT_EQ(rig.console.output[0], "Die Dateinamen-Datenbank Ihres eigenen TeX-Baums wird aktualisiert");
}

// The second case puts spaces and quotes in both folders, and argv must still come out as four
// whole arguments.
TEST(OwnTreeRefreshTest, UnattendedItRunsWithoutAWindowAndIsWaitedFor) {
    struct Case {
        const char* programDir;
        const char* own;
        Lines argv;
    };
    const Case cases[] = {
        {"/opt/orvo/", "/home/u/texfiles/",
         {"/opt/orvo/orvocmd", "/c", "/opt/orvo/makels-r.btm", "/home/u/texfiles/texmf"}},
        {"/opt/my orvo/", "/home/u/it's \"my\" tex/",
         {"/opt/my orvo/orvocmd", "/c", "/opt/my orvo/makels-r.btm", "/home/u/it's \"my\" tex/texmf"}},
    };
    for (const Case& c : cases) {
        RefreshRig rig(c.programDir, c.own);
        rig.unattended = true;
        // The rig ends the process after three wait slices, so exactly three waits prove refresh
        // waited until the end.
        rig.processes.slicesUntilEnd = 3;
        rig.refresh.refresh();
        ASSERT_EQ(rig.processes.starts.size(), 1u) << c.own;
        EXPECT_EQ(rig.processes.starts[0].argv, c.argv);
        EXPECT_FALSE(rig.processes.starts[0].detached);
        EXPECT_EQ(rig.processes.waits.size(), 3u) << "waited for to its end";
        EXPECT_TRUE(rig.console.calls.empty());
        EXPECT_TRUE(rig.ui.shown.empty());
    }
}

// A missing console program makes startDirect fail; the check on rfind(..., 0) accepts any text
// after the expected prefix.
TEST(OwnTreeRefreshTest, AnUnattendedStartFailureGoesToStandardErrorNotToABox) {
    RefreshRig rig;
    rig.unattended = true;
    rig.processes.missing.insert("/opt/orvo/orvocmd");
    rig.refresh.refresh();
    EXPECT_TRUE(rig.ui.shown.empty()) << "nobody is there to close a box";
    ASSERT_EQ(rig.ui.logged.size(), 1u);
    EXPECT_EQ(rig.ui.logged[0].rfind("couldn't run /opt/orvo/orvocmd", 0), 0u);
}

}  // namespace
}  // namespace orvo
