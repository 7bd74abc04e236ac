#pragma once
// Editors for a text terminal (vim, nano, Emacs without X): the workbench
// has no terminal to lend them, so they run inside the desktop's terminal
// emulator, which is handed the editor's whole program line after "-e".
#include <array>
#include <string>
#include <string_view>

namespace orvo {

class EditorEndCheck;
class Environment;
class FileSystem;
class Launcher;
struct EditorProfile;

// Debian's choice of the desktop's terminal first, then the one X brings.
inline constexpr std::array<std::string_view, 2> kTerminalEmulators {"x-terminal-emulator", "xterm"};

// `programLine` run by `terminal`: each word of the line stays one word.
std::string terminalLine(std::string_view terminal, std::string_view programLine);

// The first terminal emulator on PATH; the first of the list when none is.
std::string findTerminalEmulator(const FileSystem& files, const Environment& environment);

// Starts `programLine` of the profile's editor without waiting, inside a
// terminal emulator when the profile says so (the next emulator when one
// is missing). A failed start is reported naming the last line tried; with
// `endCheck` an end at once with an error is reported too.
bool startEditorProgram(const EditorProfile& profile, Launcher& launcher, const std::string& programLine,
                        EditorEndCheck* endCheck = nullptr);

}  // namespace orvo
