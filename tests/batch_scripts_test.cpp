// The shipped batch scripts, run through orvocmd as the workbench runs them,
// on tiny documents with TeX Live.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "tests/batch_script_rig.h"
#include "tests/wait_until.h"

namespace orvo {
namespace {

// A name with blanks, quotes and shell characters; TeX itself cannot take
// a double quote in a file name.
const std::string kMain = "my $paper; it's `x`.tex";
// Output files such as the DVI are named after this base.
const std::string kMainBase = "my $paper; it's `x`";

using test::latexDocument;
using BatchScripts = test::BatchScriptRig;

// Each case sets MAXCOMPILERUNS and expects that many latex runs: one when the log settles at
// once, two for a resolved reference, and the cap when the log keeps asking. An empty value gives
// 5.
TEST_F(BatchScripts, CompilerRerunsWhileTheLogAsksUpToTheMostRuns) {
    struct Case {
        const char* name;
        std::string body;
        const char* maxRuns;
        int runs;
    };
    const Case cases[] = {
        {"settled at once", "Plain text.", "3", 1},
        {"a reference settles on the second run", "See~\\ref{s}.\\section{One}\\label{s}", "3", 2},
        {"a log that always asks", "\\typeout{Rerun to get cross-references right.}", "3", 3},
        {"a log that always asks, by default", "\\typeout{Rerun to get cross-references right.}", "", 5},
    };
    for (const Case& c : cases) {
        write(kMain, latexDocument(c.body));
        // The arguments are the main file, "N" for no devirtualizing, and the format entry.
        test::ProgramRun run = script("COMPILER.BTM", {kMain, "N", "&web2cbin/latex"},
                                      {{"MAXCOMPILERUNS", c.maxRuns}, {"AUTOBIBINDEX", "0"}});
        EXPECT_EQ(run.status, 0) << c.name << run.output;
        EXPECT_EQ(texRuns(run.output), c.runs) << c.name << run.output;
        EXPECT_TRUE(exists(kMainBase + ".dvi")) << c.name;
        // The name holds backquotes and a semicolon; if a shell had expanded it, a file could have
        // appeared here.
        EXPECT_FALSE(exists("x") || exists("pwned")) << "nothing in the name ran";
    }
}

TEST_F(BatchScripts, CompilerTakesTheFormatFromTheProgramFolderAndDevirtualizesOnY) {
    write("paper.tex", latexDocument("Text."));
    // "Y" adds a dvicopy step. The upper-case "&WEB2CBIN" still resolves to the program folder,
    // here UTILSDIR.
    test::ProgramRun run = script("COMPILER.BAT", {"paper.tex", "Y", "&WEB2CBIN/latex", "-interaction=nonstopmode"},
                                  {{"UTILSDIR", "/usr/bin/"}});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("/usr/bin/latex -src-specials -interaction=nonstopmode paper.tex"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("dvicopy paper.dvi"), std::string::npos) << run.output;
    EXPECT_EQ(read("paper.dvi").substr(0, 1), "\xF7") << "still a DVI file";
}

// The previewers find the source line: SyncTeX beside a PDF, source
// specials in a DVI file for xdvi.
TEST_F(BatchScripts, CompilerLeavesWhatTheForwardAndInverseSearchNeed) {
    struct Case {
        const char* name;
        std::vector<std::string> format;
        const char* shown;
        bool synctex;
        bool specials;
    };
    const Case cases[] = {
        {"latex: specials only", {"&web2cbin/latex"}, "latex -src-specials paper.tex", false, true},
        {"pdflatex: SyncTeX", {"&web2cbin/pdflatex"}, "pdflatex -synctex=1 paper.tex", true, false},
        // Its own uncompressed paper.synctex instead.
        {"the entry's own option stays", {"&web2cbin/pdflatex", "-synctex=-1"}, "pdflatex -synctex=-1 paper.tex",
         false, false},
        {"plain tex: specials only", {"&web2cbin/tex", "\\nonstopmode\\input"}, "tex -src-specials", false, true},
    };
    for (const Case& c : cases) {
        // Leftovers of the previous case are removed, so the exists checks below reflect only this
        // run.
        for (const char* old : {"paper.synctex.gz", "paper.dvi", "paper.pdf"}) std::remove((folder + old).c_str());
        // Plain TeX needs a document ending in \bye rather than a LaTeX one.
        write("paper.tex", c.format[0] == "&web2cbin/tex" ? "Text.\\bye\n" : latexDocument("Text."));
        std::vector<std::string> arguments {"paper.tex", "N"};
        arguments.insert(arguments.end(), c.format.begin(), c.format.end());
        test::ProgramRun run = script("COMPILER.BTM", arguments, {{"AUTOBIBINDEX", "0"}});
        EXPECT_EQ(run.status, 0) << c.name << run.output;
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << c.name << run.output;
        EXPECT_EQ(exists("paper.synctex.gz"), c.synctex) << c.name;
        // pdflatex leaves no DVI; an empty text then counts as having no source specials.
        std::string dvi = exists("paper.dvi") ? read("paper.dvi") : std::string();
        EXPECT_EQ(dvi.find("src:") != std::string::npos, c.specials) << c.name;
    }
}

TEST_F(BatchScripts, CompilerReportsATeXErrorWithoutRerunning) {
    write("bad.tex", latexDocument("\\undefinedcommand"));
    // The format is given without "&", and the nonzero status comes with exactly one latex run.
    test::ProgramRun run = script("COMPILER.BTM", {"bad.tex", "N", "latex", "-interaction=nonstopmode"});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(texRuns(run.output), 1) << run.output;
}

TEST_F(BatchScripts, DevirtFindsTheDviOfTheMainFileInAnyCase) {
    write(kMain, latexDocument("Text."));
    ASSERT_EQ(script("COMPILER.BTM", {kMain, "N", "latex"}).status, 0);
    // The main file is named in upper case, yet the lower-case DVI is found; a missing main file
    // makes the script fail.
    test::ProgramRun run = script("DEVIRT.BTM", {folder + "MY $PAPER; IT'S `X`.TEX", "noquit"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("dvicopy"), std::string::npos) << run.output;
    EXPECT_EQ(read("" + kMainBase + ".dvi").substr(0, 1), "\xF7");
    EXPECT_NE(script("DEVIRT.BTM", {folder + "missing.tex"}).status, 0);
}

TEST_F(BatchScripts, BlockCompileCompilesTheDumpAndStartsTheViewerOnIt) {
    write("_DUMP_.TEX", latexDocument("A block."));
    // The previewer entry is a command line: its words, then the DVI file.
    write("_DUMP_.SET", "VIEWER=sh viewer.sh -x\r\nSTARTLINE=2\r\nBLOCKLINENUMBER=40\r\nBLOCKFILENAME=/docs/ch1.tex\r\n");
    write("viewer.sh", "printf '%s|%s' \"$1\" \"$2\" > viewed\n");
    test::ProgramRun run = script("BLCKCOMP.BTM", {"paper.tex", "DEVIRT", "latex"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("The block of /docs/ch1.tex starting at line 40 follows line 2"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("dvicopy _DUMP_.dvi"), std::string::npos) << run.output;
    // The viewer is started in the background, so the file is awaited before it is read.
    test::waitUntil([&] { return !read("viewed").empty(); });
    EXPECT_EQ(read("viewed"), "-x|_DUMP_.dvi");
}

// A PDF format's block is a PDF, shown as Preview shows one: the entry as a
// command line, then the name without extension.
TEST_F(BatchScripts, BlockCompileOfAPdfFormatShowsThePdf) {
    write("_DUMP_.TEX", latexDocument("A block."));
    // The viewer entry runs through sh -c, where $0 receives the name without extension and ".pdf"
    // is appended.
    write("_DUMP_.SET", "VIEWER=sh -c \"exec sh viewer.sh \\\"$0.pdf\\\"\"\r\nSTARTLINE=2\r\n");
    write("viewer.sh", "printf '%s' \"$1\" > viewed\n");
    test::ProgramRun run = script("BLCKCOMP.BTM", {"paper.tex", "DEVIRT", "pdflatex"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(exists("_DUMP_.pdf")) << run.output;
    EXPECT_EQ(run.output.find("dvicopy"), std::string::npos) << "nothing to devirtualize in a PDF";
    EXPECT_TRUE(test::waitUntil([&] { return exists("viewed") && !read("viewed").empty(); }));
    EXPECT_EQ(read("viewed"), "_DUMP_.pdf");
}

TEST_F(BatchScripts, BlockCompileWithoutADumpStartsNothing) {
    // Without _DUMP_.TEX, the script exits with status 1.
    EXPECT_EQ(script("BLCKCOMP.BTM", {"paper.tex", "NODEVIRT", "latex"}).status, 1);
}

TEST_F(BatchScripts, ClosingDeletesTheMasksHereOnlyAndClosesTheKillList) {
    for (const char* name : {"a.bak", "B.BAK", "x.log", "keep.tex", "sub/c.bak", "sub/y.log"}) write(name, "x");
    temp.write("outside.bak", "x");
    test::ProgramRun run =
        script("CLOSING.BTM", {}, {{"DELFILES", "*.BAK; *.LOG /s;;../*.bak;sub/*"}, {"KILL", "no-such-window-class"}});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(exists("a.bak") || exists("B.BAK") || exists("x.log"));
    EXPECT_TRUE(exists("keep.tex") && exists("sub/c.bak") && exists("sub/y.log"));
    EXPECT_FALSE(temp.read("outside.bak").empty());
    EXPECT_NE(run.output.find("--close-windows no-such-window-class"), std::string::npos) << run.output;
    // The .BAT variant with both lists empty still succeeds.
    EXPECT_EQ(script("CLOSING.BAT", {}, {{"DELFILES", ""}, {"KILL", ""}}).status, 0);
}

TEST_F(BatchScripts, DebugWritesTheDiagnosisIntoTheOwnFolder) {
    temp.write("own tree/.keep", "");
    // The script gets the own folder as its argument and writes _DUMP_.BUG there; the report must
    // name PATH, kpsewhich, latex, TEXMFROOT and texmf.cnf.
    test::ProgramRun run = script("DEBUG.BTM", {temp.path() + "own tree/"});
    EXPECT_EQ(run.status, 0) << run.output;
    std::string report = temp.read("own tree/_DUMP_.BUG");
    for (const char* part : {"PATH=", "kpsewhich: /", "latex: /", "TEXMFROOT=/", "texmf.cnf: /"})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
}

TEST_F(BatchScripts, MakelsrRefreshesTheTreeNamedInAnyCase) {
    write("texmf/tex/latex/mine/mine.sty", "% mine");
    // The tree is named "TEXMF" but exists as "texmf"; its ls-R must list the new style file. A
    // missing tree still succeeds, with a message.
    test::ProgramRun run = script("makels-r.btm", {folder + "TEXMF"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(read("texmf/ls-R").find("mine.sty"), std::string::npos);
    run = script("makels-r.bat", {folder + "nowhere"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("nothing to refresh"), std::string::npos) << run.output;
}

TEST_F(BatchScripts, AutostartNamesItsFiles) {
    test::ProgramRun run = script("AUTOSTART.BTM", {kMain, "/docs/ch 1.tex"});
    EXPECT_EQ(run.status, 0);
    // The output must be exactly this line, with both names printed as given.
    EXPECT_EQ(run.output, "Orvo starts with main file " + kMain + " and current file /docs/ch 1.tex.\n");
}

}  // namespace
}  // namespace orvo
