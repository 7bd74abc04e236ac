#pragma once
// The console window's message entries (window Tform16) in the interface
// language.
#include <string>
#include <vector>

namespace orvo {

// Entry `entry` of the console's messages in `uiStrings` (the lines of the
// UI-string file in force); `fallback` when the file has no text there.
std::string consoleMessage(const std::vector<std::string>& uiStrings, int entry, const char* fallback);

}  // namespace orvo
