// Inverse search end to end: the command line a previewer runs for a click
// (xdvi's -editor, zathura's -x, as Orvo gives them) reaches the running
// workbench through the shipped helper, and the workbench starts the
// editor's TeXEdit template at that file and line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "actions/source_sync.h"
#include "core/command_words.h"
#include "core/text.h"
#include "tests/orvo_process.h"
#include "tests/run_program.h"
#include "tests/temp_dir.h"
#include "tests/wait_until.h"

namespace orvo::test {
namespace {

constexpr int kTimeoutMs = 30000;

// `text` with every `from` replaced by `to`, as the viewers fill their
// placeholders.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string shellQuoted(const std::string& word) { return "'" + replaced(word, "'", "'\\''") + "'"; }

TEST(InverseSearchEndToEnd, AViewersClickOpensTheEditorAtTheSourceLine) {
    OwnNamedOrvo own;
    TempDir home;
    const std::string source = home.write("doc dir/it's \"ch 1\".tex", "\\section{One}\nText.\n");
    std::string editor = home.write("editor.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + home.path() + "edited'\n");
    chmod(editor.c_str(), 0755);
    std::string config = home.write(
        "ORVO.INI", kDebianTexLive + "[UserChoice]\nOwnTeXTreeDir=" + home.path() + "\nEditorSection=Editor:Rec\n"
                    "RunDosWindow=0\n[Editor:Rec_US]\nEditor=true\nTeXEdit=" + editor + " --line=%d \"%s\"\n");
    OrvoProcess orvo(own.program(), {"-INIFILE", config},
                     {{"HOME", home.path()}, {"XDG_CONFIG_HOME", home.path() + ".config"},
                      {"XDG_RUNTIME_DIR", home.path()}, {"ORVO_REPORT_SHOWN", "stay"}});
    ASSERT_TRUE(orvo.waitForOutput("orvo-shown", kTimeoutMs)) << orvo.output();

    const InverseSearch inverse {stageFolder() + "orvo-inverse", own.service()};
    // xdvi splits its -editor line as Orvo's command lines split, then
    // fills %f and %l.
    std::string xdviLine = syncArguments(SyncViewer::Xdvi, std::nullopt, inverse)[1];
    std::vector<std::string> xdvi = splitCommandLine(xdviLine);
    for (std::string& word : xdvi) word = replaced(replaced(word, "%f", source), "%l", "2");
    ProgramRun click = runProgram(xdvi, home.path() + "doc dir/");
    EXPECT_EQ(click.status, 0) << click.output;
    ASSERT_TRUE(waitUntil([&] { return home.read("edited") == "--line=2\n" + source + "\n"; }, kTimeoutMs))
        << home.read("edited") << orvo.output();

    // zathura reads its -x line as a shell does; the source is relative to
    // the viewer's folder, as a SyncTeX file may name it.
    std::string zathuraLine = syncArguments(SyncViewer::Zathura, std::nullopt, inverse)[1];
    zathuraLine = replaced(replaced(zathuraLine, "%{input}", shellQuoted("./it's \"ch 1\".tex")), "%{line}", "1");
    EXPECT_EQ(runProgram({"/bin/sh", "-c", zathuraLine}, home.path() + "doc dir/").status, 0);
    const std::string both = "--line=2\n" + source + "\n--line=1\n" + home.path() + "doc dir/./it's \"ch 1\".tex\n";
    EXPECT_TRUE(waitUntil([&] { return home.read("edited") == both; }, kTimeoutMs)) << home.read("edited");

    // A wrong call is refused by the helper and opens nothing.
    EXPECT_EQ(runProgram({stageFolder() + "orvo-inverse", source}, "/").status, 2);
    EXPECT_EQ(runProgram({stageFolder() + "orvo-inverse", source, "no line", own.service()}, "/").status, 0);
    orvo.signal(SIGTERM);
    EXPECT_EQ(orvo.waitForExit(kTimeoutMs), 0) << orvo.output();
    EXPECT_EQ(home.read("edited"), both);
    EXPECT_NE(runProgram({stageFolder() + "orvo-inverse", source, "2", own.service()}, "/").status, 0)
        << "no workbench, no success";
}

}  // namespace
}  // namespace orvo::test
