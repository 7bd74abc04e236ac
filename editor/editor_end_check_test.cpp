/*
 * Drives the end check through startEditorProgram on a launcher rig whose fake timer is fired by
 * hand. A start that ends at once with a nonzero status gives one error box naming the command as
 * launched. A zero status or a process that runs on gives none, the watch ends after kWindowMs,
 * and a start that fails never starts the timer.
 */
#include "editor/editor_end_check.h"

#include <gtest/gtest.h>

#include "core/editor_profile.h"
#include "editor/editor_launch.h"
#include "editor/editor_exchanges.h"
#include "editor/terminal_editor.h"
#include "platform/fake/fake_repeating_timer.h"
#include "tests/launcher_rig.h"

namespace orvo {
namespace {

struct EndCheckRig : test::LauncherRig {
    FakeRepeatingTimer timer;
    // The check shares the rig's workbench, fake processes and user interaction.
    EditorEndCheck check {workbench, processes, timer, ui};

    // Ticks until the check stops, at most `ticks` times.
    void run(int ticks) {
        // Stops as soon as the check stops its timer, so run(100) is more than the 20 ticks of the
        // window.
        for (int i = 0; i < ticks && timer.active(); ++i) timer.fire();
    }
};

TEST(EditorEndCheckTest, AnEditorThatEndsAtOnceWithAnErrorIsReportedNamingItsCommand) {
    struct Case {
        const char* what;
        std::optional<int> endsWith;  // none: runs on
        bool terminal;
        std::string box;
    } cases[] = {
        {"exit status 1", 1, false, "The editor ended at once with exit status 1:\nemacs \"/d/a b.tex\""},
        {"in a terminal", 127, true,
         "The editor ended at once with exit status 127:\nx-terminal-emulator -e emacs \"/d/a b.tex\""},
        {"killed by a signal", 128 + 9, false, "The editor ended at once with exit status 137:\nemacs \"/d/a b.tex\""},
        {"ends well at once (a client handing over)", 0, false, ""},
        {"runs on", std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        EndCheckRig rig;
        const char* program = c.terminal ? "x-terminal-emulator" : "emacs";
        // The fake ends the program that is actually launched; in a terminal that is the emulator,
        // whose command line wraps the editor's.
        if (c.endsWith) rig.processes.endsAtOnce[program] = *c.endsWith;
        EditorProfile profile;
        profile.RunInTerminal = c.terminal;
        // Passing the check is what makes the start watched.
        ASSERT_TRUE(startEditorProgram(profile, rig.launcher, "emacs \"/d/a b.tex\"", &rig.check)) << c.what;
        ASSERT_EQ(rig.processes.starts.size(), 1u) << c.what;
        EXPECT_TRUE(rig.processes.starts[0].watched) << c.what;
        EXPECT_EQ(rig.timer.periodMs, EditorEndCheck::kPeriodMs);
        rig.run(100);
        EXPECT_FALSE(rig.timer.active()) << c.what << ": the check ends";
        ASSERT_EQ(rig.ui.shown.size(), c.box.empty() ? 0u : 1u) << c.what;
        if (!c.box.empty()) {
            EXPECT_EQ(rig.ui.shown[0].text, c.box) << c.what;
            EXPECT_EQ(rig.ui.shown[0].kind, MessageKind::Error) << c.what;
        }
        // One that still runs after the window is let go.
        EXPECT_EQ(rig.processes.stoppedWatching.size(), c.endsWith ? 0u : 1u) << c.what;
    }
}

TEST(EditorEndCheckTest, TheWatchLastsTwoSecondsForEachStart) {
    EndCheckRig rig;
    rig.check.watch(ProcessHandle {7}, "first");
    rig.processes.starts.resize(8, {{"runs-on"}, true, true});
    // 2000 / 100 - 1 = 19 ticks leave the timer running; the 20th brings the elapsed time to 2000
    // and lets handle 7 go.
    rig.run(EditorEndCheck::kWindowMs / EditorEndCheck::kPeriodMs - 1);
    EXPECT_TRUE(rig.timer.active());
    rig.run(1);
    EXPECT_FALSE(rig.timer.active());
    EXPECT_EQ(rig.processes.stoppedWatching, (std::vector<long> {7}));
}

TEST(EditorEndCheckTest, AnEditorThatCannotStartIsReportedByTheStartAlone) {
    EndCheckRig rig;
    rig.processes.missing = {"nosuch"};
    EditorProfile profile;
    // The start fails, so no watch is made and only the start's own box appears.
    EXPECT_FALSE(startEditorProgram(profile, rig.launcher, "nosuch \"/d/a.tex\"", &rig.check));
    ASSERT_EQ(rig.ui.shown.size(), 1u);
    EXPECT_EQ(rig.ui.shown[0].text, "Executing \nnosuch \"/d/a.tex\"\n failed!");
    EXPECT_FALSE(rig.timer.active());
}

}  // namespace
}  // namespace orvo
