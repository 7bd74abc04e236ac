// "MetaPost": the commands it runs, its output choosers' filters, and what
// it opens.
#include "dialogs/metapost_dialog.h"

#include <gtest/gtest.h>

#include "core/job_state.h"
#include "tests/source_tool_rig.h"

namespace orvo {
namespace {

// The dialog is a fixture member built from the rig's context, view and services, so each test
// starts with a new dialog and empty fakes.
class MetapostDialogTest : public ::testing::Test, protected test::SourceToolRig {
protected:
    MetapostDialog dialog {context, view, services()};
};

// The cases run in order on one dialog, so each leans on the state the previous one left. "the
// output files" still uses FIG.MP, and the run command keeps ending in "prologues=3" until the
// fifth case clears the options and changes the source.
TEST_F(MetapostDialogTest, JobsCallTheScriptWithEachNameOneWordAndComeBackToTheDialog) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> words;  // empty: nothing runs
        const char* lineEnd;             // of the run command
    };
    const Case cases[] = {
        {"run without options: the source and one blank",
         [&] {
             dialog.setSource("/home/u/mp/FIG.MP");
             dialog.run();
         },
         {"/opt/orvo/METAPOST.BTM", "/home/u/mp/FIG.MP"}, "FIG.MP "},
        {"run with options",
         [&] {
             // Typed options reach the script as separate words, split at the blank, after the
             // source.
             dialog.setOptions("-s prologues=3");
             dialog.run();
         },
         {"/opt/orvo/METAPOST.BTM", "/home/u/mp/FIG.MP", "-s", "prologues=3"}, "prologues=3"},
        {"the output files", [&] { dialog.showOutputFiles(); },
         {"/opt/orvo/METAPOST.BTM", "/home/u/mp/FIG.MP", "VIEWMP"}, "prologues=3"},
        {"a full EPS of the output picked",
         [&] {
             // The fake chooser hands back this queued file. The picked output, not the source,
             // goes to the script, followed by MAKEEPS.
             ui.chosenFiles.push_back("/home/u/mp/FIG.1");
             dialog.makeFullEps();
         },
         {"/opt/orvo/METAPOST.BTM", "/home/u/mp/FIG.1", "MAKEEPS"}, "prologues=3"},
        {"a name with blanks and quotes",
         [&] {
             // Blanks and quotes stay inside a single command word. The expected run line ends
             // with the name's closing quote and then the blank left by the empty options.
             dialog.setSource("/home/u/my mp/\"fig\" 2.mp");
             dialog.setOptions("");
             dialog.run();
         },
         {"/opt/orvo/METAPOST.BTM", "/home/u/my mp/\"fig\" 2.mp"}, "2.mp\" "},
        {"its output, picked", [&] {
             ui.chosenFiles.push_back("/home/u/my mp/\"fig\" 2.1");
             dialog.makeFullEps();
         },
         {"/opt/orvo/METAPOST.BTM", "/home/u/my mp/\"fig\" 2.1", "MAKEEPS"}, "2.mp\" "},
    };
    for (const Case& c : cases) {
        // Clearing the starts makes lastStart show only this case's process. Resetting the
        // originating dialog to the main window proves that each act sets it to the MetaPost
        // dialog again.
        processes.starts.clear();
        workbench.jobs.originatingDialog = kMainWindowNumber;
        c.act();
        EXPECT_EQ(workbench.jobs.originatingDialog, kMetapostDialogNumber) << c.name;
        EXPECT_EQ(lastStart(), commandWords(c.words)) << c.name;
        // Only the tail of the run line is compared, as long as lineEnd: for "FIG.MP " that is the
        // last 7 characters.
        const std::string line = dialog.runCommand();
        EXPECT_EQ(line.substr(line.size() - std::string(c.lineEnd).size()), c.lineEnd) << c.name;
    }
}

// Without a source, run and showOutputFiles start nothing and open no chooser. makeFullEps still
// opens the output chooser, which is cancelled because nothing is queued. With no base name its
// filter is just ".*" and its start folder is empty.
TEST_F(MetapostDialogTest, WithoutASourceOnlyTheChoosersOpen) {
    dialog.setOptions("-s prologues=3");
    dialog.run();
    dialog.showOutputFiles();
    EXPECT_TRUE(processes.starts.empty());
    dialog.makeFullEps();  // cancelled
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].startFolder, "");
    EXPECT_EQ(ui.fileDialogs[0].filter, ".*|.*|All files (*.*)|*.*");
    EXPECT_TRUE(processes.starts.empty());
}

// The output filter is the source's name without its last extension plus ".*", so "a.b.mp" gives
// "a.b.*". The EPS chooser puts "*.EPS" after that name. Both choosers start in the source's
// folder, ending in '/'.
TEST_F(MetapostDialogTest, TheOutputChoosersMatchTheSourcesBaseName) {
    struct Case {
        const char* source;
        const char* outputFilter;
        const char* epsFilter;
        const char* startFolder;
    };
    const Case cases[] = {
        {"/home/u/mp/FIG.MP", "FIG.*|FIG.*|All files (*.*)|*.*", "FIG*.EPS|*.EPS|All files (*.*)|*.*", "/home/u/mp/"},
        {"/home/u/mp/a.b.mp", "a.b.*|a.b.*|All files (*.*)|*.*", "a.b*.EPS|*.EPS|All files (*.*)|*.*", "/home/u/mp/"},
        // Blanks and the filter's separators would split it: they match any
        // one character.
        {"/home/u/my mp/my fig;v|2.mp", "my?fig?v?2.*|my?fig?v?2.*|All files (*.*)|*.*",
         "my?fig?v?2*.EPS|*.EPS|All files (*.*)|*.*", "/home/u/my mp/"},
    };
    for (const Case& c : cases) {
        dialog.setSource(c.source);
        const FileDialogRequest output = dialog.outputChooserRequest();
        EXPECT_EQ(output.filter, c.outputFilter) << c.source;
        EXPECT_EQ(output.title, "Choose MP output file");
        EXPECT_EQ(output.defaultExtension, "");
        EXPECT_EQ(output.startFolder, c.startFolder);
        const FileDialogRequest eps = dialog.epsChooserRequest();
        EXPECT_EQ(eps.filter, c.epsFilter) << c.source;
        EXPECT_EQ(eps.title, "Choose EPS output file");
        EXPECT_EQ(eps.defaultExtension, "EPS");
        EXPECT_EQ(eps.startFolder, c.startFolder);
    }
}

// The log exists on disk only as "fig.log", in lower case, while the source is "FIG.MP". The
// manual case has no file in place, so the shipped manual's name is started anyway.
TEST_F(MetapostDialogTest, TheViewersOpenWhatIsThere) {
    dialog.setSource("/home/u/mp/FIG.MP");
    files.addFile("/home/u/mp/fig.log");
    files.addFile("/home/u/mp/out/FIG.EPS");
    files.addDirectory("/home/u/texfiles/texmf/metapost/");
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> started;
    };
    const Case cases[] = {
        {"the log as MetaPost writes it", [&] { dialog.showLog(ButtonRole::Action); },
         {"/usr/bin/emacs", "/home/u/mp/fig.log"}},
        {"the source", [&] { dialog.editSource(); }, {"/usr/bin/emacs", "/home/u/mp/FIG.MP"}},
        {"the shipped manual's name when nothing is there", [&] { dialog.showManualPage(); },
         {"gv", "/usr/share/doc/tex/MPOST.PS"}},
        {"an EPS elsewhere: from its folder, without a path",
         [&] {
             ui.chosenFiles.push_back("/home/u/mp/out/FIG.EPS");
             dialog.viewEps();
         },
         {"gv", "FIG.EPS"}},
    };
    for (const Case& c : cases) {
        processes.starts.clear();
        c.act();
        EXPECT_EQ(lastStart(), c.started) << c.name;
    }
    // viewEps changed the current directory to the EPS file's folder, which is why the viewer got
    // the bare name.
    EXPECT_EQ(files.currentDirectory(), "/home/u/mp/out/");

    // chooseSource starts in the metapost folder because it exists. Its filter names and title are
    // the rig's UI strings at those positions, and the chosen file is shown in the view.
    ui.chosenFiles.push_back("/home/u/texfiles/texmf/metapost/x.mp");
    dialog.chooseSource();
    EXPECT_EQ(ui.fileDialogs.back().startFolder, "/home/u/texfiles/texmf/metapost/");
    EXPECT_EQ(ui.fileDialogs.back().filter, "text0 (*.MP)|*.MP|text1 (*.*)|*.*");
    EXPECT_EQ(ui.fileDialogs.back().title, "text2");
    EXPECT_EQ(view.shown, "/home/u/texfiles/texmf/metapost/x.mp");
}

}  // namespace
}  // namespace orvo
