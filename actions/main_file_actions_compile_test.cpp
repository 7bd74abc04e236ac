/*
 * Checks how MainFileActions::compile and blockCompile turn the workbench settings into jobs,
 * using the fixture's fake workbench, files, console, process launcher, view and environment. In
 * script mode (CompileUseBTM) one script command carries the main file, a Y/N devirtualize flag
 * and the format word. In direct mode the format's own command runs through the command processor,
 * and the old output file is deleted first. Each test reads the outcome from three places: the
 * command the console would run, the console calls in order, and the processes the launcher
 * started. Cases in a loop reset workbench.jobs or the fakes so that no state carries over between
 * them.
 */
#include "actions/main_file_actions_fixture.h"

namespace orvo {
namespace {

using CompileTest = MainFileActionsTest;

TEST_F(CompileTest, ScriptModeHandsTheCompilerCallToTheRunOperation) {
    struct Case {
        const char* name;
        const char* format;
        bool devirtualize;
        const char* mainFile;
        const char* extension;
        // The pending console command is this text with the command processor and " /c " put in
        // front.
        const char* command;  // as the console window receives it
    };
    const Case cases[] = {
        {"the format entry as it stands", "&web2cbin/latex", false, "PAPER.TEX", "BTM",
         "/opt/orvo/COMPILER.BTM PAPER.TEX N &web2cbin/latex"},
        {"devirtualize flag", "LATEX", true, "PAPER.TEX", "BTM", "/opt/orvo/COMPILER.BTM PAPER.TEX Y LATEX"},
        {"without a command processor", "LATEX", false, "PAPER.TEX", "BAT",
         "/opt/orvo/COMPILER.BAT PAPER.TEX N LATEX"},
        {"a custom script from the batch folder", "&4DOS MYTEX.BTM", false, "PAPER.TEX", "BTM",
         "/opt/orvo/MYTEX.BTM PAPER.TEX N"},
        {"a custom script keeps its folder", " &4dos  /own/MYTEX.BTM ", true, "PAPER.TEX", "BTM",
         "/own/MYTEX.BTM PAPER.TEX Y"},
        {"a main file with blanks stays one word", "LATEX", false, "my paper.tex", "BTM",
         "/opt/orvo/COMPILER.BTM \"my paper.tex\" N LATEX"},
    };
    // With capture on, each compile goes to the console, which is why no process start is expected
    // after the loop.
    workbench.CompileUseBTM = true;
    workbench.RunDosWindow = true;
    for (const Case& c : cases) {
        files.addFile(std::string("/docs/") + c.mainFile);
        workbench.FormatName = c.format;
        workbench.AlwaysDevirtualize = c.devirtualize;
        workbench.MainFileName = c.mainFile;
        workbench.batchExtension = c.extension;
        // Cleared so that compileBusy and the pending command checked below come from this compile
        // alone.
        workbench.jobs = {};
        actions.compile();
        EXPECT_EQ(workbench.jobs.pendingConsoleCommand, std::string(kProcessor) + " /c " + c.command) << c.name;
        // The console shows the command line followed by two empty lines.
        EXPECT_EQ(console.output, (Words {c.command, "", ""})) << c.name;
        EXPECT_TRUE(workbench.jobs.compileBusy) << c.name;
        EXPECT_EQ(workbench.jobs.originatingDialog, kMainWindowNumber) << c.name;
    }
    EXPECT_EQ(files.current, "/docs") << "the compile runs in the main folder";
    EXPECT_TRUE(processes.starts.empty());
}

// A main file that is absent and an empty name both give one information message centred over the
// main window, and no job starts. Stay-on-top is switched off for the message and back on
// afterwards. compileBusy stays false, so the last compile, of an existing file, starts its
// script.
TEST_F(CompileTest, AMissingMainFileIsReportedAndCompileCanBePressedAgain) {
    workbench.CompileUseBTM = true;
    workbench.StayOnTop = true;
    view.onTop = true;
    workbench.messageTexts[kMainFileMissingMessage] = "Main file missing!";
    // The empty name stands for no main file chosen at all.
    const char* names[] = {"GONE.TEX", ""};
    for (const char* name : names) {
        ui.shown.clear();
        view.calls.clear();
        workbench.MainFileName = name;
        actions.compile();
        ASSERT_EQ(ui.shown.size(), 1u) << name;
        EXPECT_EQ(ui.shown[0].text, "Main file missing!");
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
        EXPECT_EQ(ui.shown[0].placement, MessagePlacement::MainWindowCentre);
        EXPECT_EQ(view.calls, (Words {"setStayOnTop 0", "setStayOnTop 1"}));
        EXPECT_FALSE(workbench.jobs.compileBusy);
    }
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_TRUE(console.calls.empty());
    workbench.MainFileName = "PAPER.TEX";
    actions.compile();
    EXPECT_EQ(started().size(), 1u);
}

// In direct mode the compile runs in the console even though RunDosWindow is left off. Before it
// runs, the DVI file that TeX will rewrite is deleted. The DVI file the user chose for printing is
// left in place.
TEST_F(CompileTest, DirectModeRunsTheFormatCommandInTheConsoleAndDeletesTheOldDvi) {
    files.addFile("/docs/paper.dvi");  // as TeX names it
    files.addFile("/docs/other.dvi");
    workbench.dviFileName = "/docs/other.dvi";  // a DVI file chosen for printing stays
    actions.compile();
    // In the console form the main file is quoted, so a name with blanks stays one word.
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, "/opt/orvo/orvocmd /c /usr/bin/latex \"PAPER.TEX\"");
    EXPECT_EQ(console.calls, (Words {"ensureCreated", "clearOutput", "setCloseWhenDone 1",
                                     "appendLine /usr/bin/latex \"PAPER.TEX\"", "appendLine ", "appendLine ",
                                     "show"}))
        << "in the console whatever \"Grab console output\" says";
    EXPECT_FALSE(files.fileExists("/docs/paper.dvi"));
    EXPECT_TRUE(files.fileExists("/docs/other.dvi"));
    EXPECT_TRUE(processes.starts.empty());
}

// A PDF format deletes only the old PDF; the DVI file of the same name is kept.
TEST_F(CompileTest, DirectModeOfAPdfFormatDeletesTheOldPdfAndKeepsTheDvi) {
    files.addFile("/docs/paper.pdf");
    files.addFile("/docs/paper.dvi");
    workbench.FormatName = "&web2cbin/pdflatex";
    actions.compile();
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, "/opt/orvo/orvocmd /c /usr/bin/pdflatex \"PAPER.TEX\"");
    EXPECT_FALSE(files.fileExists("/docs/paper.pdf"));
    EXPECT_TRUE(files.fileExists("/docs/paper.dvi"));
}

// A COMSPEC value is used as it stands, a value with blanks is quoted, and without COMSPEC the
// workbench's own processor is used.
TEST_F(CompileTest, DirectModeTakesComspecAsTheCommandProcessor) {
    const std::pair<const char*, const char*> cases[] = {
        {"/bin/comspec", "/bin/comspec /c "},
        {"/opt/my tools/cmd", "\"/opt/my tools/cmd\" /c "},
        {nullptr, "/opt/orvo/orvocmd /c "},
    };
    for (const auto& [comspec, prefix] : cases) {
        if (comspec) environment.variables["COMSPEC"] = comspec;
        else environment.variables.erase("COMSPEC");
        workbench.jobs = {};
        actions.compile();
        EXPECT_EQ(workbench.jobs.pendingConsoleCommand, std::string(prefix) + "/usr/bin/latex \"PAPER.TEX\"");
    }
}

// With devirtualizing, the compile must end before DEVIRT runs. The console is closed and reopened
// modally for the compile, and modalJob stands for the job ending: it records the command and
// clears it. DEVIRT then gets the full main file path and "noquit" and is shown in the same
// console.
TEST_F(CompileTest, DirectModeWithDevirtualizingRunsDevirtOnlyAfterTheCompile) {
    workbench.AlwaysDevirtualize = true;
    workbench.RunDosWindow = true;
    std::string modalCommand;
    console.modalJob = [&] {
        modalCommand = workbench.jobs.pendingConsoleCommand;
        workbench.jobs.pendingConsoleCommand.clear();
        console.calls.push_back("compile ended");
    };
    actions.compile();
    EXPECT_EQ(modalCommand, "/opt/orvo/orvocmd /c /usr/bin/latex PAPER.TEX");
    EXPECT_EQ(console.calls,
              (Words {"ensureCreated", "clearOutput", "setCloseWhenDone 1", "appendLine /usr/bin/latex \"PAPER.TEX\"",
                      "appendLine ", "appendLine ", "close", "setCloseWhenDone 1", "showModal", "compile ended",
                      "setCloseWhenDone 1", "appendLine /opt/orvo/DEVIRT.BTM /docs/PAPER.TEX noquit",
                      "appendLine ", "appendLine ", "show", "show"}));
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, "/opt/orvo/orvocmd /c /opt/orvo/DEVIRT.BTM /docs/PAPER.TEX noquit");
    // The console output is not cleared between the two jobs, so the compile's line is still the
    // first.
    EXPECT_EQ(console.output.front(), "/usr/bin/latex \"PAPER.TEX\"") << "DEVIRT's output follows the compile's";
    EXPECT_EQ(workbench.jobs.originatingDialog, kMainWindowNumber);
}

// Without capture, only DEVIRT leaves the console. It starts as a process that is waited for, not
// detached. A main folder with blanks stays one argument.
TEST_F(CompileTest, DirectModeDevirtWithoutCaptureIsWaitedFor) {
    workbench.AlwaysDevirtualize = true;
    workbench.mainPath = "/my docs/";
    files.addFile("/my docs/PAPER.TEX");
    console.modalJob = [&] { workbench.jobs.pendingConsoleCommand.clear(); };
    actions.compile();
    EXPECT_EQ(started(), (std::vector<Words> {throughProcessor({"/opt/orvo/DEVIRT.BTM", "/my docs/PAPER.TEX",
                                                                "noquit"})}));
    EXPECT_FALSE(processes.starts[0].detached);
    EXPECT_EQ(processes.waits.size(), 1u);
}

// A custom script in direct mode, for each pairing of devirtualize and capture. Captured without
// devirtualizing: the script is left pending in the console and nothing is modal. Uncaptured: it
// starts through the processor. With devirtualizing: the script runs modally or waited for, and
// DEVIRT follows.
TEST_F(CompileTest, DirectModeWithACustomScript) {
    workbench.FormatName = "&4DOS MYTEX.BTM";
    struct Case {
        const char* name;
        bool devirtualize;
        bool capture;
        std::vector<Words> started;
        const char* modalCommand;
    };
    const Case cases[] = {
        {"captured, not waited for", false, true, {}, ""},
        {"uncaptured", false, false, {throughProcessor({"/opt/orvo/MYTEX.BTM", "PAPER.TEX", "N"})}, ""},
        {"captured, then DEVIRT", true, true, {}, "/opt/orvo/orvocmd /c /opt/orvo/MYTEX.BTM PAPER.TEX Y"},
        {"uncaptured, both waited for",
         true,
         false,
         {throughProcessor({"/opt/orvo/MYTEX.BTM", "PAPER.TEX", "Y"}),
          throughProcessor({"/opt/orvo/DEVIRT.BTM", "/docs/PAPER.TEX", "noquit"})},
         ""},
    };
    for (const Case& c : cases) {
        // The fakes are rebuilt so that starts and console calls count only this case.
        processes = FakeProcessLauncher {};
        console = FakeConsolePort {};
        std::string modalCommand;
        console.modalJob = [&] { modalCommand = std::exchange(workbench.jobs.pendingConsoleCommand, ""); };
        workbench.jobs = {};
        workbench.AlwaysDevirtualize = c.devirtualize;
        workbench.RunDosWindow = c.capture;
        actions.compile();
        EXPECT_EQ(started(), c.started) << c.name;
        EXPECT_EQ(modalCommand, c.modalCommand) << c.name;
        // A start is detached only when nothing has to follow it; when DEVIRT follows, the script
        // is waited for.
        for (const auto& start : processes.starts) EXPECT_EQ(start.detached, !c.devirtualize) << c.name;
        std::string last = c.devirtualize ? "/opt/orvo/orvocmd /c /opt/orvo/DEVIRT.BTM /docs/PAPER.TEX noquit"
                                          : "/opt/orvo/orvocmd /c /opt/orvo/MYTEX.BTM PAPER.TEX N";
        // Uncaptured jobs go to the launcher, so only a captured run leaves a pending console
        // command.
        if (c.capture) {
            EXPECT_EQ(workbench.jobs.pendingConsoleCommand, last) << c.name;
        }
    }
}

// A launcher and actions built without a ConsolePort run the compile and DEVIRT as processes even
// though capture is requested. The arguments are unquoted words, and compileBusy is never set.
TEST_F(CompileTest, WithoutAConsoleWindowTheDirectCompileRunsUncaptured) {
    Launcher bare {workbench, {processes, windows, files, ui}};
    MainFileActions noConsole {workbench, {bare, files, ui, view, environment, shell}};
    workbench.RunDosWindow = true;
    workbench.AlwaysDevirtualize = true;
    noConsole.compile();
    EXPECT_EQ(started(), (std::vector<Words> {throughProcessor({"/usr/bin/latex", "PAPER.TEX"}),
                                              throughProcessor({"/opt/orvo/DEVIRT.BTM", "/docs/PAPER.TEX", "noquit"})}));
    EXPECT_FALSE(workbench.jobs.compileBusy);
}

// While a compile is marked busy, a block compile neither starts nor shows anything, and the busy
// mark stays.
TEST_F(CompileTest, BlockCompileIsIgnoredWhileACompileRuns) {
    workbench.jobs.compileBusy = true;
    actions.blockCompile();
    EXPECT_TRUE(workbench.jobs.compileBusy);
    EXPECT_TRUE(console.calls.empty());
    EXPECT_TRUE(processes.starts.empty());
}

}  // namespace
}  // namespace orvo
