// "Conversion tools": the script call a conversion makes, the choosers and
// the environment files they move, Convert, the console and the editor.
#include "dialogs/conversion_dialog.h"

#include <gtest/gtest.h>

#include "core/environment_batch_file.h"
#include "core/job_state.h"
#include "tests/dialog_rig.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

// The table covers both output cases, the textual folder comparison and quoting; each row's name
// is printed with a failure.
TEST(ConversionCommand, TheScriptTheInputsNameAndTheOutputEachOneWord) {
    struct Case {
        const char* name;
        const char* script;
        const char* input;
        const char* output;
        bool noRedir;
        const char* line;
    };
    for (const Case& c : std::vector<Case> {
             {"output beside the input: its name alone", "/btm/CONVERT/TEX2HTML.BTM", "/doc/PAPER.TEX",
              "/doc/PAPER.HTM", true, R"(/btm/CONVERT/TEX2HTML.BTM "PAPER.TEX" "PAPER.HTM")"},
             {"output elsewhere: its full path", "/btm/CONVERT/TEX2HTML.BTM", "/doc/PAPER.TEX", "/out/PAPER.HTM",
              false, R"(/btm/CONVERT/TEX2HTML.BTM "PAPER.TEX" "/out/PAPER.HTM")"},
             {"a subfolder of the input's is another folder", "/btm/CONVERT/T.BTM", "/doc/a.tex", "/doc/html/a.htm",
              false, R"(/btm/CONVERT/T.BTM "a.tex" "/doc/html/a.htm")"},
             {"folders compared as text", "/btm/CONVERT/T.BTM", "/doc/a.tex", "/doc//a.htm", false,
              R"(/btm/CONVERT/T.BTM "a.tex" "/doc//a.htm")"},
             {"blanks and quotes stay in their word", "/my btm/CONVERT/T.BTM", "/my doc/my \"best\" paper.tex",
              "/my out/the \"best\".rtf", false,
              R"("/my btm/CONVERT/T.BTM" "my \"best\" paper.tex" "/my out/the \"best\".rtf")"},
             {"a name like a marker is a name", "/btm/CONVERT/T.BTM", "/doc/&NOREDIR x.tex", "/doc/&4DOS.rtf", false,
              R"(/btm/CONVERT/T.BTM "&NOREDIR x.tex" "&4DOS.rtf")"},
         }) {
        JobCommand job = conversionCommand(c.script, c.input, c.output, c.noRedir);
        EXPECT_EQ(job.line, c.line) << c.name;
        // A no-redir command is exactly the one not captured for the console window.
        EXPECT_EQ(job.captured, !c.noRedir) << c.name;
    }
}

class RecordingConversionView : public ConversionView {
public:
    void showConversions(const std::vector<std::string>& descriptions) override { conversions = descriptions; }
    void showInput(const std::string& path) override { input = path; }
    void showOutput(const std::string& path) override { output = path; }
    void closeWindow() override { ++closes; }

    std::vector<std::string> conversions;
    // Starts as "stale" so the tests can see that `open` really showed empty fields rather than an
    // untouched default.
    std::string input = "stale";
    std::string output = "stale";
    int closes = 0;
};

class ConversionDialogTest : public ::testing::Test {
protected:
    ConversionDialogTest() {
        rig.workbench.FourDosProgram = "/opt/orvo/orvocmd";
        rig.workbench.FourDosOptions = "/c";
        rig.workbench.OrvoBTMDir = "/opt/orvo/";
        rig.workbench.mainPath = "/home/u/thesis/";
        rig.workbench.editor.Editor = "emacs";
        rig.workbench.uiStrings.assign(360, "");
        rig.workbench.uiStrings[352] = "Alle Dateien";
        rig.workbench.uiStrings[353] = "Ausgabedatei ausw\xC3\xA4hlen";
        rig.files.addFile("/opt/orvo/CONVERT/TEX2RTF.BTM", ": TeX to RTF\n");
        // The second script carries the marker on its second line, so it runs outside the console.
        rig.files.addFile("/opt/orvo/CONVERT/TEX2TXT.BTM", ": TeX to plain text\n# :noredir\n");
        rig.files.addFile("/home/u/thesis/thesis.tex");
        rig.files.addFile("/home/u/notes/a b.tex");
        rig.files.addDirectory("/home/u/out/");
        // The main folder is current and holds the environment files, as with a running workbench;
        // the tests watch these files move.
        rig.launcher.changeFolder("/home/u/thesis/");
        rig.files.addFile("/home/u/thesis/ORVOSET.BAT", "start-up's");
        rig.files.addFile("/home/u/thesis/orvoset.sh", "start-up's");
        // The dialog is opened here, so each test starts with the two scripts listed and both
        // fields empty.
        dialog.open();
    }

    void choose(const std::string& input, const std::string& output) {
        // The fake chooser hands out these answers in order: the first goes to the input chooser,
        // the second to the output chooser.
        rig.ui.chosenFiles = {input, output};
        dialog.chooseInput();
        dialog.chooseOutput();
    }

    test::DialogRig rig;
    RecordingConversionView view;
    int consoles = 0;
    // Declared after `rig` and `view`, so both are built before the dialog takes references to
    // them.
    ConversionDialog dialog {rig.context, view, [this] { ++consoles; }};
};

// `open` lists the descriptions in the order the scripts were sorted.
TEST_F(ConversionDialogTest, OpensWithTheScriptsListedAndTheFieldsEmpty) {
    EXPECT_EQ(view.conversions, (Words {"TeX to RTF", "TeX to plain text"}));
    EXPECT_EQ(dialog.selected(), 0);
    EXPECT_EQ(view.input, "");
    EXPECT_EQ(view.output, "");
    dialog.select(1);
    EXPECT_EQ(dialog.selected(), 1);
    dialog.select(2);
    // 2 is one past the last entry and -1 is before the first.
    dialog.select(-1);
    EXPECT_EQ(dialog.selected(), 1) << "no entry there: the selection stays";
}

TEST_F(ConversionDialogTest, TheInputTakesTheEnvironmentFilesToItsFolder) {
    rig.ui.chosenFiles = {std::string("/home/u/notes/a b.tex")};
    dialog.chooseInput();
    ASSERT_EQ(rig.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(rig.ui.fileDialogs[0].title, "Choose Input file");
    // The input chooser starts in the main folder.
    EXPECT_EQ(rig.ui.fileDialogs[0].startFolder, "/home/u/thesis/");
    EXPECT_EQ(rig.ui.fileDialogs[0].filter, "Alle Dateien (*.*)|*.*");
    EXPECT_EQ(view.input, "/home/u/notes/a b.tex");
    // Choosing the input moved the launcher into the input's folder and took the environment files
    // with it.
    EXPECT_EQ(rig.files.currentDirectory(), "/home/u/notes/");
    EXPECT_FALSE(rig.files.fileExists("/home/u/thesis/ORVOSET.BAT"));
    EXPECT_FALSE(rig.files.fileExists("/home/u/thesis/orvoset.sh"));
    EXPECT_TRUE(rig.files.fileExists("/home/u/notes/ORVOSET.BAT"));
    EXPECT_TRUE(rig.files.fileExists("/home/u/notes/orvoset.sh"));

    rig.ui.chosenFiles = {std::string("/home/u/out/a.rtf")};
    dialog.chooseOutput();
    ASSERT_EQ(rig.ui.fileDialogs.size(), 2u);
    EXPECT_EQ(rig.ui.fileDialogs[1].kind, FileDialogKind::Save);
    EXPECT_EQ(rig.ui.fileDialogs[1].title, "Ausgabedatei ausw\xC3\xA4hlen");
    // The output chooser starts in the input's folder.
    EXPECT_EQ(rig.ui.fileDialogs[1].startFolder, "/home/u/notes/");
    EXPECT_EQ(view.output, "/home/u/out/a.rtf");

    // Cancelled choosers change nothing.
    dialog.chooseOutput();
    EXPECT_EQ(dialog.output(), "/home/u/out/a.rtf");
    dialog.chooseInput();
    EXPECT_EQ(dialog.input(), "/home/u/notes/a b.tex");
    EXPECT_EQ(rig.files.currentDirectory(), "/home/u/notes/");
}

TEST_F(ConversionDialogTest, ConvertRunsTheSelectedScriptFromTheInputsFolder) {
    // Both fields are empty: the dialog is still marked as the job's origin, but nothing runs.
    dialog.convert();
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, kConversionDialogNumber);
    EXPECT_TRUE(rig.console.calls.empty()) << "empty fields: nothing runs";
    EXPECT_TRUE(rig.processes.starts.empty());

    choose("/home/u/notes/a b.tex", "/home/u/notes/a b.rtf");
    rig.launcher.changeFolder("/home/u/thesis/");  // another dialog's job moved on
    rig.workbench.jobs.originatingDialog = kNoOriginatingDialog;
    dialog.convert();
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, kConversionDialogNumber);
    EXPECT_EQ(rig.files.currentDirectory(), "/home/u/notes/");
    // A captured job waits as the console's pending command, prefixed by the command program and
    // its options. The output sits beside the input, so only its name is passed.
    EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand,
              R"(/opt/orvo/orvocmd /c /opt/orvo/CONVERT/TEX2RTF.BTM "a b.tex" "a b.rtf")");

    // The marked script runs outside the console window.
    dialog.select(1);
    rig.workbench.jobs.pendingConsoleCommand.clear();
    dialog.convert();
    EXPECT_TRUE(rig.workbench.jobs.pendingConsoleCommand.empty());
    ASSERT_EQ(rig.processes.starts.size(), 1u);
    // A separate process gets each word as its own argument, with the quotes gone.
    EXPECT_EQ(rig.processes.starts[0].argv,
              (Words {"/opt/orvo/orvocmd", "/c", "/opt/orvo/CONVERT/TEX2TXT.BTM", "a b.tex", "a b.rtf"}));
}

TEST_F(ConversionDialogTest, WithoutScriptsConvertSaysWhereTheyWereLookedFor) {
    // There is no CONVERT folder under this path, and reopening the dialog reads the scripts
    // again.
    rig.workbench.OrvoBTMDir = "/nowhere/";
    dialog.open();
    EXPECT_TRUE(view.conversions.empty());
    choose("/home/u/notes/a b.tex", "/home/u/out/a.rtf");
    dialog.convert();
    EXPECT_TRUE(rig.processes.starts.empty());
    EXPECT_TRUE(rig.workbench.jobs.pendingConsoleCommand.empty());
    ASSERT_EQ(rig.ui.shown.size(), 1u);
    // The message names the folder that was searched, OrvoBTMDir plus CONVERT/.
    EXPECT_EQ(rig.ui.shown[0].text, "There are no conversion scripts in /nowhere/CONVERT/");
}

TEST_F(ConversionDialogTest, TheRightButtonShowsTheConsoleWithoutAJob) {
    // Set first so the test can see `showConsole` clear it.
    rig.workbench.jobs.originatingDialog = kConversionDialogNumber;
    dialog.showConsole();
    EXPECT_EQ(consoles, 1);
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, kNoOriginatingDialog);
}

TEST_F(ConversionDialogTest, EditStartsTheEditorOnEachFieldAsOneWord) {
    choose("/home/u/notes/a b.tex", "/home/u/out/it's \"q\".rtf");
    dialog.editInput();
    dialog.editOutput();
    ASSERT_EQ(rig.processes.starts.size(), 2u);
    EXPECT_EQ(rig.processes.starts[0].argv, (Words {"emacs", "/home/u/notes/a b.tex"}));
    // Blanks, apostrophes and quotes stay inside the single path argument.
    EXPECT_EQ(rig.processes.starts[1].argv, (Words {"emacs", "/home/u/out/it's \"q\".rtf"}));
}

TEST_F(ConversionDialogTest, LeavingTakesTheEnvironmentFilesBackToTheMainFolder) {
    choose("/home/u/notes/a b.tex", "/home/u/out/a.rtf");
    // OK deletes the files from the input's folder, writes them back into the main folder and
    // makes the main folder current.
    dialog.ok();
    EXPECT_EQ(view.closes, 1);
    EXPECT_FALSE(rig.files.fileExists("/home/u/notes/ORVOSET.BAT"));
    EXPECT_FALSE(rig.files.fileExists("/home/u/notes/orvoset.sh"));
    EXPECT_TRUE(rig.files.fileExists("/home/u/thesis/ORVOSET.BAT"));
    EXPECT_TRUE(rig.files.fileExists("/home/u/thesis/orvoset.sh"));
    EXPECT_EQ(rig.files.currentDirectory(), "/home/u/thesis/");
    // The close that follows OK does nothing more.
    rig.files.addFile("/home/u/notes/ORVOSET.BAT", "the user's");
    // A file put into the input's folder after OK survives, so the `closed` that follows OK did
    // nothing.
    dialog.closed();
    EXPECT_TRUE(rig.files.fileExists("/home/u/notes/ORVOSET.BAT"));
}

TEST_F(ConversionDialogTest, AnInputInTheMainFolderKeepsItsEnvironmentFiles) {
    // The input and main folders are the same, so leaving deletes nothing there and the files
    // remain.
    choose("/home/u/thesis/thesis.tex", "/home/u/thesis/thesis.rtf");
    dialog.closed();
    EXPECT_TRUE(rig.files.fileExists("/home/u/thesis/ORVOSET.BAT"));
    EXPECT_TRUE(rig.files.fileExists("/home/u/thesis/orvoset.sh"));
}

}  // namespace
}  // namespace orvo
