#pragma once
// The two ways every job reaches the system: the run operation, which hands
// a command to the command processor and captures it in the console window
// when console capture is on, and the direct start of a program line. Also
// the shared small services of jobs: making a folder current and closing the
// auxiliary programs at shut-down.
#include <optional>
#include <string>
#include <string_view>

#include "jobs/job_command.h"
#include "platform/process_launcher.h"

namespace orvo {

class ConsolePort;
class FileSystem;
class OtherWindows;
class ProcessLauncher;
class UserInteraction;
struct Workbench;

struct LaunchServices {
    ProcessLauncher& processes;
    OtherWindows& windows;
    FileSystem& files;
    UserInteraction& ui;
    // The console window "Messages". While a program has none, captured
    // jobs run as uncaptured ones do.
    ConsolePort* console = nullptr;
};

// The message entry that says a program could not be started.
inline constexpr int kProgramNotStartedMessage = 33;

// The error box's text when `programLine` (a program line, or a document the
// desktop was to open) could not be started: "Executing", the line and
// "failed!" on three lines in the interface's own English, and in any other
// applied language its message entry with the line filled in.
std::string startFailureText(const Workbench& workbench, std::string_view programLine);

// A waited-for program is checked in slices of this length.
inline constexpr int kWaitSliceMs = 10000;

// `4DosProgram`, a blank, `4DosOptions`, a blank and `command`. A program
// path holding blanks is quoted, so that it stays one word.
std::string commandProcessorLine(const Workbench& workbench, std::string_view command);

class Launcher {
public:
    Launcher(Workbench& workbench, LaunchServices services);

    // Plugs in the console window once it exists.
    void setConsole(ConsolePort& console) { services_.console = &console; }

    // `job` as composed from its template, without the command processor;
    // it is captured when console capture is on and its template allowed it.
    // Without capture the command processor line is started directly
    // (waited for with `wait`) and the compile-busy flag is cleared; with
    // capture the console window receives it and the call returns at once
    // (`wait` keeps the window's earlier output).
    void run(const JobCommand& job, bool wait);

    // `command` run to its end before the call returns: with console capture
    // on, in the console window anew, shown modally and closing when the job
    // is done; otherwise the command processor line, started directly and
    // waited for. The compile-busy flag is left alone.
    void runToEnd(const std::string& command);

    // Starts a complete program line (program and arguments, split as
    // command lines are). A start failure is reported in an error box at the
    // main window's corner (unless `quiet`) and is never waited for. True
    // when it started.
    bool startDirect(std::string_view programLine, bool wait, bool quiet = false);
    // As startDirect() without waiting, for a program whose end is watched
    // through processes(): its handle, or nothing when it did not start.
    std::optional<ProcessHandle> startWatched(std::string_view programLine, bool quiet = false);
    ProcessLauncher& processes() { return services_.processes; }

    // `commandLine`, complete with its command processor, in the console
    // window cleared (or made) and shown without blocking; the window stays
    // open at the job's end. Without a console window it starts directly.
    void showInConsole(const std::string& commandLine);

    // Makes an existing folder the current folder; anything else is ignored.
    void changeFolder(const std::string& folder);

    // Asks the first window of each class in `KillProcesses` and the editor
    // profile's `KillEditorProcesses` to close; failures are ignored.
    void closeAuxiliaryWindows();

private:
    void reportStartFailure(std::string_view programLine);
    void runInConsole(const std::string& command, bool wait);
    // The console window made ready for `command`, not yet shown.
    ConsolePort& prepareConsole(const std::string& command, bool clear);

    Workbench& workbench_;
    LaunchServices services_;
};

}  // namespace orvo
