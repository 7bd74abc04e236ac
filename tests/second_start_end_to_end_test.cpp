// A second start while the workbench runs: the document it names becomes
// the running workbench's main file, with that document's parameter file,
// and the second start ends quietly (a box would wait forever offscreen).
#include <gtest/gtest.h>
#include <signal.h>

#include "core/parameter_file.h"
#include "core/workbench.h"
#include "tests/orvo_process.h"
#include "tests/temp_dir.h"
#include "tests/wait_until.h"

namespace orvo::test {
namespace {

// Every wait in these tests, whether for output or for an exit, gives up after 30 seconds.
constexpr int kTimeoutMs = 30000;

class SecondStart : public ::testing::Test {
protected:
    OwnNamedOrvo own;
    TempDir home;
    // The documents' folder name holds a space, a dollar sign with a command substitution and a
    // single quote. If the path ever reached a shell unquoted, a file X would appear in the
    // folder, and the first test checks that none did. home.path() ends in a separator, since
    // ".config" and this name are appended to it directly.
    std::string docs = home.path() + "a b$(touch X);'c/";

    SecondStart() {
        home.write("a b$(touch X);'c/first.tex", "\\documentclass{article}\n");
        home.write("a b$(touch X);'c/second.tex", "\\documentclass{article}\n");
        home.write("a b$(touch X);'c/chapter.tex", "x\n");
        // The second document's own choices: its current file and format.
        Workbench choices;
        choices.Format = "pdfLaTeX";
        choices.FormatName = "&web2cbin/pdflatex";
        choices.OrvoLanguage = "US";
        // Only the second document gets a parameter file up front, naming chapter.tex as current
        // file and pdfLaTeX as format. The configuration starts with first.tex and LaTeX, so each
        // expected line can only come from the second document.
        home.write("a b$(touch X);'c/second.ORVOPAR", parameterFileText(choices, docs + "chapter.tex"));
        home.write(".config/orvo/ORVO.INI", kDebianTexLive + "[UserChoice]\nOwnTeXTreeDir=" + home.path() +
                                                "\nMainFileName=" + docs + "first.tex\nFormat=LaTeX\n");
    }
    // Only the first, long-running process is given ORVO_REPORT_SHOWN=stay; the second start runs
    // without it.
    std::map<std::string, std::string> environment(bool stay) const {
        std::map<std::string, std::string> env = {{"HOME", home.path()},
                                                  {"XDG_CONFIG_HOME", home.path() + ".config"},
                                                  {"XDG_RUNTIME_DIR", home.path()}};
        if (stay) env["ORVO_REPORT_SHOWN"] = "stay";
        return env;
    }
    std::string configuration() const { return home.read(".config/orvo/ORVO.INI"); }
};

TEST_F(SecondStart, TheRunningWorkbenchTakesTheSecondStartsDocumentWithItsParameterFile) {
    OrvoProcess running(own.program(), {}, environment(true));
    ASSERT_TRUE(running.waitForOutput("orvo-shown", kTimeoutMs)) << running.output();

    OrvoProcess second(own.program(), {docs + "second.tex"}, environment(false));
    EXPECT_EQ(second.waitForExit(kTimeoutMs), 0) << second.output();

    running.signal(SIGTERM);
    ASSERT_EQ(running.waitForExit(kTimeoutMs), 0) << running.output();
    // The configuration is read only after the running process has been sent SIGTERM and has
    // exited with status 0.
    std::string written = configuration();
    for (const std::string& line : {"MainFileName=" + docs + "second.tex", "CurrentFileName=" + docs + "chapter.tex",
                                    std::string("Format=pdfLaTeX")}) {
        EXPECT_NE(written.find(line + "\n"), std::string::npos) << line << "\n" << written;
    }
    // The document left behind kept its own choices.
    EXPECT_NE(home.read("a b$(touch X);'c/first.ORVOPAR").find("format=LaTeX\r\n"), std::string::npos);
    EXPECT_FALSE(pathExists(docs + "X"));
}

TEST_F(SecondStart, ASecondStartWithoutADocumentEndsQuietlyAndChangesNothing) {
    OrvoProcess running(own.program(), {}, environment(true));
    ASSERT_TRUE(running.waitForOutput("orvo-shown", kTimeoutMs)) << running.output();
    OrvoProcess second(own.program(), {}, environment(false));
    EXPECT_EQ(second.waitForExit(kTimeoutMs), 0) << second.output();
    running.signal(SIGTERM);
    ASSERT_EQ(running.waitForExit(kTimeoutMs), 0) << running.output();
    // With no document named, the main file stays first.tex.
    EXPECT_NE(configuration().find("MainFileName=" + docs + "first.tex\n"), std::string::npos) << configuration();
}

}  // namespace
}  // namespace orvo::test
