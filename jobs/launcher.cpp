/*
 * Builds command processor lines and starts jobs either in the console window or directly through
 * the process launcher. run and runToEnd trim the job first. When RunDosWindow is on and a console
 * is plugged in, prepareConsole stores the full command processor line in
 * jobs.pendingConsoleCommand, echoes the bare command and lets the caller show the window.
 * Otherwise startDirect splits the line and starts it detached, or waits for it in slices. A
 * failed start is reported through startFailureText, and only run's direct path clears
 * compileBusy.
 */
#include "jobs/launcher.h"

#include "core/text.h"
#include "core/workbench.h"
#include "core/command_words.h"
#include "core/console_port.h"
#include "core/one_value_template.h"
#include "core/startup.h"
#include "platform/file_system.h"
#include "platform/other_windows.h"
#include "platform/process_launcher.h"
#include "platform/user_interaction.h"

namespace orvo {

std::string commandProcessorLine(const Workbench& workbench, std::string_view command) {
    const std::string& program = workbench.FourDosProgram;
    // An empty program stays empty, so the line then starts with a blank. Example:
    // "/opt/orvo/orvocmd", "/c" and "x" give "/opt/orvo/orvocmd /c x".
    std::string line = program.empty() ? program : quoteWordIfNeeded(program);
    return line + " " + workbench.FourDosOptions + " " + std::string(command);
}

Launcher::Launcher(Workbench& workbench, LaunchServices services) : workbench_(workbench), services_(services) {}

void Launcher::run(const JobCommand& command, bool wait) {
    std::string job = trim(command.line);
    // Capture needs both the global switch and the job's own template permission, so a job marked
    // not to be redirected starts directly even with capture on.
    bool capture = workbench_.RunDosWindow && command.captured;
    if (capture && services_.console) {
        runInConsole(job, wait);
        return;
    }
    startDirect(commandProcessorLine(workbench_, job), wait);
    // This is cleared after startDirect returns, whether or not the start succeeded, so a failed
    // command processor does not leave the compile marked busy.
    workbench_.jobs.compileBusy = false;
}

// The wait flag is turned into "don't clear", so a waited-for job appends to the window's earlier
// output. show() itself does not wait for the job.
void Launcher::runInConsole(const std::string& command, bool wait) {
    // The console window starts the job when it becomes active and clears
    // the compile-busy flag when the job ends.
    prepareConsole(command, !wait).show();
}

void Launcher::runToEnd(const std::string& command) {
    std::string job = trim(command);
    if (workbench_.RunDosWindow && services_.console) {
        // clear is always true here. showModal blocks the caller, and prepareConsole has already
        // set the window to close when done.
        prepareConsole(job, true).showModal();
        return;
    }
    // Neither path touches compileBusy, unlike run.
    startDirect(commandProcessorLine(workbench_, job), true);
}

ConsolePort& Launcher::prepareConsole(const std::string& command, bool clear) {
    ConsolePort& console = *services_.console;
    // A newly created window has nothing to clear, so only an existing one is cleared, and only
    // when asked.
    if (!console.exists()) console.ensureCreated();
    else if (clear) console.clearOutput();
    console.setCloseWhenDone(true);
    // The window later runs this stored line, which holds the command processor. The echoed text
    // below is the bare command. The caller shows the window only after this line is stored.
    workbench_.jobs.pendingConsoleCommand = commandProcessorLine(workbench_, command);
    console.appendLine(command);
    // The echoed command is followed by two empty lines before the job's output.
    console.appendLine("");
    console.appendLine("");
    return console;
}

std::string startFailureText(const Workbench& workbench, std::string_view programLine) {
    std::string designed = "Executing \n" + std::string(programLine) + "\n failed!";
    // An empty language or "US" in any case keeps the English text. Example: "de" is upper-cased
    // to "DE" and goes on to the message entry.
    if (workbench.appliedLanguage.empty() || toUpper(workbench.appliedLanguage) == "US") return designed;
    std::string translated = Startup::messageText(workbench, kProgramNotStartedMessage, "");
    // An entry that comes back empty falls back to the English text. Otherwise its "$s" takes the
    // program line.
    return translated.empty() ? designed : fillOneValueTemplate(translated, programLine);
}

void Launcher::showInConsole(const std::string& commandLine) {
    if (!services_.console) {
        startDirect(commandLine, false);
        return;
    }
    ConsolePort& console = *services_.console;
    if (!console.exists()) console.ensureCreated();
    else console.clearOutput();
    // Unlike prepareConsole, the window stays open after the job. The line is stored as given
    // because it already names its command processor, and nothing is echoed.
    console.setCloseWhenDone(false);
    workbench_.jobs.pendingConsoleCommand = commandLine;
    console.show();
}

bool Launcher::startDirect(std::string_view programLine, bool wait, bool quiet) {
    // A blank line splits into no words and counts as a failed start, which is reported unless
    // quiet.
    std::vector<std::string> argv = splitCommandLine(programLine);
    bool started = false;
    if (!wait) {
        started = !argv.empty() && services_.processes.startDetached(argv);
    } else if (auto process = argv.empty() ? std::nullopt : services_.processes.start(argv)) {
        started = true;
        // The workbench takes no input until the program has ended.
        while (!services_.processes.waitForEnd(*process, kWaitSliceMs)) {
        }
    }
    if (!started && !quiet) reportStartFailure(programLine);
    return started;
}

std::optional<ProcessHandle> Launcher::startWatched(std::string_view programLine, bool quiet) {
    std::vector<std::string> argv = splitCommandLine(programLine);
    // Nothing is waited for here; the caller watches the returned handle.
    std::optional<ProcessHandle> started = argv.empty() ? std::nullopt : services_.processes.startWatched(argv);
    if (!started && !quiet) reportStartFailure(programLine);
    return started;
}

// The desktop takes the main window's stay-on-top style away while any box
// is open and gives it back afterwards.
void Launcher::reportStartFailure(std::string_view programLine) {
    services_.ui.showMessage({MessageKind::Error, startFailureText(workbench_, programLine),
                              MessageButtons::Ok, MessagePlacement::CornerAtMainWindowCorner});
}

void Launcher::changeFolder(const std::string& folder) {
    // A missing folder is ignored without any message.
    if (services_.files.directoryExists(folder)) services_.files.setCurrentDirectory(folder);
}

void Launcher::closeAuxiliaryWindows() {
    std::string list = workbench_.KillProcesses;
    // The ';' is added only when the editor list is non-empty. Empty pieces from ";;" or a
    // trailing ';' are dropped after trimming, while a name listed twice is asked to close twice.
    if (!workbench_.KillEditorProcesses.empty()) list += ";" + workbench_.KillEditorProcesses;
    for (const std::string& name : split(list, ';')) {
        std::string className = trim(name);
        if (!className.empty()) services_.windows.closeWindowOfClass(className);
    }
}

}  // namespace orvo
