#pragma once
// The compile's own settings as the batch scripts read them: variables the
// workbench sets in its process, so that every job inherits them, and that
// orvoset.sh gives a terminal. A script without them takes the defaults.
#include "core/environment_section.h"

namespace orvo {

inline constexpr const char* kMaxCompileRunsVariable = "MAXCOMPILERUNS";
inline constexpr const char* kAutoBibIndexVariable = "AUTOBIBINDEX";

class Environment;
struct Workbench;

// MAXCOMPILERUNS from `MaxCompileRuns`, AUTOBIBINDEX "1" or "0" from
// `AutoBibIndex`.
EnvironmentEntries compileSettingsEnvironment(const Workbench& workbench);

// Sets both in the workbench's process, for the jobs it starts from now on.
void applyCompileSettings(const Workbench& workbench, Environment& environment);

}  // namespace orvo
