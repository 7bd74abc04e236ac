#pragma once
// The known editors found on PATH, in the order a first run offers them:
// those with a window of their own first, then those for a text terminal.
#include <string>
#include <vector>

#include "editor/known_editors.h"

namespace orvo {

class Environment;
class FileSystem;

struct InstalledEditor {
    const KnownEditor* editor = nullptr;
    std::string program;    // the path found on PATH
    bool terminal = false;  // needs a terminal emulator to run in
};

// Emacs counts as a terminal editor when `emacs` is the build without X
// (the alternative resolves to `emacs-nox`) or only `emacs-nox` is there.
std::vector<InstalledEditor> findInstalledEditors(const FileSystem& files, const Environment& environment);

}  // namespace orvo
