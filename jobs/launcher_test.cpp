/*
 * Drives Launcher against the fake processes, console, ui, windows and files of LauncherRig, then
 * checks what they recorded. The fixture sets a command processor with "/c" and turns capture off,
 * so each test opts into the console window itself. The tests cover the argv handed to the process
 * launcher, the order of console calls, the stored pending console line, the compileBusy flag,
 * waiting slices, start-failure texts and placement, folder changes and the closing of auxiliary
 * windows.
 */
#include "jobs/launcher.h"

#include <gtest/gtest.h>

#include "core/command_markers.h"
#include "tests/launcher_rig.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

class LauncherTest : public ::testing::Test, protected test::LauncherRig {
protected:
    LauncherTest() {
        workbench.FourDosProgram = "/opt/orvo/orvocmd";
        workbench.FourDosOptions = "/c";
        workbench.RunDosWindow = false;
    }

    // This records a failure unless exactly one start happened, yet it still returns the first
    // start's words (or none), so the comparison that follows stays defined.
    Words onlyStart() const {
        EXPECT_EQ(processes.starts.size(), 1u);
        return processes.starts.empty() ? Words {} : processes.starts.front().argv;
    }
};

TEST_F(LauncherTest, WithoutCaptureTheCommandProcessorStartsDirectlyAndTheCompileIsNoLongerBusy) {
    workbench.jobs.compileBusy = true;
    // With wait false the command processor line is started detached. The job's words follow "/c"
    // unchanged.
    launcher.run("/opt/orvo/COMPILER.BTM paper.tex N &web2cbin/latex", false);
    EXPECT_EQ(onlyStart(), (Words {"/opt/orvo/orvocmd", "/c", "/opt/orvo/COMPILER.BTM", "paper.tex", "N",
                                   "&web2cbin/latex"}));
    EXPECT_TRUE(processes.starts.front().detached);
    EXPECT_FALSE(workbench.jobs.compileBusy);
    EXPECT_TRUE(console.calls.empty());
    EXPECT_TRUE(ui.shown.empty());
}

// Each command goes through takeMarkers as a template would. Text before the 4DOS marker is
// dropped, extra and trailing blanks vanish in splitting, the no-redirect marker keeps a job out
// of the console whatever its case, and quotes survive in the pending console line.
TEST_F(LauncherTest, MarkersDecideWhatRunsAndWhere) {
    struct Case {
        const char* name;
        const char* command;
        bool capture;
        Words started;  // empty: handed to the console window instead
        const char* consoleCommand;
    };
    const Case cases[] = {
        {"text before the 4DOS marker is dropped", "ignored &4DOS  tool -a ", false,
         {"/opt/orvo/orvocmd", "/c", "tool", "-a"}, ""},
        {"NOREDIR is started directly even with capture on", "&NOREDIR dvips x", true,
         {"/opt/orvo/orvocmd", "/c", "dvips", "x"}, ""},
        {"NOREDIR in any case", "&noredir dvips x", true, {"/opt/orvo/orvocmd", "/c", "dvips", "x"}, ""},
        {"a captured command keeps its words", "&4DOS /b/BIBTEX.BTM \"my paper\"", true, {},
         "/opt/orvo/orvocmd /c /b/BIBTEX.BTM \"my paper\""},
    };
    for (const Case& c : cases) {
        processes.starts.clear();
        // The console fake is reset in each case, so shown reflects only this case.
        console = FakeConsolePort {};
        workbench.RunDosWindow = c.capture;
        // Composed from a template with nothing put into it.
        MarkedTemplate marked = takeMarkers(c.command);
        // The job text and its markers are handed over together, as a composed JobCommand.
        launcher.run({marked.text, marked}, false);
        if (c.started.empty()) {
            EXPECT_TRUE(processes.starts.empty()) << c.name;
            EXPECT_EQ(workbench.jobs.pendingConsoleCommand, c.consoleCommand) << c.name;
            EXPECT_TRUE(console.shown) << c.name;
        } else {
            ASSERT_EQ(processes.starts.size(), 1u) << c.name;
            EXPECT_EQ(processes.starts.front().argv, c.started) << c.name;
            EXPECT_FALSE(console.shown) << c.name;
        }
    }
}

// No window exists yet, so the expected calls are: create, set close-when-done, echo the trimmed
// command, two empty lines, show. Nothing is started or waited for, and compileBusy stays set for
// the console window to clear.
TEST_F(LauncherTest, CaptureHandsTheLineToTheConsoleWindowAndReturnsAtOnce) {
    workbench.RunDosWindow = true;
    workbench.jobs.compileBusy = true;
    launcher.run("  /opt/orvo/COMPILER.BTM paper.tex N latex ", true);
    EXPECT_EQ(console.calls, (Words {"ensureCreated", "setCloseWhenDone 1",
                                     "appendLine /opt/orvo/COMPILER.BTM paper.tex N latex", "appendLine ",
                                     "appendLine ", "show"}));
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, "/opt/orvo/orvocmd /c /opt/orvo/COMPILER.BTM paper.tex N latex");
    EXPECT_TRUE(workbench.jobs.compileBusy) << "the console window clears it at the job's end";
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_TRUE(processes.waits.empty());
}

// The first run waits, so it appends after "earlier job". The second run does not wait, so the
// window is cleared first. The first recorded call is from the first run, where the window was
// neither created nor cleared.
TEST_F(LauncherTest, AnExistingConsoleIsClearedUnlessTheWaitFlagAppends) {
    workbench.RunDosWindow = true;
    console.created = true;
    console.output = {"earlier job"};
    launcher.run("DEVIRT.BTM /docs/paper.tex noquit", true);
    EXPECT_EQ(console.output, (Words {"earlier job", "DEVIRT.BTM /docs/paper.tex noquit", "", ""}));
    launcher.run("COMPILER.BTM paper.tex N latex", false);
    EXPECT_EQ(console.output, (Words {"COMPILER.BTM paper.tex N latex", "", ""}));
    EXPECT_EQ(console.calls.front(), "setCloseWhenDone 1") << "an existing window is not created again";
}

// No console is passed, so LaunchServices keeps its null console and a captured job runs directly.
// After setConsole the same job goes to the window, and the start count stays at one.
TEST_F(LauncherTest, WithoutAConsoleWindowACapturedJobRunsDirectly) {
    Launcher bare {workbench, {processes, windows, files, ui}};
    workbench.RunDosWindow = true;
    workbench.jobs.compileBusy = true;
    bare.run("COMPILER.BTM paper.tex N latex", false);
    EXPECT_EQ(onlyStart(), (Words {"/opt/orvo/orvocmd", "/c", "COMPILER.BTM", "paper.tex", "N", "latex"}));
    EXPECT_FALSE(workbench.jobs.compileBusy);
    bare.setConsole(console);
    bare.run("COMPILER.BTM paper.tex N latex", false);
    EXPECT_EQ(processes.starts.size(), 1u);
    EXPECT_TRUE(console.shown);
}

// runToEnd clears an existing window even though it waits, and it ends with showModal. With
// capture off the direct start is not detached and is waited for twice, because the fake ends
// after two slices. compileBusy is never touched.
TEST_F(LauncherTest, RunToEndWaitsInAFreshModalConsoleOrForTheDirectStart) {
    workbench.RunDosWindow = true;
    workbench.jobs.compileBusy = true;
    console.created = true;
    console.output = {"earlier job"};
    launcher.runToEnd(" /opt/orvo/DEBUG.BTM \"/t/\" ");
    EXPECT_EQ(console.output, (Words {"/opt/orvo/DEBUG.BTM \"/t/\"", "", ""}));
    EXPECT_EQ(console.calls.back(), "showModal");
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, "/opt/orvo/orvocmd /c /opt/orvo/DEBUG.BTM \"/t/\"");
    EXPECT_TRUE(processes.starts.empty());

    workbench.RunDosWindow = false;
    processes.slicesUntilEnd = 2;
    launcher.runToEnd("/opt/orvo/DEBUG.BTM \"/t/\"");
    EXPECT_EQ(onlyStart(), (Words {"/opt/orvo/orvocmd", "/c", "/opt/orvo/DEBUG.BTM", "/t/"}));
    EXPECT_FALSE(processes.starts.front().detached);
    EXPECT_EQ(processes.waits.size(), 2u);
    EXPECT_TRUE(workbench.jobs.compileBusy) << "no compile ran";
}

// The quoted program path splits back into one word, and so does the quoted argument "a b".
TEST_F(LauncherTest, ACommandProcessorInAFolderWithBlanksStaysOneWord) {
    workbench.FourDosProgram = "/home/u/my apps/orvocmd";
    EXPECT_EQ(commandProcessorLine(workbench, "x"), "\"/home/u/my apps/orvocmd\" /c x");
    launcher.run("x \"a b\"", false);
    EXPECT_EQ(onlyStart(), (Words {"/home/u/my apps/orvocmd", "/c", "x", "a b"}));
}

// The fake ends the program in its third slice, so there are three waits, each of kWaitSliceMs.
TEST_F(LauncherTest, WaitingChecksInTenSecondSlicesUntilTheProgramEnds) {
    processes.slicesUntilEnd = 3;
    EXPECT_TRUE(launcher.startDirect("xdvi paper.dvi", true));
    EXPECT_FALSE(processes.starts.front().detached);
    EXPECT_EQ(processes.waits, (std::vector<int> {kWaitSliceMs, kWaitSliceMs, kWaitSliceMs}));
}

// The spell-checker, the editor and every other program started directly
// report a failed start in the interface's language.
TEST_F(LauncherTest, AFailedStartIsReportedInTheAppliedLanguage) {
    processes.missing = {"orvospell"};
    struct Case {
        const char* language;
        const char* entry;
        const char* text;
    };
    const Case cases[] = {
        {"DE", "Das Programm $s konnte nicht gestartet werden.",
         "Das Programm orvospell \"a b.tex\" konnte nicht gestartet werden."},
        {"US", "The program $s could not be started.", "Executing \norvospell \"a b.tex\"\n failed!"},
        {"", "The program $s could not be started.", "Executing \norvospell \"a b.tex\"\n failed!"},
        {"DE", " ", "Executing \norvospell \"a b.tex\"\n failed!"},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        workbench.appliedLanguage = c.language;
        // The message entry that says a program could not be started is set directly in the
        // workbench's message texts.
        workbench.messageTexts[kProgramNotStartedMessage] = c.entry;
        EXPECT_FALSE(launcher.startDirect("orvospell \"a b.tex\"", false));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, c.text) << c.language << c.entry;
    }
}

// For both wait values the same Ok-only error box appears at the main window's corner, and no wait
// is recorded. The blank line adds a second box after the last loop iteration's one.
TEST_F(LauncherTest, AFailedStartShowsTheErrorBoxAtTheMainWindowsCornerAndNeverWaits) {
    processes.missing = {"nosuchprogram"};
    for (bool wait : {false, true}) {
        ui.shown.clear();
        EXPECT_FALSE(launcher.startDirect("nosuchprogram \"my file.tex\"", wait));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(ui.shown[0].text, "Executing \nnosuchprogram \"my file.tex\"\n failed!");
        EXPECT_EQ(ui.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(ui.shown[0].placement, MessagePlacement::CornerAtMainWindowCorner);
    }
    EXPECT_TRUE(processes.waits.empty());
    EXPECT_FALSE(launcher.startDirect("   ", false)) << "an empty line starts nothing";
    EXPECT_EQ(ui.shown.size(), 2u);
}

// With capture off, run starts directly. The missing command processor yields one error box, and
// compileBusy is still cleared.
TEST_F(LauncherTest, AFailedCommandProcessorStillClearsTheCompileBusyFlag) {
    processes.missing = {"/opt/orvo/orvocmd"};
    workbench.jobs.compileBusy = true;
    launcher.run("COMPILER.BTM paper.tex N latex", true);
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_FALSE(workbench.jobs.compileBusy);
}

// A missing folder leaves the current folder as it was; an existing one becomes current.
TEST_F(LauncherTest, ChangeFolderOnlyEntersFoldersThatExist) {
    files.addDirectory("/docs");
    files.current = "/home";
    launcher.changeFolder("/missing/");
    EXPECT_EQ(files.currentDirectory(), "/home/");
    launcher.changeFolder("/docs/");
    EXPECT_EQ(files.currentDirectory(), "/docs/");
}

// The joined list is "XDvi;;gv; Evince ;;Emacs;XDvi", so XDvi is asked twice and both of its open
// windows close. The second round checks that an empty editor list adds no empty name.
TEST_F(LauncherTest, ClosingAuxiliaryWindowsAsksEachNamedClassOnceAndSkipsEmptyNames) {
    workbench.KillProcesses = "XDvi;;gv; Evince ;";
    workbench.KillEditorProcesses = "Emacs;XDvi";
    windows.open = {{"XDvi", 2}, {"Emacs", 1}};
    launcher.closeAuxiliaryWindows();
    EXPECT_EQ(windows.closeRequests, (Words {"XDvi", "gv", "Evince", "Emacs", "XDvi"}));
    EXPECT_EQ(windows.open["XDvi"], 0);

    windows.closeRequests.clear();
    workbench.KillEditorProcesses.clear();
    workbench.KillProcesses = "gv";
    launcher.closeAuxiliaryWindows();
    EXPECT_EQ(windows.closeRequests, (Words {"gv"})) << "no empty name from an empty editor list";
}

}  // namespace
}  // namespace orvo
