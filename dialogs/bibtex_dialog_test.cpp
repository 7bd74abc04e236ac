// "BibTeX": the lines it starts for BibTeX, its log, the BibTeX editor and
// the manual, the bibliography chooser, and what activation does.
#include "dialogs/bibtex_dialog.h"

#include <gtest/gtest.h>

#include "core/job_state.h"
#include "core/ui_text_index.h"
#include "tests/launcher_rig.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

// Records each bibliography path in call order but only the latest pair of hints, so a test sees
// what the last refresh showed.
struct RecordingBibtexView : BibtexView {
    std::vector<std::string> bibliographies;
    std::string runHint;
    std::string editHint;
    void showBibliography(const std::string& path) override { bibliographies.push_back(path); }
    void showHints(const std::string& run, const std::string& edit) override {
        runHint = run;
        editHint = edit;
    }
};

// Builds on the rig's workbench, files, ui, launcher, processes and console, which the tests set
// up and inspect.
class BibtexDialogTest : public testing::Test, protected test::LauncherRig {
protected:
    // The BibTeX editor (jabref) differs from the profile's editor (emacs), so the marker case can
    // tell them apart. Both document folders exist in the fake file system.
    BibtexDialogTest() {
        Workbench& w = workbench;
        w.FourDosProgram = "/opt/orvo/orvocmd";
        w.FourDosOptions = "/c";
        w.OrvoBTMDir = "/opt/orvo/";
        w.batchExtension = "BTM";
        w.mainPath = "/texfiles/";
        w.MainFileName = "PAPER.TEX";
        w.bibTeXPath = "/bibs/";
        w.BibTeXFile = "MYBIB.BIB";
        w.BibTeXEditor = "jabref";
        w.BibTeXEditorTXT = "JabRef";
        w.editor.Editor = "emacs";
        w.GSView = "xdg-open";
        w.ManualPageDir = "/usr/share/texlive/texmf-dist/doc/";
        files.addDirectory("/bibs/");
        files.addDirectory("/texfiles/");
        // Called last, after the workbench is filled, because takeTexts shows the hints at once
        // from MainFileName and BibTeXEditorTXT.
        dialog.takeTexts("Run BibTeX on file $s", "Edit BibTeX file using $s");
    }
    // The program line of the only start, split as the launcher splits it.
    Words onlyStart() const {
        // Expects exactly one start. With none it returns no words, so the comparison fails
        // instead of reading an empty list.
        EXPECT_EQ(processes.starts.size(), 1u);
        return processes.starts.empty() ? Words {} : processes.starts.back().argv;
    }

    RecordingBibtexView view;
    int consoleShown = 0;
    // Declared after view and consoleShown, so the dialog is built after the members it refers to.
    // The console service only counts its calls.
    BibtexDialog dialog {workbench, view, {launcher, files, ui, [this] { ++consoleShown; }}};
};

TEST_F(BibtexDialogTest, TheRunLineNamesTheScriptTheMainPathAsOneWordAndTheOptionsAsTyped) {
    struct Case {
        const char* btmDir;
        const char* extension;
        const char* mainPath;
        const char* mainFile;
        const char* options;
        const char* line;
    };
    // Covers typed options; no options, where the line ends in the blank; a BAT extension with
    // only the last extension dropped from "paper.v2.tex"; and a script folder with a blank
    // quoted, with the quotes inside the main path escaped by a backslash.
    const Case cases[] = {
        {"/btm/", "BTM", "/texfiles/", "PAPER.TEX", "-min-crossrefs=3", "/btm/BIBTEX.BTM \"/texfiles/PAPER\" -min-crossrefs=3"},
        {"/btm/", "BTM", "/texfiles/", "PAPER.TEX", "", "/btm/BIBTEX.BTM \"/texfiles/PAPER\" "},
        {"/btm/", "BAT", "/texfiles/", "paper.v2.tex", "-terse", "/btm/BIBTEX.BAT \"/texfiles/paper.v2\" -terse"},
        {"/opt/my orvo/", "BTM", "/my \"docs\"/", "a b.tex", "", "\"/opt/my orvo/BIBTEX.BTM\" \"/my \\\"docs\\\"/a b\" "},
    };
    for (const Case& c : cases) {
        workbench.OrvoBTMDir = c.btmDir;
        workbench.batchExtension = c.extension;
        workbench.mainPath = c.mainPath;
        workbench.MainFileName = c.mainFile;
        EXPECT_EQ(bibtexRunCommand(workbench, c.options), c.line);
    }
}

TEST_F(BibtexDialogTest, RunGoesToTheRunOperationFromDialogThree) {
    workbench.mainPath = "/my \"docs\"/";
    workbench.MainFileName = "a b.tex";
    // With RunDosWindow the line waits as the console's pending command, headed by the command
    // processor and its options, and nothing starts. Without it the processor starts directly, and
    // the quoted main path arrives as one argument.
    for (bool captured : {true, false}) {
        SCOPED_TRACE(captured ? "captured" : "uncaptured");
        workbench.RunDosWindow = captured;
        // Reset on each pass, so each pass checks that run() sets the originating dialog itself.
        workbench.jobs.originatingDialog = kNoOriginatingDialog;
        processes.starts.clear();
        dialog.run("-min-crossrefs=3");
        EXPECT_EQ(workbench.jobs.originatingDialog, kBibtexDialogNumber);
        if (captured) {
            EXPECT_EQ(workbench.jobs.pendingConsoleCommand,
                      "/opt/orvo/orvocmd /c /opt/orvo/BIBTEX.BTM \"/my \\\"docs\\\"/a b\" -min-crossrefs=3");
            EXPECT_TRUE(console.shown);
            EXPECT_TRUE(processes.starts.empty());
        } else {
            EXPECT_EQ(onlyStart(), (Words {"/opt/orvo/orvocmd", "/c", "/opt/orvo/BIBTEX.BTM", "/my \"docs\"/a b",
                                           "-min-crossrefs=3"}));
        }
    }
}

TEST_F(BibtexDialogTest, TheLogOpensInTheEditorFoundInAnyCaseAndAMissingOneDoesNothing) {
    struct Case {
        const char* existing;  // the log file there is, or null
        const char* mainFile;
        Words argv;            // empty: nothing starts
    };
    // Covers an exact name, a lower-case log for an upper-case main file, an apostrophe and quotes
    // kept in one argument, no log, and no main file, where a ".BLG" file exists but is never
    // looked for.
    const Case cases[] = {
        {"/texfiles/PAPER.BLG", "PAPER.TEX", {"emacs", "/texfiles/PAPER.BLG"}},
        {"/texfiles/paper.blg", "PAPER.TEX", {"emacs", "/texfiles/paper.blg"}},
        {"/texfiles/it's \"x\".blg", "it's \"x\".tex", {"emacs", "/texfiles/it's \"x\".blg"}},
        {nullptr, "PAPER.TEX", {}},
        {"/texfiles/.BLG", "", {}},  // no main file, no log
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing ? c.existing : "no log");
        // A fresh file system per case, so a log added for one case is not found in the next.
        files = FakeFileSystem();
        processes.starts.clear();
        if (c.existing) files.addFile(c.existing);
        workbench.MainFileName = c.mainFile;
        dialog.showLogFile();
        if (c.argv.empty()) {
            EXPECT_TRUE(processes.starts.empty());
        } else {
            EXPECT_EQ(onlyStart(), c.argv);
        }
        // A missing log shows no message either.
        EXPECT_TRUE(ui.shown.empty());
    }
    // The console action only calls the service given at construction.
    dialog.showConsole();
    EXPECT_EQ(consoleShown, 1);
}

TEST_F(BibtexDialogTest, EditStartsTheBibTeXEditorOnTheBibliographyAsOneWord) {
    struct Case {
        const char* editor;
        const char* path;
        const char* file;
        Words argv;
        const char* kept;  // BibTeXEditor afterwards
    };
    // Rows: a plain editor; an editor with an option split into two words, with a path holding a
    // blank, an apostrophe and quotes kept as one word; the marker, replaced by emacs and kept;
    // and "&Editor", which differs in case and runs as given.
    const Case cases[] = {
        {"jabref", "/bibs/", "MYBIB.BIB", {"jabref", "/bibs/MYBIB.BIB"}, "jabref"},
        {"kbibtex --new-window", "/my bibs/", "it's \"all\".bib", {"kbibtex", "--new-window", "/my bibs/it's \"all\".bib"},
         "kbibtex --new-window"},
        // The marker becomes the profile's editor, and stays so.
        {"&editor", "/bibs/", "MYBIB.BIB", {"emacs", "/bibs/MYBIB.BIB"}, "emacs"},
        {"&Editor", "/bibs/", "MYBIB.BIB", {"&Editor", "/bibs/MYBIB.BIB"}, "&Editor"},  // no marker: exact case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        processes.starts.clear();
        workbench.BibTeXEditor = c.editor;
        workbench.bibTeXPath = c.path;
        workbench.BibTeXFile = c.file;
        dialog.editBibFile();
        EXPECT_EQ(onlyStart(), c.argv);
        EXPECT_EQ(workbench.BibTeXEditor, c.kept);
        // editBibFile never changes BibTeXEditorTXT, so the hint stays "JabRef" even when the
        // marker is replaced.
        EXPECT_EQ(view.editHint, "Edit BibTeX file using JabRef");
    }
}

TEST_F(BibtexDialogTest, TheManualIsBibTeXsPageInAnyCaseElseTeXLivesBibTeXManual) {
    const std::string doc = workbench.ManualPageDir;
    struct Case {
        std::vector<std::string> existing;
        std::string shown;
    };
    // A lower-case bibtex.ps wins over the TeX Live PDF when both exist. The PDF is used when it
    // is alone. With neither, the upper-case name is passed on.
    const Case cases[] = {
        {{doc + "bibtex.ps", doc + "bibtex/base/btxdoc.pdf"}, doc + "bibtex.ps"},
        {{doc + "bibtex/base/btxdoc.pdf"}, doc + "bibtex/base/btxdoc.pdf"},
        {{}, doc + "BIBTEX.PS"},  // the viewer says it is missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        files = FakeFileSystem();
        processes.starts.clear();
        for (const std::string& path : c.existing) files.addFile(path);
        dialog.showManualPage();
        EXPECT_EQ(onlyStart(), (Words {"xdg-open", c.shown}));
    }
    // A folder with a blank makes the manual's path quoted, while the earlier folder passed as a
    // bare word.
    workbench.ManualPageDir = "/my docs/";
    EXPECT_EQ(bibtexManualCommand(workbench, files), "xdg-open \"/my docs/BIBTEX.PS\"");
}

TEST_F(BibtexDialogTest, TheChooserStartsInTheBibliographysFolderAndOkTakesTheFile) {
    // 400 empty strings, so the lines this test expects TForm3's messages on exist. The texts are
    // read only in takeTexts, which is therefore called again.
    workbench.uiStrings = Words(400, "");
    workbench.uiStrings[334] = "BibTeX-Datenbanken";
    workbench.uiStrings[335] = "Alle Dateien";
    workbench.uiStrings[336] = "Literaturdatenbank auswählen";
    dialog.takeTexts("Run BibTeX on file $s", "Edit BibTeX file using $s");
    // The first chooser call answers Cancel, the second a file whose folder and name both hold
    // blanks.
    ui.chosenFiles = {std::nullopt, std::string("/my refs/all refs.bib")};

    // Even when cancelled, the request is recorded, so its fields can be checked here.
    dialog.chooseBibliography();  // cancelled
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    const FileDialogRequest& request = ui.fileDialogs[0];
    EXPECT_EQ(request.kind, FileDialogKind::Open);
    EXPECT_EQ(request.title, "Literaturdatenbank auswählen");
    EXPECT_EQ(request.startFolder, "/bibs/");
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.defaultExtension, "BIB");
    EXPECT_EQ(request.filter, "BibTeX-Datenbanken (*.BIB)|*.BIB|Alle Dateien|*.*");
    EXPECT_EQ(workbench.BibTeXFile, "MYBIB.BIB");
    EXPECT_TRUE(view.bibliographies.empty());

    // A new main file before the second choice shows that choosing also refreshes the run hint.
    workbench.MainFileName = "thesis.tex";
    dialog.chooseBibliography();
    EXPECT_EQ(workbench.bibTeXPath, "/my refs/");
    EXPECT_EQ(workbench.BibTeXFile, "all refs.bib");
    EXPECT_EQ(view.bibliographies, (Words {"/my refs/all refs.bib"}));
    EXPECT_EQ(view.runHint, "Run BibTeX on file thesis.tex");
}

TEST_F(BibtexDialogTest, ChooserTextsFallBackToEnglishWhereTheFileHasNone) {
    // With no UI strings at all, every text falls back to English.
    const BibtexChooserTexts texts = bibtexChooserTexts({});
    EXPECT_EQ(texts.bibliographies, "BibTeX databases");
    EXPECT_EQ(texts.allFiles, "All files");
    EXPECT_EQ(texts.title, "Choose bibliography file");
}

TEST_F(BibtexDialogTest, ActivationMakesTheBibliographysFolderCurrentWhenItExistsAndShowsItAndTheHints) {
    struct Case {
        const char* path;
        const char* file;
        const char* current;  // the current folder afterwards
        Words shown;
    };
    // An existing folder becomes current. A missing one leaves "/start/" current, yet its
    // bibliography is still shown. An empty file name shows nothing although the folder changes.
    const Case cases[] = {
        {"/bibs/", "MYBIB.BIB", "/bibs/", {"/bibs/MYBIB.BIB"}},
        {"/gone/", "MYBIB.BIB", "/start/", {"/gone/MYBIB.BIB"}},
        {"/bibs/", "", "/bibs/", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string(c.file));
        // Re-created and made current on each pass, so every case starts from "/start/".
        files.addDirectory("/start/");
        files.setCurrentDirectory("/start/");
        view.bibliographies.clear();
        workbench.bibTeXPath = c.path;
        workbench.BibTeXFile = c.file;
        workbench.MainFileName = "PAPER.TEX";
        workbench.BibTeXEditorTXT = "KBibTeX";
        dialog.activated();
        EXPECT_EQ(files.currentDirectory(), c.current);
        EXPECT_EQ(view.bibliographies, c.shown);
        EXPECT_EQ(view.runHint, "Run BibTeX on file PAPER.TEX");
        EXPECT_EQ(view.editHint, "Edit BibTeX file using KBibTeX");
    }
}

}  // namespace
}  // namespace orvo
