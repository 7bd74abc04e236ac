// The real program, started and ended as a user would: first run, a
// hand-written ConfigFile rewritten at Quit or SIGTERM, damaged files, a
// second instance.
#include <gtest/gtest.h>
#include <signal.h>

#include "core/ini_document.h"
#include "tests/orvo_process.h"
#include "tests/run_program.h"
#include "tests/temp_dir.h"

namespace orvo::test {
namespace {

// Bounds most waits on the started program so that a hang fails the test instead of blocking it.
// 30000 ms is 30 seconds; the one wait that is expected to fail uses a shorter bound.
constexpr int kTimeoutMs = 30000;

// Each test gets a fresh temporary home. HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR all point into
// it, so the program's ConfigFile and runtime files land where the test can read them.
class StartupEndToEnd : public ::testing::Test {
protected:
    TempDir home;
    // home.path() ends in a slash, as the paths built from it show, so appending ".config" gives
    // <home>/.config. The tests then read .config/orvo/ORVO.INI below it.
    std::map<std::string, std::string> environment() const {
        return {{"HOME", home.path()}, {"XDG_CONFIG_HOME", home.path() + ".config"},
                {"XDG_RUNTIME_DIR", home.path()}};
    }
};

TEST_F(StartupEndToEnd, FirstRunWritesACompleteConfigurationAndOpensTheDocument) {
    std::string document = home.write("docs/paper.tex", "\\relax\n");
    auto env = environment();
    // With "1" the program is expected to end by itself once shown, so the test waits for its exit
    // directly. The tests that set "stay" instead wait for "orvo-shown" and end it with SIGTERM.
    env["ORVO_REPORT_SHOWN"] = "1";
    OrvoProcess orvo({document}, env);
    ASSERT_TRUE(orvo.started());
    // The program's output is attached to a failure, so a crash or a refused start shows what it
    // printed.
    EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();

    // With no ConfigFile anywhere this is a first run, and it writes the file under
    // XDG_CONFIG_HOME/orvo/.
    IniDocument ini(home.read(".config/orvo/ORVO.INI"));
    EXPECT_EQ(ini.readString("UserChoice", "OwnTeXTreeDir", ""), home.path() + "texfiles/");
    EXPECT_EQ(ini.readString("UserChoice", "MainFileName", ""), document);
    EXPECT_EQ(ini.readString("System", "Web2cBINDir", ""), "/usr/bin/");
    EXPECT_EQ(ini.readString("System", "Web2cDir", ""), "/usr/share/texlive/");
    // stageFolder() is the folder the orvo binary is started from, so the command program is
    // looked up next to it.
    EXPECT_EQ(ini.readString("System", "4DosProgram", ""), stageFolder() + "orvocmd");
    EXPECT_EQ(ini.readString("UserChoice", "OrvoLanguage", ""), "US");
    // A window position key shows that the Screens section was written along with the rest.
    EXPECT_TRUE(ini.value("Screens", "Form21_Y").has_value());
    EXPECT_FALSE(home.read("texfiles/latexsample.tex").empty());
    // Manual pages and help documents are TeX Live's documentation; gv shows them.
    std::string dist = runProgram({"kpsewhich", "-var-value", "TEXMFDIST"}, "/").output;
    // kpsewhich ends its answer with a newline, so only the first line is taken. For example,
    // "/usr/share/texlive/texmf-dist\n" becomes "/usr/share/texlive/texmf-dist/doc/".
    std::string docs = dist.substr(0, dist.find('\n')) + "/doc/";
    EXPECT_EQ(ini.readString("UserChoice", "ManualPageDir", ""), docs);
    EXPECT_EQ(ini.readString("UserChoice", "HelpFilesDir", ""), docs);
    EXPECT_EQ(ini.readString("System", "GSView", ""), "gv");
}

// Qt has options of its own ("-reverse", "-style"); the workbench's command
// line is its own, so a document of such a name, given relative to the
// launch folder, is a document.
TEST_F(StartupEndToEnd, ADocumentNamedLikeAnOptionIsTakenAsADocument) {
    // These two names are ones Qt would take as options of its own.
    for (const char* name : {"-reverse", "-style"}) {
        // Names the failing loop pass in the report.
        SCOPED_TRACE(name);
        // The file lies in docs/, which is where the shell below changes to before starting the
        // program.
        std::string document = home.write(std::string("docs/") + name, "\\relax\n");
        auto env = environment();
        env["ORVO_REPORT_SHOWN"] = "1";
        // Going through the shell makes docs/ the launch folder and passes the name bare, as
        // argv[1]. exec replaces the shell, so the exit code waited for is the program's own.
        OrvoProcess orvo("/bin/sh", {"-c", "cd '" + home.path() + "docs' && exec '" + stageFolder() + "orvo' " + name},
                         env);
        ASSERT_TRUE(orvo.started());
        EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();
        IniDocument ini(home.read(".config/orvo/ORVO.INI"));
        // The absolute path in docs/ can only come from resolving the bare name against the launch
        // folder, which means the workbench took it as a document and not as an option.
        EXPECT_EQ(ini.readString("UserChoice", "MainFileName", ""), document);
    }
}

TEST_F(StartupEndToEnd, SigtermRewritesAHandWrittenConfigurationKeepingWhatItDoesNotOwn) {
    std::string document = home.write("paper.tex", "\\relax\n");
    // The file varies what the reader must accept: a leading comment line, a section and a key in
    // other letter case, spaces around '=', a quoted value, a key and a section the workbench has
    // no use for, a value the workbench rewrites, and a hex number.
    std::string config = home.write("conf/MY.INI",
                                    "; my settings\n" + kDebianTexLive +
                                    "[userchoice]\n"
                                    "ownTeXtreeDir = " + home.path() + "\n"
                                    "MainFileName=\"" + document + "\"\n"
                                    "ScreenFontsize = 11\n"
                                    "FavouriteColour=green\n"
                                    "[Tools]\n"
                                    "Mine=1\n"
                                    "[Options]\n"
                                    "AlwaysDevirtualize=7\n"
                                    "XScreenPos=0x20\n");
    auto env = environment();
    env["ORVO_REPORT_SHOWN"] = "stay";
    // -INIFILE makes this hand-written file the ConfigFile instead of the one under the user
    // folder.
    OrvoProcess orvo({"-INIFILE", config}, env);
    // The signal is sent only once "orvo-shown" appears, so it reaches a program that has read the
    // file.
    ASSERT_TRUE(orvo.waitForOutput("orvo-shown", kTimeoutMs)) << orvo.output();
    orvo.signal(SIGTERM);
    // Exit code 0 after SIGTERM means the signal ends the program as Quit does, including the
    // rewrite checked below.
    EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();

    std::string text = home.read("conf/MY.INI");
    IniDocument ini(text);
    // rfind with position 0 is a starts-with test: the leading comment stays on top, and the
    // System section follows it directly.
    EXPECT_EQ(text.rfind("; my settings\n[System]\n", 0), 0u);
    // Keys and sections the workbench does not own survive the rewrite with their values.
    EXPECT_EQ(ini.readString("userchoice", "FavouriteColour", ""), "green");
    EXPECT_EQ(ini.readString("Tools", "Mine", ""), "1");
    // The quoted main file name reads back as the bare path.
    EXPECT_EQ(ini.readString("UserChoice", "MainFileName", ""), document);
    // The value given under "ScreenFontsize" is kept as ScreenFontSize, so it reads back as 11.
    EXPECT_EQ(ini.readInteger("UserChoice", "ScreenFontSize", 0), 11);
    // The 7 in the hand-written file comes back as "1".
    EXPECT_EQ(ini.readString("Options", "AlwaysDevirtualize", ""), "1");
    EXPECT_TRUE(ini.value("System", "Web2cDir").has_value());
    // The workbench's keys of a section stand in the writer's order.
    std::vector<std::string> system = ini.keyNames("System");
    // Asserted, not expected, so the indexing below never reads past the end.
    ASSERT_GE(system.size(), 3u);
    EXPECT_EQ(system[0], "Web2cDir");
    EXPECT_EQ(system[1], "Web2cBINDir");
    EXPECT_EQ(system[2], "MainExtension");
}

// name becomes the suffix of the instance's test name, and content is the whole ConfigFile handed
// to the program.
struct DamagedFile {
    const char* name;
    std::string content;
};

// Reuses the temporary home and environment of the plain fixture, with one DamagedFile per
// instance.
class DamagedConfiguration : public StartupEndToEnd, public ::testing::WithParamInterface<DamagedFile> {};

// Whatever the damage, the program must exit with 0 and leave a ConfigFile that holds the Options
// window position, which is written when the file is rewritten.
TEST_P(DamagedConfiguration, StartsWithTheDefaultsAndEndsCleanly) {
    std::string config = home.write("ORVO.INI", GetParam().content);
    auto env = environment();
    env["ORVO_REPORT_SHOWN"] = "1";
    OrvoProcess orvo({"-INIFILE", config}, env);
    EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();
    EXPECT_TRUE(IniDocument(home.read("ORVO.INI")).value("Options", "XScreenPos").has_value());
}

// The std::string constructor with an explicit length keeps the embedded zero bytes that would
// otherwise end a C string. 1 << 20 makes a value of 1048576 characters. The last lambda names
// each instance after DamagedFile::name.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedConfiguration,
    ::testing::Values(
        DamagedFile {"BinaryBytes", std::string("\x00\x01\xff[Sys\x00tem]\n\xfe=\x01\n", 15)},
        DamagedFile {"MegabyteLine", kDebianTexLive + "[UserChoice]\nOwnTeXTreeDir=/tmp/\nViewer=" + std::string(1 << 20, 'x') + "\n"},
        DamagedFile {"MissingBracket", "[UserChoice\nOwnTeXTreeDir=/tmp/\n[Options\nXScreenPos=5"},
        DamagedFile {"NoFinalLineBreak", kDebianTexLive + "[UserChoice]\nOwnTeXTreeDir=/tmp/"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(StartupEndToEnd, ASecondInstanceEndsWithoutTouchingTheFirst) {
    // The own tree is set, so neither instance makes a first run.
    std::string config = home.write("ORVO.INI", kDebianTexLive + "[UserChoice]\nOwnTeXTreeDir=" + home.path() + "\n");
    auto env = environment();
    env["ORVO_REPORT_SHOWN"] = "stay";
    // Its own bus name: the second start talks to this first one alone.
    OwnNamedOrvo own;
    // Both instances start from own.program(), so they share one bus name that no other running
    // program holds.
    OrvoProcess first(own.program(), {"-INIFILE", config}, env);
    // The first must be shown before the second starts; otherwise both could start as first
    // instance.
    ASSERT_TRUE(first.waitForOutput("orvo-shown", kTimeoutMs)) << first.output();

    // The second brings the first to the front and ends by itself, without
    // a main window of its own.
    OrvoProcess second(own.program(), {"-INIFILE", config}, env);
    // The second ends by itself with 0 once it has handed over.
    EXPECT_EQ(second.waitForExit(kTimeoutMs), 0) << second.output();
    // It never printed "orvo-shown", so it never showed a main window.
    EXPECT_EQ(second.output().find("orvo-shown"), std::string::npos);

    // Nobody to hand over to (a running Orvo without a session bus): the box
    // says so, and ending it (here by SIGTERM) ends the second start.
    auto withoutBus = env;
    // The bus address names a socket path in the temporary home that nothing listens on, so no
    // session bus can be reached.
    withoutBus["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + home.path() + "no-bus";
    OrvoProcess third(own.program(), {"-INIFILE", config}, withoutBus);
    // The short 2000 ms wait is one that is expected to run out.
    EXPECT_FALSE(third.waitForOutput("orvo-shown", 2000));
    third.signal(SIGTERM);
    // Exit code 0 shows that ending the message box by SIGTERM ends this start normally.
    EXPECT_EQ(third.waitForExit(kTimeoutMs), 0) << third.output();

    // The first instance is ended last, after both later starts, and must still end with 0.
    first.signal(SIGTERM);
    EXPECT_EQ(first.waitForExit(kTimeoutMs), 0) << first.output();
}

TEST_F(StartupEndToEnd, TheEnvironmentBatchFilesLiveAsLongAsTheWorkbench) {
    std::string document = home.write("docs/paper.tex", "\\relax\n");
    auto env = environment();
    env["ORVO_REPORT_SHOWN"] = "stay";
    OrvoProcess orvo({document}, env);
    // The batch files exist only while the program runs, so they are checked before the signal.
    ASSERT_TRUE(orvo.waitForOutput("orvo-shown", kTimeoutMs)) << orvo.output();

    IniDocument ini(home.read(".config/orvo/ORVO.INI"));
    // The Environment section of the ConfigFile carries COMSPEC, pointing at the command program
    // next to the binary.
    EXPECT_EQ(ini.readString("Environment", "COMSPEC", ""), stageFolder() + "orvocmd");
    // A trailing colon in a kpathsea path stands for its default search path.
    EXPECT_EQ(ini.readString("Environment", "TEXMFCNF", "").back(), ':');
    // The batch files are written into docs/, the folder of the document given on the command
    // line.
    std::string batch = home.read("docs/ORVOSET.BAT");
    // The batch file uses CRLF line ends.
    EXPECT_NE(batch.find("set COMSPEC=" + stageFolder() + "orvocmd\r\n"), std::string::npos) << batch;
    EXPECT_NE(batch.find("\r\nset PATH="), std::string::npos) << batch;
    // The shell variant exports the program folder in single quotes, with a plain newline.
    EXPECT_NE(home.read("docs/orvoset.sh").find("export ORVOPATH='" + stageFolder() + "'\n"), std::string::npos);

    orvo.signal(SIGTERM);
    EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();
    // After the program has ended, both batch files read back empty.
    EXPECT_TRUE(home.read("docs/ORVOSET.BAT").empty());
    EXPECT_TRUE(home.read("docs/orvoset.sh").empty());
}

}  // namespace
}  // namespace orvo::test
