/*
 * Turns the workbench's compile limits into two environment variables and sets them in a process
 * environment, replacing any earlier values.
 */
#include "core/compile_settings.h"

#include <string>

#include "core/workbench.h"
#include "platform/environment.h"

namespace orvo {

EnvironmentEntries compileSettingsEnvironment(const Workbench& w) {
    return {
        {kMaxCompileRunsVariable, std::to_string(w.MaxCompileRuns)},
        {kAutoBibIndexVariable, w.AutoBibIndex ? "1" : "0"},
    };
}

void applyCompileSettings(const Workbench& w, Environment& environment) {
    for (const auto& [name, value] : compileSettingsEnvironment(w)) environment.set(name, value);
}

}  // namespace orvo
