// Start-up with the parts above core it drives: the first run's detected
// defaults, the editor profiles and the launcher's autostart job.
#include "core/startup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "core/config_keys.h"
#include "core/config_writer.h"
#include "core/editor_quit.h"
#include "core/shutdown.h"
#include "core/utility_dialogs.h"
#include "core/config_location.h"
#include "core/ini_document.h"
#include "core/speedbar_layout.h"
#include "core/auto_save.h"
#include "core/help_and_support.h"
#include "core/main_window_shell.h"
#include "core/own_tree_database.h"
#include "core/session_jobs.h"
#include "core/workbench.h"
#include "editor/editor_profile_service.h"
#include "jobs/launcher.h"
#include "jobs/launcher_session_jobs.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_other_windows.h"
#include "platform/fake/fake_process_launcher.h"
#include "platform/fake/fake_program_output.h"
#include "platform/fake/fake_user_interaction.h"
#include "setup/first_run_setup.h"
#include "tests/fake_job_actions.h"
#include "tests/fake_console_port.h"
#include "tests/fake_main_window_view.h"
#include "tests/startup_rig.h"

namespace orvo {
namespace {

using Parameters = std::vector<std::string>;
using Keys = std::vector<std::pair<ConfigKey, std::string>>;

using Rig = test::StartupRig;
using test::kLaunchFolder;
using test::kOwnTree;
using test::kProgramDir;
using test::kProgramIni;
using test::kUserConfig;
using test::kUserIni;

// A configuration of a machine that has been set up: TeX in /usr, the own
// tree, a main file and a current file that all exist.
Keys fullConfiguration() {
    // Every path here exists in the rig: its constructor adds the own tree, /usr/bin and
    // /usr/share/texlive as folders and both /docs files. A start from this configuration is
    // therefore neither a first run nor warned about.
    return {{key::OwnTeXTreeDir, kOwnTree},
            {key::Web2cDir, "/usr/share/texlive/"},
            {key::Web2cBINDir, "/usr/bin/"},
            {key::MainFileName, "/docs/paper.tex"},
            {key::CurrentFileName, "/docs/chap1.tex"}};
}

// writeConfig writes the entries in order, so a later write of the same key overwrites an earlier
// one. For example, fullConfiguration() + Keys {{key::OwnTeXTreeDir, "/old/tree/"}} leaves
// "/old/tree/" in the file.
Keys operator+(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());  // later entries win
    return keys;
}


// --- Where ConfigFile is found -------------------------------------------

TEST(UserConfigFolderTest, FollowsXdgConfigHome) {
    // Each case pairs an environment with the folder expected from it.
    struct Case {
        std::map<std::string, std::string> variables;
        const char* expected;
    };
    // XDG_CONFIG_HOME counts only when it is absolute, and a trailing slash is not doubled. An
    // empty or relative value falls back to HOME/.config. Without HOME the folder is
    // /tmp/.config/orvo/.
    const Case cases[] = {
        {{{"HOME", "/home/u"}}, "/home/u/.config/orvo/"},
        {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}}, "/cfg/orvo/"},
        {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg/"}}, "/cfg/orvo/"},
        {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", ""}}, "/home/u/.config/orvo/"},
        {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "relative/cfg"}}, "/home/u/.config/orvo/"},
        {{}, "/tmp/.config/orvo/"},
    };
    for (const Case& c : cases) {
        FakeEnvironment environment;
        environment.variables = c.variables;
        // Printing the variables names the failing case, since the cases carry no name.
        EXPECT_EQ(userConfigFolder(environment), c.expected) << ::testing::PrintToString(c.variables);
    }
}

// The list folder follows XDG_DATA_HOME under the same rule as XDG_CONFIG_HOME: only an absolute
// value counts, otherwise HOME/.local/share is used.
TEST(UserListFolderTest, FollowsXdgDataHome) {
    struct Case {
        std::map<std::string, std::string> variables;
        const char* expected;
    };
    const Case cases[] = {
        {{{"HOME", "/home/u"}}, "/home/u/.local/share/orvo/lists/"},
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/data/"}}, "/data/orvo/lists/"},
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "relative"}}, "/home/u/.local/share/orvo/lists/"},
    };
    for (const Case& c : cases) {
        FakeEnvironment environment;
        environment.variables = c.variables;
        EXPECT_EQ(userListFolder(environment), c.expected) << ::testing::PrintToString(c.variables);
    }
}

// The search takes the user folder's ConfigFile, then the program folder's. -INIFILE with a path
// overrides both.
TEST(StartupLocateTest, UserFolderThenProgramFolderUnlessNamed) {
    struct Case {
        const char* name;
        std::vector<std::string> present;  // ConfigFiles that exist; each marks itself in XScreenPos
        Parameters parameters;
        const char* iniDir;
        const char* iniName;
        int readFrom;  // the mark of the file that was read
    };
    // Each path has its own mark, so the XScreenPos read after start-up tells which file was read.
    const std::map<std::string, int> marks {{kUserIni, 11}, {kProgramIni, 22}, {"/x/MY.INI", 33}, {"MY.INI", 44}};
    // "-inifile" is accepted in lower case. A name without a folder gives an empty iniDir.
    // "-INIFILE" with nothing after it falls back to the ordinary search.
    const Case cases[] = {
        {"user folder wins", {kUserIni, kProgramIni}, {}, kUserConfig, "ORVO.INI", 11},
        {"program folder otherwise", {kProgramIni}, {}, kProgramDir, "ORVO.INI", 22},
        {"named file with folder", {kUserIni, kProgramIni, "/x/MY.INI"}, {"-INIFILE", "/x/MY.INI"}, "/x/", "MY.INI", 33},
        {"named file without folder", {kUserIni, "MY.INI"}, {"-inifile", "MY.INI"}, "", "MY.INI", 44},
        {"-INIFILE without a path", {kUserIni, kProgramIni}, {"-INIFILE"}, kUserConfig, "ORVO.INI", 11},
    };
    // A fresh rig per case, so no file or state from an earlier case is seen.
    for (const Case& c : cases) {
        Rig rig;
        // Each present file is complete, so none of them starts a first run, and each carries its
        // own mark.
        for (const std::string& path : c.present)
            rig.writeConfig(path, fullConfiguration() + Keys {{key::XScreenPos, std::to_string(marks.at(path))}});
        ASSERT_EQ(rig.start(c.parameters), StartupOutcome::Ready) << c.name;
        // Whichever file was read holds OwnTeXTreeDir, so no case makes a first run.
        EXPECT_FALSE(rig.workbench.firstRun) << c.name;
        EXPECT_EQ(rig.workbench.iniDir, c.iniDir) << c.name;
        EXPECT_EQ(rig.workbench.iniName, c.iniName) << c.name;
        EXPECT_EQ(rig.workbench.XScreenPos, c.readFrom) << c.name;
    }
}

// XDG_CONFIG_HOME beats ~/.config even when both folders hold a ConfigFile. The list folder stays
// under HOME because XDG_DATA_HOME is unset.
TEST(StartupLocateTest, XdgConfigHomeIsTheUserFolder) {
    Rig rig;
    rig.environment.variables["XDG_CONFIG_HOME"] = "/cfg";
    rig.writeConfig("/cfg/orvo/ORVO.INI", fullConfiguration() + Keys {{key::XScreenPos, "33"}});
    rig.writeConfig(kUserIni, fullConfiguration() + Keys {{key::XScreenPos, "11"}});
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    EXPECT_EQ(rig.workbench.iniDir, "/cfg/orvo/");
    EXPECT_EQ(rig.workbench.XScreenPos, 33);
    EXPECT_EQ(rig.workbench.userListDir, "/home/u/.local/share/orvo/lists/");
}

// --- First run ------------------------------------------------------------

TEST(StartupFirstRunTest, TakesPlaceWithoutOwnTreeOrWhenAsked) {
    struct Case {
        const char* name;
        std::optional<Keys> userConfig;
        Parameters parameters;
        bool firstRun;
    };
    // A first run comes from a missing file, from a missing OwnTeXTreeDir, or from -INI, --ini or
    // -I given as the first parameter. The same option in a later place is not taken.
    const Case cases[] = {
        {"no ConfigFile", std::nullopt, {}, true},
        {"ConfigFile without OwnTeXTreeDir", Keys {{key::Web2cDir, "/usr/share/texlive/"}}, {}, true},
        {"complete ConfigFile", fullConfiguration(), {}, false},
        {"complete ConfigFile, -INI", fullConfiguration(), {"-INI"}, true},
        {"complete ConfigFile, --ini", fullConfiguration(), {"--ini"}, true},
        {"complete ConfigFile, -I", fullConfiguration(), {"-I", "-MENU"}, true},
        {"complete ConfigFile, -INI not first", fullConfiguration(), {"/docs/paper.tex", "-INI"}, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        if (c.userConfig) rig.writeConfig(kUserIni, *c.userConfig);
        // Snapshot before start-up: nullopt when there is no file, so any write at all shows up as
        // a difference.
        std::optional<std::string> before = rig.files.readFile(kUserIni);
        ASSERT_EQ(rig.start(c.parameters), StartupOutcome::Ready) << c.name;
        EXPECT_EQ(rig.workbench.firstRun, c.firstRun) << c.name;
        // Only a first run writes ConfigFile at start-up; it writes it in full.
        EXPECT_EQ(rig.files.readFile(kUserIni) != before, c.firstRun) << c.name;
        // The first run writes its detected and default values even over a complete file.
        if (c.firstRun) {
            EXPECT_EQ(rig.written(kUserIni, key::OwnTeXTreeDir), kOwnTree) << c.name;
            EXPECT_EQ(rig.written(kUserIni, key::ScreenFont), "DejaVu Sans") << c.name;
            EXPECT_EQ(rig.written(kUserIni, key::RedirectFont), "DejaVu Sans Mono") << c.name;
            EXPECT_EQ(rig.written(kUserIni, key::LaTeXMac), "") << "no latexmac here; " << c.name;
        }
    }
}

// Adds a TeX installation reached only through PATH, so first-run detection has something to find.
class FirstRunTest : public ::testing::Test {
protected:
    static constexpr const char* kTexBin = "/usr/local/texlive/2023/bin/x86_64-linux/";
    Rig rig;

    FirstRunTest() { addTexLive(rig); }
    // Static so that tests which build a rig of their own can add the same installation.
    static void addTexLive(Rig& rig) {
        rig.environment.variables["PATH"] = "/usr/local/texlive/2023/bin/x86_64-linux:/usr/bin";
        rig.files.addFile(std::string(kTexBin) + "kpsewhich");
        rig.files.addDirectory("/usr/local/texlive/2023");
        // programs.answers maps a command line to the text it prints. This answer, with its
        // newline dropped and a slash added, becomes Web2cDir.
        rig.programs.answers[std::string(kTexBin) + "kpsewhich -var-value TEXMFROOT"] = "/usr/local/texlive/2023\n";
        // The sample in the program folder's samples/ is what the first run copies into the own
        // tree.
        rig.files.addFile("/opt/orvo/samples/latexsample.tex", "\\documentclass{article}% sample");
    }
};

TEST_F(FirstRunTest, SetsUpTexLiveOwnTreeSampleAndConfigFile) {
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    const Workbench& w = rig.workbench;
    EXPECT_TRUE(w.firstRun);
    EXPECT_EQ(w.Web2cDir, "/usr/local/texlive/2023/");
    EXPECT_EQ(w.Web2cBINDir, kTexBin);
    // A first run that succeeds shows no message at all.
    EXPECT_EQ(rig.messages(), std::vector<std::string> {});
    EXPECT_TRUE(rig.files.directoryExists(kOwnTree));
    EXPECT_EQ(rig.files.readFile("/home/u/texfiles/latexsample.tex"), "\\documentclass{article}% sample");

    EXPECT_EQ(w.iniDir, kUserConfig);
    EXPECT_EQ(rig.written(kUserIni, key::Web2cDir), "/usr/local/texlive/2023/");
    EXPECT_EQ(rig.written(kUserIni, key::Web2cBINDir), kTexBin);
    EXPECT_EQ(rig.written(kUserIni, key::OwnTeXTreeDir), kOwnTree);
    EXPECT_EQ(rig.written(kUserIni, key::MainFileName), "/home/u/texfiles/latexsample.tex");

    // The sample becomes the main file, and its folder the current one.
    EXPECT_EQ(rig.view.mainFile, "/home/u/texfiles/latexsample.tex");
    // Start-up ends in the folder of the main file, which here is the own tree the sample was
    // copied to.
    EXPECT_EQ(rig.files.currentDirectory(), kOwnTree);
    // The distribution is on PATH already; nothing else belongs there.
    EXPECT_EQ(rig.environment.variables["PATH"], "/usr/local/texlive/2023/bin/x86_64-linux:/usr/bin");
    // savedPath records PATH as start-up built it, which later work falls back to.
    EXPECT_EQ(w.savedPath, rig.environment.variables["PATH"]);
}

// A second start-up over the same files and environment must take the written file as it is.
TEST_F(FirstRunTest, NextStartUpUsesWhatTheFirstRunWrote) {
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    std::optional<std::string> written = rig.files.readFile(kUserIni);

    // A fresh workbench and view, so nothing from the first start-up is carried over except the
    // files and the environment.
    Workbench next;
    FakeMainWindowView view;
    // A profile service bound to the new workbench. rig.ports() would hand over the one bound to
    // rig.workbench, so the ports are listed by hand below.
    EditorProfileService nextProfile {next, {rig.files, rig.environment, rig.ui, view}};
    Startup again(next, view, rig.services(),
                  {rig.firstRunDefaults, rig.ownTree, nextProfile, rig.autoSave, *rig.sessionJobs, rig.console,
                   rig.jobActions, rig.shell, rig.help, rig.configSections},
                  CommandLine {});
    ASSERT_EQ(again.createMainWindow(kProgramDir), StartupOutcome::Ready);
    EXPECT_FALSE(next.firstRun);
    // Not a first run, so the ConfigFile is read and never rewritten.
    EXPECT_EQ(rig.files.readFile(kUserIni), written);
    EXPECT_EQ(next.Web2cDir, "/usr/local/texlive/2023/");
    EXPECT_EQ(next.OwnTeXTreeDir, kOwnTree);
    // MainFileName holds only the file name once loaded; its folder lives in mainPath.
    EXPECT_EQ(next.MainFileName, "latexsample.tex");
    EXPECT_TRUE(rig.ui.shown.empty());
}

TEST_F(FirstRunTest, NamedConfigFileIsWrittenWhereItWasNamed) {
    // The named folder must exist for the first run to write the file there.
    rig.files.addDirectory("/x");
    ASSERT_EQ(rig.start({"-INIFILE", "/x/MY.INI"}), StartupOutcome::Ready);
    EXPECT_TRUE(rig.workbench.firstRun);
    EXPECT_EQ(rig.workbench.iniDir, "/x/");
    EXPECT_EQ(rig.written("/x/MY.INI", key::OwnTeXTreeDir), kOwnTree);
    // The user folder gets no ConfigFile when another was named.
    EXPECT_FALSE(rig.files.fileExists(kUserIni));
}

TEST_F(FirstRunTest, AskedAgainRewritesAnExistingConfigFile) {
    // The existing file names a different own tree, so the check below shows it was replaced and
    // not kept.
    rig.writeConfig(kUserIni, fullConfiguration() + Keys {{key::OwnTeXTreeDir, "/old/tree/"}});
    ASSERT_EQ(rig.start({"-INI"}), StartupOutcome::Ready);
    EXPECT_TRUE(rig.workbench.firstRun);
    EXPECT_EQ(rig.written(kUserIni, key::OwnTeXTreeDir), kOwnTree);
    // "8" is the default font size the first run writes; the file given before held none.
    EXPECT_EQ(rig.written(kUserIni, key::ScreenFontSize), "8");
}

// The configuration, the default environment and the editor profiles are
// one pass: a kill can leave no first file without its environment.
TEST_F(FirstRunTest, TheFirstConfigFileIsOneWriteWithItsEnvironmentAndEditorProfiles) {
    // An editor in /usr/bin gives the first run an editor profile to write.
    rig.files.addFile("/usr/bin/gedit");
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    // writesTo counts every write to the path. Exactly one means the configuration, the
    // environment and the profiles went out together.
    EXPECT_EQ(rig.files.writesTo(kUserIni), 1);
    IniDocument ini(rig.files.readFile(kUserIni).value_or(""));
    EXPECT_EQ(ini.readString("UserChoice", "OwnTeXTreeDir", ""), kOwnTree);
    EXPECT_EQ(ini.readString("Environment", "MODE", ""), "ljfour");
    EXPECT_EQ(ini.readString("Environment", "GS_LIB", ""), "/usr/local/texlive/2023/bin/x86_64-linux");
    EXPECT_EQ(ini.readString("Editor:gedit_US", "Editor", ""), "/usr/bin/gedit");
    // EditorSection is stored without the language. The active section adds it, so "Editor:gedit"
    // becomes "Editor:gedit_US".
    EXPECT_EQ(ini.readString("UserChoice", "EditorSection", ""), "Editor:gedit");
    // What was written is in force.
    EXPECT_EQ(rig.workbench.activeEditorSection, "Editor:gedit_US");
    // The environment written is also applied to the running process.
    EXPECT_EQ(rig.environment.variables["MODE"], "ljfour");
    EXPECT_EQ(rig.messages(), std::vector<std::string> {});
}

TEST_F(FirstRunTest, AFirstFileThatCannotBeWrittenIsReportedOnceAndOnlyWhenAskedFor) {
    // show is the value of ShowINIErrors, which decides only whether the ConfigFile failure is
    // shown.
    for (bool show : {false, true}) {
        SCOPED_TRACE(show);
        // A rig of its own per pass, hiding the fixture's. With PATH only "/usr/bin", no TeX bin
        // folder is found.
        Rig rig;
        rig.environment.variables["PATH"] = "/usr/bin";
        rig.files.addFile("/usr/bin/gedit");
        rig.writeConfig(kUserIni, fullConfiguration() + Keys {{key::ShowINIErrors, show ? "1" : "0"}});
        std::optional<std::string> before = rig.files.readFile(kUserIni);
        // From here on every write fails; the logged reasons below read "No space left on device".
        rig.files.failWrites = true;
        // -INI forces a first run over the existing file, so start-up tries to write it.
        ASSERT_EQ(rig.start({"-INI"}), StartupOutcome::Ready);
        // The own tree's texmf.cnf is the first file the full disk refuses.
        std::vector<std::string> expected = {"Error installing local TEXMF.CNF"};
        // The ConfigFile failure is shown only with ShowINIErrors set, and it comes after the
        // texmf.cnf error.
        if (show) expected.push_back(std::string("Orvo couldn't write the INI file ") + kUserIni);
        EXPECT_EQ(rig.messages(), expected);
        // Both failures are logged whatever ShowINIErrors says.
        EXPECT_EQ(rig.ui.logged,
                  (std::vector<std::string> {
                      "couldn't write /home/u/texfiles/texmf/web2c/texmf.cnf: No space left on device",
                      std::string("couldn't write ") + kUserIni + ": No space left on device"}));
        // A failed first-run write leaves the previous file untouched.
        EXPECT_EQ(rig.files.readFile(kUserIni), before);
        // Nothing of the pass took effect: the profile and environment come from the file.
        EXPECT_NE(rig.workbench.activeEditorSection, "Editor:gedit_US");
        EXPECT_EQ(rig.environment.variables.count("MODE"), 0u);
    }
}

// Taken for a missing file, it would be replaced by a first run's defaults,
// and again at every start.
TEST_F(FirstRunTest, AConfigFileThatCannotBeReadIsReportedAndNeverWritten) {
    struct Case {
        FileError error;
        const char* reason;
    };
    // Each way of failing gives its own reason text: errno EACCES reads "Permission denied", and a
    // path that is not a regular file reads "not a regular file".
    const Case cases[] = {
        {{FileError::Kind::System, EACCES}, "Permission denied"},
        {{FileError::Kind::NotRegularFile, 0}, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Rig rig;
        addTexLive(rig);
        rig.writeConfig(kUserIni, fullConfiguration());
        // The raw text, so the end of the test can check the file byte for byte.
        std::string before = rig.files.files.at(kUserIni);
        // The file exists, but reads of it fail with the case's error.
        rig.files.unreadable[kUserIni] = c.error;
        ASSERT_EQ(rig.start(), StartupOutcome::Ready);
        // One message names the file, the reason and that the file is left alone.
        EXPECT_EQ(rig.messages(), std::vector<std::string> {std::string("Orvo couldn't read the INI file ") + kUserIni +
                                                            ": " + c.reason +
                                                            ". Orvo starts with its default settings and leaves "
                                                            "the file as it is."});
        EXPECT_TRUE(rig.workbench.firstRun) << "the defaults are a first run's";
        EXPECT_EQ(rig.workbench.OwnTeXTreeDir, kOwnTree);
        EXPECT_EQ(rig.workbench.Web2cDir, "/usr/local/texlive/2023/");

        // Quit with null session jobs, editor and dialogs. The ConfigFile write it would make is
        // the only thing under test.
        NullSessionJobs jobs;
        NullEditorQuit editor;
        NullUtilityDialogs dialogs;
        // With firstRun set, the quit path would otherwise write a first run's ConfigFile.
        Shutdown(rig.workbench, rig.view, {rig.files, rig.ui, rig.desktop}, {jobs, editor, dialogs, rig.configSections})
            .run();
        // No write reaches an unreadable ConfigFile, not even at the end of the session.
        EXPECT_EQ(rig.files.writesTo(kUserIni), 0);
        EXPECT_EQ(rig.files.files.at(kUserIni), before);
        // Quitting adds no message to the one start-up showed.
        EXPECT_EQ(rig.messages().size(), 1u) << "said once, at start-up";
    }
}

TEST(StartupParameterFileTest, AParameterFileThatCannotBeReadIsReportedForEitherWayOfNamingTheDocument) {
    // The parameter file lies next to the document and has its stem with the ORVOPAR extension,
    // for example /docs/paper.tex gives /docs/paper.ORVOPAR.
    const std::string expected =
        "Orvo couldn't read the parameter file /docs/paper.ORVOPAR: not a regular file. The document keeps the "
        "choices in force, and the file is left as it is.";
    for (bool onCommandLine : {false, true}) {
        SCOPED_TRACE(onCommandLine);
        Rig rig;
        rig.writeConfig(kUserIni, fullConfiguration());
        rig.files.unreadable["/docs/paper.ORVOPAR"] = {FileError::Kind::NotRegularFile, 0};
        // Without a parameter the main file comes from the configuration, and it is the same
        // /docs/paper.tex as on the command line.
        ASSERT_EQ(rig.start(onCommandLine ? Parameters {"/docs/paper.tex"} : Parameters {}), StartupOutcome::Ready);
        EXPECT_EQ(rig.messages(), std::vector<std::string> {expected});
        EXPECT_EQ(rig.view.mainFile, "/docs/paper.tex") << "the document is taken all the same";
    }
}

// --- Distribution folders and PATH ----------------------------------------

TEST(StartupFoldersTest, WarnsAboutMissingDistributionFoldersAndGoesOn) {
    struct Case {
        const char* web2cDir;
        const char* web2cBINDir;
        std::vector<std::string> warnings;
    };
    // The /opt/tex folders are never added to the rig, so each configured value pointing there
    // gives one warning, in the order Web2cDir then Web2cBINDir.
    const Case cases[] = {
        {"/usr/share/texlive/", "/usr/bin/", {}},
        {"/opt/tex/", "/usr/bin/", {"Directory /opt/tex/ does't exist!"}},
        {"/usr/share/texlive/", "/opt/tex/bin/", {"Directory /opt/tex/bin/ does't exist!"}},
        {"/opt/tex/", "/opt/tex/bin/", {"Directory /opt/tex/ does't exist!", "Directory /opt/tex/bin/ does't exist!"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.writeConfig(kUserIni, fullConfiguration() + Keys {{key::Web2cDir, c.web2cDir}, {key::Web2cBINDir, c.web2cBINDir}});
        ASSERT_EQ(rig.start(), StartupOutcome::Ready) << c.web2cDir;
        EXPECT_EQ(rig.messages(), c.warnings) << c.web2cDir << " " << c.web2cBINDir;
        // Every such warning is a centred warning box with an OK button only.
        for (const Message& message : rig.ui.shown) {
            EXPECT_EQ(message.kind, MessageKind::Warning);
            EXPECT_EQ(message.buttons, MessageButtons::Ok);
            EXPECT_EQ(message.placement, MessagePlacement::ScreenCentre);
        }
        // Start-up continues with the values as read.
        EXPECT_EQ(rig.workbench.Web2cDir, c.web2cDir);
        EXPECT_EQ(rig.workbench.Web2cBINDir, c.web2cBINDir);
        // The warnings do not stop the main file from being opened.
        EXPECT_EQ(rig.view.mainFile, "/docs/paper.tex");
    }
}

TEST(StartupSearchPathTest, BuildsPathFromTheStartValueOfTheProgramFolder) {
    struct Case {
        const char* name;
        const char* iniPath;
        bool ownPrograms;
        const char* expected;
    };
    // Start PATH is "/usr/bin:/bin". Web2cBINDir loses its trailing slash and goes first. The
    // program folder follows only when the ConfigFile was read from it. The own tree's bin folder
    // leads when it exists. For example, "/opt/tl/bin/" gives "/opt/tl/bin:/usr/bin:/bin".
    const Case cases[] = {
        {"ConfigFile in the user folder", kUserIni, false, "/opt/tl/bin:/usr/bin:/bin"},
        {"ConfigFile in the program folder", kProgramIni, false, "/opt/tl/bin:/opt/orvo:/usr/bin:/bin"},
        {"own programs", kUserIni, true, "/home/u/texfiles/bin:/opt/tl/bin:/usr/bin:/bin"},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.files.addDirectory("/opt/tl/bin");
        // The own tree's bin folder exists only in the third case, and only there does it appear
        // in PATH.
        if (c.ownPrograms) rig.files.addDirectory("/home/u/texfiles/bin");
        // The configured batch folder is read after PATH is built and does not count.
        rig.writeConfig(c.iniPath, fullConfiguration() + Keys {{key::Web2cBINDir, "/opt/tl/bin/"},
                                                               {key::OrvoBTMDir, "/elsewhere/"}});
        ASSERT_EQ(rig.start(), StartupOutcome::Ready) << c.name;
        EXPECT_EQ(rig.environment.variables["PATH"], c.expected) << c.name;
        EXPECT_EQ(rig.workbench.savedPath, c.expected) << c.name;
        // OrvoBTMDir is still taken from the file, just too late to enter PATH.
        EXPECT_EQ(rig.workbench.OrvoBTMDir, "/elsewhere/") << c.name;
    }
}

// --- Main and current file --------------------------------------------------

TEST(StartupFilesTest, ShowsOnlyFilesThatExistAndEntersTheMainFolder) {
    struct Case {
        const char* name;
        bool mainExists;
        bool currentExists;
        bool ownTreeExists;
        const char* mainPath;
        const char* mainFileName;
        const char* currentFileName;
        const char* dviFileName;
        const char* currentFolder;
    };
    // A missing main file empties mainPath and dviFileName, and start-up enters the own tree.
    // Without that tree too, it stays in the launch folder. dviFileName is mainPath, the stem and
    // ".DVI".
    const Case cases[] = {
        {"both exist", true, true, true, "/docs/", "paper.tex", "/docs/chap1.tex", "/docs/paper.DVI", "/docs/"},
        {"no current file", true, false, true, "/docs/", "paper.tex", "", "/docs/paper.DVI", "/docs/"},
        {"no main file", false, true, true, "", "", "/docs/chap1.tex", "", kOwnTree},
        {"neither file nor own tree", false, false, false, "", "", "", "", kLaunchFolder},
    };
    for (const Case& c : cases) {
        Rig rig;
        if (!c.mainExists) rig.files.removeFile("/docs/paper.tex");
        if (!c.currentExists) rig.files.removeFile("/docs/chap1.tex");
        // Removing the own tree from the rig's folder set makes it missing.
        if (!c.ownTreeExists) rig.files.directories.erase("/home/u/texfiles");
        rig.writeConfig(kUserIni, fullConfiguration());
        ASSERT_EQ(rig.start(), StartupOutcome::Ready) << c.name;
        const Workbench& w = rig.workbench;
        EXPECT_EQ(w.mainPath, c.mainPath) << c.name;
        EXPECT_EQ(w.MainFileName, c.mainFileName) << c.name;
        EXPECT_EQ(w.CurrentFileName, c.currentFileName) << c.name;
        EXPECT_EQ(w.dviFileName, c.dviFileName) << c.name;
        // The view receives mainPath plus MainFileName, which is empty when the main file is
        // missing.
        EXPECT_EQ(rig.view.mainFile, std::string(c.mainPath) + c.mainFileName) << c.name;
        EXPECT_EQ(rig.view.currentFile, c.currentFileName) << c.name;
        EXPECT_EQ(rig.files.currentDirectory(), c.currentFolder) << c.name;
    }
}

TEST(StartupFilesTest, WindowIsLockedForTheWholeCreation) {
    Rig rig;
    rig.writeConfig(kUserIni, fullConfiguration() + Keys {{key::XScreenPos, "40"}, {key::YScreenPos, "30"},
                                                          {key::StayOnTop, "1"}});
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    ASSERT_FALSE(rig.view.calls.empty());
    // The first and last view calls bracket all of creation, so no partial state is painted.
    EXPECT_EQ(rig.view.calls.front(), "lockUpdates 1");
    EXPECT_EQ(rig.view.calls.back(), "lockUpdates 0");
    // view.last gives the most recent call with that name, or "" when there was none.
    EXPECT_EQ(rig.view.last("moveTo"), "moveTo 40 30");
    EXPECT_TRUE(rig.view.onTop);
}

// --- Command line -----------------------------------------------------------

TEST(StartupCommandLineTest, MenuOpensTheTabbedWindowAtTheCorner) {
    struct Case {
        Parameters parameters;
        bool menu;
    };
    // -MENU is taken in any letter case and in any place, even after documents or after -INIFILE
    // and its path.
    const Case cases[] = {
        {{}, false},
        {{"-MENU"}, true},
        {{"-menu"}, true},
        {{"/docs/paper.tex", "-Menu"}, true},
        {{"/docs/paper.tex", "/docs/chap1.tex", "-MENU"}, true},
        {{"-INIFILE", kUserIni, "-MENU"}, true},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.writeConfig(kUserIni, fullConfiguration() + Keys {{key::Menubar, "1"},
                                                              {key::SpeedbarImages, "1"},
                                                              {key::Verticalbar, "1"},
                                                              {key::SpeedbarLeft, "0"},
                                                              {key::SpeedbarTop, "1"},
                                                              {key::XScreenPos, "300"},
                                                              {key::YScreenPos, "200"}});
        std::string shown = ::testing::PrintToString(c.parameters);
        ASSERT_EQ(rig.start(c.parameters), StartupOutcome::Ready) << shown;
        // The speedbar layout is decided in the program entry, so it runs after the window is
        // created.
        rig.startup->finishProgramEntry();
        const Workbench& w = rig.workbench;
        // The tabbed window turns off Menubar and SpeedbarImages, moves to 0 0, and never sets
        // speedbar mode 1.
        EXPECT_EQ(w.Menubar, !c.menu) << shown;
        EXPECT_EQ(w.SpeedbarImages, !c.menu) << shown;
        EXPECT_EQ(w.XScreenPos, c.menu ? 0 : 300) << shown;
        EXPECT_EQ(w.YScreenPos, c.menu ? 0 : 200) << shown;
        EXPECT_EQ(rig.view.last("moveTo"), c.menu ? "moveTo 0 0" : "moveTo 300 200") << shown;
        EXPECT_EQ(rig.view.count("setSpeedbarMode 1"), c.menu ? 0 : 1) << shown;
        EXPECT_EQ(rig.view.last("setSpeedbarMode"), c.menu ? "" : "setSpeedbarMode 1 1") << shown;
        // Vertical, right-top; the tabbed window keeps layout 0.
        EXPECT_EQ(w.speedbarLayout, c.menu ? 0 : 8) << shown;
    }
}

TEST(StartupCommandLineTest, DocumentReplacesTheConfiguredMainFile) {
    struct Case {
        const char* name;
        Parameters parameters;
        const char* mainPath;
        const char* mainFileName;
        const char* currentFileName;
        const char* currentFolder;
    };
    // A missing current file is dropped. A missing main file leaves start-up in the own tree.
    // Relative names resolve against the launch folder, so "main.tex" with /launch as launch
    // folder gives mainPath "/launch/".
    const Case cases[] = {
        {"main file", {"/thesis/main.tex"}, "/thesis/", "main.tex", "", "/thesis/"},
        {"main and current file", {"/thesis/main.tex", "/thesis/ch1.tex"}, "/thesis/", "main.tex",
         "/thesis/ch1.tex", "/thesis/"},
        {"missing current file", {"/thesis/main.tex", "/thesis/gone.tex"}, "/thesis/", "main.tex", "", "/thesis/"},
        {"missing main file", {"/thesis/gone.tex", "/thesis/ch1.tex"}, "", "", "/thesis/ch1.tex", kOwnTree},
        {"relative to the launch folder", {"main.tex", "sub/ch2.tex"}, kLaunchFolder, "main.tex",
         "/launch/sub/ch2.tex", kLaunchFolder},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Only these documents exist; gone.tex is left out on purpose as the missing one.
        rig.files.addFile("/thesis/main.tex");
        rig.files.addFile("/thesis/ch1.tex");
        rig.files.addFile("/launch/main.tex");
        rig.files.addFile("/launch/sub/ch2.tex");
        // The configured main file moves the current folder to /docs/ first.
        rig.writeConfig(kUserIni, fullConfiguration());
        ASSERT_EQ(rig.start(c.parameters), StartupOutcome::Ready) << c.name;
        const Workbench& w = rig.workbench;
        EXPECT_EQ(w.mainPath, c.mainPath) << c.name;
        EXPECT_EQ(w.MainFileName, c.mainFileName) << c.name;
        EXPECT_EQ(w.CurrentFileName, c.currentFileName) << c.name;
        EXPECT_EQ(rig.view.mainFile, std::string(c.mainPath) + c.mainFileName) << c.name;
        EXPECT_EQ(rig.view.currentFile, c.currentFileName) << c.name;
        // A DVI name is made only when a main file was taken.
        if (*c.mainFileName) {
            EXPECT_EQ(w.dviFileName, std::string(c.mainPath) + "main.DVI") << c.name;
        }
        // The current folder follows the main file that start-up ends with.
        EXPECT_EQ(rig.files.currentDirectory(), c.currentFolder) << c.name;
    }
}

// --- Program entry and message texts ----------------------------------------

TEST(SpeedbarLayoutTest, NumberFromTheFourFlags) {
    struct Case {
        bool userPosition, left, top, vertical;
        int layout;
    };
    // With the user's own position, left and top are ignored: 0 horizontal, 5 vertical. Otherwise
    // a horizontal bar is 1 to 4 and a vertical bar 6 to 9, in the order left-top, left-bottom,
    // right-top, right-bottom. For example, right-top vertical gives 8.
    const Case cases[] = {
        {true, true, true, false, 0},   {true, false, false, false, 0}, {true, true, false, true, 5},
        {true, false, true, true, 5},   {false, true, true, false, 1},  {false, true, false, false, 2},
        {false, false, true, false, 3}, {false, false, false, false, 4}, {false, true, true, true, 6},
        {false, true, false, true, 7},  {false, false, true, true, 8},  {false, false, false, true, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speedbarLayoutNumber(c.userPosition, c.left, c.top, c.vertical), c.layout)
            << c.userPosition << c.left << c.top << c.vertical;
        Rig rig;
        Workbench& w = rig.workbench;
        // Assigns the four case flags to the workbench fields in one statement.
        std::tie(w.UserSpeedbarPosition, w.SpeedbarLeft, w.SpeedbarTop, w.Verticalbar) =
            std::tie(c.userPosition, c.left, c.top, c.vertical);
        // createMainWindow is never called, so finishProgramEntry works from the workbench fields
        // alone.
        Startup startup(w, rig.view, rig.services(), rig.ports(), CommandLine {});
        // Without a menu bar the tabbed window is in use, and it keeps layout 0 whatever the flags
        // say.
        w.Menubar = false;
        startup.finishProgramEntry();
        EXPECT_EQ(w.speedbarLayout, 0) << "tabbed window";
        w.Menubar = true;
        startup.finishProgramEntry();
        EXPECT_EQ(w.speedbarLayout, c.layout);
    }
}

TEST(StartupMessageTest, MessageTextsComeFromTheStartupLanguageFile) {
    Rig rig;
    rig.writeConfig(kUserIni, fullConfiguration());
    std::string lines;
    // The first 110 lines are read as controls; the message texts begin after them.
    for (int i = 0; i < 110; ++i) lines += "control " + std::to_string(i) + "\r\n";
    // Entry 7 is only spaces, so it counts as blank.
    for (int i = 0; i < 40; ++i) lines += (i == 7 ? std::string("   ") : "message " + std::to_string(i)) + "\r\n";
    rig.files.addFile("/opt/orvo/US.SCR", lines);
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);

    struct Case {
        int entry;
        const char* expected;
    };
    // Only 40 message lines exist, so 40 is past the file. 52, 53 and -1 lie outside the message
    // list itself.
    const Case cases[] = {
        {0, "message 0"}, {34, "message 34"}, {7, "fallback"},  // blank entry
        {39, "message 39"}, {40, "fallback"},                   // beyond the file
        {52, "fallback"}, {53, "fallback"}, {-1, "fallback"},   // beyond the list
    };
    // messageText is static and reads only the workbench's loaded texts, falling back for a blank,
    // missing or out-of-range entry.
    for (const Case& c : cases)
        EXPECT_EQ(Startup::messageText(rig.workbench, c.entry, "fallback"), c.expected) << c.entry;
}

TEST(StartupMessageTest, MissingLanguageFileLeavesBlankTexts) {
    Rig rig;
    rig.writeConfig(kUserIni, fullConfiguration());
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    // No US.SCR was added to this rig, so no interface strings are loaded.
    EXPECT_TRUE(rig.workbench.uiStrings.empty());
    // Each message text is a single space, which messageText treats as blank and replaces with the
    // fallback.
    EXPECT_EQ(rig.workbench.messageTexts, std::vector<std::string>(kMessageTextCount, " "));
    EXPECT_EQ(Startup::messageText(rig.workbench, kAlreadyRunningMessage, "Orvo is already running."),
              "Orvo is already running.");
}


// --- Environment and the autostart job -------------------------------------

TEST(StartupEnvironmentTest, TheSectionIsAppliedAfterPathIsBuiltAndWrittenOutAtTheEnd) {
    Rig rig;
    // Entries are written in order, including an empty value and a PATH of the section's own.
    rig.writeConfig(kUserIni, fullConfiguration() + Keys {{{section::Environment, "TEXINPUTS"}, ".:/my/styles:"},
                                                          {{section::Environment, "PATH"}, "/only/this"},
                                                          {{section::Environment, "EMPTY"}, ""}});
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    EXPECT_EQ(rig.environment.variables["TEXINPUTS"], ".:/my/styles:");
    // An empty value is set as an empty variable, not skipped.
    EXPECT_EQ(rig.environment.variables["EMPTY"], "");
    EXPECT_EQ(rig.environment.variables["PATH"], "/only/this") << "the section has the last word";
    // savedPath keeps the PATH that start-up built before the section replaced it.
    EXPECT_EQ(rig.workbench.savedPath, "/usr/bin:/bin");
    // The batch files go into the folder start-up ends in, from ConfigFile.
    EXPECT_EQ(rig.files.currentDirectory(), "/docs/");
    // The section's entries come first, in file order, then further defaults, then the built PATH
    // from savedPath, then TEXEDIT. Every line ends in CRLF.
    EXPECT_EQ(rig.files.readFile("/docs/ORVOSET.BAT"),
              "set TEXINPUTS=.:/my/styles:\r\nset PATH=/only/this\r\nset EMPTY=\r\n"
              "set MAXCOMPILERUNS=5\r\nset AUTOBIBINDEX=1\r\n"
              "set PATH=/usr/bin:/bin\r\nset TEXEDIT=emacsclient --alternate-editor=emacs +%d %s\r\n");
    EXPECT_TRUE(rig.files.fileExists("/docs/orvoset.sh"));
}

TEST_F(FirstRunTest, WritesTheDefaultEnvironmentAndAppliesIt) {
    // The distribution's texmf.cnf must exist to enter TEXMFCNF.
    rig.files.addFile("/usr/local/texlive/2023/texmf-dist/web2c/texmf.cnf");
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    EXPECT_EQ(rig.written(kUserIni, {section::Environment, "MODE"}), "ljfour");
    // The own tree's web2c folder comes before the distribution's, and the trailing colon leaves
    // room for kpathsea's default path.
    EXPECT_EQ(rig.written(kUserIni, {section::Environment, "TEXMFCNF"}),
              "/home/u/texfiles/texmf/web2c:/usr/local/texlive/2023/texmf-dist/web2c:");
    EXPECT_EQ(rig.environment.variables["COMSPEC"], "/opt/orvo/orvocmd");
    EXPECT_EQ(rig.environment.variables["UTILSDIR"], kTexBin);
    // A first run ends in the own tree, so that is where ORVOSET.BAT is written.
    EXPECT_NE(rig.files.readFile("/home/u/texfiles/ORVOSET.BAT").value_or("").find("\r\nset MODE=ljfour\r\n"),
              std::string::npos);
}

// Runs start-up with the launcher's session jobs over a process launcher that records starts and
// waits, instead of the rig's null jobs.
class StartupAutostartTest : public ::testing::Test {
protected:
    Rig rig;
    FakeProcessLauncher processes;
    FakeOtherWindows windows;
    FakeConsolePort console;
    // The launcher gets the fixture's console port, and the session jobs hand the autostart job to
    // it.
    Launcher launcher {rig.workbench, {processes, windows, rig.files, rig.ui, &console}};
    LauncherSessionJobs jobs {rig.workbench, launcher, console};

    StartupOutcome start(bool autostart, bool capture) {
        // Must come before rig.start(), because ports() dereferences sessionJobs when start-up is
        // built.
        rig.sessionJobs = &jobs;
        rig.writeConfig(kUserIni, fullConfiguration() + Keys {{key::RunAutostartBatchfile, autostart ? "1" : "0"},
                                                              {key::RunDosWindow, capture ? "1" : "0"},
                                                              {key::FourDosProgram, "/opt/orvo/orvocmd"},
                                                              {key::FourDosOptions, "/c"}});
        return rig.start();
    }
};

TEST_F(StartupAutostartTest, WithoutCaptureTheScriptRunsAndIsWaitedFor) {
    ASSERT_EQ(start(true, false), StartupOutcome::Ready);
    ASSERT_EQ(processes.starts.size(), 1u);
    // The script in the program folder gets the main file's bare name and the current file's full
    // path as its arguments.
    EXPECT_EQ(processes.starts[0].argv, (std::vector<std::string> {"/opt/orvo/orvocmd", "/c", "/opt/orvo/AUTOSTART.BTM",
                                                                    "paper.tex", "/docs/chap1.tex"}));
    // The start is not detached and is waited for, so start-up finishes only after the script.
    EXPECT_FALSE(processes.starts[0].detached);
    EXPECT_EQ(processes.waits.size(), 1u);
    // Once run and waited for, the job is no longer pending.
    EXPECT_FALSE(rig.workbench.jobs.autostartPending);
}

TEST_F(StartupAutostartTest, WithCaptureOrSwitchedOffTheJobStaysPending) {
    // With capture on, or with autostart off, start-up starts no process and leaves the job marked
    // pending.
    for (auto [autostart, capture] : {std::pair {true, true}, std::pair {false, false}}) {
        ASSERT_EQ(start(autostart, capture), StartupOutcome::Ready);
        EXPECT_TRUE(processes.starts.empty());
        EXPECT_TRUE(console.calls.empty()) << "the console window runs it when it is created";
        EXPECT_TRUE(rig.workbench.jobs.autostartPending);
    }
}

// --- The console window ---------------------------------------------------

TEST(StartupConsoleTest, TheProgramEntryCreatesTheConsoleAndShowsItWhenAlwaysShown) {
    // The console window is created by the program entry in both passes; show follows only with
    // AlwaysShowRedirectScreen.
    for (bool alwaysShow : {false, true}) {
        Rig rig;
        FakeConsolePort& console = rig.console;
        rig.workbench.AlwaysShowRedirectScreen = alwaysShow;
        Startup startup(rig.workbench, rig.view, rig.services(), rig.ports(), CommandLine {});
        startup.finishProgramEntry();
        std::vector<std::string> expected {"ensureCreated"};
        if (alwaysShow) expected.push_back("show");
        EXPECT_EQ(console.calls, expected);
    }
}

}  // namespace
}  // namespace orvo

// --- Editor profile --------------------------------------------------------

namespace orvo {
namespace {

TEST(StartupEditorTest, TheStoredEditorIsLoadedForTheLanguageWithItsEnvironment) {
    struct Case {
        const char* stored;  // "" when missing
        const char* language;
        const char* active;
        const char* field;
    };
    // With no stored section the Emacs profile for the language is used. A stored section with the
    // language's profile gives that one. Without a profile for the language, the US one is used,
    // so Geany under DE gives "Editor:Geany_US".
    const Case cases[] = {
        {"", "US", "Editor:Emacs_US", "Emacs"},
        {"Editor:Kate", "DE", "Editor:Kate_DE", "Kate"},
        {"Editor:Geany", "DE", "Editor:Geany_US", "Geany"},
    };
    for (const Case& c : cases) {
        Rig rig;
        Keys keys = fullConfiguration() + Keys {{key::OrvoLanguage, c.language},
                                                {{"Editor:Kate_DE", "Editor"}, "kate-de"},
                                                {{"Editor:Geany_US", "Editor"}, "geany"},
                                                {{"Editor:Geany_US", "AutoSave"}, "4"}};
        // Only a non-empty stored section is written, so the first case has no EditorSection key
        // at all.
        if (*c.stored) keys.push_back({key::EditorSection, c.stored});
        rig.writeConfig(kUserIni, keys);
        // MFEDIT starts out as "vi", so the check below shows that start-up overwrites it.
        rig.environment.variables["MFEDIT"] = "vi";
        ASSERT_EQ(rig.start(), StartupOutcome::Ready);
        EXPECT_EQ(rig.workbench.activeEditorSection, c.active) << c.stored;
        EXPECT_EQ(rig.view.choices[ChoiceField::Editor], c.field) << c.stored;
        // TEXEDIT and MFEDIT both get the workbench's TeXEdit, and EDITOR gets the editor's
        // command.
        EXPECT_EQ(rig.environment.variables["TEXEDIT"], rig.workbench.TeXEdit);
        EXPECT_EQ(rig.environment.variables["MFEDIT"], rig.workbench.TeXEdit);
        EXPECT_EQ(rig.environment.variables["EDITOR"], rig.workbench.editor.Editor);
    }
}

TEST_F(FirstRunTest, WritesAProfileForEveryEditorFoundAndMakesTheBestActive) {
    rig.files.addFile("/usr/bin/gedit");
    rig.files.addFile("/usr/bin/emacs");
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    // A profile is written for each editor found in /usr/bin.
    EXPECT_EQ(rig.written(kUserIni, {"Editor:gedit_US", "Editor"}), "/usr/bin/gedit");
    EXPECT_EQ(rig.written(kUserIni, {"Editor:Emacs_US", "DDEEditSaveCommand"}), "SaveAll");
    // With both editors present, the Emacs profile is the one stored and made active.
    EXPECT_EQ(rig.written(kUserIni, key::EditorSection), "Editor:Emacs");
    EXPECT_EQ(rig.workbench.activeEditorSection, "Editor:Emacs_US");
    EXPECT_EQ(rig.view.choices[ChoiceField::Editor], "Emacs");
}

// --- The configuration load once more (advanced options' Apply) -------------

TEST(StartupReloadTest, FollowsTheRewrittenFileAndKeepsTheDocumentAndTheWindowsPlace) {
    Rig rig;
    rig.files.addFile("/docs/old.tex", "x");
    // The utilities list lies only in the folder the session switches to, so finding it proves the
    // reload uses the new folder.
    rig.files.addFile("/lists/US_UTILS.LST", "Clean up\n&cleanup\n");
    rig.writeConfig(kUserIni, fullConfiguration() + Keys {{key::XScreenPos, "40"}, {key::YScreenPos, "30"},
                                                          {ConfigKey {section::Options, "MainHistory0"}, "/docs/old.tex"},
                                                          {key::RunAutostartBatchfile, "1"},
                                                          {key::RunDosWindow, "0"}});
    ASSERT_EQ(rig.start(), StartupOutcome::Ready);
    Workbench& w = rig.workbench;
    w.jobs.autostartPending = false;
    // The session's own changes, and ConfigFile rewritten from them as Apply does.
    w.XScreenPos = 300;
    w.RedirectFont = "Liberation Mono";
    w.RedirectFontSize = 13;
    w.OrvoSelectionsOptionsDir = "/lists/";
    w.Format = "Session's format";
    // Rewrites the ConfigFile from the session's values, so the reload reads those values back.
    ASSERT_TRUE(writeConfiguration(w, {rig.files, rig.ui, rig.desktop.screen, std::nullopt, rig.configSections}));
    // A parameter file that changed on disk since it was read is not taken
    // over: the workbench holds the document's values.
    rig.files.addFile("/docs/paper.ORVOPAR", "changed on disk\n");
    // Cleared so the checks below see only the reload's calls.
    rig.view.calls.clear();
    rig.console.calls.clear();

    rig.startup->reloadConfiguration();
    // The document comes from the workbench, not from the configuration or the changed parameter
    // file.
    EXPECT_EQ(w.mainPath + w.MainFileName, "/docs/paper.tex");
    EXPECT_EQ(w.CurrentFileName, "/docs/chap1.tex");
    // The main file history survives the reload.
    EXPECT_EQ(w.mainHistory[0], "/docs/old.tex");
    EXPECT_EQ(w.Format, "Session's format");
    EXPECT_EQ(w.RedirectFont, "Liberation Mono");
    EXPECT_EQ(w.RedirectFontSize, 13);
    EXPECT_EQ(w.languageFiles.utilities, "/lists/US_UTILS.LST") << "the list files of the new folder";
    EXPECT_EQ(rig.view.utilities.size(), 1u);
    // The reload never moves or resizes the window, although XScreenPos changed.
    EXPECT_EQ(rig.view.last("moveTo"), "") << "the window stays where the user put it";
    EXPECT_EQ(rig.view.last("resizeTo"), "");
    EXPECT_EQ(rig.view.calls.front(), "lockUpdates 1");
    // The console window only takes over the new settings; it is not created or shown again.
    EXPECT_EQ(rig.console.calls, (std::vector<std::string> {"takeSettings"}));
    EXPECT_FALSE(w.firstRun);
    EXPECT_TRUE(w.appliedLanguage.empty()) << "nothing selected to apply in the fake window";
}

TEST(StartupReloadTest, RunsNeitherTheFirstRunNorTheCommandLineAgain) {
    Rig rig;
    rig.files.addFile("/launch/named.tex", "x");
    rig.writeConfig(kUserIni, fullConfiguration());
    // -INI makes this start a first run, which the reload must not repeat.
    ASSERT_EQ(rig.start({"-INI"}), StartupOutcome::Ready);
    ASSERT_TRUE(rig.workbench.firstRun);
    // Cleared by hand before the rewrite, so a true firstRun after the reload could only come from
    // rerunning the first run.
    rig.workbench.firstRun = false;
    ASSERT_TRUE(writeConfiguration(rig.workbench, {rig.files, rig.ui, rig.desktop.screen, std::nullopt,
                                                   rig.configSections}));
    // The write count after the rewrite, which the reload must leave unchanged.
    int writes = rig.files.writesTo(kUserIni);
    rig.startup->reloadConfiguration();
    EXPECT_FALSE(rig.workbench.firstRun);
    EXPECT_EQ(rig.files.writesTo(kUserIni), writes) << "a reload reads; it writes no ConfigFile";
}

}  // namespace
}  // namespace orvo
