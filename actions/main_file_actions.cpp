/*
 * Runs the main window's actions on the main file: compile, preview, print, opening the log, and
 * redirecting the print destination. compile marks the job busy and changes to the main folder. It
 * then either runs the compile script or compiles directly, through a custom script, an uncaptured
 * launch or the console window, with DEVIRT run afterwards when AlwaysDevirtualize is set. Preview
 * and print look up their output file ignoring case and, when it is missing, offer to compile,
 * which re-enters compile. The hooks saveBeforeCompile, compileBlock and fetchSourcePosition are
 * called only when set.
 */
#include "actions/main_file_actions.h"

#include <algorithm>

#include "actions/batch_folder.h"
#include "actions/compile_commands.h"
#include "actions/output_commands.h"
#include "actions/print_destination.h"
#include "actions/source_sync.h"
#include "editor/inverse_search.h"
#include "editor/terminal_editor.h"
#include "core/command_markers.h"
#include "core/file_lookup.h"
#include "core/main_window_messages.h"
#include "core/main_window_shell.h"
#include "core/main_window_view.h"
#include "core/one_value_template.h"
#include "core/output_kind.h"
#include "core/path_names.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/workbench.h"
#include "core/command_words.h"
#include "core/console_port.h"
#include "jobs/launcher.h"
#include "platform/environment.h"
#include "platform/file_system.h"

namespace orvo {

MainFileActions::MainFileActions(Workbench& workbench, JobActionServices services)
    : workbench_(workbench), services_(services) {}

void MainFileActions::compile() {
    Workbench& w = workbench_;
    // The Compile buttons ignore presses while this is set; the job's end
    // clears it.
    w.jobs.compileBusy = true;
    w.jobs.originatingDialog = kMainWindowNumber;
    // The compiled file is recorded only when output goes to the console window.
    if (w.RunDosWindow) w.jobs.compiledFile = w.mainPath + w.MainFileName;
    if (saveBeforeCompile) saveBeforeCompile();
    // From here on the main file is named by `MainFileName` alone.
    services_.launcher.changeFolder(w.mainPath);
    if (w.CompileUseBTM) compileWithScript();
    else compileDirectly();
}

void MainFileActions::compileWithScript() {
    Workbench& w = workbench_;
    // No job starts on this path, so compileBusy must be reset here; otherwise the Compile buttons
    // would stay ignored.
    if (w.MainFileName.empty() || !services_.files.fileExists(w.mainPath + w.MainFileName)) {
        inform(kMainFileMissingMessage, "The main file does not exist. Choose a main TeX file first.");
        w.jobs.compileBusy = false;
        return;
    }
    services_.launcher.run(scriptModeCommand(w), false);
}

void MainFileActions::compileDirectly() {
    Workbench& w = workbench_;
    // The main file's own output (DVI or PDF, as the format makes) goes, so
    // that a failed compile leaves none behind to preview; one that cannot be
    // deleted stays.
    if (!w.MainFileName.empty()) {
        // Only tried when a main file name is set; the lookup ignores case.
        if (auto found = findFileIgnoringCase(services_.files, outputFileName(w))) services_.files.removeFile(*found);
    }
    // A custom script is started without waiting unless DEVIRT must follow; then runToEnd waits
    // for it first.
    if (hasCustomCompileScript(w)) {
        if (services_.console) services_.console->setCloseWhenDone(true);
        if (!w.AlwaysDevirtualize) {
            services_.launcher.run(customCompileCommand(w), false);
            return;
        }
        // The script has the devirtualize flag too; DEVIRT still follows once
        // it has ended, as after every direct compile.
        runToEnd(customCompileCommand(w));
        devirtualizeAfterCompile();
        return;
    }
    if (!services_.console) {
        // No console window yet: the compile runs uncaptured, and is waited
        // for when DEVIRT has to follow.
        services_.launcher.run(directCompileLine(w), w.AlwaysDevirtualize);
        if (w.AlwaysDevirtualize) devirtualizeAfterCompile();
        return;
    }
    compileInConsole(*services_.console);
}

void MainFileActions::compileInConsole(ConsolePort& console) {
    Workbench& w = workbench_;
    std::string line = directCompileLine(w);
    // The window is created only when it does not exist yet.
    if (!console.exists()) console.ensureCreated();
    console.clearOutput();
    // The pending command is the command processor with "/c" and the compile line, and the window
    // runs it once active.
    w.jobs.pendingConsoleCommand = directCommandProcessor() + " " + line;
    console.setCloseWhenDone(true);
    w.jobs.originatingDialog = kMainWindowNumber;
    // The trimmed compile line is echoed, followed by two blank lines, above the output.
    console.appendLine(trim(line));
    console.appendLine("");
    console.appendLine("");
    if (!w.AlwaysDevirtualize) {
        // The window starts the compile when it becomes active.
        console.show();
        return;
    }
    console.close();
    console.setCloseWhenDone(true);
    w.jobs.originatingDialog = kNoOriginatingDialog;
    // In the DEVIRT path, the pending command is rebuilt from formatCommand and the quoted TeX
    // input name. The modal window returns before DEVIRT starts.
    w.jobs.pendingConsoleCommand =
        directCommandProcessor() + " " + formatCommand(w) + " " + quoteWordIfNeeded(texInputName(w));
    console.showModal();
    devirtualizeAfterCompile();
}

void MainFileActions::runToEnd(const JobCommand& command) {
    Workbench& w = workbench_;
    ConsolePort* console = services_.console;
    std::string job = trim(command.line);
    // With no console, the console window switched off, or an uncaptured command, the launcher
    // runs the command and waits for it. Otherwise the command runs in a modal console.
    if (!console || !w.RunDosWindow || !command.captured) {
        services_.launcher.run(command, true);
        return;
    }
    if (!console->exists()) console->ensureCreated();
    console->clearOutput();
    console->setCloseWhenDone(true);
    w.jobs.originatingDialog = kNoOriginatingDialog;
    w.jobs.pendingConsoleCommand = commandProcessorLine(w, job);
    console->appendLine(job);
    console->appendLine("");
    console->appendLine("");
    console->showModal();
}

void MainFileActions::devirtualizeAfterCompile() {
    Workbench& w = workbench_;
    // Captured, DEVIRT's output is appended to the compile's.
    services_.launcher.run(devirtCommand(w), true);
    // Points jobs back at the main window, since the console paths above set kNoOriginatingDialog.
    w.jobs.originatingDialog = kMainWindowNumber;
    if (services_.console) services_.console->show();
}

std::string MainFileActions::directCommandProcessor() const {
    const Workbench& w = workbench_;
    // Uses COMSPEC when the environment has it, otherwise FourDosProgram. A program name that
    // needs quoting is quoted before " /c" is added.
    std::string program = services_.environment.get("COMSPEC").value_or(w.FourDosProgram);
    return quoteWordIfNeeded(program) + " /c";
}

void MainFileActions::blockCompile() {
    if (compileBlock) compileBlock();
}

void MainFileActions::preview() {
    Workbench& w = workbench_;
    services_.shell.recordWindowPlace();
    const std::string shown = previewedFile(w);
    // Without a main file name or its output file, the user is offered a compile instead of the
    // previewer.
    if (w.MainFileName.empty() || !findFileIgnoringCase(services_.files, shown)) return offerCompile(shown);
    std::string command = previewLine();
    services_.launcher.changeFolder(w.mainPath);
    w.jobs.originatingDialog = kMainWindowNumber;
    // A previewer whose command needs a command processor goes through run with its markers; any
    // other is started directly.
    if (previewerNeedsCommandProcessor(w)) services_.launcher.run({command, takeMarkers(previewerFor(w).command)}, false);
    else services_.launcher.startDirect(command, false);
    services_.shell.hideTaskBarButton();
}

std::string MainFileActions::previewLine() {
    Workbench& w = workbench_;
    std::string command = previewCommand(w);
    SyncViewer viewer = syncViewerOf(previewerFor(w).command);
    if (viewer == SyncViewer::None) return command;
    // The hook refreshes w.block before its file and line become the source position passed to the
    // viewer.
    if (fetchSourcePosition) fetchSourcePosition();
    std::vector<std::string> words =
        syncArguments(viewer, sourcePositionOf(w, w.block.fileName, w.block.lineNumber),
                      {w.programDir + kInverseSearchHelper, busService});
    // If the viewer yields no sync arguments, the plain preview command is used.
    return words.empty() ? command : command + " " + joinedWords(words);
}

void MainFileActions::print() {
    Workbench& w = workbench_;
    services_.shell.recordWindowPlace();
    w.jobs.originatingDialog = kMainWindowNumber;
    // PDF formats print the PDF itself, skipping the driver and the printer switches.
    if (formatOutputKind(w.FormatName) == OutputKind::Pdf) {
        printPdf();
        services_.shell.hideTaskBarButton();
        return;
    }
    const PrinterSwitchTable& switches = w.printerSettings.switches;
    // The tail is built from the options text, the ToOutputFile switch value (only when present),
    // the printer port and the strip-space flag.
    std::string tail = printOptionTail({services_.view.printerOptionsText(),
                                        switches.present(PrinterSwitch::ToOutputFile)
                                            ? switches[PrinterSwitch::ToOutputFile]
                                            : std::string(),
                                        w.PrinterPort, switches.present(PrinterSwitch::StripSpace)});
    std::optional<std::string> dvi =
        w.dviFileName.empty() ? std::nullopt : findFileIgnoringCase(services_.files, w.dviFileName);
    if (!dvi) {
        offerCompile(w.dviFileName);
        services_.shell.hideTaskBarButton();
        return;
    }
    // A repetition count of 0 or below still prints once.
    const int repetitions = std::max(1, w.printerSettings.printRepetitions);
    MarkedTemplate printer = takeMarkers(w.Printer);
    // A single print runs in the console when output is captured, so that a
    // driver's or spooler's complaint ("No default destination") is seen.
    // Repetitions start at once, which one console cannot hold.
    bool throughCommandProcessor =
        printerNeedsCommandProcessor(w) || (w.RunDosWindow && !printer.noRedir && repetitions == 1);
    for (int copy = 0; copy < repetitions; ++copy) {
        // Each copy changes to the DVI file's own folder before its command is built.
        services_.launcher.changeFolder(folderOf(*dvi));
        std::string command = printCommand(w, tail, *dvi);
        if (throughCommandProcessor) services_.launcher.run({command, printer}, false);
        else services_.launcher.startDirect(command, false);
    }
    services_.shell.hideTaskBarButton();
}

void MainFileActions::printPdf() {
    Workbench& w = workbench_;
    const std::string output = outputFileName(w);
    std::optional<std::string> pdf = w.MainFileName.empty() ? std::nullopt : findFileIgnoringCase(services_.files, output);
    if (!pdf) return offerCompile(output);
    const int repetitions = std::max(1, w.printerSettings.printRepetitions);
    // As with a driver: a single print runs in the console when output is
    // captured, so that lpr's complaint is seen.
    bool inConsole = w.RunDosWindow && repetitions == 1;
    for (int copy = 0; copy < repetitions; ++copy) {
        services_.launcher.changeFolder(folderOf(*pdf));
        std::string command = pdfPrintCommand(w.PrinterPort, *pdf);
        if (inConsole) services_.launcher.run(command, false);
        else services_.launcher.startDirect(command, false);
    }
}

void MainFileActions::openLogFile() {
    Workbench& w = workbench_;
    services_.shell.recordWindowPlace();
    // For example, paper.tex gives paper.LOG in the main folder, found ignoring case.
    std::string log = w.mainPath + baseName(w.MainFileName) + ".LOG";
    services_.launcher.changeFolder(w.mainPath);
    std::optional<std::string> found =
        w.MainFileName.empty() ? std::nullopt : findFileIgnoringCase(services_.files, log);
    if (!found) {
        inform(kLogFileMissingMessage, "The log file does not exist. Compile the main file first.");
        return;
    }
    // A blank viewer setting falls back to kDefaultLogFileViewer.
    std::string viewer = trim(w.editor.LogFileViewer).empty() ? std::string(kDefaultLogFileViewer) : w.editor.LogFileViewer;
    startEditorProgram(w.editor, services_.launcher, viewer + " " + quoteWordIfNeeded(*found));
}

void MainFileActions::redirectPrintDestination() {
    orvo::redirectPrintDestination(workbench_, {services_.files, services_.launcher, services_.console});
}

// The text comes from the message entry, or from the fallback when the entry is missing.
void MainFileActions::inform(int entry, const std::string& fallback) {
    showOverMainWindow(services_.view, services_.ui,
                       {MessageKind::Information, Startup::messageText(workbench_, entry, fallback),
                        MessageButtons::Ok, MessagePlacement::MainWindowCentre});
}

void MainFileActions::offerCompile(const std::string& file) {
    const std::string text = fillOneValueTemplate(
        Startup::messageText(workbench_, kOutputFileMissingMessage, "The file $s does not exist. Compile the main file now?"),
        file);
    MessageAnswer answer = showOverMainWindow(services_.view, services_.ui,
                                              {MessageKind::Question, text, MessageButtons::YesNo,
                                               MessagePlacement::MainWindowCentre});
    // Yes goes through compile(), so the busy flag, folder change and save hook apply as for a
    // button press.
    if (answer == MessageAnswer::Yes) compile();
}

}  // namespace orvo
