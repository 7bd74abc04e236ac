// "MakeIndex": the fields it fills from the main file, the commands it runs
// and the files it opens.
#include "dialogs/makeindex_dialog.h"

#include <gtest/gtest.h>

#include "tests/dialog_rig.h"

namespace orvo {
namespace {

// Only counts showState calls; the dialog's values are read back through its getters.
struct RecordingView : MakeIndexView {
    int shown = 0;
    void showState() override { ++shown; }
};

class MakeIndexDialogTest : public ::testing::Test, protected test::DialogRig {
protected:
    // The command processor, its option and the script folder make each job's words start with
    // "/opt/orvo/orvocmd", "/c" and a path in "/opt/orvo/".
    MakeIndexDialogTest() {
        workbench.RunDosWindow = false;  // jobs start directly, so their words are recorded
        workbench.FourDosProgram = "/opt/orvo/orvocmd";
        workbench.FourDosOptions = "/c";
        workbench.OrvoBTMDir = "/opt/orvo/";
        workbench.editor.Editor = "/usr/bin/emacs";
        workbench.mainPath = "/home/u/doc/";
        workbench.MainFileName = "PAPER.TEX";
        files.addDirectory("/home/u/doc/");
    }
    // The words of the last started process, or none when nothing started.
    std::vector<std::string> lastStart() const {
        return processes.starts.empty() ? std::vector<std::string>() : processes.starts.back().argv;
    }

    RecordingView view;
    int consoleShown = 0;
    // Labels are "text" plus the MakeIndexText position, so "text9" is RawIndexFiles and "text2"
    // is AllFiles.
    MakeIndexDialog dialog {context,
                            view,
                            {[this] { ++consoleShown; },
                             [](MakeIndexText which) { return "text" + std::to_string(int(which)); }}};
};

TEST_F(MakeIndexDialogTest, TheFieldsFollowTheMainFileAtEachActivation) {
    dialog.activated();
    EXPECT_EQ(dialog.indexFile(), "/home/u/doc/PAPER.IDX");
    EXPECT_EQ(dialog.wordList(), "/home/u/doc/PAPER.WRD");
    EXPECT_EQ(files.currentDirectory(), "/home/u/doc/");
    // Only the extension changes: IDX becomes *DX.
    dialog.setMultipleIndices(true);
    EXPECT_EQ(dialog.indexFile(), "/home/u/doc/PAPER.*DX");

    // A chosen index file keeps its folder and base name, not its extension.
    ui.chosenFiles.push_back("/other/book.idx");
    // The chooser starts in the main folder, and its filter is the raw index one rather than
    // "*.IDX".
    dialog.chooseIndexFile();
    EXPECT_EQ(dialog.indexFile(), "/other/book.*DX");
    ASSERT_FALSE(ui.fileDialogs.empty());
    EXPECT_EQ(ui.fileDialogs.back().startFolder, "/home/u/doc/");
    EXPECT_EQ(ui.fileDialogs.back().title, "text9");
    EXPECT_EQ(ui.fileDialogs.back().filter, "text9 (*.*DX)|*.*DX|text2 (*.*)|*.*");
    // The activation that ends the chooser keeps the choice; the next one
    // follows the main file again.
    dialog.activated();
    EXPECT_EQ(dialog.indexFile(), "/other/book.*DX");
    // The new main file shows only at the activation after the chooser's, which was used up just
    // above.
    workbench.MainFileName = "book two.tex";
    dialog.activated();
    EXPECT_EQ(dialog.indexFile(), "/home/u/doc/book two.*DX");
    EXPECT_EQ(dialog.wordList(), "/home/u/doc/book two.WRD");
    dialog.setMultipleIndices(false);
    EXPECT_EQ(dialog.indexFile(), "/home/u/doc/book two.IDX");
    EXPECT_GT(view.shown, 0);
}

// Without a main file, neither activation nor the multiple switch makes up an index file.
TEST_F(MakeIndexDialogTest, WithoutAMainFileTheIndexFieldStaysEmpty) {
    workbench.MainFileName.clear();
    dialog.activated();
    EXPECT_EQ(dialog.indexFile(), "");
    dialog.setMultipleIndices(true);
    EXPECT_EQ(dialog.indexFile(), "");
}

TEST_F(MakeIndexDialogTest, JobsRunTheScriptsWithEachNameOneWordAndComeBackToTheDialog) {
    struct Case {
        const char* name;
        const char* mainFile;
        bool multiple;
        const char* options;
        std::vector<std::string> makeIndexWords;  // after the command processor and its option
        std::vector<std::string> wordListWords;
    };
    const Case cases[] = {
        {"the multiple indices' wildcard", "PAPER.TEX", true, "",
         {"/opt/orvo/MAKEINDX.BTM", "/home/u/doc/PAPER.*DX"},
         {"/opt/orvo/WORDLIST.BTM", "/home/u/doc/PAPER.TEX"}},
        {"options follow the index file", "PAPER.TEX", false, " -l -s my.ist",
         {"/opt/orvo/MAKEINDX.BTM", "/home/u/doc/PAPER.IDX", "-l", "-s", "my.ist"},
         {"/opt/orvo/WORDLIST.BTM", "/home/u/doc/PAPER.TEX"}},
        {"names with blanks, quotes and $", "my \"$paper\".tex", false, " -q",
         {"/opt/orvo/MAKEINDX.BTM", "/home/u/doc/my \"$paper\".IDX", "-q"},
         {"/opt/orvo/WORDLIST.BTM", "/home/u/doc/my \"$paper\".tex"}},
    };
    for (const Case& c : cases) {
        workbench.MainFileName = c.mainFile;
        // A fresh dialog for each case, without services, so one case's options cannot leak into
        // the next.
        MakeIndexDialog fresh {context, view, {}};
        fresh.activated();
        fresh.setMultipleIndices(c.multiple);
        fresh.editOptions(c.options);
        // Every job begins with the command processor and its option.
        std::vector<std::string> expected {"/opt/orvo/orvocmd", "/c"};

        // Set to the main window first, so the check below proves that the run itself wrote the
        // dialog's number.
        workbench.jobs.originatingDialog = kMainWindowNumber;
        fresh.runMakeIndex();
        EXPECT_EQ(workbench.jobs.originatingDialog, kMakeIndexDialogNumber) << c.name;
        std::vector<std::string> words = expected;
        words.insert(words.end(), c.makeIndexWords.begin(), c.makeIndexWords.end());
        // The blanks, quotes and "$" of the third case must arrive inside one word of the index
        // file.
        EXPECT_EQ(lastStart(), words) << c.name;

        workbench.jobs.originatingDialog = kMainWindowNumber;
        fresh.generateWordList();
        EXPECT_EQ(workbench.jobs.originatingDialog, kMakeIndexDialogNumber) << c.name;
        words = expected;
        words.insert(words.end(), c.wordListWords.begin(), c.wordListWords.end());
        EXPECT_EQ(lastStart(), words) << c.name;
    }
}

TEST_F(MakeIndexDialogTest, TheViewersOpenTheMainFilesSiblingsFoundInAnyCase) {
    // Lower-case files on disk while the main file is upper case, so each lookup has to ignore
    // case.
    files.addFile("/home/u/doc/paper.ilg");
    files.addFile("/home/u/doc/paper.ind");
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> opened;  // empty: nothing started
    };
    const Case cases[] = {
        {"the log as TeX Live writes it", [&] { dialog.showLog(ButtonRole::Action); },
         {"/usr/bin/emacs", "/home/u/doc/paper.ilg"}},
        {"the index", [&] { dialog.editIndex(); }, {"/usr/bin/emacs", "/home/u/doc/paper.ind"}},
        {"a word list not made yet, opened anyway", [&] { dialog.editWordList(); },
         {"/usr/bin/emacs", "/home/u/doc/PAPER.WRD"}},
    };
    for (const Case& c : cases) {
        // Cleared before each act so that an empty expectation means nothing was started.
        processes.starts.clear();
        c.act();
        EXPECT_EQ(lastStart(), c.opened) << c.name;
    }
    // A word list chosen elsewhere plays no part.
    ui.chosenFiles.push_back("/elsewhere/x.wrd");
    dialog.chooseWordList();
    EXPECT_EQ(dialog.wordList(), "/elsewhere/x.wrd");
    dialog.editWordList();
    // Even after a word list was chosen, the editor gets the main file's sibling.
    EXPECT_EQ(lastStart(), (std::vector<std::string> {"/usr/bin/emacs", "/home/u/doc/PAPER.WRD"}));
}

TEST_F(MakeIndexDialogTest, AMissingLogOpensNothingAndTheRightButtonShowsTheConsole) {
    // The fixture holds no .ILG, so the left button starts nothing and leaves the console alone.
    dialog.showLog(ButtonRole::Action);
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_EQ(consoleShown, 0);
    workbench.jobs.originatingDialog = kMakeIndexDialogNumber;
    // The right button shows the console and resets the origin that was set just before.
    dialog.showLog(ButtonRole::Alternative);
    EXPECT_EQ(consoleShown, 1);
    EXPECT_EQ(workbench.jobs.originatingDialog, kNoOriginatingDialog);
    EXPECT_TRUE(processes.starts.empty());
}

TEST_F(MakeIndexDialogTest, ChoosersPutTheNameWithoutItsFolderIntoTheOptions) {
    workbench.OwnTeXTreeDir = "/home/u/texfiles/";
    workbench.Web2cDir = "/usr/share/texlive/";
    struct Case {
        const char* name;
        bool ownStyles;
        IndexField field;
        std::optional<std::string> chosen;
        const char* startFolder;
        const char* filter;
        const char* line;
    };
    const Case cases[] = {
        {"style from TeX Live", false, IndexField::Style, "/usr/share/texlive/texmf-dist/makeindex/base/my st.ist",
         "/usr/share/texlive/texmf-dist/makeindex/base/", "text1 (*.ist)|*.ist|text2 (*.*)|*.*",
         " -s \"my st.ist\""},
        {"style from the own tree", true, IndexField::Style, "/x/a.ist", "/home/u/texfiles/texmf/makeindex/base/",
         "text1 (*.ist)|*.ist|text2 (*.*)|*.*", " -s a.ist"},
        {"log", false, IndexField::Log, "/home/u/doc/l.ilg", "/home/u/doc/", "text4 (*.ILG)|*.ILG|text2 (*.*)|*.*",
         " -t l.ilg"},
        {"output, cancelled", false, IndexField::Output, std::nullopt, "/home/u/doc/",
         "text6 (*.IND)|*.IND|text2 (*.*)|*.*", ""},
    };
    for (const Case& c : cases) {
        // Added in the second case and kept for the later ones, which choose other fields from the
        // main folder.
        if (c.ownStyles) files.addDirectory("/home/u/texfiles/texmf/makeindex/base/");
        MakeIndexDialog fresh {context, view,
                               {nullptr, [](MakeIndexText which) { return "text" + std::to_string(int(which)); }}};
        // nullopt makes the chooser cancel, as in the output case.
        ui.chosenFiles.push_back(c.chosen);
        fresh.chooseField(c.field);
        ASSERT_FALSE(ui.fileDialogs.empty());
        EXPECT_EQ(ui.fileDialogs.back().startFolder, c.startFolder) << c.name;
        EXPECT_EQ(ui.fileDialogs.back().filter, c.filter) << c.name;
        // No file name is preset in any chooser.
        EXPECT_EQ(ui.fileDialogs.back().fileName, "") << c.name;
        // Each fresh dialog holds only the one switch set here: the name with a blank is quoted,
        // and the cancelled output leaves the line empty.
        EXPECT_EQ(fresh.options().line(), c.line) << c.name;
    }
}

TEST_F(MakeIndexDialogTest, TheManualPageIsTeXLivesOwnWhenNoPostScriptOneIsThere) {
    workbench.GSView = "gv";
    workbench.ManualPageDir = "/usr/share/texlive/texmf-dist/doc/";
    // Neither manual exists yet, so the PostScript name is started without being found.
    dialog.showManualPage();
    EXPECT_EQ(lastStart(), (std::vector<std::string> {"gv", "/usr/share/texlive/texmf-dist/doc/MAKEINDEX.PS"}));
    // Once the PDF exists it is found and started in place of the PostScript name.
    files.addFile("/usr/share/texlive/texmf-dist/doc/support/makeindex/makeindex.pdf");
    dialog.showManualPage();
    EXPECT_EQ(lastStart(),
              (std::vector<std::string> {"gv", "/usr/share/texlive/texmf-dist/doc/support/makeindex/makeindex.pdf"}));
}

}  // namespace
}  // namespace orvo
