/*
 * Checks that applying the settings sets both variables and replaces a stale value, and that a new
 * workbench gives five runs with bibliography and index on.
 */
#include "core/compile_settings.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "platform/fake/fake_environment.h"

namespace orvo {
namespace {

TEST(CompileSettings, TheJobsEnvironmentTakesBothSettings) {
    struct Case {
        int maxRuns;
        bool autoBibIndex;
        const char* runs;
        const char* bibIndex;
    };
    const Case cases[] = {{5, true, "5", "1"}, {3, false, "3", "0"}};
    for (const Case& c : cases) {
        Workbench w;
        w.MaxCompileRuns = c.maxRuns;
        w.AutoBibIndex = c.autoBibIndex;
        FakeEnvironment environment;
        // A value set beforehand shows that applyCompileSettings overwrites what the environment
        // already held.
        environment.variables["AUTOBIBINDEX"] = "stale";
        applyCompileSettings(w, environment);
        EXPECT_EQ(environment.variables["MAXCOMPILERUNS"], c.runs);
        EXPECT_EQ(environment.variables["AUTOBIBINDEX"], c.bibIndex);
    }
}

TEST(CompileSettings, AFreshWorkbenchRunsFiveTimesAtMostWithBibliographyAndIndex) {
    Workbench w;
    EXPECT_EQ(compileSettingsEnvironment(w),
              (EnvironmentEntries {{"MAXCOMPILERUNS", "5"}, {"AUTOBIBINDEX", "1"}}));
}

}  // namespace
}  // namespace orvo
