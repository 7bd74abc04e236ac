// Edit on a machine whose only editor needs a terminal, with real processes:
// the first run's profile sends it through the terminal emulator, with the
// file, and with the line for an entry of the error list; an editor that
// ends at once with an error is reported in a box naming its command.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "core/config_file.h"
#include "core/workbench.h"
#include "editor/default_editor_profiles.h"
#include "editor/editor_end_check.h"
#include "editor/editor_exchanges.h"
#include "editor/editor_launch.h"
#include "editor/texedit_call.h"
#include "jobs/launcher.h"
#include "platform/fake/fake_dde.h"
#include "platform/fake/fake_other_windows.h"
#include "platform/fake/fake_repeating_timer.h"
#include "platform/fake/fake_user_interaction.h"
#include "platform/linux/linux_environment.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_process_launcher.h"
#include "tests/fake_main_window_view.h"
#include "tests/temp_dir.h"
#include "tests/wait_until.h"

namespace orvo {
namespace {

std::string script(const test::TempDir& dir, const std::string& name, const std::string& body) {
    std::string path = dir.write(name, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
    return path;
}

// A PATH of its own: only what the test puts there.
struct TestPath {
    explicit TestPath(const std::string& folder) : saved(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~TestPath() { ::setenv("PATH", saved.c_str(), 1); }
    std::string saved;
};

struct EditRig {
    test::TempDir bin;
    test::TempDir docs;
    LinuxFileSystem files;
    LinuxEnvironment environment;
    LinuxProcessLauncher processes;
    FakeOtherWindows windows;
    FakeDdeClient dde;
    FakeUserInteraction ui;
    FakeMainWindowView view;
    FakeRepeatingTimer startTimer;
    FakeRepeatingTimer endTimer;
    Workbench workbench;
    Launcher launcher {workbench, {processes, windows, files, ui, nullptr}};
    EditorEndCheck endCheck {workbench, processes, endTimer, ui};

    // Ticks the check in real time until it is done.
    void watchToTheEnd() {
        test::waitUntil([this] {
            endTimer.fire();
            return !endTimer.active();
        }, 5000);
    }
};

TEST(TerminalEditorEditTest, OnlyATerminalEditorOnPathOpensInTheTerminalEmulatorWithFileAndLine) {
    EditRig rig;
    std::string record = rig.bin.path() + "record";
    script(rig.bin, "vim", "exit 0\n");
    script(rig.bin, "x-terminal-emulator", "printf '%s\\n' \"$@\" > '" + record + "'\n");
    TestPath path(rig.bin.path());
    std::string document = rig.docs.write("my \"docs\"/paper one.tex", "\\relax\n");

    Workbench& w = rig.workbench;
    w.iniDir = rig.docs.path();
    w.iniName = "ORVO.INI";
    ConfigFile config(rig.files, w.iniDir + w.iniName);
    ASSERT_TRUE(writeDefaultEditorProfiles(w, config, {rig.files, rig.environment, rig.ui, rig.view}));
    EXPECT_EQ(w.activeEditorSection, "Editor:Vim_US");
    ASSERT_TRUE(w.editor.RunInTerminal);

    w.mainPath = document.substr(0, document.rfind('/') + 1);
    w.MainFileName = "paper one.tex";
    EditorExchanges exchanges(w, {rig.dde, rig.windows, [] {}});
    EditorStartTimer startTimer(w, rig.startTimer, rig.launcher, exchanges);
    startEditor(w, rig.launcher, startTimer, &rig.endCheck);
    ASSERT_TRUE(test::waitUntil([&] { return !rig.bin.read("record").empty(); }));
    EXPECT_EQ(rig.bin.read("record"), "-e\n" + rig.bin.path() + "vim\n" + document + "\n");
    rig.watchToTheEnd();
    EXPECT_TRUE(rig.ui.shown.empty()) << rig.ui.shown.front().text;

    ::unlink(record.c_str());
    // The error list's entry: the profile's TeXEdit carries the terminal.
    openAtLine(w.TeXEdit, rig.launcher, document, 12);
    ASSERT_TRUE(test::waitUntil([&] { return !rig.bin.read("record").empty(); }));
    EXPECT_EQ(rig.bin.read("record"), "-e\n" + rig.bin.path() + "vim\n+12\n" + document + "\n");
}

TEST(TerminalEditorEditTest, AnEditorThatExitsWithAnErrorAtOnceGivesABoxNamingItsCommand) {
    EditRig rig;
    std::string editor = script(rig.bin, "broken editor", "echo 'cannot open a display' >&2\nexit 1\n");
    std::string document = rig.docs.write("paper.tex", "\\relax\n");
    Workbench& w = rig.workbench;
    w.editor.Editor = "\"" + editor + "\"";
    w.mainPath = rig.docs.path();
    w.MainFileName = "paper.tex";
    EditorExchanges exchanges(w, {rig.dde, rig.windows, [] {}});
    EditorStartTimer startTimer(w, rig.startTimer, rig.launcher, exchanges);
    startEditor(w, rig.launcher, startTimer, &rig.endCheck);
    rig.watchToTheEnd();
    ASSERT_EQ(rig.ui.shown.size(), 1u);
    EXPECT_EQ(rig.ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(rig.ui.shown[0].text,
              "The editor ended at once with exit status 1:\n\"" + editor + "\" \"" + document + "\"");
}

}  // namespace
}  // namespace orvo
