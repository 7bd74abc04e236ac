// Choosing the main file and the current file: the parameter-file switch,
// the environment batch file, the histories and dropped files.
#include "actions/file_choice.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actions/action_hints.h"
#include "core/parameter_file.h"
#include "core/workbench.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/fake_actions.h"
#include "tests/fake_main_window_view.h"
#include "tests/recording_ports.h"

namespace orvo {
namespace {

// Fixture for every test below. The active document is /docs/a/paper.tex with current file
// /docs/a/chap1.tex, and the fake file system holds both folders and an ORVOSET.BAT whose content
// is "old". The FileChoice is wired to fakes that record file dialogs, messages, layout calls and
// job calls.
class FileChoiceTest : public testing::Test {
protected:
    // The message texts set here are the ones the tests expect to find in dialog titles and
    // filters. The fake's current folder "/docs/a" is where the batch files are expected to be
    // written.
    FileChoiceTest() {
        w.iniDir = "/cfg/";
        w.iniName = "ORVO.INI";
        w.messageTexts[16] = "Main TeX files";
        w.messageTexts[17] = "All files";
        w.messageTexts[18] = "TeX files";
        w.messageTexts[27] = "Choose Main TeX file";
        w.messageTexts[28] = "Choose current file";
        w.mainPath = "/docs/a/";
        w.MainFileName = "paper.tex";
        w.CurrentFileName = "/docs/a/chap1.tex";
        w.FormatName = "latex";
        w.Format = "LaTeX";
        w.ViewerTXT = "xdvi";
        files.addFile("/docs/a/paper.tex");
        files.addFile("/docs/a/chap1.tex");
        files.addFile("/docs/a/ORVOSET.BAT", "old");
        files.addFile("/docs/b/new.tex");
        files.addFile("/docs/b/other.tex");
        files.current = "/docs/a";
        // The Preview hint template is placed on the fake view before takeTemplates, so
        // ActionHints captures it. The first test checks the text it is refilled with after a
        // format change.
        actionsView.hints[HintedButtons::Preview] = "Show DVI output using $s";
        hints.takeTemplates();
    }

    // A parameter file for `mainFile` naming `format` and `portScript`.
    void addParameterFile(const std::string& mainFile, const std::string& format, const std::string& current,
                          const std::string& portScript = {}) {
        // Starts from a copy of the fixture workbench, so every value the test does not override
        // is the active document's; only the format, port script and printer port differ.
        Workbench values = w;
        values.FormatName = format;
        values.Format = format;
        values.portScript = portScript;
        // An empty port script pairs with port "lp" and any other with "lp2", so an assertion can
        // tell whose values were read.
        values.PrinterPort = portScript.empty() ? "lp" : "lp2";
        // For example, "/docs/b/new.tex" splits into folder "/docs/b/" and name "new.tex". The
        // first test reads paper.tex's saved parameter file at "/docs/a/paper.ORVOPAR".
        files.addFile(parameterFilePath(folderOf(mainFile), fileNameOf(mainFile)),
                      parameterFileText(values, current));
    }
    // The folder keeps its trailing slash. With no slash at all, rfind gives npos and npos + 1
    // wraps to 0, so folderOf yields "" and fileNameOf yields the whole path.
    static std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
    static std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    std::string written(const std::string& path) const {
        auto it = files.files.find(path);
        return it == files.files.end() ? std::string("<none>") : it->second;
    }

    // Declaration order matters: members are initialised in this order, and hints needs w and
    // actionsView, while choice needs w, view, hints and all the fakes.
    Workbench w;
    FakeMainWindowView view;
    FakeActionsView actionsView;
    ActionHints hints {w, actionsView};
    FakeFileSystem files;
    FakeUserInteraction ui;
    FakeJobActions jobs;
    RecordingMainWindowShell shell;
    FileChoice choice {w, view, hints, {files, ui, shell, &jobs}};
};

TEST_F(FileChoiceTest, ANewMainFileSavesTheOldDocumentAndTakesTheNewOnesChoices) {
    addParameterFile("/docs/b/new.tex", "pdflatex", "/docs/b/intro.tex");
    // Set beforehand so the test can see a dialog-chosen main file clear it.
    w.jobs.compileBusy = true;
    ui.chosenFiles.push_back("/docs/b/new.tex");
    choice.chooseMainFile();

    // One dialog is shown, starting in the main folder with no preset name; its title and filter
    // come from the fixture's message texts.
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    const FileDialogRequest& dialog = ui.fileDialogs[0];
    EXPECT_EQ(dialog.kind, FileDialogKind::Open);
    EXPECT_EQ(dialog.title, "Choose Main TeX file");
    EXPECT_EQ(dialog.startFolder, "/docs/a/");
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_EQ(dialog.defaultExtension, "TEX");
    EXPECT_EQ(dialog.filter, "Main TeX files (*.TEX)|*.TEX|All files|*.*");

    // The document left behind is saved with CRLF line ends and keeps its own current file and
    // format.
    std::string old = written("/docs/a/paper.ORVOPAR");
    EXPECT_NE(old.find("currentfilename=/docs/a/chap1.tex\r\n"), std::string::npos) << old;
    EXPECT_NE(old.find("format=LaTeX\r\n"), std::string::npos) << old;

    EXPECT_EQ(w.mainPath, "/docs/b/");
    EXPECT_EQ(w.MainFileName, "new.tex");
    EXPECT_EQ(view.mainFile, "/docs/b/new.tex");
    EXPECT_EQ(w.Format, "pdflatex");
    EXPECT_EQ(view.choices[ChoiceField::Format], "pdflatex");
    EXPECT_EQ(w.CurrentFileName, "/docs/b/intro.tex");
    // The DVI name is built from the new main file's base name with ".DVI": new.tex becomes
    // /docs/b/new.DVI.
    EXPECT_EQ(w.dviFileName, "/docs/b/new.DVI");
    EXPECT_EQ(w.mainHistory[0], "/docs/a/paper.tex");
    // Only the document left behind enters the main history; the slot after it stays empty.
    EXPECT_EQ(w.mainHistory[1], "");
    EXPECT_FALSE(w.jobs.compileBusy);
    // The new parameter file has no port script, so no redirection job is called.
    EXPECT_TRUE(jobs.calls.empty());
    // ORVOSET.BAT was deleted and written anew in the current folder.
    EXPECT_NE(written("/docs/a/ORVOSET.BAT"), "old");
    EXPECT_NE(written("/docs/a/ORVOSET.BAT"), "<none>");
    EXPECT_NE(written("/docs/a/orvoset.sh"), "<none>");
    // The new document's format makes a PDF: the hint names it and its previewer.
    EXPECT_EQ(actionsView.hints[HintedButtons::Preview], "Show PDF output using Desktop default viewer (.pdf)");
}

// Without a parameter file the format stays, but the current file does not carry over: leaving the
// old document empties it and nothing refills it.
TEST_F(FileChoiceTest, ADocumentWithoutParameterFileKeepsThePreviousChoices) {
    ui.chosenFiles.push_back("/docs/b/new.tex");
    choice.chooseMainFile();
    EXPECT_EQ(w.MainFileName, "new.tex");
    EXPECT_EQ(w.FormatName, "latex");
    EXPECT_EQ(w.Format, "LaTeX");
    EXPECT_EQ(w.CurrentFileName, "");
    EXPECT_EQ(view.currentFile, "");
}

// A port script other than the old one leads to exactly one redirectPrintDestination call.
TEST_F(FileChoiceTest, AnotherPortScriptRunsTheRedirectionOnce) {
    addParameterFile("/docs/b/new.tex", "latex", "", "/opt/orvo/PRNNET.BAT");
    ui.chosenFiles.push_back("/docs/b/new.tex");
    choice.chooseMainFile();
    EXPECT_EQ(w.portScript, "/opt/orvo/PRNNET.BAT");
    EXPECT_EQ(jobs.calls, std::vector<std::string> {"redirectPrintDestination"});
}

// No file is queued in ui.chosenFiles, so the fake dialog cancels. Both files and the history
// stay, the parameter file is still saved, and ORVOSET.BAT is gone without being written anew.
TEST_F(FileChoiceTest, CancellingTheMainFileDialogKeepsBothFilesButNotTheBatchFile) {
    choice.chooseMainFile();
    EXPECT_EQ(w.mainPath, "/docs/a/");
    EXPECT_EQ(w.MainFileName, "paper.tex");
    EXPECT_EQ(w.CurrentFileName, "/docs/a/chap1.tex");
    EXPECT_EQ(view.mainFile, "/docs/a/paper.tex");
    EXPECT_EQ(view.currentFile, "/docs/a/chap1.tex");
    EXPECT_EQ(written("/docs/a/ORVOSET.BAT"), "<none>");
    EXPECT_EQ(w.mainHistory[0], "");
    EXPECT_NE(written("/docs/a/paper.ORVOPAR"), "<none>");
}

// The stay-on-top style is turned off once for the dialog, and the last call turns it back on.
TEST_F(FileChoiceTest, TheStayOnTopStyleIsDroppedAroundTheDialogAndRestored) {
    view.onTop = true;
    choice.chooseMainFile();
    EXPECT_EQ(view.count("setStayOnTop 0"), 1);
    EXPECT_EQ(view.last("setStayOnTop"), "setStayOnTop 1");
    EXPECT_TRUE(view.onTop);
}

// Each file dialog calls reapplyLayout exactly once in the tabbed window; in speedbar mode there
// are no calls at all.
TEST_F(FileChoiceTest, AFileDialogLaysTheTabbedWindowOutAnewButNotTheSpeedbar) {
    using Calls = std::vector<std::string>;
    choice.chooseMainFile();
    choice.chooseCurrentFile();
    EXPECT_EQ(shell.calls, (Calls {"reapplyLayout", "reapplyLayout"}));

    shell.calls.clear();
    view.setSpeedbarMode(true, false);
    choice.chooseMainFile();
    choice.chooseCurrentFile();
    EXPECT_EQ(shell.calls, Calls {}) << "the speedbar has no tabbed window to lay out";
}

// The dialog starts in the current file's folder. After other.tex is chosen, the next dialog
// starts in /docs/b/. A cancel empties the current file, and with no current file the dialog falls
// back to the main folder.
TEST_F(FileChoiceTest, TheCurrentFileDialogStartsInTheCurrentFilesFolderAndCancelLeavesNone) {
    ui.chosenFiles.push_back("/docs/b/other.tex");
    choice.chooseCurrentFile();
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].startFolder, "/docs/a/");
    EXPECT_EQ(ui.fileDialogs[0].title, "Choose current file");
    EXPECT_EQ(ui.fileDialogs[0].filter, "TeX files (*.TEX)|*.TEX|All files (*.*)|*.*");
    EXPECT_EQ(w.CurrentFileName, "/docs/b/other.tex");
    EXPECT_EQ(view.currentFile, "/docs/b/other.tex");
    // The replaced current file goes to the head of the current history.
    EXPECT_EQ(w.currentHistory[0], "/docs/a/chap1.tex");

    choice.chooseCurrentFile();  // cancelled
    EXPECT_EQ(ui.fileDialogs[1].startFolder, "/docs/b/");
    EXPECT_EQ(w.CurrentFileName, "");
    EXPECT_EQ(view.currentFile, "");

    choice.chooseCurrentFile();  // no current file: the main folder
    EXPECT_EQ(ui.fileDialogs[2].startFolder, "/docs/a/");
}

TEST_F(FileChoiceTest, TheMainHistoryMenuSwitchesDocumentsAndLeavesFolderAndBatchFileAlone) {
    // The active file paper.tex sits in the second slot here.
    w.mainHistory = {"/docs/b/new.tex", "/docs/a/paper.tex", "/docs/b/other.tex"};
    addParameterFile("/docs/b/new.tex", "context", "/docs/b/part.tex");
    w.jobs.compileBusy = true;

    // Opening the history moves the active file to the front. The returned entries are the other
    // files in their order, without the active one: {new, other}.
    std::vector<std::string> entries = choice.openMainHistory();
    EXPECT_EQ(w.mainHistory[0], "/docs/a/paper.tex");
    EXPECT_EQ(w.mainHistory[1], "/docs/b/new.tex");
    EXPECT_EQ(entries, (std::vector<std::string> {"/docs/b/new.tex", "/docs/b/other.tex"}));

    // Taking an entry saves the old document and reads the new one's parameter file. Unlike the
    // dialog, it leaves ORVOSET.BAT, the current folder and compileBusy untouched and shows no
    // dialog.
    choice.takeMainFile(entries[0]);
    EXPECT_NE(written("/docs/a/paper.ORVOPAR").find("currentfilename=/docs/a/chap1.tex"), std::string::npos);
    EXPECT_EQ(w.MainFileName, "new.tex");
    EXPECT_EQ(w.Format, "context");
    EXPECT_EQ(w.CurrentFileName, "/docs/b/part.tex");
    EXPECT_EQ(w.dviFileName, "/docs/b/new.DVI");
    EXPECT_EQ(written("/docs/a/ORVOSET.BAT"), "old");
    EXPECT_EQ(files.current, "/docs/a");
    EXPECT_TRUE(w.jobs.compileBusy);
    EXPECT_TRUE(ui.fileDialogs.empty());
}

// Taking a current-history entry changes only the current file, and no parameter file is written.
TEST_F(FileChoiceTest, TheCurrentHistoryMenuOnlySetsTheCurrentFile) {
    w.currentHistory = {"/docs/b/x.tex"};
    std::vector<std::string> entries = choice.openCurrentHistory();
    EXPECT_EQ(entries, std::vector<std::string> {"/docs/b/x.tex"});
    EXPECT_EQ(w.currentHistory[0], "/docs/a/chap1.tex");
    choice.takeCurrentFile(entries[0]);
    EXPECT_EQ(w.CurrentFileName, "/docs/b/x.tex");
    EXPECT_EQ(view.currentFile, "/docs/b/x.tex");
    EXPECT_EQ(w.MainFileName, "paper.tex");
    EXPECT_EQ(written("/docs/a/paper.ORVOPAR"), "<none>");
}

// Only the first dropped path is taken. As with the dialog, compileBusy is cleared, but the batch
// file stays "old".
TEST_F(FileChoiceTest, ADropTakesTheFirstFileAndLeavesTheBatchFileAlone) {
    addParameterFile("/docs/b/new.tex", "pdflatex", "");
    w.jobs.compileBusy = true;
    choice.drop({"/docs/b/new.tex", "/docs/b/other.tex", "/docs/a/chap1.tex"});
    EXPECT_EQ(w.mainPath, "/docs/b/");
    EXPECT_EQ(w.MainFileName, "new.tex");
    EXPECT_EQ(w.Format, "pdflatex");
    EXPECT_EQ(w.mainHistory[0], "/docs/a/paper.tex");
    EXPECT_EQ(w.mainHistory[1], "");
    EXPECT_FALSE(w.jobs.compileBusy);
    EXPECT_EQ(written("/docs/a/ORVOSET.BAT"), "old");
    EXPECT_NE(written("/docs/a/paper.ORVOPAR"), "<none>");
    EXPECT_EQ(w.dviFileName, "/docs/b/new.DVI");
}

// A second start of the workbench names a document: taken without a
// dialog, with the steps the dialog's choice takes.
TEST_F(FileChoiceTest, ADocumentNamedFromOutsideIsTakenAsTheFileDialogTakesItsChoice) {
    addParameterFile("/docs/b/new.tex", "pdflatex", "/docs/b/intro.tex");
    // At 322 the named current file is empty, so the parameter file's current file is the one
    // expected.
    files.addFile("/docs/b/intro.tex");
    w.jobs.compileBusy = true;
    choice.openDocument("/docs/b/new.tex", "");
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_EQ(w.mainPath + w.MainFileName, "/docs/b/new.tex");
    EXPECT_EQ(view.mainFile, "/docs/b/new.tex");
    EXPECT_EQ(w.Format, "pdflatex");
    EXPECT_EQ(w.CurrentFileName, "/docs/b/intro.tex") << "the parameter file's";
    EXPECT_EQ(w.mainHistory[0], "/docs/a/paper.tex");
    EXPECT_FALSE(w.jobs.compileBusy);
    EXPECT_NE(written("/docs/a/paper.ORVOPAR"), "<none>");
    EXPECT_NE(written("/docs/a/ORVOSET.BAT"), "old");
    EXPECT_EQ(w.dviFileName, "/docs/b/new.DVI");

    // paper.tex now has a parameter file saved by the switch at 322. The current file named here
    // overrides that file's value.
    choice.openDocument("/docs/a/paper.tex", "/docs/b/other.tex");
    EXPECT_EQ(w.mainPath + w.MainFileName, "/docs/a/paper.tex");
    EXPECT_EQ(w.CurrentFileName, "/docs/b/other.tex") << "the one named wins";
    EXPECT_EQ(view.currentFile, "/docs/b/other.tex");
}

TEST_F(FileChoiceTest, ADocumentNamedFromOutsideThatCannotBeTakenLeavesTheActiveOne) {
    files.addFile("/docs/b/two\nlines.tex");
    // A missing file, a folder and a name with a line break are each refused, leaving the document
    // and the batch file as they were.
    for (const char* name : {"/docs/b/missing.tex", "/docs/b", "/docs/b/two\nlines.tex"}) {
        SCOPED_TRACE(name);
        choice.openDocument(name, "");
        EXPECT_EQ(w.mainPath + w.MainFileName, "/docs/a/paper.tex");
        EXPECT_EQ(w.CurrentFileName, "/docs/a/chap1.tex");
        EXPECT_EQ(written("/docs/a/ORVOSET.BAT"), "old");
    }
    // The main file is taken, but a current file that does not exist leaves the field empty.
    choice.openDocument("/docs/b/new.tex", "/docs/b/missing.tex");
    EXPECT_EQ(w.MainFileName, "new.tex");
    EXPECT_EQ(w.CurrentFileName, "") << "a current file that is not there is not taken";
}

TEST_F(FileChoiceTest, ANameWithALineBreakIsRefusedAndTheDocumentStays) {
    // Both LF and CR are tried. For each name, the main dialog, a drop and the current dialog each
    // show one warning naming the file, which makes three messages. The dialog refusal empties the
    // current file just as a cancel does.
    for (const char* name : {"/docs/b/two\nlines.tex", "/docs/b/cr\r.tex"}) {
        SCOPED_TRACE(name);
        files.addFile(name);
        ui.shown.clear();
        ui.chosenFiles.push_back(name);
        choice.chooseMainFile();
        choice.drop({name});
        ui.chosenFiles.push_back(name);
        choice.chooseCurrentFile();
        EXPECT_EQ(w.mainPath + w.MainFileName, "/docs/a/paper.tex");
        EXPECT_EQ(w.CurrentFileName, "") << "refused as if cancelled";
        ASSERT_EQ(ui.shown.size(), 3u);
        for (const Message& message : ui.shown) {
            EXPECT_EQ(message.kind, MessageKind::Warning);
            EXPECT_NE(message.text.find(name), std::string::npos);
        }
        // A refused name never reaches the main history.
        EXPECT_EQ(std::count(w.mainHistory.begin(), w.mainHistory.end(), std::string(name)), 0);
    }
}

TEST_F(FileChoiceTest, ADroppedFolderOrNothingChangesNothing) {
    files.addDirectory("/docs/c");
    // Both a dropped folder and an empty drop list change nothing, and no parameter file is saved.
    for (const std::vector<std::string>& paths : {std::vector<std::string> {"/docs/c"}, std::vector<std::string> {}}) {
        choice.drop(paths);
        EXPECT_EQ(w.MainFileName, "paper.tex");
        EXPECT_EQ(written("/docs/a/paper.ORVOPAR"), "<none>");
    }
}

// Every way to another main file leaves the scratch files of the old
// folder behind no more; the current folder keeps its batch file.
TEST_F(FileChoiceTest, TheWorkFilesOfTheFolderLeftGo) {
    enum class Way { Dialog, History, Drop };
    // Each iteration resets the main file to /docs/a/paper.tex, because the previous way moved it
    // to /docs/b.
    for (Way way : {Way::Dialog, Way::History, Way::Drop}) {
        SCOPED_TRACE(int(way));
        w.mainPath = "/docs/a/";
        w.MainFileName = "paper.tex";
        // ORVOSET.BAT is registered as a written work file too, yet every way is expected to keep
        // it, while both _DUMP_ files must be removed.
        for (const char* path : {"/docs/a/_DUMP_.TEX", "/docs/a/_DUMP_.SET", "/docs/a/ORVOSET.BAT"}) {
            files.addFile(path, "x");
            w.workFiles.written(path);
        }
        switch (way) {
            case Way::Dialog:
                ui.chosenFiles.push_back("/docs/b/new.tex");
                choice.chooseMainFile();
                break;
            case Way::History: choice.takeMainFile("/docs/b/new.tex"); break;
            case Way::Drop: choice.drop({"/docs/b/new.tex"}); break;
        }
        EXPECT_FALSE(files.fileExists("/docs/a/_DUMP_.TEX"));
        EXPECT_FALSE(files.fileExists("/docs/a/_DUMP_.SET"));
        EXPECT_TRUE(files.fileExists("/docs/a/ORVOSET.BAT"));
        EXPECT_TRUE(files.fileExists("/docs/a/paper.tex"));
    }
}

}  // namespace
}  // namespace orvo
