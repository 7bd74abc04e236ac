/*
 * Checks the terminal wrapping of an editor's line. The tests cover how the wrapped line splits
 * back into the emulator, "-e" and the editor's own words, which emulator PATH yields, and which
 * starts and failure box a launcher rig records for marked and unmarked profiles.
 */
#include "editor/terminal_editor.h"

#include <gtest/gtest.h>

#include "core/command_words.h"
#include "core/editor_profile.h"
#include "platform/fake/fake_environment.h"
#include "tests/launcher_rig.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

TEST(TerminalEditor, TheEditorsLineStaysItsOwnWordsAfterDashE) {
    struct Case {
        const char* terminal;
        std::string line;
        Words argv;
    } cases[] = {
        {"xterm", "vim \"/docs/a b.tex\"", {"xterm", "-e", "vim", "/docs/a b.tex"}},
        {"x-terminal-emulator", "/usr/bin/nano " + quoteWord("/my \"docs\"/x y.tex"),
         {"x-terminal-emulator", "-e", "/usr/bin/nano", "/my \"docs\"/x y.tex"}},
        {"xterm", "emacs -l \"/opt/orvo dir/orvo-dde.el\" \"/d/%s.tex\"",
         {"xterm", "-e", "emacs", "-l", "/opt/orvo dir/orvo-dde.el", "/d/%s.tex"}},
    };
    // Splitting the wrapped line back is how a start reads it, so blanks, quotes and "%s" inside a
    // quoted word reach the editor as one argument.
    for (const Case& c : cases) EXPECT_EQ(splitCommandLine(terminalLine(c.terminal, c.line)), c.argv) << c.line;
}

TEST(TerminalEditor, TheFirstEmulatorOnThePathIsTaken) {
    struct Case {
        Words programs;
        const char* expected;
    } cases[] = {
        {{"/usr/bin/x-terminal-emulator", "/usr/bin/xterm"}, "x-terminal-emulator"},
        {{"/usr/bin/xterm"}, "xterm"},
        {{}, "x-terminal-emulator"},
    };
    for (const Case& c : cases) {
        FakeFileSystem files;
        FakeEnvironment environment;
        // Only /usr/bin is searched. When neither emulator is there, the first of the list is
        // still given.
        environment.variables["PATH"] = "/usr/bin";
        for (const std::string& p : c.programs) files.addFile(p);
        EXPECT_EQ(findTerminalEmulator(files, environment), c.expected);
    }
}

TEST(TerminalEditor, AMarkedProfileStartsInTheFirstEmulatorThatStarts) {
    struct Case {
        const char* what;
        bool marked;
        std::set<std::string> missing;
        std::vector<Words> starts;
        bool started;
        std::string box;  // the failure box's text, empty for none
    } cases[] = {
        {"unmarked: the editor itself", false, {}, {{"vim", "/d/a b.tex"}}, true, ""},
        {"marked", true, {}, {{"x-terminal-emulator", "-e", "vim", "/d/a b.tex"}}, true, ""},
        {"marked, no x-terminal-emulator",
         true,
         {"x-terminal-emulator"},
         {{"x-terminal-emulator", "-e", "vim", "/d/a b.tex"}, {"xterm", "-e", "vim", "/d/a b.tex"}},
         true,
         ""},
        {"marked, no emulator at all",
         true,
         {"x-terminal-emulator", "xterm"},
         {{"x-terminal-emulator", "-e", "vim", "/d/a b.tex"}, {"xterm", "-e", "vim", "/d/a b.tex"}},
         false,
         "Executing \nxterm -e vim \"/d/a b.tex\"\n failed!"},
    };
    for (const Case& c : cases) {
        test::LauncherRig rig;
        // Programs named in missing fail to start. The rig records every attempt, the failed ones
        // too, which is why an unstartable emulator still appears in starts.
        rig.processes.missing = c.missing;
        EditorProfile profile;
        profile.RunInTerminal = c.marked;
        // No end check is passed, so each attempt is a direct start.
        EXPECT_EQ(startEditorProgram(profile, rig.launcher, "vim \"/d/a b.tex\""), c.started) << c.what;
        std::vector<Words> starts;
        for (const auto& s : rig.processes.starts) starts.push_back(s.argv);
        EXPECT_EQ(starts, c.starts) << c.what;
        // Only the last failed attempt shows a box, naming the quoted line tried; the failure of
        // x-terminal-emulator stays quiet.
        ASSERT_EQ(rig.ui.shown.size(), c.box.empty() ? 0u : 1u) << c.what;
        if (!c.box.empty()) {
            EXPECT_EQ(rig.ui.shown[0].text, c.box) << c.what;
        }
    }
}

}  // namespace
}  // namespace orvo
