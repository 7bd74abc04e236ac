// "Generate (La)TeX formats": what it reads at creation, the choosers, the
// work files and the MFORMAT line of Generate, the batch walk, and OK.
#include "dialogs/format_dialog.h"

#include <gtest/gtest.h>

#include "core/command_words.h"
#include "core/job_state.h"
#include "jobs/launcher.h"
#include "platform/user_interaction.h"
#include "tests/dialog_rig.h"
#include "tests/fake_actions.h"

namespace orvo {
namespace {

// The store folder open() should show for OwnTeXTreeDir "/home/u/texfiles/"; the fixture creates
// it as a directory so the dialog finds it.
constexpr const char* kStore = "/home/u/texfiles/texmf/web2c/";
// The folder the input chooser starts in and the batch walk scans for input files.
constexpr const char* kFormats = "/opt/orvo/FORMATS/";

// Tests read `shown` rather than dialog.fields(), so they check what actually reached the form;
// `closed` counts closeWindow calls.
struct RecordingFormatView : FormatDialogView {
    FormatFields shown;
    int closed = 0;
    void showFields(const FormatFields& fields) override { shown = fields; }
    void closeWindow() override { ++closed; }
};

class FormatDialogTest : public ::testing::Test, protected test::DialogRig {
protected:
    FormatDialogTest() {
        workbench.RunDosWindow = false;
        // Every started job's argv begins with this program and then its options, as the expected
        // starts show ("/opt/orvo/orvocmd", "/c", ...).
        workbench.FourDosProgram = "/opt/orvo/orvocmd";
        workbench.FourDosOptions = "/c";
        workbench.OrvoBTMDir = "/opt/orvo/";
        workbench.OrvoSelectionsOptionsDir = "/opt/orvo/";
        workbench.userListDir = "/home/u/.local/share/orvo/lists/";
        workbench.OrvoLanguage = "US";
        workbench.batchExtension = "BTM";
        workbench.OwnTeXTreeDir = "/home/u/texfiles/";
        workbench.editor.Editor = "/usr/bin/emacs";
        files.addDirectory(kStore);
        // Lists hold pairs of lines: tex with fmt and etex with efmt, so the first compiler gives
        // extension ".fmt" and choosing the second gives ".efmt".
        files.addFile("/opt/orvo/COMPILER.LST", "tex\nfmt\netex\nefmt\n");
        // The padded "  nehyph.tex " line checks that pattern file names are trimmed to
        // "nehyph.tex" when the list is read.
        files.addFile("/opt/orvo/HYPHEN.LST", "English (US)\nushyph.tex\ndutch\n  nehyph.tex \n");
        // There is no "ini options" line, so reading this header leaves the options field as it
        // was.
        files.addFile(std::string(kFormats) + "latex.for", "% format name : LaTeX2e\n% progname : latex\n");
    }
    // The folder chooser records each (purpose, start) pair and answers with chosenFolder; texts
    // returns "text" plus the entry, so text0 to text6 reveal which FormatText was used, in enum
    // order.
    FormatDialogServices services() {
        return {[this](const std::string& purpose, const std::string& start) -> std::optional<std::string> {
                    folderRequests.emplace_back(purpose, start);
                    return chosenFolder;
                },
                chooser, console, [this] { ++consoleShown; },
                [](int entry) { return "text" + std::to_string(entry); }};
    }
    FormatDialog& opened() {
        dialog.open();
        return dialog;
    }
    // Returns an empty argv when nothing was started, so comparing with an expected vector fails
    // cleanly instead of reading past the end.
    std::vector<std::string> lastStart() const {
        return processes.starts.empty() ? std::vector<std::string>() : processes.starts.back().argv;
    }

    RecordingFormatView view;
    LanguageSelection languages;
    FakeChooserView chooser;
    std::vector<std::pair<std::string, std::string>> folderRequests;
    std::optional<std::string> chosenFolder;
    int consoleShown = 0;
    // Declared last because members initialise in declaration order: the view, selection, chooser
    // and the fields captured by services() must exist first.
    FormatDialog dialog {context, view, languages, services()};
};

// The fixture lists give compiler tex with ".fmt" and two languages, none selected, and no message
// box appears.
TEST_F(FormatDialogTest, OpeningTakesTheFirstCompilerTheOwnWeb2cAndTheLanguages) {
    opened();
    EXPECT_EQ(view.shown.compiler, "tex");
    EXPECT_EQ(dialog.formatExtension(), ".fmt");
    EXPECT_EQ(view.shown.storeFolder, kStore);
    ASSERT_EQ(languages.available().size(), 2u);
    EXPECT_EQ(languages.available()[1].display, "dutch");
    EXPECT_EQ(languages.available()[1].patternFile, "nehyph.tex");
    EXPECT_TRUE(languages.selected().empty());
    EXPECT_TRUE(ui.shown.empty());
}

// Each case builds its own rig with copies of the fixture's files and workbench, so an added list
// never leaks into the next case.
TEST_F(FormatDialogTest, ListsOfTheUserAndOfTheLanguageComeFirst) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> present;
        const char* language;
        const char* compiler;
        const char* firstLanguage;
    };
    const Case cases[] = {
        {"the interface language's own language list", {{"/opt/orvo/DE_HYPHEN.LST", "Englisch\nushyph.tex\n"}},
         "DE", "tex", "Englisch"},
        {"the common list for a language without one", {{"/opt/orvo/DE_HYPHEN.LST", "Englisch\nushyph.tex\n"}},
         "FR", "tex", "English (US)"},
        {"the user's compiler list", {{"/home/u/.local/share/orvo/lists/COMPILER.LST", "pdftex\nfmt\n"}}, "US",
         "pdftex", "English (US)"},
    };
    for (const Case& c : cases) {
        test::DialogRig rig;
        rig.files = files;
        for (const auto& [path, content] : c.present) rig.files.addFile(path, content);
        rig.workbench = workbench;
        rig.workbench.OrvoLanguage = c.language;
        RecordingFormatView v;
        LanguageSelection l;
        FakeChooserView ch;
        // The null folder chooser, console action and texts are never called by open(), as every
        // case runs without them.
        FormatDialog d(rig.context, v, l, {nullptr, ch, rig.console, nullptr, nullptr});
        d.open();
        EXPECT_EQ(v.shown.compiler, c.compiler) << c.name;
        ASSERT_FALSE(l.available().empty()) << c.name;
        EXPECT_EQ(l.available().front().display, c.firstLanguage) << c.name;
    }
}

// Both lists missing gives two error boxes, compiler list first; each names the last path tried,
// the common list, not the user's.
TEST_F(FormatDialogTest, MissingListsAreReportedWithTheirPath) {
    files.removeFile("/opt/orvo/COMPILER.LST");
    files.removeFile("/opt/orvo/HYPHEN.LST");
    opened();
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_NE(ui.shown[0].text.find("/opt/orvo/COMPILER.LST"), std::string::npos);
    EXPECT_NE(ui.shown[1].text.find("/opt/orvo/HYPHEN.LST"), std::string::npos);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
}

// The filter is description|pattern pairs joined by '|'; the format name is the input name without
// extension plus ".fmt": latex.for gives latex.fmt.
TEST_F(FormatDialogTest, InputChooserReadsTheHeaderAndNamesTheFormat) {
    opened();
    ui.chosenFiles.push_back(std::string(kFormats) + "latex.for");
    dialog.chooseInputFile();
    const FileDialogRequest& request = ui.fileDialogs.back();
    EXPECT_EQ(request.startFolder, kFormats);
    EXPECT_EQ(request.defaultExtension, "FOR");
    EXPECT_EQ(request.title, "text0");
    EXPECT_EQ(request.filter, "text1 (*.FOR)|*.FOR|text2 (*.*)|*.*");
    EXPECT_EQ(view.shown.inputFile, "/opt/orvo/FORMATS/latex.for");
    EXPECT_EQ(view.shown.formatName, "latex.fmt");
    EXPECT_EQ(view.shown.description, "LaTeX2e");
    EXPECT_EQ(view.shown.progname, "latex");
    EXPECT_EQ(view.shown.iniOptions, "") << "no options line keeps the field";

    // No chosen file is queued, so the chooser returns nothing and every field stays; the new
    // request starts in the input file's folder.
    dialog.chooseInputFile();  // cancelled
    EXPECT_EQ(view.shown.inputFile, "/opt/orvo/FORMATS/latex.for");
    EXPECT_EQ(ui.fileDialogs.back().startFolder, kFormats) << "the input file's folder";
}

// A chosen format file is split into the format name and the store folder; the folder chooser then
// starts from that folder under purpose "makeformat".
TEST_F(FormatDialogTest, FormatChooserFolderChooserAndCompilerChooser) {
    opened();
    ui.chosenFiles.push_back(std::string("/home/u/fmts/my.fmt"));
    dialog.chooseFormatFile();
    EXPECT_EQ(ui.fileDialogs.back().startFolder, kStore);
    EXPECT_EQ(ui.fileDialogs.back().filter, "text4 (*.FMT;*.EFMT)|*.FMT;*.EFMT|text2 (*.*)|*.*");
    EXPECT_EQ(view.shown.formatName, "my.fmt");
    EXPECT_EQ(view.shown.storeFolder, "/home/u/fmts/");

    chosenFolder = "/home/u/other/";
    dialog.chooseStoreFolder();
    ASSERT_EQ(folderRequests.size(), 1u);
    EXPECT_EQ(folderRequests[0], std::make_pair(std::string("makeformat"), std::string("/home/u/fmts/")));
    EXPECT_EQ(view.shown.storeFolder, "/home/u/other/");

    ui.chosenFiles.push_back(std::string(kFormats) + "latex.for");
    dialog.chooseInputFile();
    // The compiler chooser lists only the compilers, marks the current one (0, tex), and answering
    // 1 picks etex: the extension becomes ".efmt" and latex.for gives latex.efmt.
    chooser.answers.push_back(1);
    dialog.chooseCompiler();
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].caption, "text3");
    EXPECT_EQ(chooser.requests[0].items, (std::vector<std::string> {"tex", "etex"}));
    EXPECT_EQ(chooser.requests[0].current, 0);
    EXPECT_EQ(view.shown.compiler, "etex");
    EXPECT_EQ(dialog.formatExtension(), ".efmt");
    EXPECT_EQ(view.shown.formatName, "latex.efmt");
}

// The work files are compared with the pure text functions, so this test only checks that the
// selection reaches them in its order.
TEST_F(FormatDialogTest, GenerateWritesTheWorkFilesAndRunsMformat) {
    opened();
    languages.selectCurrent(0);
    languages.selectCurrent(0);
    ui.chosenFiles.push_back(std::string(kFormats) + "latex.for");
    dialog.chooseInputFile();
    dialog.generate();
    EXPECT_EQ(files.currentDirectory(), kStore);
    EXPECT_EQ(files.files.at(std::string(kStore) + "LANGUAGE.DAT"), languageDat(languages.selected()));
    EXPECT_EQ(files.files.at(std::string(kStore) + "HYPHEN.TEX"), hyphenTex(languages.selected()));
    const std::string& dump = files.files.at(std::string(kStore) + "_DUMP_.BTM");
    EXPECT_NE(dump.find("format='latex.fmt'"), std::string::npos);
    EXPECT_NE(dump.find("description='LaTeX2e'"), std::string::npos);
    // progname latex differs from compiler tex, so "-progname=latex" goes into the list command.
    EXPECT_NE(dump.find("command='&web2cbin/tex -progname=latex \"&latex\"'"), std::string::npos);
    // The compiler appears upper case, the store folder in quotes, and the empty ini options leave
    // a trailing blank that does not become an argv word.
    EXPECT_EQ(dialog.generateCommand(),
              "/opt/orvo/MFORMAT.BTM \"/home/u/texfiles/texmf/web2c/\" TEX /opt/orvo/FORMATS/latex.for "
              "-progname=latex ");
    EXPECT_EQ(lastStart(), (std::vector<std::string> {"/opt/orvo/orvocmd", "/c", "/opt/orvo/MFORMAT.BTM", kStore,
                                                      "TEX", "/opt/orvo/FORMATS/latex.for", "-progname=latex"}));
    EXPECT_TRUE(processes.starts.back().detached) << "a single format is not waited for";
    EXPECT_EQ(workbench.jobs.originatingDialog, kFormatDialogNumber);
}

// The folder holds a blank and a double quote; splitting the MFORMAT line back must still give it
// as one word, and the new store folder is created before writing.
TEST_F(FormatDialogTest, NamesWithBlanksStayOneWordAndAMissingStoreIsMade) {
    files.addFile("/home/u/my \"forms\"/x.FOR", "% progname : tex\n");
    opened();
    chosenFolder = "/home/u/new store/";
    dialog.chooseStoreFolder();
    ui.chosenFiles.push_back(std::string("/home/u/my \"forms\"/x.FOR"));
    dialog.chooseInputFile();
    dialog.generate();
    EXPECT_TRUE(files.directoryExists("/home/u/new store/"));
    EXPECT_TRUE(files.fileExists("/home/u/new store/_DUMP_.BTM"));
    EXPECT_EQ(splitCommandLine(dialog.generateCommand()),
              (std::vector<std::string> {"/opt/orvo/MFORMAT.BTM", "/home/u/new store/", "TEX",
                                         "/home/u/my \"forms\"/x.FOR", "-progname=tex"}));
}

// No input file is chosen, so Generate walks the folder: Yes for latex.for, then writing
// LANGUAGE.DAT fails, its error names the path, and Ok ends the walk before plain.FOR is asked.
TEST_F(FormatDialogTest, AWorkFileThatCannotBeWrittenIsReportedAndNothingRuns) {
    files.addFile(std::string(kFormats) + "plain.FOR", "% format name : Plain\n");
    opened();
    files.failWrites = true;
    ui.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    dialog.generate();
    ASSERT_EQ(ui.shown.size(), 2u) << "the walk ends at the failure";
    EXPECT_EQ(ui.shown[1].kind, MessageKind::Error);
    EXPECT_NE(ui.shown[1].text.find(std::string(kStore) + "LANGUAGE.DAT"), std::string::npos);
    EXPECT_TRUE(processes.starts.empty());
}

// notes.txt is skipped and .FOR matches like .for; the order is latex, plain, xtex. No still reads
// plain.FOR's header, so its progname stays when xtex.for lacks one.
TEST_F(FormatDialogTest, BatchWalkAnsweredYesNoAbort) {
    files.addFile(std::string(kFormats) + "plain.FOR", "% format name : Plain\n% progname : tex\n");
    files.addFile(std::string(kFormats) + "xtex.for", "% format name : X\n");
    files.addFile(std::string(kFormats) + "notes.txt");
    opened();
    ui.answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Abort};
    dialog.generate();
    ASSERT_EQ(ui.shown.size(), 3u);
    // The question is text5, a newline, then the description read from that file's header.
    EXPECT_EQ(ui.shown[0].text, "text5\nLaTeX2e");
    EXPECT_EQ(ui.shown[1].text, "text5\nPlain");
    EXPECT_EQ(ui.shown[2].text, "text5\nX") << "a header line missing keeps the value before";
    EXPECT_EQ(ui.shown[0].buttons, MessageButtons::YesNoAbort);
    EXPECT_EQ(ui.shown[0].placement, MessagePlacement::CornerAtMainWindowCentre);
    ASSERT_EQ(processes.starts.size(), 1u) << "only the first is generated";
    EXPECT_FALSE(processes.starts[0].detached) << "its job ends before the next format's files are written";
    EXPECT_EQ(processes.starts[0].argv[5], "/opt/orvo/FORMATS/latex.for");
    EXPECT_EQ(view.shown.inputFile, "/opt/orvo/FORMATS/xtex.for");
    EXPECT_EQ(view.shown.progname, "tex") << "kept from plain.FOR";
    EXPECT_EQ(view.shown.formatName, "xtex.fmt");
}

// An empty format folder means no question and no job.
TEST_F(FormatDialogTest, BatchWalkWithoutInputFilesDoesNothing) {
    files.removeFile(std::string(kFormats) + "latex.for");
    opened();
    dialog.generate();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(processes.starts.empty());
}

// Only the five work files go; the dumped latex.fmt stays. The texmf directory makes the own
// tree's TeX folder /home/u/texfiles/texmf/.
TEST_F(FormatDialogTest, OkDeletesTheWorkFilesAndRefreshesOnYes) {
    for (const char* name : {"texput.log", "TEXPUT.FMT", "_DUMP_.BTM", "HYPHEN.TEX", "LANGUAGE.DAT", "latex.fmt"})
        files.addFile(std::string(kStore) + name);
    files.addDirectory("/home/u/texfiles/texmf/");
    // Entries 46 and 47 become the console's "Updating" and "Wait" lines.
    workbench.messageTexts.assign(kMessageTextCount, "");
    workbench.messageTexts[46] = "Updating";
    workbench.messageTexts[47] = "Wait";
    opened();
    // No answer is queued, yet the refresh runs, so the refresh question counts as Yes here.
    dialog.ok();
    for (const char* name : {"texput.log", "TEXPUT.FMT", "_DUMP_.BTM", "HYPHEN.TEX", "LANGUAGE.DAT"})
        EXPECT_FALSE(files.fileExists(std::string(kStore) + name)) << name;
    EXPECT_TRUE(files.fileExists(std::string(kStore) + "latex.fmt"));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "text6");
    EXPECT_EQ(ui.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(console.output, (std::vector<std::string> {"/opt/orvo/mktexls-r.btm /home/u/texfiles/texmf/", "",
                                                         "Updating", "(/home/u/texfiles/texmf/)", "", "Wait"}));
    EXPECT_EQ(console.calls.back(), "showModal");
    EXPECT_TRUE(console.closeWhenDone);
    EXPECT_EQ(workbench.jobs.pendingConsoleCommand,
              "/opt/orvo/orvocmd /c /opt/orvo/makels-r.btm \"/home/u/texfiles/texmf\"");
    EXPECT_EQ(workbench.jobs.originatingDialog, kFormatDialogNumber);
    EXPECT_EQ(view.closed, 1);
}

// No skips the console entirely; after choosing the missing folder "/nowhere/" no second question
// is asked, though the dialog still closes.
TEST_F(FormatDialogTest, OkWithoutRefreshOrWithoutStoreFolder) {
    opened();
    ui.answers = {MessageAnswer::No};
    dialog.ok();
    EXPECT_TRUE(console.calls.empty());
    EXPECT_EQ(view.closed, 1);

    chosenFolder = "/nowhere/";
    dialog.chooseStoreFolder();
    dialog.ok();
    EXPECT_EQ(ui.shown.size(), 1u) << "no question without the store folder";
    EXPECT_EQ(view.closed, 2);
}

// The Action button opens texput.log from the store folder in the editor only once it exists;
// Alternative calls the show-console action instead.
TEST_F(FormatDialogTest, LogEditAndManual) {
    opened();
    dialog.showLog(ButtonRole::Action);
    EXPECT_TRUE(processes.starts.empty()) << "no log, nothing";
    files.addFile(std::string(kStore) + "texput.log");
    dialog.showLog(ButtonRole::Action);
    EXPECT_EQ(lastStart(), (std::vector<std::string> {"/usr/bin/emacs", std::string(kStore) + "texput.log"}));
    dialog.showLog(ButtonRole::Alternative);
    EXPECT_EQ(consoleShown, 1);
    ui.chosenFiles.push_back(std::string(kFormats) + "latex.for");
    dialog.chooseInputFile();
    dialog.editInputFile();
    EXPECT_EQ(lastStart(), (std::vector<std::string> {"/usr/bin/emacs", "/opt/orvo/FORMATS/latex.for"}));
}

}  // namespace
}  // namespace orvo
