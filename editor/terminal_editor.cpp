/*
 * Starts an editor's program line either directly or wrapped as "<emulator> -e <line>", trying the
 * emulators of kTerminalEmulators in order.
 */
#include "editor/terminal_editor.h"

#include "core/editor_profile.h"
#include "core/search_path.h"
#include "editor/editor_end_check.h"
#include "jobs/launcher.h"

namespace orvo {

std::string terminalLine(std::string_view terminal, std::string_view programLine) {
    return std::string(terminal) + " -e " + std::string(programLine);
}

std::string findTerminalEmulator(const FileSystem& files, const Environment& environment) {
    for (std::string_view terminal : kTerminalEmulators) {
        if (!findFolderOnPath(std::string(terminal), files, environment).empty()) return std::string(terminal);
    }
    // Nothing found on PATH: the first of the list.
    return std::string(kTerminalEmulators.front());
}

namespace {

// With an end check the start is watched and its process handed over, so an early end with an
// error can be reported.
bool start(Launcher& launcher, const std::string& line, bool quiet, EditorEndCheck* endCheck) {
    if (!endCheck) return launcher.startDirect(line, false, quiet);
    std::optional<ProcessHandle> process = launcher.startWatched(line, quiet);
    if (process) endCheck->watch(*process, line);
    return bool(process);
}

}  // namespace

bool startEditorProgram(const EditorProfile& profile, Launcher& launcher, const std::string& programLine,
                        EditorEndCheck* endCheck) {
    if (!profile.RunInTerminal) return start(launcher, programLine, false, endCheck);
    // Every emulator but the last starts quietly, so a missing one shows nothing and at most one
    // failure box appears, naming the last line tried.
    for (std::size_t i = 0; i + 1 < kTerminalEmulators.size(); ++i) {
        if (start(launcher, terminalLine(kTerminalEmulators[i], programLine), true, endCheck)) return true;
    }
    return start(launcher, terminalLine(kTerminalEmulators.back(), programLine), false, endCheck);
}

}  // namespace orvo
