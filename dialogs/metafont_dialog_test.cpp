// "Metafont": the input suffix, the commands it runs, and what it opens.
#include "dialogs/metafont_dialog.h"

#include <gtest/gtest.h>

#include "core/job_state.h"
#include "tests/source_tool_rig.h"

namespace orvo {
namespace {

// The rig supplies the fake files, processes, user interface and workbench. The dialog member is
// built after that base, from its context, view and services.
class MetafontDialogTest : public ::testing::Test, protected test::SourceToolRig {
protected:
    // Members are initialised before the constructor body, so this folder is added after the
    // dialog exists.
    MetafontDialogTest() { files.addDirectory("/home/u/fonts/"); }
    MetafontDialog dialog {context, view, services()};
};

// Leading-blank case: "input" is at 16 counting the blank, the trimmed length is 21, and 16 < 16
// fails.
TEST(MetafontInputSuffix, FollowsTheOptionsUnlessTheyEndInInputOrAreShort) {
    const struct {
        const char* options;
        const char* suffix;
    } cases[] = {
        {"\\mode=ljfour; mag=2", "; input "},
        {"\\mode=ljfour; input", ""},             // "input" at the very end
        {"\\mode=ljfour; inputs", ""},            // ... ending one before the end
        {"\\mode=ljfour; inputxy", "; input "},   // ... two before the end
        {" \\mode=ljfour; inputxy", ""},         // a leading blank counts for P, not for L
        {"input a; \\mode=ljfour", "; input "},  // an "input" of their own, early
        {"mag=", ""},                              // four characters
        {"mag=2", ""},                             // five
        {"mag=22", "; input "},                    // six
        {"", ""},
        {"      ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(metafontInputSuffix(c.options), c.suffix) << c.options;
}

// Expected words: the script, then the source as one word whatever blanks or quotes it holds, then
// the options split at blanks.
TEST_F(MetafontDialogTest, RunAndExtractCallTheScriptWithTheSourceAsOneWord) {
    struct Case {
        const char* name;
        const char* source;
        const char* options;
        std::vector<std::string> runWords;
        const char* runLineEnd;  // the composed line's last characters
    };
    const Case cases[] = {
        {"options without input get the suffix", "/home/u/fonts/LOGO.MF", "\\mode=ljfour; mag=2",
         {"/opt/orvo/METAFONT.BTM", "/home/u/fonts/LOGO.MF", "\\mode=ljfour;", "mag=2", ";", "input"},
         "mag=2 ; input "},
        {"options ending in input get none", "/home/u/fonts/LOGO.MF", "\\mode=ljfour; input",
         {"/opt/orvo/METAFONT.BTM", "/home/u/fonts/LOGO.MF", "\\mode=ljfour;", "input"},
         "; input "},
        {"empty options: the source and two blanks", "/home/u/fonts/LOGO.MF", "",
         {"/opt/orvo/METAFONT.BTM", "/home/u/fonts/LOGO.MF"}, "LOGO.MF  "},
        {"a name with blanks and quotes", "/home/u/fonts/my \"logo\".mf", "\\mode=proof;",
         {"/opt/orvo/METAFONT.BTM", "/home/u/fonts/my \"logo\".mf", "\\mode=proof;", ";", "input"},
         "; input "},
    };
    for (const Case& c : cases) {
        dialog.setSource(c.source);
        dialog.setOptions(c.options);
        const std::string line = dialog.runCommand();
        // Only the line's tail is compared, which shows the trailing blanks and the suffix.
        EXPECT_EQ(line.substr(line.size() - std::string(c.runLineEnd).size()), c.runLineEnd) << c.name;
        // Set to the main window first, so the next check proves that run made this dialog the
        // job's origin.
        workbench.jobs.originatingDialog = kMainWindowNumber;
        dialog.run();
        EXPECT_EQ(workbench.jobs.originatingDialog, kMetafontDialogNumber) << c.name;
        EXPECT_EQ(lastStart(), commandWords(c.runWords)) << c.name;
    }

    // Extract EPS needs the run's log, found in any case.
    dialog.setSource("/home/u/fonts/my logo.MF");
    // Earlier starts are cleared so the emptiness check sees extractEps alone.
    processes.starts.clear();
    dialog.extractEps();
    EXPECT_TRUE(processes.starts.empty());
    // The log is lower case while the source ends in ".MF"; the case-blind lookup still finds it.
    files.addFile("/home/u/fonts/my logo.log");
    dialog.extractEps();
    EXPECT_EQ(lastStart(), commandWords({"/opt/orvo/METAFONT.BTM", "/home/u/fonts/my logo.MF", "EXTRACTEPS"}));
}

TEST_F(MetafontDialogTest, WithoutASourceNothingRuns) {
    dialog.setOptions("\\mode=ljfour; mag=2");
    // A ".log" file matches an empty stem, so what stops extractEps is the missing source, not a
    // missing log.
    files.addFile(".log");
    workbench.jobs.originatingDialog = kMainWindowNumber;
    dialog.run();
    dialog.extractEps();
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_EQ(workbench.jobs.originatingDialog, kMainWindowNumber);
}

TEST_F(MetafontDialogTest, TheChoosersStartWhereTheFilesAre) {
    // The own tree's sources when they are there, else the distribution's.
    ui.chosenFiles.push_back("/usr/share/texlive/texmf-dist/fonts/source/public/logo/logo10.mf");
    // The own tree's font sources do not exist yet, so the chooser starts in the distribution's
    // folder. The queued file serves as the user's answer.
    dialog.chooseSource();
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].startFolder, "/usr/share/texlive/texmf-dist/fonts/source/public/");
    // The rig names each message "text" plus its entry, so this is SourceTitle.
    EXPECT_EQ(ui.fileDialogs[0].title, "text2");
    EXPECT_EQ(ui.fileDialogs[0].defaultExtension, "MF");
    EXPECT_EQ(ui.fileDialogs[0].filter, "text0 (*.MF)|*.MF|text1 (*.*)|*.*");
    EXPECT_EQ(dialog.source(), "/usr/share/texlive/texmf-dist/fonts/source/public/logo/logo10.mf");
    EXPECT_EQ(view.shown, dialog.source());

    files.addDirectory("/home/u/texfiles/texmf/fonts/source/");
    // No answer is queued, so the source stays. The own tree now exists and becomes the start
    // folder.
    dialog.chooseSource();  // cancelled
    EXPECT_EQ(ui.fileDialogs[1].startFolder, "/home/u/texfiles/texmf/fonts/source/");
    EXPECT_EQ(dialog.source(), "/usr/share/texlive/texmf-dist/fonts/source/public/logo/logo10.mf");

    dialog.setSource("/home/u/fonts/LOGO.MF");
    EXPECT_EQ(dialog.epsChooserRequest().startFolder, "/home/u/fonts/");
    EXPECT_EQ(dialog.epsChooserRequest().title, "text3");
    EXPECT_EQ(dialog.epsChooserRequest().filter, "text4 (*.EPS)|*.EPS|text1 (*.*)|*.*");
}

// The name starts with "-" and holds a blank, so every viewer must pass it as one word.
TEST_F(MetafontDialogTest, TheViewersOpenWhatIsThere) {
    dialog.setSource("/home/u/fonts/-my logo.mf");
    files.addFile("/home/u/fonts/-my logo.LOG");
    files.addFile("/home/u/fonts/-my logo-65.eps");
    files.addFile("/usr/share/doc/tex/man/man1/mf.man1.pdf");
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> started;  // empty: nothing started
    };
    const Case cases[] = {
        {"the log, found in any case", [&] { dialog.showLog(ButtonRole::Action); },
         {"/usr/bin/emacs", "/home/u/fonts/-my logo.LOG"}},
        {"the source, unchecked", [&] { dialog.editSource(); }, {"/usr/bin/emacs", "/home/u/fonts/-my logo.mf"}},
        {"TeX Live's manual when MF.PS is missing", [&] { dialog.showManualPage(); },
         {"gv", "/usr/share/doc/tex/man/man1/mf.man1.pdf"}},
        {"the EPS picked, from its folder, never taken for an option",
         [&] {
             // gv gets "./-my logo-65.eps", relative to the source folder, which becomes the
             // current directory. The leading "-" is therefore not the word's first character.
             ui.chosenFiles.push_back("/home/u/fonts/-my logo-65.eps");
             dialog.viewEps();
         },
         {"gv", "./-my logo-65.eps"}},
        {"an EPS picked that is not there", [&] {
             // A picked file that is not there starts nothing.
             ui.chosenFiles.push_back("/home/u/fonts/gone.eps");
             dialog.viewEps();
         }, {}},
        {"a cancelled chooser", [&] { dialog.viewEps(); }, {}},
    };
    for (const Case& c : cases) {
        processes.starts.clear();
        c.act();
        EXPECT_EQ(lastStart(), c.started) << c.name;
    }
    EXPECT_EQ(files.currentDirectory(), "/home/u/fonts/");

    // The right button shows the console without a job.
    workbench.jobs.originatingDialog = kMetafontDialogNumber;
    processes.starts.clear();
    // The alternative button shows the console once, clears the job's origin and starts no
    // process.
    dialog.showLog(ButtonRole::Alternative);
    EXPECT_EQ(consoleShown, 1);
    EXPECT_EQ(workbench.jobs.originatingDialog, kNoOriginatingDialog);
    EXPECT_TRUE(processes.starts.empty());
}

}  // namespace
}  // namespace orvo
