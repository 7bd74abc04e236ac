/*
 * Checks the output actions: preview, print, opening the log file and redirecting the print
 * destination. Preview and print turn the viewer or printer entry into an argument list. A script
 * entry or a "&" prefix sends the job through the command processor, and a plain program starts
 * directly, detached. When the file to show or print is absent, the user is asked to compile
 * instead. The destination redirection runs a destination script, then takes the script's first
 * line, without its first character, as the new destination. All tests share the fixture's fakes,
 * so loops clear the starts or rebuild the console per case.
 */
#include "actions/main_file_actions_fixture.h"
#include "core/printer_option_file.h"
#include "core/text.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

using OutputTest = MainFileActionsTest;

// The previewer gets the main folder and the base name without extension as its last argument. The
// entry is split into words, and a quoted part stays one word. A .BTM or .BAT script without a
// folder is taken from /opt/orvo and run through the processor, and ".exe" does not count as a
// script. xdvi also gets an "-editor" line that ends in the bus name "orvo".
TEST_F(OutputTest, PreviewStartsTheViewerOnTheDviFileWithoutExtension) {
    files.addFile("/docs/PAPER.DVI");
    files.addFile("/my docs/PAPER.DVI");
    struct Case {
        const char* name;
        const char* viewer;
        const char* mainPath;
        Words started;
    };
    const Case cases[] = {
        {"a program starts directly", "windvi", "/docs/", {"windvi", "/docs/PAPER"}},
        {"its options stay", "windvi -paper a4", "/docs/", {"windvi", "-paper", "a4", "/docs/PAPER"}},
        {"a script without folder comes from the batch folder", "GSVIEW.BTM", "/docs/",
         throughProcessor({"/opt/orvo/GSVIEW.BTM", "/docs/PAPER"})},
        {"a script with options, any case", "view.bat -a", "/docs/",
         throughProcessor({"/opt/orvo/view.bat", "-a", "/docs/PAPER"})},
        {"4DOS goes through the command processor", "&4DOS windvi -s 4", "/docs/",
         throughProcessor({"windvi", "-s", "4", "/docs/PAPER"})},
        {"an executable's kind is the whole text's extension", "viewer.exe -single", "/docs/",
         {"viewer.exe", "-single", "/docs/PAPER"}},
        {"a shell entry takes the argument as $0", "sh -c \"exec evince \\\"$0.dvi\\\"\"", "/docs/",
         {"sh", "-c", "exec evince \"$0.dvi\"", "/docs/PAPER"}},
        {"a folder with blanks stays one word", "windvi", "/my docs/", {"windvi", "/my docs/PAPER"}},
        // xdvi also learns the way back to the editor (its inverse search).
        {"xdvi gets its editor line", "xdvi", "/docs/", {"xdvi", "/docs/PAPER", "-editor", "orvo-inverse %f %l orvo"}},
    };
    for (const Case& c : cases) {
        processes.starts.clear();
        workbench.Viewer = c.viewer;
        workbench.mainPath = c.mainPath;
        // The folder is created so that the change into the main folder succeeds.
        files.addDirectory(c.mainPath);
        actions.preview();
        EXPECT_EQ(started(), (std::vector<Words> {c.started})) << c.name;
        EXPECT_TRUE(processes.starts.front().detached) << c.name;
        // The current folder is kept without the trailing slash that mainPath carries.
        EXPECT_EQ(files.current + "/", c.mainPath) << c.name;
    }
    EXPECT_EQ(workbench.jobs.originatingDialog, kMainWindowNumber);
    EXPECT_TRUE(ui.shown.empty());
}

// The driver command is built in this order: printer, option words, the output-file switch from
// TOOUTPUTFILE, the destination, then the DVI file. A non-empty STRIPSPACE joins each switch to
// its value, so "-t a4" becomes "-ta4" and the destination becomes "-o!lpr", while the path itself
// is left alone. A blank destination drops the switch, and empty STRIPSPACE counts as absent.
TEST_F(OutputTest, PrintBuildsTheDriverCommandFromOptionsOptionFileAndDestination) {
    struct Case {
        const char* name;
        const char* printer;
        const char* optionFile;
        const char* options;
        const char* destination;
        Words started;
    };
    const Case cases[] = {
        {"options, output-file switch, destination", "dvips", "TOOUTPUTFILE=-o", "-D600 -t a4", "!lpr",
         {"dvips", "-D600", "-t", "a4", "-o", "!lpr", "/docs/paper.dvi"}},
        {"compact form", "dvips", "TOOUTPUTFILE=-o\nSTRIPSPACE=1", "-D600 -t a4", "!lpr",
         {"dvips", "-D600", "-ta4", "-o!lpr", "/docs/paper.dvi"}},
        {"a path destination is one word", "dvips", "TOOUTPUTFILE=-o", " -D600 ", "/out/my paper-1.ps",
         {"dvips", "-D600", "-o", "/out/my paper-1.ps", "/docs/paper.dvi"}},
        {"compact form leaves the path alone", "dvilj4", "TOOUTPUTFILE=-e\nSTRIPSPACE=yes", "-p 2 -l 5",
         "/out/my-paper.lj", {"dvilj4", "-p2", "-l5", "-e/out/my-paper.lj", "/docs/paper.dvi"}},
        {"no output-file switch", "dvips", "", "", "!lpr", {"dvips", "!lpr", "/docs/paper.dvi"}},
        {"an empty STRIPSPACE value counts as absent", "dvips", "TOOUTPUTFILE=-o\nSTRIPSPACE=", "-t a4",
         "!lpr", {"dvips", "-t", "a4", "-o", "!lpr", "/docs/paper.dvi"}},
        {"without a destination the output-file switch is left out", "dvips", "TOOUTPUTFILE=-o", "-D600", "  ",
         {"dvips", "-D600", "/docs/paper.dvi"}},
        {"a script printer from the batch folder", "DVILJ4.BTM", "TOOUTPUTFILE=-e", "", "!lpr",
         throughProcessor({"/opt/orvo/DVILJ4.BTM", "-e", "!lpr", "/docs/paper.dvi"})},
        {"NOREDIR goes through the command processor", "&NOREDIR dvips", "TOOUTPUTFILE=-o", "", "!lpr",
         throughProcessor({"dvips", "-o", "!lpr", "/docs/paper.dvi"})},
        {"4DOS likewise", "&4dos dvips", "TOOUTPUTFILE=-o", "", "!lpr",
         throughProcessor({"dvips", "-o", "!lpr", "/docs/paper.dvi"})},
    };
    files.addFile("/docs/paper.dvi");
    for (const Case& c : cases) {
        processes.starts.clear();
        workbench.Printer = c.printer;
        workbench.PrinterPort = c.destination;
        // The option file's KEY=VALUE lines are parsed anew for each case.
        workbench.printerSettings.switches = parsePrinterOptionFile(c.optionFile);
        // The options come from the main window's choice field, not from the workbench.
        view.choices[ChoiceField::PrinterOptions] = c.options;
        actions.print();
        EXPECT_EQ(started(), (std::vector<Words> {c.started})) << c.name;
        EXPECT_EQ(files.current, "/docs") << c.name;
    }
    EXPECT_TRUE(ui.shown.empty());
}

// Three repetitions start three detached drivers at once, each on the same DVI file, and none is
// waited for.
TEST_F(OutputTest, PrintRepetitionsStartThePrinterSoManyTimesAtOnce) {
    files.addFile("/docs/PAPER.DVI");
    workbench.Printer = "dvips";
    workbench.PrinterPort = "!lpr";
    workbench.printerSettings.printRepetitions = 3;
    actions.print();
    ASSERT_EQ(processes.starts.size(), 3u);
    for (const auto& start : processes.starts) {
        EXPECT_TRUE(start.detached);
        EXPECT_EQ(start.argv.back(), "/docs/PAPER.DVI");
    }
    EXPECT_TRUE(processes.waits.empty());
}

// A driver's complaint must be seen: with console capture a single print
// runs in the console; copies started at once still start directly. (The
// blanks are those of the empty options and destination.)
TEST_F(OutputTest, WithConsoleCaptureASinglePrintRunsInTheConsole) {
    files.addFile("/docs/PAPER.DVI");
    workbench.RunDosWindow = true;
    workbench.Printer = "dvips";
    actions.print();
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand, std::string(kProcessor) + " /c dvips   \"/docs/PAPER.DVI\"");
    ASSERT_FALSE(console.output.empty());
    EXPECT_EQ(console.output[0], "dvips   \"/docs/PAPER.DVI\"");

    // With more than one copy the console is bypassed, and the empty options and destination add
    // no words.
    workbench.printerSettings.printRepetitions = 2;
    actions.print();
    EXPECT_EQ(started(), (std::vector<Words> {{"dvips", "/docs/PAPER.DVI"}, {"dvips", "/docs/PAPER.DVI"}}));
}

// A chosen DVI file is printed instead of the main file's, and the driver runs in that file's
// folder.
TEST_F(OutputTest, PrintPrintsAChosenDviFileFromItsOwnFolder) {
    files.addFile("/other/thesis.dvi");
    workbench.dviFileName = "/other/thesis.dvi";
    workbench.Printer = "dvips";
    actions.print();
    EXPECT_EQ(started(), (std::vector<Words> {{"dvips", "/other/thesis.dvi"}}));
    EXPECT_EQ(files.current, "/other");
}

// An empty main file name counts as a missing log even though "/docs/.log" exists. Stay-on-top is
// lifted for the message and restored afterwards.
TEST_F(OutputTest, AMissingLogFileIsReportedOverTheMainWindow) {
    workbench.messageTexts[kLogFileMissingMessage] = "No log";
    view.onTop = true;
    workbench.MainFileName = "";
    files.addFile("/docs/.log");
    actions.openLogFile();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No log");
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.shown[0].placement, MessagePlacement::MainWindowCentre);
    EXPECT_EQ(view.calls, (Words {"setStayOnTop 0", "setStayOnTop 1"}));
    EXPECT_TRUE(processes.starts.empty());
}

// A previewer or printer started on a file that is not there dies where the
// user does not look; the user is asked to compile instead.
TEST_F(OutputTest, PreviewAndPrintOfAMissingFileOfferACompileInsteadOfStartingAProgram) {
    // The extension in brackets in the previewer's display text names the file to check. A text
    // without one falls back to .dvi, and a pdflatex format makes printing check the PDF. The file
    // named in the question is the main folder plus the base name in capitals. Answering Yes
    // starts exactly one process, a compile.
    struct Case {
        const char* name;
        const char* viewerText;  // the previewer's display text
        const char* format;
        bool print;
        const char* named;       // the file the question names
        MessageAnswer answer;
    };
    const Case cases[] = {
        {"a DVI previewer", "xdvi (.dvi)", "latex", false, "/docs/PAPER.DVI", MessageAnswer::No},
        {"a PDF previewer", "Evince (.pdf)", "pdflatex", false, "/docs/PAPER.PDF", MessageAnswer::No},
        {"a PostScript previewer, blanks around", " gv (.ps) ", "latex", false, "/docs/PAPER.PS", MessageAnswer::No},
        {"a display text naming no file", "my viewer", "latex", false, "/docs/PAPER.DVI", MessageAnswer::No},
        {"printing", "xdvi (.dvi)", "latex", true, "/docs/PAPER.DVI", MessageAnswer::No},
        {"printing a PDF", "xdvi (.dvi)", "pdflatex", true, "/docs/PAPER.PDF", MessageAnswer::No},
        {"yes compiles", "Evince (.pdf)", "pdflatex", false, "/docs/PAPER.PDF", MessageAnswer::Yes},
        {"yes compiles before printing too", "xdvi (.dvi)", "latex", true, "/docs/PAPER.DVI", MessageAnswer::Yes},
    };
    workbench.messageTexts[kOutputFileMissingMessage] = "Missing: $s. Compile?";
    workbench.Viewer = "xdvi";
    workbench.Printer = "dvips";
    workbench.CompileUseBTM = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        processes.starts.clear();
        ui.shown.clear();
        ui.answers = {c.answer};
        workbench.ViewerTXT = c.viewerText;
        workbench.FormatName = c.format;
        workbench.jobs = {};
        // Each case runs either print or preview against the same checks.
        c.print ? actions.print() : actions.preview();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, std::string("Missing: ") + c.named + ". Compile?");
        EXPECT_EQ(ui.shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(ui.shown[0].placement, MessagePlacement::MainWindowCentre);
        if (c.answer == MessageAnswer::No) {
            EXPECT_TRUE(processes.starts.empty());
        } else {
            ASSERT_EQ(processes.starts.size(), 1u);
            EXPECT_NE(processes.starts[0].argv.back().find("latex"), std::string::npos) << "a compile runs";
        }
    }
}

// "/docs/paper.pdf" satisfies the check for PAPER.PDF, and the previewer still receives
// "/docs/PAPER".
TEST_F(OutputTest, TheFileThePreviewerShowsIsFoundInAnyCase) {
    workbench.FormatName = "&web2cbin/pdflatex";
    workbench.ViewerTXT = "Evince (.pdf)";
    workbench.Viewer = "evince";
    files.addFile("/docs/paper.pdf");
    actions.preview();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(started(), (std::vector<Words> {{"evince", "/docs/PAPER"}}));
}

// An empty LogFileViewer falls back to the desktop's opener. The log is the main folder plus
// "paper.log", passed as one word, and the viewer runs in the main folder.
TEST_F(OutputTest, TheLogFileOpensInTheLogViewer) {
    struct Case {
        const char* name;
        const char* viewer;
        const char* mainPath;
        Words started;
    };
    const Case cases[] = {
        {"the desktop's program while no profile names one", "", "/docs/", {"xdg-open", "/docs/paper.log"}},
        {"the profile's viewer", "mousepad", "/docs/", {"mousepad", "/docs/paper.log"}},
        {"a path with blanks stays one word", "mousepad", "/my docs/", {"mousepad", "/my docs/paper.log"}},
    };
    for (const Case& c : cases) {
        processes.starts.clear();
        files.addFile(std::string(c.mainPath) + "paper.log");
        workbench.editor.LogFileViewer = c.viewer;
        workbench.mainPath = c.mainPath;
        actions.openLogFile();
        EXPECT_EQ(started(), (std::vector<Words> {c.started})) << c.name;
        EXPECT_EQ(files.current + "/", c.mainPath) << c.name;
    }
    EXPECT_TRUE(ui.shown.empty());
}

// A destination without a dot is not a script, and portScript becomes empty. A destination with a
// dot is looked up in /opt/orvo, in any case, and "&ORVOBTMDIR" resolves to that same folder. The
// script runs modally in the console whatever the capture setting. Its first line without its
// first character becomes the destination, whether lines end in CR LF, LF or CR.
TEST_F(OutputTest, TheDestinationRedirectionRunsTheScriptAndTakesTheDestinationItNames) {
    struct Case {
        const char* name;
        const char* destination;
        bool scriptExists;
        const char* portScript;
        const char* newDestination;
    };
    files.addFile("/opt/orvo/PRNNET.BAT", ":LPT2\r\necho set up\r\n");
    files.addFile("/opt/orvo/PRNQUEUE.BTM", "#!lpr\nlpstat -d\n");
    files.addFile("/opt/orvo/PRNMAC.BAT", ":LPT4\recho set up\r");
    // The first character here is two bytes long, and both bytes are removed.
    files.addFile("/opt/orvo/PRNSIGN.BAT", "\xC2\xA7LPT5\n");
    const Case cases[] = {
        {"no dot: no script", "!lpr", false, "", "!lpr"},
        {"a script in the list folder", "PRNNET.BAT", true, "/opt/orvo/PRNNET.BAT", "LPT2"},
        {"named in any case", "prnnet.bat", true, "/opt/orvo/PRNNET.BAT", "LPT2"},
        {"a placeholder folder", "&ORVOBTMDIR/PRNQUEUE.BTM", true, "/opt/orvo/PRNQUEUE.BTM", "!lpr"},
        {"a script with CR line ends", "PRNMAC.BAT", true, "/opt/orvo/PRNMAC.BAT", "LPT4"},
        {"a first character of two bytes goes whole", "PRNSIGN.BAT", true, "/opt/orvo/PRNSIGN.BAT", "LPT5"},
        {"a missing script is remembered; the destination loses its first character", " NONE.BAT ", false,
         "/opt/orvo/NONE.BAT", "ONE.BAT"},
    };
    for (const Case& c : cases) {
        console = FakeConsolePort {};
        std::string modalCommand;
        console.modalJob = [&] { modalCommand = std::exchange(workbench.jobs.pendingConsoleCommand, ""); };
        // Starting from "old" shows that every case overwrites portScript, including the empty
        // value for no script.
        workbench.portScript = "old";
        workbench.PrinterPort = c.destination;
        actions.redirectPrintDestination();
        EXPECT_EQ(workbench.portScript, c.portScript) << c.name;
        EXPECT_EQ(workbench.PrinterPort, c.newDestination) << c.name;
        if (c.scriptExists) {
            EXPECT_EQ(modalCommand, std::string(kProcessor) + " /c " + c.portScript) << c.name;
            EXPECT_EQ(console.calls, (Words {"ensureCreated", "clearOutput", "setCloseWhenDone 1",
                                             std::string("appendLine ") + c.portScript, "appendLine ",
                                             "appendLine ", "showModal"}))
                << c.name << ": whatever \"Grab console output\" says";
        } else {
            EXPECT_TRUE(console.calls.empty()) << c.name;
        }
    }
    EXPECT_TRUE(processes.starts.empty());
}

// Without a console the script starts through the processor and is waited for, not detached, and
// its line ":LPT3" gives "LPT3". When the script cannot be read after it ran, portScript is still
// recorded and the destination is left as it was.
TEST_F(OutputTest, TheDestinationScriptRunsWaitedForWithoutAConsoleAndStopsQuietlyOnAReadError) {
    Launcher bare {workbench, {processes, windows, files, ui}};
    MainFileActions noConsole {workbench, {bare, files, ui, view, environment, shell}};
    files.addFile("/opt/orvo/my queue.btm", ":LPT3\n");
    workbench.PrinterPort = "my queue.btm";
    noConsole.redirectPrintDestination();
    EXPECT_EQ(started(), (std::vector<Words> {throughProcessor({"/opt/orvo/my queue.btm"})}));
    EXPECT_FALSE(processes.starts[0].detached);
    EXPECT_EQ(workbench.PrinterPort, "LPT3");

    // A script that deletes itself cannot be read afterwards.
    console.modalJob = [&] { files.removeFile("/opt/orvo/my queue.btm"); };
    workbench.PrinterPort = "my queue.btm";
    actions.redirectPrintDestination();
    EXPECT_EQ(workbench.portScript, "/opt/orvo/my queue.btm");
    EXPECT_EQ(workbench.PrinterPort, "my queue.btm");
}

TEST_F(OutputTest, TheShippedDestinationScriptsNameADestination) {
    files.addFile("/opt/orvo/PRNQUEUE.BTM", shippedFile("PRNQUEUE.BTM"));
    int scripts = 0;
    for (const char* list : {"US_PRD.LST", "DE_PRD.LST"}) {
        std::vector<std::string> lines = shippedLines(list);
        // In the shipped lists every second line, starting at index 1, is a destination, and only
        // entries with a dot are scripts. Each of these must resolve to PRNQUEUE.BTM and yield
        // "!lpr"; both lists together hold exactly two.
        for (std::size_t i = 1; i < lines.size(); i += 2) {
            workbench.PrinterPort = trim(lines[i]);
            if (workbench.PrinterPort.find('.') == std::string::npos) continue;
            ++scripts;
            actions.redirectPrintDestination();
            EXPECT_EQ(workbench.portScript, "/opt/orvo/PRNQUEUE.BTM") << list;
            EXPECT_EQ(workbench.PrinterPort, "!lpr") << list;
        }
    }
    EXPECT_EQ(scripts, 2);
}

}  // namespace
}  // namespace orvo
