// The console window's logic with a recording window, scripted children and
// a main thread the test drives.
#include "jobs/console_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/console_window_rig.h"

namespace orvo {
namespace {

// The fixture uses the rig's fakes: a 1024 by 768 screen, and factors that give the console its
// design size there. Run operations and windows brought to the front are only recorded.
class ConsoleWindowTest : public testing::Test, public test::ConsoleWindowRig {
protected:
    ConsoleWindowTest() {
        desktop.screen = {1024, 768};
        // On this screen these factors give exactly 600 by 400, as the creation test checks.
        workbench.screenFactors[kConsoleWindowNumber - 1] = {800.0 / 1024, 600.0 / 768};
        console.runOperation = [this](const std::string& command, bool wait) {
            // A waiting call is marked with " (wait)", so tests check the flag in the same string.
            runOperations.push_back(command + (wait ? " (wait)" : ""));
        };
        console.bringToFront = [this](int number) { broughtToFront.push_back(number); };
    }

    // The window as start-up leaves it.
    void created() {
        console.ensureCreated();
        // Start-up is over, so starting a command now hides the Close button.
        console.finishStartup();
    }
    // What the run operation does with console capture on.
    void handOver(const std::string& command) {
        // This mirrors the run operation with capture on: the window closes when the job ends, the
        // command is listed with two empty lines, and show() starts it.
        console.ensureCreated();
        console.setCloseWhenDone(true);
        workbench.jobs.pendingConsoleCommand = command;
        console.appendLine(command);
        console.appendLine("");
        console.appendLine("");
        console.show();
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        for (std::size_t i = 0; i < console.output().lineCount(); ++i) result.emplace_back(console.output().line(i));
        return result;
    }
    bool endedAndHandled() {
        // The child's output and its end arrive on the main thread the test drives. This runs that
        // thread until the console has no running job.
        return mainThread.runUntil([&] { return !console.jobRunning(); });
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> texts;
        // Every message box shown, in order.
        for (const Message& m : ui.shown) texts.push_back(m.text);
        return texts;
    }

    std::vector<std::string> runOperations;
    std::vector<int> broughtToFront;
};

TEST_F(ConsoleWindowTest, CreationScalesAndPlacesTheWindowOnTheScreenAndStoresThePosition) {
    // x 2000 lies beyond the screen. It is clamped to 1024 - 600 = 424 and written back by the
    // end-of-job routine that creation runs.
    workbench.RedirectXScreenPos = 2000;
    workbench.RedirectYScreenPos = 50;
    workbench.RedirectFont = "DejaVu Sans Mono";
    workbench.RedirectFontSize = 10;
    console.ensureCreated();
    EXPECT_TRUE(console.exists());
    EXPECT_EQ(view.window.width, 600);
    EXPECT_EQ(view.window.height, 400);
    EXPECT_EQ(view.window.x, 1024 - 600);
    EXPECT_EQ(view.window.y, 50);
    EXPECT_EQ(workbench.RedirectXScreenPos, 1024 - 600);
    EXPECT_EQ(view.font, "DejaVu Sans Mono 10");
    EXPECT_FALSE(view.shown);
    // With no autostart pending, creation starts nothing and does not show the window.
    EXPECT_TRUE(runOperations.empty());
}

// Factors from a damaged ConfigFile: too large for any screen, and none at all.
TEST_F(ConsoleWindowTest, CreationKeepsTheWindowOnTheScreenForAnyFactor) {
    // The 1e300 width is held to the screen's 1024. The NaN height comes out as 400 × 768/600 =
    // 512. A full-width window sits at x 0.
    workbench.screenFactors[kConsoleWindowNumber - 1] = {1e300, std::nan("")};
    console.ensureCreated();
    EXPECT_EQ(view.window.width, 1024);
    EXPECT_EQ(view.window.height, 400 * 768 / 600);
    EXPECT_EQ(view.window.x, 0);
    EXPECT_EQ(view.window.y, 0);
}

TEST_F(ConsoleWindowTest, CreationHandsTheAutostartJobOnAfterItsOwnClearUp) {
    workbench.RunAutostartBatchfile = true;
    workbench.RunDosWindow = true;
    workbench.OrvoBTMDir = "/opt/orvo/";
    workbench.batchExtension = "BTM";
    workbench.MainFileName = "paper.tex";
    workbench.CurrentFileName = "/docs/chap 1.tex";
    workbench.jobs.compileBusy = true;
    workbench.jobs.autostartPending = true;  // start-up left it to the console
    // Like the real run operation, this one leaves its command pending for the console.
    console.runOperation = [this](const std::string& command, bool wait) {
        runOperations.push_back(command + (wait ? " (wait)" : ""));
        workbench.jobs.pendingConsoleCommand = "orvocmd /c " + command;
    };
    console.ensureCreated();
    // The command joins the BTM folder, AUTOSTART with the batch extension, the main file, and the
    // current file quoted for its space.
    EXPECT_EQ(runOperations, (std::vector<std::string> {"/opt/orvo/AUTOSTART.BTM paper.tex \"/docs/chap 1.tex\" (wait)"}));
    // compileBusy false shows that creation's clean-up happened.
    EXPECT_FALSE(workbench.jobs.compileBusy);
    // The end-of-job routine ran before: the job's command is still pending.
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, "orvocmd /c /opt/orvo/AUTOSTART.BTM paper.tex \"/docs/chap 1.tex\"");
    // The flag is used up, so the autostart cannot start twice.
    EXPECT_FALSE(workbench.jobs.autostartPending);

    workbench.jobs.autostartPending = false;  // start-up ran it itself
    // A second window works on a copy of the state. With nothing pending, its creation never calls
    // the run operation.
    Workbench other = workbench;
    FakeConsoleView otherView;
    ConsoleWindow second {other, otherView, {starter, mainThread, ui, desktop, dialogs}};
    int calls = 0;
    second.runOperation = [&](const std::string&, bool) { ++calls; };
    second.ensureCreated();
    EXPECT_EQ(calls, 0);
}

TEST_F(ConsoleWindowTest, ShowingStartsThePendingCommandOnceAndFocusesTheInput) {
    created();
    workbench.jobs.compileBusy = true;
    // The command is split on spaces into the child's argument words.
    handOver("/opt/orvo/orvocmd /c COMPILER.BTM paper.tex N latex");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].argv,
              (std::vector<std::string> {"/opt/orvo/orvocmd", "/c", "COMPILER.BTM", "paper.tex", "N", "latex"}));
    EXPECT_TRUE(workbench.jobs.pendingConsoleCommand.empty());
    EXPECT_TRUE(view.inputFocused);
    // Start-up is over, so the started command hides the Close button.
    EXPECT_FALSE(view.closeButton);
    EXPECT_TRUE(view.jobRunning);
    // Clicking elsewhere and back sends nothing and keeps HALT the only way out.
    console.activated();
    console.activated();
    EXPECT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.last().input, "");
    EXPECT_FALSE(view.closeButton);
    // Nothing has ended, so the job state still marks a compile as busy.
    EXPECT_TRUE(workbench.jobs.compileBusy);
}

TEST_F(ConsoleWindowTest, OutputIsAppendedBelowTheListedCommand) {
    handOver("/bin/job");
    // The CR of each CRLF is dropped, and the tab after the 8-character "l.3 \foo" becomes 8
    // spaces. The unterminated "?" is the open last line, so there are 2 listed lines + 4 = 6.
    starter.last().feed("This is TeX\r\n! Undefined control sequence.\r\nl.3 \\foo\t\r\n?");
    ASSERT_TRUE(mainThread.runUntil([&] { return console.output().lineCount() == 6; }));
    EXPECT_EQ(lines(), (std::vector<std::string> {"/bin/job", "", "This is TeX", "! Undefined control sequence.",
                                                  "l.3 \\foo        ", "?"}));
    EXPECT_GT(view.outputChanges, 0);
}

// The compile script's rerun line, even split across pieces of output,
// shows the run in the title until the job ends.
TEST_F(ConsoleWindowTest, TheTitleShowsTheCompilesRunWhileItReruns) {
    handOver("/bin/compile");
    // The piece stops inside "Run 2 of at m". The output has 2 listed lines + 3 = 5, and no note
    // is set yet.
    starter.last().feed("latex paper.tex\nOutput written on paper.dvi.\nRun 2 of at m");
    ASSERT_TRUE(mainThread.runUntil([&] { return console.output().lineCount() == 5; }));
    EXPECT_TRUE(view.runNotes.empty()) << "the title alone until a rerun";
    // Completing the line gives run 2; the later rerun line gives run 3.
    starter.last().feed("ost 5: paper.toc changed\nlatex paper.tex\nRun 3 of at most 5: paper.aux changed\n");
    ASSERT_TRUE(mainThread.runUntil([&] { return view.runNotes.size() == 2; }));
    EXPECT_EQ(view.runNotes, (std::vector<std::string> {"Run 2 of at most 5", "Run 3 of at most 5"}));
    starter.last().end();
    ASSERT_TRUE(endedAndHandled());
    // The job's end clears the note, leaving the bare title.
    EXPECT_EQ(view.runNotes.back(), "");
}

TEST_F(ConsoleWindowTest, TypedLinesGoToTheRunningJobEndingInLineFeed) {
    handOver("/bin/job");
    console.submitInput("x");
    // An empty line still sends a line feed, and each sent line clears the input.
    console.submitInput("");
    EXPECT_EQ(starter.last().input, "x\n\n");
    EXPECT_EQ(view.inputClears, 2);
    // This closes the child's standard input, and no error is shown.
    console.endOfInput();
    EXPECT_TRUE(starter.last().inputClosed);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ConsoleWindowTest, ARunOperationWhileAJobRunsTypesItsCommandIntoThatJob) {
    console.ensureCreated();
    // With no job running, the typed line starts a program of its own.
    console.submitInput("/usr/bin/orvocmd");  // a command processor started by hand
    ASSERT_TRUE(console.jobRunning());
    // The handed-over command goes into that program as a line of input, and no second child
    // starts.
    handOver("/usr/bin/orvocmd /c BIBTEX.BTM paper");
    EXPECT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.last().input, "/usr/bin/orvocmd /c BIBTEX.BTM paper\n");
}

TEST_F(ConsoleWindowTest, TypingHaltInAnyCaseClosesTheWindowAndStopsTheJob) {
    // Each round starts a fresh job; handOver shows again the window that the previous HALT hid.
    for (const char* halt : {"HALT", "halt", "Halt"}) {
        workbench.jobs.compileBusy = true;
        handOver("/bin/job");
        FakeChild& child = starter.last();
        console.submitInput(halt);
        EXPECT_FALSE(view.shown) << halt;
        EXPECT_FALSE(console.jobRunning()) << halt;
        // HALT goes through close(). The child is terminated and reaped without being sent the
        // word, and the busy flag is cleared.
        EXPECT_TRUE(child.terminated && child.reaped) << halt;
        EXPECT_FALSE(workbench.jobs.compileBusy) << halt;
        EXPECT_EQ(child.input, "") << halt;
    }
    // Only the whole line counts as HALT.
    console.submitInput("halt now");  // not HALT: started as a program
    EXPECT_EQ(starter.starts.back().argv, (std::vector<std::string> {"halt", "now"}));
}

TEST_F(ConsoleWindowTest, ATypedLineIsStartedAsTypedWithTheMarkersTextInIt) {
    using Words = std::vector<std::string>;
    created();
    // Quotes keep spaces inside one word. The text with & is kept as typed, and nothing goes to
    // the run operation.
    const std::pair<const char*, Words> typed[] = {
        {"latex \"x&4DOS evil.btm .tex\"", {"latex", "x&4DOS evil.btm .tex"}},
        {"&NOREDIR dvips y.dvi", {"&NOREDIR", "dvips", "y.dvi"}},
    };
    for (const auto& [line, argv] : typed) {
        console.submitInput(line);
        EXPECT_EQ(starter.starts.back().argv, argv) << line;
        EXPECT_TRUE(console.jobRunning()) << line << ": it runs here, in the console";
        // This stops the job, so the next typed line starts a new one instead of going to it as
        // input.
        console.submitInput("HALT");
    }
    EXPECT_TRUE(runOperations.empty());
}

TEST_F(ConsoleWindowTest, TheEndOfAJobClosesTheWindowOrKeepsItOpenAndBringsTheDialogBack) {
    struct Case {
        bool alwaysShow;
        bool closeWhenDone;
        bool staysOpen;
        std::vector<int> broughtBack;
    };
    // Close-when-done alone closes the window. AlwaysShowRedirectScreen keeps it and brings dialog
    // 3 back. With neither flag, the window just stays.
    const Case cases[] = {
        {false, true, false, {}},
        {true, true, true, {3}},
        {false, false, true, {}},
    };
    for (const Case& c : cases) {
        workbench.AlwaysShowRedirectScreen = c.alwaysShow;
        workbench.jobs.originatingDialog = 3;  // the BibTeX dialog
        workbench.jobs.compileBusy = true;
        broughtToFront.clear();
        handOver("/bin/bibtex-job");
        console.setCloseWhenDone(c.closeWhenDone);
        starter.last().end();
        ASSERT_TRUE(endedAndHandled());
        EXPECT_EQ(view.shown, c.staysOpen) << c.alwaysShow << c.closeWhenDone;
        EXPECT_TRUE(view.closeButton);
        EXPECT_FALSE(view.jobRunning);
        EXPECT_EQ(broughtToFront, c.broughtBack);
        // Without either flag the window just waits: the job state stays until it is closed.
        EXPECT_EQ(workbench.jobs.compileBusy, !c.alwaysShow && !c.closeWhenDone);
        // This closes whatever is left, so the next case starts from a hidden window.
        console.close();
    }
}

std::string lastLineOf(const ConsoleOutput& output) {
    // No lines gives an empty string instead of reading line -1.
    return output.lineCount() ? std::string(output.line(output.lineCount() - 1)) : std::string();
}

// A failed job's output would vanish with a window that closes at the end:
// it stays, says how the job ended and lets the main window go on.
TEST_F(ConsoleWindowTest, AJobThatFailsKeepsTheWindowOpenAndSaysHowItEnded) {
    struct Case {
        ChildExit exit;
        const char* said;  // the last line, empty when the window closes
    };
    // Here ChildExit holds the exit status, then the signal. Only {0, 0} lets close-when-done
    // close the window.
    const Case cases[] = {
        {{0, 0}, ""},
        {{1, 0}, "The job ended with exit status 1."},
        {{127, 0}, "The job ended with exit status 127."},
        {{0, 9}, "The job was ended by signal 9."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        workbench.AlwaysShowRedirectScreen = false;
        workbench.jobs.compileBusy = true;
        handOver("/bin/latex-job");
        console.setCloseWhenDone(true);
        starter.last().exit = c.exit;
        starter.last().feed("! Undefined control sequence.\n");
        starter.last().end();
        ASSERT_TRUE(endedAndHandled());
        // A non-empty expected text means the window must have stayed open.
        EXPECT_EQ(view.shown, *c.said != '\0');
        EXPECT_FALSE(workbench.jobs.compileBusy) << "the next compile may start";
        if (*c.said) {
            EXPECT_EQ(lastLineOf(console.output()), c.said);
        }
        console.close();
    }
}

// What a compile left is looked at before the window decides to close: a
// compile's end names the file it typeset, and an answer of true keeps the
// window open although the job succeeded.
TEST_F(ConsoleWindowTest, TheEndOfEveryJobIsReportedAndMayKeepTheWindowOpen) {
    struct Case {
        bool keepOpen;
        const char* compiledFile;  // as handed over and reported
    };
    const Case cases[] = {{true, "/docs/paper.tex"}, {false, "/docs/paper.tex"}, {false, ""}};
    // A first job creates the window and settles its state before onJobEnd is set.
    handOver("/bin/first-job");  // the window exists from here on
    starter.last().end();
    ASSERT_TRUE(endedAndHandled());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.compiledFile) + (c.keepOpen ? " kept" : ""));
        std::vector<JobEnd> ends;
        // The callback is replaced in each case, so only this case's job is recorded.
        console.onJobEnd = [&](const JobEnd& end) {
            ends.push_back(end);
            return c.keepOpen;
        };
        workbench.jobs.compileBusy = true;
        // startJob picks this up and hands it back in the report.
        workbench.jobs.compiledFile = c.compiledFile;
        handOver("/bin/latex-job");
        console.setCloseWhenDone(true);
        starter.last().end();
        ASSERT_TRUE(endedAndHandled());
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].compiledFile, c.compiledFile);
        EXPECT_TRUE(ends[0].exit.succeeded());
        EXPECT_GE(ends[0].seconds, 0.0);
        EXPECT_EQ(view.shown, c.keepOpen);
        EXPECT_FALSE(workbench.jobs.compileBusy);
        EXPECT_TRUE(workbench.jobs.compiledFile.empty()) << "the next job is no compile unless it says so";
        console.close();
    }
}

TEST_F(ConsoleWindowTest, TheFailureLineComesInTheInterfaceLanguage) {
    // The translation sits at entry 512 - 2 = 510, which the exit-status line is taken from, and
    // $s becomes the status.
    workbench.uiStrings.assign(512, " ");
    workbench.uiStrings[510] = "Der Auftrag endete mit dem Exit-Status $s.";
    handOver("/bin/latex-job");
    starter.last().exit = {2, 0};
    starter.last().end();
    ASSERT_TRUE(endedAndHandled());
    EXPECT_EQ(lastLineOf(console.output()), "Der Auftrag endete mit dem Exit-Status 2.");
}

TEST_F(ConsoleWindowTest, ClosingStoresPositionAndSizeRatios) {
    handOver("/bin/job");
    // 768 by 384 on a 1024 by 768 screen gives factors 0.75/0.75 = 1.0 and 0.5/(2/3) = 0.75.
    view.window = {100, 120, 768, 384};
    console.close();
    EXPECT_EQ(workbench.RedirectXScreenPos, 100);
    EXPECT_EQ(workbench.RedirectYScreenPos, 120);
    const ScreenFactor& factor = workbench.screenFactors[kConsoleWindowNumber - 1];
    EXPECT_DOUBLE_EQ(factor.x, (768.0 / 1024) / (600.0 / 800));
    EXPECT_DOUBLE_EQ(factor.y, (384.0 / 768) / (400.0 / 600));
    // close() also stopped the job.
    EXPECT_FALSE(console.jobRunning());
}

TEST_F(ConsoleWindowTest, TheWindowKeepsThePlaceTheUserMovedItTo) {
    handOver("/bin/job");
    view.window.x = 300;
    // The position is stored while the window is shown. The activation then places the window at
    // 300, 40, which fits on the screen.
    console.windowMoved(300, 40);
    view.window.y = 40;
    console.activated();
    EXPECT_EQ(view.window.x, 300);
    EXPECT_EQ(view.window.y, 40);
}

TEST_F(ConsoleWindowTest, FailuresAreShownAsErrorsAndLeaveTheWindowWaitingForHalt) {
    created();
    workbench.jobs.compileBusy = true;
    // The fake starter fails with error number 2, which the message shows.
    starter.failError = 2;
    handOver("/no/such/orvocmd /c X.BTM");
    EXPECT_EQ(errors(), (std::vector<std::string> {"Error creating process : No such file or directory (2)"}));
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(view.shown);
    // The Close button stays hidden and compileBusy stays set, so only HALT leads out.
    EXPECT_FALSE(view.closeButton);
    EXPECT_TRUE(workbench.jobs.compileBusy);

    console.submitInput("typo");  // no job: started as a program, fails the same way
    // With no process, closing its input gives a third error.
    console.endOfInput();
    EXPECT_EQ(errors(), (std::vector<std::string> {"Error creating process : No such file or directory (2)",
                                                   "Error creating process : No such file or directory (2)",
                                                   "Can't send data to an inactive process"}));
    EXPECT_EQ(view.inputClears, 0);  // the typed text stays to be corrected
    // HALT works even with no job, closing the window and clearing the busy flag.
    console.submitInput("HALT");
    EXPECT_FALSE(view.shown);
    EXPECT_FALSE(workbench.jobs.compileBusy);
}

TEST_F(ConsoleWindowTest, TheCloseButtonStaysVisibleDuringStartUpOnly) {
    console.ensureCreated();
    workbench.jobs.pendingConsoleCommand = "/bin/autostart";
    // Start-up is still going, so the command starts but the Close button stays.
    console.show();
    EXPECT_TRUE(view.closeButton);
    console.submitInput("HALT");
    console.finishStartup();
    EXPECT_TRUE(view.closeButton);
    handOver("/bin/job");
    // After finishStartup() the next command hides the button.
    EXPECT_FALSE(view.closeButton);
}

TEST_F(ConsoleWindowTest, ShowWithoutAJobShowsTheLastOutputAndStartsNothing) {
    handOver("/bin/job");
    starter.last().end();
    ASSERT_TRUE(endedAndHandled());
    // A stale pending command and dialog number must both be ignored.
    workbench.jobs.originatingDialog = 5;
    workbench.jobs.pendingConsoleCommand = "/bin/stale";
    console.showWithoutJob();
    EXPECT_TRUE(view.shown);
    EXPECT_TRUE(view.closeButton);
    EXPECT_TRUE(console.closeWhenDone());
    EXPECT_EQ(workbench.jobs.originatingDialog, kNoOriginatingDialog);
    EXPECT_EQ(starter.starts.size(), 1u);
    // The previous job's listing stays; that job gave no output.
    EXPECT_EQ(lines(), (std::vector<std::string> {"/bin/job", "", ""}));
}

TEST_F(ConsoleWindowTest, ShowModalReturnsWhenTheJobHasEnded) {
    console.ensureCreated();
    console.setCloseWhenDone(true);
    workbench.jobs.pendingConsoleCommand = "/bin/job";
    // This runs inside the fake's modal loop. The job ends there, and with close-when-done set,
    // close() ends the loop.
    view.duringModal = [this] {
        starter.last().end();
        ASSERT_TRUE(endedAndHandled());
    };
    console.showModal();
    EXPECT_EQ(starter.starts.size(), 1u);
    EXPECT_GT(view.modalEnds, 0);
    EXPECT_FALSE(view.shown);
}

TEST_F(ConsoleWindowTest, TheClosingScriptRunsInTheWindowAnewUntilTheUserClosesIt) {
    handOver("/bin/old");
    // Inside the modal loop, the old listing has been replaced by the trimmed command and two
    // empty lines.
    view.duringModal = [this] {
        EXPECT_EQ(lines(), (std::vector<std::string> {"/opt/orvocmd /c /opt/CLOSING.BTM", "", ""}));
        starter.last().end();
        ASSERT_TRUE(endedAndHandled());
        EXPECT_TRUE(view.shown);  // the script has ended; the window waits for the user
        console.close();
    };
    console.runUntilClosed("/opt/orvocmd /c /opt/CLOSING.BTM ");
    // The old job, the first child, was stopped by the close at the start of runUntilClosed().
    EXPECT_TRUE(starter.children[0]->terminated);
    // The trailing space yields no extra empty argument word.
    EXPECT_EQ(starter.starts.back().argv.back(), "/opt/CLOSING.BTM");
    EXPECT_FALSE(view.shown);
}

TEST_F(ConsoleWindowTest, WhenTheWorkbenchEndsOnASignalTheClosingScriptDoesNotWaitForTheUser) {
    // Unattended makes close-when-done true, so the window closes when the script ends.
    console.setUnattended();
    view.duringModal = [this] {
        starter.last().end();
        ASSERT_TRUE(endedAndHandled());
        EXPECT_FALSE(view.shown);
    };
    console.runUntilClosed("/opt/orvocmd /c /opt/CLOSING.BTM");
    EXPECT_EQ(starter.starts.size(), 1u);
}

TEST_F(ConsoleWindowTest, DestroyingTheWindowTerminatesARunningJob) {
    // A second console on the same view and fakes, owned here so it can be destroyed while its job
    // runs.
    auto other = std::make_unique<ConsoleWindow>(workbench, view, ConsoleServices {starter, mainThread, ui, desktop, dialogs});
    other->ensureCreated();
    workbench.jobs.pendingConsoleCommand = "/bin/job";
    other->show();
    FakeChild& child = starter.last();
    // Destroying it with the job still running leaves the child terminated and reaped.
    other.reset();
    EXPECT_TRUE(child.terminated);
    EXPECT_TRUE(child.reaped);
}

}  // namespace
}  // namespace orvo
