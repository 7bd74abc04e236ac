#include "editor/terminal_editor.h"

#include "core/editor_profile.h"
#include "core/search_path.h"
#include "jobs/launcher.h"

namespace orvo {

std::string terminalLine(std::string_view terminal, std::string_view programLine) {
    return std::string(terminal) + " -e " + std::string(programLine);
}

std::string findTerminalEmulator(const FileSystem& files, const Environment& environment) {
    for (std::string_view terminal : kTerminalEmulators) {
        if (!findFolderOnPath(std::string(terminal), files, environment).empty()) return std::string(terminal);
    }
    return std::string(kTerminalEmulators.front());
}

bool startEditorProgram(const EditorProfile& profile, Launcher& launcher, const std::string& programLine) {
    if (!profile.RunInTerminal) return launcher.startDirect(programLine, false);
    for (std::size_t i = 0; i + 1 < kTerminalEmulators.size(); ++i) {
        if (launcher.startDirect(terminalLine(kTerminalEmulators[i], programLine), false, true)) return true;
    }
    return launcher.startDirect(terminalLine(kTerminalEmulators.back(), programLine), false);
}

}  // namespace orvo
