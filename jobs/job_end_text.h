#pragma once
// The line the console adds under the output of a job that failed: its exit
// status or the signal that ended it, in the interface language.
#include <string>
#include <vector>

#include "platform/piped_process.h"

namespace orvo {

// The console's message entries: "The job ended with exit status $s." and
// "The job was ended by signal $s.".
inline constexpr int kJobExitStatusMessage = 0;
inline constexpr int kJobSignalMessage = 1;

// Empty for a job that succeeded. `uiStrings` are the lines of the
// UI-string file in force.
std::string jobEndText(const ChildExit& exit, const std::vector<std::string>& uiStrings);

}  // namespace orvo
