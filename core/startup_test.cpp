// What start-up asks of the parts above core, seen through recording ports.
#include "core/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config_keys.h"
#include "core/ini_document.h"
#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_program_output.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/fake_job_actions.h"
#include "tests/fake_console_port.h"
#include "tests/fake_main_window_view.h"
#include "tests/recording_ports.h"

namespace orvo {
namespace {

using Calls = std::vector<std::string>;

// The user-level ConfigFile under the fake HOME; `configure` writes it, and a configured start
// expects no first-run defaults, while rigs that skip `configure` go through a first run.
constexpr const char* kUserIni = "/home/u/.config/orvo/ORVO.INI";

// `startup` is declared last, so every fake and recording port it is handed a reference to is
// constructed before it and destroyed after it.
struct PortsRig {
    FakeFileSystem files;
    FakeEnvironment environment;
    FakeUserInteraction ui;
    FakeDesktop desktop;
    FakeProgramOutput programs;
    FakeMainWindowView view;
    Workbench workbench;
    RecordingFirstRunDefaults firstRunDefaults;
    RecordingOwnTreeDatabase ownTree;
    RecordingEditorProfile editorProfile;
    RecordingAutoSave autoSave;
    RecordingSessionJobs sessionJobs;
    FakeConsolePort console;
    FakeJobActions jobActions;
    RecordingMainWindowShell shell;
    RecordingHelpAndSupport help;
    Startup startup;

    // The body runs after `startup` is built, so the fake values it seeds are seen only by calls
    // made later, such as `createMainWindow`.
    explicit PortsRig(CommandLine commandLine = {})
        : startup(workbench, view, {files, environment, ui, desktop, programs},
                  {firstRunDefaults, ownTree, editorProfile, autoSave, sessionJobs, console, jobActions, shell, help},
                  std::move(commandLine)) {
        // PATH "/usr/bin" is the baseline the abort test expects to find unchanged.
        environment.variables = {{"HOME", "/home/u"}, {"PATH", "/usr/bin"}};
        // Matches the `programDir` every test passes to `createMainWindow`; a first run's
        // ConfigFile lands in this folder.
        files.addDirectory("/opt/orvo");
        files.addDirectory("/home/u/.config/orvo");
        // The launch folder, which the abort test expects to stay current.
        files.current = "/launch";
    }

    // A machine that has been set up before.
    void configure(const std::vector<std::pair<ConfigKey, std::string>>& keys) {
        // Every configured machine gets an own-tree folder; the test's keys are then written on
        // top of it.
        IniDocument document;
        document.writeString(key::OwnTeXTreeDir.section, key::OwnTeXTreeDir.name, "/home/u/texfiles/");
        for (const auto& [key, value] : keys) document.writeString(key.section, key.name, value);
        files.addFile(kUserIni, document.text());
    }
};

// A configured start calls each of the three ports exactly once and leaves the first-run ports
// untouched.
TEST(StartupPorts, AConfiguredStartLoadsTheProfileStartsTheAutoSaveAndReadsTheHelpTopics) {
    PortsRig rig;
    rig.configure({});
    ASSERT_EQ(rig.startup.createMainWindow("/opt/orvo/"), StartupOutcome::Ready);
    EXPECT_EQ(rig.editorProfile.calls, Calls {"loadAtStartup"});
    EXPECT_EQ(rig.autoSave.calls, Calls {"restartAutoSave"});
    EXPECT_EQ(rig.help.calls, Calls {"loadTopics"});
    EXPECT_EQ(rig.firstRunDefaults.calls, Calls {}) << "not a first run";
    EXPECT_EQ(rig.ownTree.calls, Calls {});
}

// Notes whether the first ConfigFile was there when the refresh ran. The
// recorded defaults leave it where start-up looked first without one: the
// program folder.
class RefreshAfterWrite : public RecordingOwnTreeDatabase {
public:
    // Keeps a reference to the rig's file system, so it must not outlive the rig.
    explicit RefreshAfterWrite(const FakeFileSystem& files) : files_(files) {}
    bool configWrittenFirst = false;
    void refresh() override {
        // Checked before forwarding, so the base class still records the "refresh" call.
        configWrittenFirst = files_.fileExists("/opt/orvo/ORVO.INI");
        RecordingOwnTreeDatabase::refresh();
    }

private:
    const FakeFileSystem& files_;
};

// Builds its own Startup because `rig.startup` is bound to `rig.ownTree`; without `configure`
// there is no ConfigFile, so this is a first run.
TEST(StartupPorts, AFirstRunTakesTheDefaultsAndRefreshesTheOwnTreeOnceItsFilesAreWritten) {
    PortsRig rig;
    RefreshAfterWrite ownTree(rig.files);
    Startup startup(rig.workbench, rig.view, {rig.files, rig.environment, rig.ui, rig.desktop, rig.programs},
                    {rig.firstRunDefaults, ownTree, rig.editorProfile, rig.autoSave, rig.sessionJobs, rig.console,
                     rig.jobActions, rig.shell, rig.help},
                    CommandLine {});
    ASSERT_EQ(startup.createMainWindow("/opt/orvo/"), StartupOutcome::Ready);
    EXPECT_TRUE(rig.workbench.firstRun);
    EXPECT_EQ(rig.firstRunDefaults.calls, Calls {"apply"});
    EXPECT_EQ(rig.editorProfile.calls, (Calls {"loadAtStartup", "writeFirstRunProfiles"}));
    EXPECT_EQ(ownTree.calls, Calls {"refresh"});
    EXPECT_TRUE(ownTree.configWrittenFirst);
    // Exactly one write: the port's defaults produce no file of their own.
    EXPECT_EQ(rig.files.writesTo("/opt/orvo/ORVO.INI"), 1) << "a port that does not write leaves the write to start-up";
    // The first run's file holds the compile settings, and the jobs see them.
    EXPECT_NE(rig.files.readFile("/opt/orvo/ORVO.INI").value_or("").find("MaxCompileRuns=5"), std::string::npos);
    EXPECT_NE(rig.files.readFile("/opt/orvo/ORVO.INI").value_or("").find("AutoBibIndex=1"), std::string::npos);
    EXPECT_EQ(rig.environment.variables["MAXCOMPILERUNS"], "5");
    EXPECT_EQ(rig.environment.variables["AUTOBIBINDEX"], "1");
}

TEST(StartupPorts, AnAbortedInitializationEndsStartUpWithNothingWrittenOrChanged) {
    // Two paths: a machine with no ConfigFile, and a configured machine started with "-INI"; in
    // both the defaults port aborts.
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        PortsRig rig(asked ? CommandLine {{"-INI"}} : CommandLine {});
        if (asked) rig.configure({});
        rig.firstRunDefaults.aborts = true;
        // Reset after the rig's setup, so only writes made during `createMainWindow` are counted.
        rig.files.writeCount = 0;
        EXPECT_EQ(rig.startup.createMainWindow("/opt/orvo/"), StartupOutcome::Aborted);
        EXPECT_EQ(rig.files.writeCount, 0);
        EXPECT_EQ(rig.ownTree.calls, Calls {});
        EXPECT_EQ(rig.environment.variables["PATH"], "/usr/bin") << "the process is not touched";
        EXPECT_EQ(rig.files.current, "/launch");
    }
}

// Configured values replace the first-run defaults of 5 and 1 on their way to the environment.
TEST(StartupPorts, TheConfiguredCompileSettingsReachTheJobsEnvironment) {
    PortsRig rig;
    rig.configure({{key::MaxCompileRuns, "3"}, {key::AutoBibIndex, "0"}});
    ASSERT_EQ(rig.startup.createMainWindow("/opt/orvo/"), StartupOutcome::Ready);
    EXPECT_EQ(rig.environment.variables["MAXCOMPILERUNS"], "3");
    EXPECT_EQ(rig.environment.variables["AUTOBIBINDEX"], "0");
}

TEST(StartupPorts, TheAutostartJobRunsAtStartUpOnlyWithoutConsoleCapture) {
    struct Case {
        bool autostart;
        bool capture;
        Calls jobs;
        bool pending;
    };
    // With autostart and no capture the job runs now and nothing stays pending; with capture on it
    // stays pending; with autostart off nothing runs and `autostartPending` is still expected
    // true.
    const Case cases[] = {
        {true, false, {"runAutostart"}, false},
        {true, true, {}, true},
        {false, false, {}, true},
    };
    for (const Case& c : cases) {
        PortsRig rig;
        rig.configure({{key::RunAutostartBatchfile, c.autostart ? "1" : "0"}, {key::RunDosWindow, c.capture ? "1" : "0"}});
        ASSERT_EQ(rig.startup.createMainWindow("/opt/orvo/"), StartupOutcome::Ready);
        EXPECT_EQ(rig.sessionJobs.calls, c.jobs) << c.autostart << c.capture;
        EXPECT_EQ(rig.workbench.jobs.autostartPending, c.pending) << c.autostart << c.capture;
    }
}

// `finishProgramEntry` creates the console first, then has the shell apply its layout before
// building hints.
TEST(StartupPorts, TheProgramEntryEndsWithTheConsoleTheShellsLayoutAndItsHints) {
    PortsRig rig;
    rig.configure({});
    ASSERT_EQ(rig.startup.createMainWindow("/opt/orvo/"), StartupOutcome::Ready);
    rig.startup.finishProgramEntry();
    EXPECT_EQ(rig.console.calls, Calls {"ensureCreated"});
    EXPECT_EQ(rig.shell.calls, (Calls {"applyScreenLayout", "buildHints"}));
    EXPECT_EQ(rig.jobActions.calls, Calls {}) << "no destination script was chosen";
}

TEST(StartupPorts, ADestinationScriptChosenBeforeTheLastQuitRunsAtTheProgramEntry) {
    PortsRig rig;
    // A configured PrinterPortTXT value of this form counts as a destination script chosen before
    // the last quit.
    rig.configure({{key::PrinterPortTXT, "@office.sh@Office"}});
    ASSERT_EQ(rig.startup.createMainWindow("/opt/orvo/"), StartupOutcome::Ready);
    rig.startup.finishProgramEntry();
    EXPECT_EQ(rig.jobActions.calls, Calls {"redirectPrintDestination"});
}

TEST(StartupCommandLine, ADocumentNameWithALineBreakIsRefusedAndTheConfiguredOneStays) {
    // Both arguments contain a line break and exist as files, so any refusal comes from the name
    // and not from a missing file.
    PortsRig rig(CommandLine {{"/docs/two\nlines.tex", "/docs/cur\n.tex"}});
    rig.files.addFile("/docs/paper.tex");
    rig.files.addFile("/docs/two\nlines.tex");
    rig.files.addFile("/docs/cur\n.tex");
    rig.configure({{key::MainFileName, "/docs/paper.tex"}});
    ASSERT_EQ(rig.startup.createMainWindow("/opt/orvo/"), StartupOutcome::Ready);
    // The restored main folder and name join back into the configured file.
    EXPECT_EQ(rig.workbench.mainPath + rig.workbench.MainFileName, "/docs/paper.tex");
    EXPECT_EQ(rig.workbench.CurrentFileName, "");
    std::vector<std::string> refusals;
    for (const Message& message : rig.ui.shown)
        if (message.text.find("line break") != std::string::npos) refusals.push_back(message.text);
    // Exactly one warning, and it names the first argument; the second is not warned about, yet
    // `CurrentFileName` stays empty.
    ASSERT_EQ(refusals.size(), 1u) << "one warning, for the document";
    EXPECT_NE(refusals[0].find("/docs/two\nlines.tex"), std::string::npos);
}

}  // namespace
}  // namespace orvo
