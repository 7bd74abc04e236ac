// The MakeIndex dialog's jobs run for real, as the workbench runs them: the
// dialog's commands through the run operation, the staged orvocmd, COMPILER,
// MAKEINDX and WORDLIST scripts, TeX Live's latex and makeindex, and the
// console window's logic with its Qt window, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <sstream>

#include "dialogs/makeindex_dialog.h"
#include "tests/dialog_rig.h"
#include "tests/event_wait.h"
#include "tests/run_program.h"
#include "tests/staged_console_rig.h"

namespace orvo {
namespace {

// Ten entries whose printed words stand in the index alone, never in the text.
const char* const kEntries[] = {"Applesauce", "Bananabread", "Cherrypie", "Dateloaf",  "Elderwine",
                                "Figjam",     "Grapejuice",  "Hazelnut",  "Irisbulb", "Juniperberry"};

// Builds a LaTeX article that loads makeidx and calls \makeindex and \printindex. Its body is the
// word "Word" ten times, each carrying one \index entry, so an entry's name can reach the .ind and
// the DVI only through the index.
std::string indexedDocument() {
    std::string body;
    // char(entry[0] + 32) lowercases the ASCII capital to give the sort key before @, so
    // "Applesauce" becomes Word\index{a@Applesauce}.
    for (const char* entry : kEntries) body += std::string("Word\\index{") + char(entry[0] + 32) + "@" + entry + "}\n";
    return "\\documentclass{article}\n\\usepackage{makeidx}\n\\makeindex\n\\begin{document}\n" + body +
           "\\printindex\n\\end{document}\n";
}

// The dialog needs a view, but these tests read its effects through files and the console, so
// showing its state does nothing.
struct NoView : MakeIndexView {
    void showState() override {}
};

class MakeIndexJobs : public testing::Test, protected test::StagedConsoleRig {
protected:
    // The main file in `folder` below the rig's temporary folder.
    void useMainFile(const std::string& folder, const std::string& name) {
        // The folder ends in a slash, so names appended to mainPath, such as "paper.idx", land
        // inside it; activated() must follow so that later jobs run in that folder.
        workbench.mainPath = temp.path() + folder;
        workbench.MainFileName = name;
        dialog.activated();  // the main folder becomes current
    }
    // Starts the command through the rig's launcher, then pumps Qt events until the console
    // reports no running job, so the job's files exist once this returns.
    void runToEnd(const std::string& command) {
        launcher.run(command, false);
        ASSERT_TRUE(test::waitWithEvents([&] { return !console.jobRunning(); })) << command;
    }
    std::string shown() const {
        std::string lines;
        for (std::size_t i = 0; i < console.output().lineCount(); ++i) lines += std::string(console.output().line(i)) + "\n";
        return lines;
    }
    std::string read(const std::string& name) const { return temp.read(name); }

    test::DialogParts parts {workbench, launcher, ui, files};
    NoView noView;
    // Declared after parts and noView, because the dialog is built from their references and
    // members are built in declaration order.
    MakeIndexDialog dialog {parts.context, noView, {}};
};

TEST_F(MakeIndexJobs, CompileMakeIndexCompilePutsTheIndexIntoTheDvi) {
    struct Case {
        const char* folder;
        bool multiple;
        const char* options;
    };
    const Case cases[] = {
        {"plain/", false, ""},
        {"with blank and \"quote' here/", true, " -l -c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        temp.write(std::string(c.folder) + "paper.tex", indexedDocument());
        useMainFile(c.folder, "paper.tex");
        // Each case compiles first, so that latex writes paper.idx, the raw index that makeindex
        // reads.
        runToEnd(test::compileCommand(workbench, "paper.tex"));
        ASSERT_TRUE(test::pathExists(workbench.mainPath + "paper.idx")) << shown();

        dialog.setMultipleIndices(c.multiple);
        dialog.editOptions(c.options);
        // Cleared first, so the check after runMakeIndex shows that the call itself marked the job
        // as the MakeIndex dialog's.
        workbench.jobs.originatingDialog = kNoOriginatingDialog;
        dialog.runMakeIndex();
        EXPECT_EQ(workbench.jobs.originatingDialog, kMakeIndexDialogNumber);
        ASSERT_TRUE(test::waitWithEvents([&] { return !console.jobRunning(); }));
        const std::string index = read(std::string(c.folder) + "paper.ind");
        for (const char* entry : kEntries) EXPECT_NE(index.find(entry), std::string::npos) << entry << "\n" << shown();

        // The second compile reads paper.ind through \printindex and adds the index page to the
        // text page, hence 2 pages in the log.
        runToEnd(test::compileCommand(workbench, "paper.tex"));
        EXPECT_NE(read(std::string(c.folder) + "paper.log").find("Output written on paper.dvi (2 pages"),
                  std::string::npos)
            << "the index's page";
        test::ProgramRun dvi = test::runProgram({"dvitype", "paper.dvi"}, workbench.mainPath);
        ASSERT_EQ(dvi.status, 0) << dvi.output;
        // Every \index stands on page 1, so the test looks for each entry followed by page number
        // 1 in dvitype's listing of the DVI.
        for (const char* entry : kEntries)
            EXPECT_NE(dvi.output.find(std::string(entry) + ", 1]"), std::string::npos) << entry;
    }
}

TEST_F(MakeIndexJobs, MultipleIndicesRunOncePerRawIndexFile) {
    const std::string folder = "two indices/";
    temp.write(folder + "paper.tex", indexedDocument());
    useMainFile(folder, "paper.tex");
    runToEnd(test::compileCommand(workbench, "paper.tex"));
    // A second raw index beside paper.idx; with multiple indices each raw file gets its own run,
    // here paper.idx to paper.ind and paper.gdx to paper.gnd.
    temp.write(folder + "paper.gdx", "\\indexentry{Glossed}{1}\n");
    dialog.setMultipleIndices(true);
    runToEnd(dialog.makeIndexCommand());
    EXPECT_NE(read(folder + "paper.ind").find("Applesauce"), std::string::npos) << shown();
    EXPECT_NE(read(folder + "paper.gnd").find("Glossed"), std::string::npos) << shown();
    EXPECT_EQ(read(folder + "paper.ind").find("Glossed"), std::string::npos) << "each index keeps its own output";
}

TEST_F(MakeIndexJobs, TheWordListHoldsTheWordsOfTheMainFileAndWhatItReadsSortedOnce) {
    const std::string folder = "words 'and\" blanks/";
    // The folder and main file names hold quotes, blanks and $1, which have to reach the word list
    // job unchanged for the .wrd to appear under the same stem.
    temp.write(folder + "main $1.tex",
               "\\documentclass{article}\n\\begin{document}\n"
               "Zebra \\textbf{apple} zebra. % hidden comment\n"
               "\\input{\"second part\"}\n$x^2$ Apple\n\\end{document}\n");
    temp.write(folder + "second part.tex", "Mango \\emph{apple}, kiwi.\n\\input third\n");
    temp.write(folder + "third.tex", "Kiwi\\\\ walnut\n");
    useMainFile(folder, "main $1.tex");
    dialog.generateWordList();
    ASSERT_TRUE(test::waitWithEvents([&] { return !console.jobRunning(); }));
    std::vector<std::string> words;
    std::istringstream list(read(folder + "main $1.wrd"));
    for (std::string word; std::getline(list, word);) words.push_back(word);
    // Worked: apple occurs three times and is listed once; the words after % and inside $...$ and
    // the command names are absent; \input{"second part"} and \input third are followed; byte
    // order puts capitals first, so Apple precedes apple.
    EXPECT_EQ(words, (std::vector<std::string> {"Apple", "Kiwi", "Mango", "Zebra", "apple", "kiwi", "walnut",
                                                "zebra"}))
        << shown();
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
}

TEST_F(MakeIndexJobs, AMissingIndexFileIsReportedInTheConsole) {
    // There is no \makeindex and no compile is run, so neither mode finds a paper.idx.
    temp.write("empty/paper.tex", "\\documentclass{article}\n\\begin{document}\nx\n\\end{document}\n");
    useMainFile("empty/", "paper.tex");
    for (bool multiple : {false, true}) {
        dialog.setMultipleIndices(multiple);
        runToEnd(dialog.makeIndexCommand());
        EXPECT_NE(shown().find("No index file " + dialog.indexFile() + "."), std::string::npos) << shown();
        EXPECT_FALSE(test::pathExists(workbench.mainPath + "paper.ind"));
    }
}

}  // namespace
}  // namespace orvo
