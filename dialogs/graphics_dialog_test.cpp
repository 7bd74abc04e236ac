// "Graphics conversion": the commands it composes, the choosers and the type
// they detect, identify, Convert singly and in batches with the overwrite
// question, the viewers and the manual page.
#include "dialogs/graphics_dialog.h"

#include <gtest/gtest.h>

#include "core/command_words.h"
#include "core/job_state.h"
#include "dialogs/graphics_commands.h"
#include "tests/dialog_rig.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

// `withVerbose` appends " -verbose" first and trims afterwards: " -density 300 " becomes "-density
// 300  -verbose", with two spaces, and "" trims to "-verbose".
TEST(GraphicsCommands, OptionsLinesAndViewers) {
    EXPECT_EQ(withVerbose(""), "-verbose");
    EXPECT_EQ(withVerbose(" -density 300 "), "-density 300  -verbose");
    EXPECT_EQ(withVerbose("-verbose -quality 90"), "-verbose -quality 90") << "passed unchanged";

    Workbench w;
    w.GraphicsConverter = "convert";
    w.programDir = "/opt/my orvo/";
    w.FourDosProgram = "/opt/my orvo/orvocmd";
    // The converter stays bare and each prefixed file becomes one double-quoted word.
    EXPECT_EQ(graphicsConversionLine(w, {"", "EPS:", "/pic/A.EPS", "PNG:", "/pic/A.PNG"}),
              R"(convert -verbose "EPS:/pic/A.EPS" "PNG:/pic/A.PNG")");
    // Inside double quotes a quote is escaped with a backslash, while an apostrophe and "&NOREDIR"
    // are kept as they are.
    EXPECT_EQ(graphicsConversionLine(w, {"-resize 50%", "", "/p/it's \"x\".png", "", "/p/&NOREDIR.jpg"}),
              R"(convert -resize 50% -verbose "/p/it's \"x\".png" "/p/&NOREDIR.jpg")");
    // The policy folder is programDir without its trailing slash, quoted because it holds a space.
    EXPECT_EQ(withMagickPolicy(w, "convert a b"), R"(env "XDG_CONFIG_HOME=/opt/my orvo" convert a b)");
    // A bare converter gives a bare "identify"; a converter with a folder gives identify from that
    // same folder.
    EXPECT_EQ(identifyCommand(w, "/p/a b.png"),
              R"("/opt/my orvo/orvocmd" /c env "XDG_CONFIG_HOME=/opt/my orvo" identify -verbose "/p/a b.png")");
    w.GraphicsConverter = "/usr/local/im/convert";
    EXPECT_EQ(identifyCommand(w, "/p/a.png"),
              R"("/opt/my orvo/orvocmd" /c env "XDG_CONFIG_HOME=/opt/my orvo" /usr/local/im/identify -verbose "/p/a.png")");

    // The script quotes words with apostrophes and writes an apostrophe as '\''. Options that
    // already hold -verbose don't get it twice.
    EXPECT_EQ(graphicsBatchScript(w, {{"", "EPS:", "/p/A.EPS", "png:", "/p/A.png"},
                                      {"-verbose", "", "/p/it's.eps", "png:", "/p/it's.png"}}),
              "#!/bin/sh\nexport XDG_CONFIG_HOME='/opt/my orvo'\n"
              "/usr/local/im/convert -verbose 'EPS:/p/A.EPS' 'png:/p/A.png'\n"
              "/usr/local/im/convert -verbose '/p/it'\\''s.eps' 'png:/p/it'\\''s.png'\n");

    struct Case {
        const char* viewer;
        const char* expanded;
    };
    // The cases are: a leading "&web2cbin" in any case; "/usr/bin/" + "/gv" reduced to one slash;
    // "&web2cbin" later in the line left alone; a leading "//" kept; and the empty line.
    for (const Case& c : std::vector<Case> {{"&web2cbin/gv", "/usr/bin/gv"},
                                            {"&WEB2CBIN//gv -scale 2", "/usr/bin/gv -scale 2"},
                                            {"gv &web2cbin", "gv &web2cbin"},
                                            {"//server/view", "//server/view"},
                                            {"", ""}})
        EXPECT_EQ(expandViewerLine(c.viewer, "/usr/bin/"), c.expanded) << c.viewer;
}

// Counts the calls, so tests can check when the lists and the state were shown.
class RecordingGraphicsView : public GraphicsView {
public:
    void showTypes() override { ++typesShown; }
    void showState() override { ++statesShown; }
    int typesShown = 0;
    int statesShown = 0;
};

// Pairs of lines, a type line then its viewer line. "ANY" is type 0, EPS is 1 with gv, PNG is 2
// with no viewer, and PDF is 3 with evince.
constexpr const char* kTypeList =
    "ANY\n\nEPS/EPSF - Encapsulated PostScript\n&web2cbin/gv\nPNG - Portable Network Graphics\n\n"
    "PDF - Portable Document Format\nevince\n";

class GraphicsDialogTest : public ::testing::Test {
protected:
    GraphicsDialogTest() {
        Workbench& w = rig.workbench;
        w.FourDosProgram = "/opt/orvo/orvocmd";
        w.FourDosOptions = "/c";
        w.programDir = "/opt/orvo/";
        w.OrvoSelectionsOptionsDir = "/opt/orvo/";
        w.Web2cBINDir = "/usr/bin/";
        w.GraphicsConverter = "convert";
        w.BitmapViewer = "display";
        w.GSView = "gv";
        w.ManualPageDir = "/doc/";
        w.batchExtension = "BTM";
        w.mainPath = "/home/u/thesis/";
        w.RunDosWindow = true;
        // Only the Overwrite message is filled, so that box shows the loaded text while every
        // other message uses its fallback.
        w.uiStrings.assign(383, "");
        w.uiStrings[379] = "Ausgabedatei existiert. \xC3\x9C" "berschreiben?";
        // The list sits at OrvoSelectionsOptionsDir plus the list's name, where `open` looks for
        // it.
        rig.files.addFile("/opt/orvo/graphtyp.lst", kTypeList);
        rig.files.addFile("/pic/A.EPS");
        rig.files.addFile("/pic/B.EPS");
        rig.files.addFile("/pic/c.png");
        rig.files.addDirectory("/home/u/thesis/");
        // Every test starts with the dialog already opened.
        dialog.open();
    }

    void chooseInput(Words paths) {
        // Queues the fake chooser's answer; input choices always report filter 0.
        rig.ui.chosenFileLists.push_back(ChosenFiles {std::move(paths), 0});
        dialog.chooseInput();
    }
    void chooseOutput(const std::string& path, std::size_t filter = 0) {
        rig.ui.chosenFileLists.push_back(ChosenFiles {{path}, filter});
        dialog.chooseOutput();
    }
    // Each started program line, its words quoted only where they must be.
    Words started() const {
        Words lines;
        // Joins each program's argv, so lines can be compared as text.
        for (const auto& start : rig.processes.starts) lines.push_back(joinedWords(start.argv));
        return lines;
    }

    test::DialogRig rig;
    RecordingGraphicsView view;
    int consoles = 0;
    GraphicsDialog dialog {rig.context, view, [this] { ++consoles; }};
};

TEST_F(GraphicsDialogTest, OpensWithTheTypesAndEmptyFields) {
    // Four types from the list and one showTypes call; no message box means the list was read.
    ASSERT_EQ(dialog.types().size(), 4u);
    EXPECT_EQ(view.typesShown, 1);
    EXPECT_EQ(dialog.inputType(), 0u);
    EXPECT_EQ(dialog.outputType(), 0u);
    EXPECT_EQ(dialog.input(), "");
    EXPECT_TRUE(rig.ui.shown.empty());
}

TEST_F(GraphicsDialogTest, AnUnreadableTypeListIsReportedAndTheDialogStillWorks) {
    rig.files.removeFile("/opt/orvo/graphtyp.lst");
    // Reopening without the list gives one warning that names the list's path.
    dialog.open();
    ASSERT_EQ(rig.ui.shown.size(), 1u);
    EXPECT_NE(rig.ui.shown[0].text.find("/opt/orvo/graphtyp.lst"), std::string::npos);
    ASSERT_EQ(dialog.types().size(), 1u);
    chooseInput({"/pic/c.png"});
    chooseOutput("/pic/c.jpg");
    dialog.convert();
    // With only the default type, the conversion carries no prefixes.
    EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand,
              R"(/opt/orvo/orvocmd /c env XDG_CONFIG_HOME=/opt/orvo convert -verbose "/pic/c.png" "/pic/c.jpg")");
}

TEST_F(GraphicsDialogTest, TheChoosersFillTheFieldsAndDetectTheTypes) {
    chooseInput({"/pic/A.EPS", "/pic/B.EPS"});
    ASSERT_EQ(rig.ui.fileDialogs.size(), 1u);
    const FileDialogRequest& input = rig.ui.fileDialogs[0];
    EXPECT_EQ(input.kind, FileDialogKind::Open);
    EXPECT_EQ(input.title, "Choose input file(s)");
    EXPECT_EQ(input.startFolder, "/home/u/thesis/") << "the main folder while the field is empty";
    // "All files" comes first, then each type after ANY with its formats.
    EXPECT_EQ(input.filter, "All files (*.*)|*.*|(*.EPS;*.EPSF) Encapsulated PostScript|*.EPS;*.EPSF|"
                            "(*.PNG) Portable Network Graphics|*.PNG|(*.PDF) Portable Document Format|*.PDF");
    EXPECT_EQ(dialog.input(), "/pic/A.EPS;/pic/B.EPS");
    // Two EPS files detect type 1.
    EXPECT_EQ(dialog.inputType(), 1u);

    struct Case {
        const char* typed;
        std::size_t filter;
        const char* output;
        std::size_t type;
    };
    for (const Case& c : std::vector<Case> {
             {"/out/a", 2, "/out/a.PNG", 2},        // the chosen filter's type adds its format
             {"/out/a", 0, "/out/a", 0},            // all files adds none
             {"/out/a.pdf", 2, "/out/a.pdf", 3},    // a typed extension stays and decides
             {"/out/v1.2/a", 3, "/out/v1.2/a.PDF", 3},
             {"/out/a", 9, "/out/a", 0},            // no such entry
         }) {
        chooseOutput(c.typed, c.filter);
        EXPECT_EQ(dialog.output(), c.output) << c.typed;
        EXPECT_EQ(dialog.outputType(), c.type) << c.typed;
    }
    EXPECT_EQ(rig.ui.fileDialogs.back().kind, FileDialogKind::Save);
    EXPECT_EQ(rig.ui.fileDialogs.back().title, "Choose output file");
    EXPECT_EQ(rig.ui.fileDialogs.back().startFolder, "/pic/") << "the input's folder first";

    // Cancel changes nothing.
    dialog.chooseInput();
    // No queued answer acts as a cancelled chooser.
    dialog.chooseOutput();
    EXPECT_EQ(dialog.input(), "/pic/A.EPS;/pic/B.EPS");
    EXPECT_EQ(dialog.output(), "/out/a");
}

TEST_F(GraphicsDialogTest, ASingleConversionRunsTheConverterWithBothPrefixes) {
    chooseInput({"/pic/A.EPS"});
    chooseOutput("/pic/A.PNG");
    EXPECT_EQ(dialog.outputType(), 2u);
    dialog.convert();
    // Both prefixes come from the detected types.
    EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand,
              R"(/opt/orvo/orvocmd /c env XDG_CONFIG_HOME=/opt/orvo convert -verbose "EPS:/pic/A.EPS" "PNG:/pic/A.PNG")");
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, kGraphicsDialogNumber);
    EXPECT_TRUE(rig.ui.shown.empty());
}

TEST_F(GraphicsDialogTest, AnExistingOutputIsOverwrittenOnlyAfterYes) {
    chooseInput({"/pic/A.EPS"});
    chooseOutput("/pic/c.png");
    dialog.setOptions("-density 300 -verbose");
    // No leaves nothing pending; Yes runs the conversion.
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        rig.workbench.jobs.pendingConsoleCommand.clear();
        rig.ui.answers = {answer};
        dialog.convert();
        ASSERT_FALSE(rig.ui.shown.empty());
        EXPECT_EQ(rig.ui.shown.back().text, "Ausgabedatei existiert. \xC3\x9C" "berschreiben?\n/pic/c.png");
        EXPECT_EQ(rig.ui.shown.back().buttons, MessageButtons::YesNo);
        EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand.empty(), answer == MessageAnswer::No);
    }
    // Options that already hold -verbose are passed without a second one.
    EXPECT_NE(rig.workbench.jobs.pendingConsoleCommand.find(" -density 300 -verbose \"EPS:"), std::string::npos)
        << rig.workbench.jobs.pendingConsoleCommand;
}

TEST_F(GraphicsDialogTest, EmptyFieldsAndAMissingInputSaySo) {
    // The messages come in order: nothing chosen, then only an input, then a missing input with an
    // output.
    dialog.convert();
    chooseInput({"/pic/gone.png"});
    dialog.convert();
    chooseOutput("/pic/x.png");
    dialog.convert();
    ASSERT_EQ(rig.ui.shown.size(), 3u);
    EXPECT_EQ(rig.ui.shown[0].text, "Please choose an input file and an output file.");
    EXPECT_EQ(rig.ui.shown[1].text, "Please choose an input file and an output file.");
    EXPECT_EQ(rig.ui.shown[2].text, "The input file does not exist.");
    EXPECT_TRUE(rig.workbench.jobs.pendingConsoleCommand.empty());
}

TEST_F(GraphicsDialogTest, SeveralInputsWithTypeZeroAreOneQuotedInput) {
    chooseInput({"/pic/A.EPS", "/pic/B.EPS"});
    dialog.setOutputType(0);
    // `convertSingle` checks the whole ';' string as one name, so only such a file lets the
    // conversion run.
    rig.files.addFile("/pic/A.EPS;/pic/B.EPS");  // only such a file could be converted
    chooseOutput("/pic/out");
    dialog.convert();
    EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand,
              R"(/opt/orvo/orvocmd /c env XDG_CONFIG_HOME=/opt/orvo convert -verbose "EPS:/pic/A.EPS;/pic/B.EPS" "/pic/out")");
}

TEST_F(GraphicsDialogTest, ABatchWritesOneConversionAFileAndAsksForEachExistingOutput) {
    // A.PNG doesn't exist, so A is never asked about; B.PNG and D.PNG are asked in that order.
    rig.files.addFile("/pic/D.EPS");
    rig.files.addFile("/pic/B.PNG");
    rig.files.addFile("/pic/D.PNG");
    struct Case {
        const char* name;
        std::vector<MessageAnswer> answers;
        Words converted;  // the outputs the script writes; empty: no script ran
    };
    for (const Case& c : std::vector<Case> {
             {"Yes to both", {MessageAnswer::Yes, MessageAnswer::Yes}, {"A", "B", "D"}},
             {"No skips that file", {MessageAnswer::No, MessageAnswer::Yes}, {"A", "D"}},
             {"a closed box is no Yes", {MessageAnswer::Cancel, MessageAnswer::No}, {"A"}},
             {"Abort leaves the batch undone", {MessageAnswer::Yes, MessageAnswer::Abort}, {}},
         }) {
        SCOPED_TRACE(c.name);
        rig.ui.shown.clear();
        rig.console.calls.clear();
        rig.ui.answers.assign(c.answers.begin(), c.answers.end());
        chooseInput({"/pic/A.EPS", "/pic/B.EPS", "/pic/D.EPS"});
        dialog.setOutputType(2);
        std::string script;
        // The script is read while the console job runs, because it is deleted afterwards.
        rig.console.modalJob = [&] { script = *rig.files.readFile("/pic/_dump_.BTM"); };
        dialog.convert();
        ASSERT_EQ(rig.ui.shown.size(), c.answers.size());
        EXPECT_EQ(rig.ui.shown[0].text, "Ausgabedatei existiert. \xC3\x9C" "berschreiben?\n/pic/B.PNG");
        EXPECT_EQ(rig.ui.shown[0].buttons, MessageButtons::YesNoAbort);
        EXPECT_FALSE(rig.files.fileExists("/pic/_dump_.BTM")) << "the script goes when the console closes";
        if (c.converted.empty()) {
            EXPECT_TRUE(script.empty());
            continue;
        }
        std::string expected = "#!/bin/sh\nexport XDG_CONFIG_HOME='/opt/orvo'\n";
        for (const std::string& name : c.converted)
            expected += "convert -verbose 'EPS:/pic/" + name + ".EPS' 'PNG:/pic/" + name + ".PNG'\n";
        EXPECT_EQ(script, expected);
        // The script path holds no space, so it is not quoted.
        EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand, "/opt/orvo/orvocmd /c /pic/_dump_.BTM");
        EXPECT_EQ(rig.workbench.jobs.originatingDialog, kGraphicsDialogNumber);
        EXPECT_EQ(rig.console.calls.back(), "showModal");
        // The last input, D.EPS, has type 1.
        EXPECT_EQ(dialog.inputType(), 1u) << "the list shows the last input's type";
    }
}

TEST_F(GraphicsDialogTest, IdentifyInTheConsoleKeepsItOpenUntilTheDialogCloses) {
    rig.workbench.AlwaysShowRedirectScreen = false;
    dialog.open();
    // Neither an empty field nor a missing file reaches the console.
    dialog.identifyInput();  // empty field: nothing
    chooseInput({"/pic/gone.png"});
    dialog.identifyInput();
    EXPECT_TRUE(rig.console.calls.empty());
    chooseInput({"/pic/A.EPS"});
    dialog.identifyInput();
    EXPECT_EQ(rig.console.calls, (Words {"ensureCreated", "setCloseWhenDone 0", "show"}));
    EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand,
              R"(/opt/orvo/orvocmd /c env XDG_CONFIG_HOME=/opt/orvo identify -verbose "/pic/A.EPS")");
    // The console's own number, not the dialog's.
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, 16);
    EXPECT_TRUE(rig.workbench.AlwaysShowRedirectScreen);
    chooseOutput("/pic/c.png");
    dialog.identifyOutput();
    EXPECT_EQ(rig.console.calls.back(), "show");
    // A second identify clears the previous output before it shows the new one.
    EXPECT_EQ(rig.console.calls[rig.console.calls.size() - 3], "clearOutput");
    dialog.closed();
    EXPECT_FALSE(rig.workbench.AlwaysShowRedirectScreen);
}

TEST_F(GraphicsDialogTest, DisplayUsesTheTypesViewerElseTheBitmapViewer) {
    rig.files.addFile("/pic/a b.pdf");
    struct Case {
        const char* input;
        const char* started;  // empty: nothing starts
    };
    for (const Case& c : std::vector<Case> {
             {"/pic/A.EPS", "/usr/bin/gv /pic/A.EPS"},
             {"/pic/a b.pdf", R"(evince "/pic/a b.pdf")"},
             {"/pic/c.png", "env XDG_CONFIG_HOME=/opt/orvo display /pic/c.png"},
             {"/pic/gone.png", ""},
         }) {
        rig.processes.starts.clear();
        chooseInput({c.input});
        dialog.displayInput();
        EXPECT_EQ(started(), std::string(c.started).empty() ? Words {} : Words {c.started}) << c.input;
    }
    chooseInput({"/pic/A.EPS", "/pic/c.png"});
    rig.processes.starts.clear();
    dialog.displayInput();
    // A ';' list never reaches a viewer.
    EXPECT_TRUE(started().empty()) << "several files show nothing";

    chooseOutput("/pic/c.png");
    rig.workbench.BitmapViewer = "eog";
    dialog.displayOutput();
    EXPECT_EQ(started(), (Words {"eog /pic/c.png"})) << "another viewer keeps its own configuration";
    rig.workbench.BitmapViewer = "";
    // With no type viewer and an empty bitmap viewer, only the message appears.
    dialog.displayOutput();
    ASSERT_EQ(rig.ui.shown.size(), 1u);
    EXPECT_EQ(rig.ui.shown[0].text, "No viewer is configured for this output type.");
}

TEST_F(GraphicsDialogTest, TheManualPageAndTheConsole) {
    dialog.showManualPage();
    // Without the PDF the manual runs in the console.
    EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand, "/opt/orvo/orvocmd /c man convert");
    rig.files.addFile("/doc/convert.pdf");
    dialog.showManualPage();
    EXPECT_EQ(started(), (Words {"gv /doc/convert.pdf"}));
    rig.workbench.jobs.originatingDialog = 5;
    // Showing the console clears the job's dialog number and calls the main window's action once.
    dialog.showConsole();
    EXPECT_EQ(consoles, 1);
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, kNoOriginatingDialog);
}

}  // namespace
}  // namespace orvo
