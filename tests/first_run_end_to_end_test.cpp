// The first run as an install script and a user meet it: the staged program
// in a fresh home whose XDG folders are its own. Unattended, it writes
// ConfigFile, the own TeX tree and its texmf.cnf, so that kpathsea and
// latex in a job find the user's files there, and joins the desktop. With
// the dialog open on a private X server, SIGTERM ends it with nothing written.
#include <gtest/gtest.h>
#include <signal.h>

#include "core/ini_document.h"
#include "tests/orvo_process.h"
#include "tests/private_x_server.h"
#include "tests/run_program.h"
#include "tests/temp_dir.h"

namespace orvo::test {
namespace {

constexpr int kTimeoutMs = 60000;

class FirstRunEndToEnd : public ::testing::Test {
protected:
    TempDir home;
    std::map<std::string, std::string> environment() const {
        return {{"HOME", home.path()},
                {"XDG_CONFIG_HOME", home.path() + ".config"},
                {"XDG_DATA_HOME", home.path() + ".local/share"},
                {"XDG_RUNTIME_DIR", home.path()}};
    }
    // The variables of the configuration's Environment section, which the
    // workbench sets in its process and every job inherits.
    Variables jobEnvironment(const IniDocument& ini) const {
        Variables variables = environment();
        for (const std::string& name : ini.keyNames("Environment"))
            variables[name] = ini.readString("Environment", name, "");
        return variables;
    }
};

TEST_F(FirstRunEndToEnd, AnUnattendedFirstRunSetsUpTheOwnTreeForTeXAndTheDesktop) {
    auto env = environment();
    env["ORVO_REPORT_SHOWN"] = "1";
    OrvoProcess orvo({"-INI", "-UNATTENDED"}, env);
    ASSERT_TRUE(orvo.started());
    ASSERT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();

    const std::string own = home.path() + "texfiles/";
    IniDocument ini(home.read(".config/orvo/ORVO.INI"));
    EXPECT_EQ(ini.readString("UserChoice", "OwnTeXTreeDir", ""), own);
    for (const char* folder : {"tex/latex", "bibtex/bib", "bibtex/bst", "fonts/source", "metapost", "doc", "web2c"})
        EXPECT_TRUE(pathExists(own + "texmf/" + folder)) << folder;
    EXPECT_NE(home.read("texfiles/texmf/web2c/texmf.cnf").find("TEXMFHOME = " + own + "texmf\n"), std::string::npos);
    EXPECT_TRUE(pathExists(own + "texmf/ls-R")) << "the database was refreshed, and waited for";

    // kpathsea, as a job sees it, takes the own tree for the home tree.
    const Variables job = jobEnvironment(ini);
    ProgramRun texmfHome = runProgram({"kpsewhich", "-var-value", "TEXMFHOME"}, own, job);
    EXPECT_EQ(texmfHome.output, own + "texmf\n");

    // A package put into the tree is found by latex in a compile job, from
    // a folder whose name holds a blank and a quote.
    home.write("texfiles/texmf/tex/latex/orvoprobe.sty",
               "\\ProvidesPackage{orvoprobe}\n\\newcommand\\orvoprobe{found in the own tree}\n");
    std::string document = home.write("my docs/it's mine/paper.tex",
                                      "\\documentclass{article}\n\\usepackage{orvoprobe}\n"
                                      "\\begin{document}\n\\orvoprobe\n\\end{document}\n");
    ProgramRun compile = runProgram({stageFolder() + "orvocmd", "/c", stageFolder() + "COMPILER.BTM", "paper.tex", "N",
                                     "&web2cbin/latex"},
                                    home.path() + "my docs/it's mine/", job);
    EXPECT_EQ(compile.status, 0) << compile.output;
    EXPECT_NE(home.read("my docs/it's mine/paper.log").find(own + "texmf/tex/latex/orvoprobe.sty"), std::string::npos)
        << compile.output;
    EXPECT_TRUE(pathExists(home.path() + "my docs/it's mine/paper.dvi"));

    // The desktop: the menu's entry, and Orvo as the application of TeX files.
    const std::string entry = home.read(".local/share/applications/orvo.desktop");
    EXPECT_NE(entry.find("Exec=\"" + stageFolder() + "orvo\" %f\n"), std::string::npos) << entry;
    ProgramRun query = runProgram({"xdg-mime", "query", "default", "text/x-tex"}, home.path(), environment());
    EXPECT_EQ(query.output, "orvo.desktop\n");
}

TEST_F(FirstRunEndToEnd, SigtermWhileTheDialogIsOpenEndsOrvoWithNothingWritten) {
    PrivateXServer server;
    if (!server.running()) GTEST_SKIP() << "no Xvfb";
    auto env = environment();
    env["DISPLAY"] = server.display();
    env["QT_QPA_PLATFORM"] = "xcb";
    OrvoProcess orvo({"-INI"}, env);
    ASSERT_TRUE(orvo.started());
    XKeyboard keys(server.display());
    ASSERT_TRUE(keys.focusWindow("Orvo initialization", kTimeoutMs)) << orvo.output();
    orvo.signal(SIGTERM);
    EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();
    EXPECT_FALSE(pathExists(home.path() + ".config/orvo/ORVO.INI"));
    EXPECT_FALSE(pathExists(home.path() + "texfiles"));
    EXPECT_FALSE(pathExists(home.path() + ".local/share/applications/orvo.desktop"));
    EXPECT_FALSE(pathExists(home.path() + ".config/mimeapps.list"));
}

TEST_F(FirstRunEndToEnd, WithoutADisplayServerTheFirstRunIsUnattendedAndOrvoEnds) {
    ProgramRun run = runProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                 stageFolder() + "orvo"},
                                home.path(), environment(), kTimeoutMs);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("set up without a display server"), std::string::npos) << run.output;
    EXPECT_TRUE(pathExists(home.path() + ".config/orvo/ORVO.INI"));
    ProgramRun again = runProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                   stageFolder() + "orvo"},
                                  home.path(), environment(), kTimeoutMs);
    EXPECT_EQ(again.status, 1) << again.output;
    EXPECT_NE(again.output.find("there is no display server"), std::string::npos) << again.output;
}

}  // namespace
}  // namespace orvo::test
