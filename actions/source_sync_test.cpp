/*
 * Checks the three parts of source sync: recognising the viewer from a previewer entry, turning
 * handed-over file and line text into an absolute position, and building each viewer's search
 * words. It then drives actions.preview() through the MainFileActionsTest fixture and compares the
 * command words that were started. The fixture sets the program folder and the bus service, so the
 * helper becomes /opt/orvo/orvo-inverse and the service orvo-test.
 */
#include "actions/source_sync.h"

#include "actions/main_file_actions_fixture.h"
#include "core/workbench.h"

namespace orvo {
namespace {

// Read as a shell line, this is sh -c "exec zathura \"$0.pdf\" \"$@\"". The main file name arrives
// as $0, and the sync words arrive as "$@".
constexpr const char* kZathura = "sh -c \"exec zathura \\\"$0.pdf\\\" \\\"$@\\\"\"";
// Here $1 is glued to the PDF name, so qpdfview's single #src word becomes part of the file
// argument.
constexpr const char* kQpdfview = "sh -c \"exec qpdfview --unique \\\"$0.pdf$1\\\"\"";
// The blank in the helper's folder exercises the quoting of each viewer.
const InverseSearch kInverse {"/opt/orvo dir/orvo-inverse", "orvo"};

TEST(SourceSyncTest, TheViewerIsTheEntrysProgramOrTheOneItsShellRuns) {
    struct Case {
        const char* entry;
        SyncViewer viewer;
    };
    // The cases cover a folder before the program, a 4DOS marker, a script without exec, a bare
    // "sh -c", an unknown program and an empty entry.
    const Case cases[] = {
        {"xdvi -unique", SyncViewer::Xdvi},
        {"/usr/bin/xdvi -paper a4", SyncViewer::Xdvi},
        {"&4DOS xdvi-xaw", SyncViewer::Xdvi},
        {kZathura, SyncViewer::Zathura},
        {kQpdfview, SyncViewer::Qpdfview},
        {"sh -c \"exec evince \\\"$0.pdf\\\"\"", SyncViewer::None},
        {"sh -c \"zathura \\\"$0.pdf\\\"\"", SyncViewer::Zathura},
        {"sh -c", SyncViewer::None},
        {"evince", SyncViewer::None},
        {"", SyncViewer::None},
    };
    for (const Case& c : cases) EXPECT_EQ(syncViewerOf(c.entry), c.viewer) << c.entry;
}

TEST(SourceSyncTest, APositionIsAnAbsoluteFileAndALineFromOne) {
    Workbench w;
    // mainPath ends in a slash because sourcePositionOf joins it to names directly.
    w.mainPath = "/docs/";
    w.MainFileName = "paper.tex";
    struct Case {
        const char* name;
        const char* current;
        const char* file;
        const char* line;
        std::optional<SourcePosition> position;
    };
    // The " 7 " case shows that blanks around the line number are accepted.
    const Case cases[] = {
        {"as handed over", "", "/src/ch 1.tex", "12", SourcePosition {"/src/ch 1.tex", 12}},
        {"relative: from the main folder", "", "ch1.tex", " 7 ", SourcePosition {"/docs/ch1.tex", 7}},
        {"no file: the current file", "/docs/intro.tex", "", "3", SourcePosition {"/docs/intro.tex", 3}},
        {"no file, no current file: the main file", "", "", "3", SourcePosition {"/docs/paper.tex", 3}},
        {"no line", "", "/src/a.tex", "", std::nullopt},
        {"line zero", "", "/src/a.tex", "0", std::nullopt},
        {"not a number", "", "/src/a.tex", "12a", std::nullopt},
        {"a line break in the file", "", "/src/a\nb.tex", "12", std::nullopt},
    };
    // The same workbench serves every case, so the current file is set anew each time.
    for (const Case& c : cases) {
        w.CurrentFileName = c.current;
        EXPECT_EQ(sourcePositionOf(w, c.file, c.line), c.position) << c.name;
    }
}

TEST(SourceSyncTest, EachViewerGetsItsOwnSearchArguments) {
    const SourcePosition at {"/my docs/ch1.tex", 12};
    struct Case {
        const char* name;
        SyncViewer viewer;
        std::optional<SourcePosition> at;
        Words words;
    };
    // xdvi double-quotes only the helper path, which holds a blank, and leaves the service bare.
    // zathura single-quotes both words every time.
    const Case cases[] = {
        {"xdvi at a line", SyncViewer::Xdvi, at,
         {"-editor", "\"/opt/orvo dir/orvo-inverse\" %f %l orvo", "-sourceposition", "12 /my docs/ch1.tex"}},
        {"xdvi without a line: only the way back", SyncViewer::Xdvi, std::nullopt,
         {"-editor", "\"/opt/orvo dir/orvo-inverse\" %f %l orvo"}},
        {"zathura at a line", SyncViewer::Zathura, at,
         {"-x", "'/opt/orvo dir/orvo-inverse' %{input} %{line} 'orvo'", "--synctex-forward", "12:1:/my docs/ch1.tex"}},
        {"qpdfview at a line", SyncViewer::Qpdfview, at, {"#src:/my docs/ch1.tex:12:0"}},
        {"qpdfview without a line", SyncViewer::Qpdfview, std::nullopt, {}},
        {"another viewer", SyncViewer::None, at, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(syncArguments(c.viewer, c.at, kInverse), c.words) << c.name;
    // A quote in the program folder stays inside zathura's shell word.
    EXPECT_EQ(syncArguments(SyncViewer::Zathura, std::nullopt, {"/o'k/orvo-inverse", "orvo"})[1],
              "'/o'\\''k/orvo-inverse' %{input} %{line} 'orvo'");
}

// Both the DVI and the PDF output exist, so a preview of either kind can start.
class SyncPreviewTest : public MainFileActionsTest {
protected:
    SyncPreviewTest() {
        workbench.programDir = "/opt/orvo/";
        actions.busService = "orvo-test";
        files.addFile("/docs/PAPER.DVI");
        files.addFile("/docs/PAPER.PDF");
    }
};

TEST_F(SyncPreviewTest, XdviOpensAtTheCurrentLineOfTheForallTopic) {
    workbench.Viewer = "xdvi -unique";
    workbench.ViewerTXT = "xdvi (.dvi)";
    workbench.block = {"/docs/ch 1.tex", "120", false};
    int fetches = 0;
    actions.fetchSourcePosition = [&fetches] { ++fetches; };
    actions.preview();
    EXPECT_EQ(fetches, 1);
    // The helper path here has no blank, so xdvi's -editor word carries it unquoted.
    EXPECT_EQ(started(), (std::vector<Words> {{"xdvi", "-unique", "/docs/PAPER", "-editor",
                                               "/opt/orvo/orvo-inverse %f %l orvo-test", "-sourceposition",
                                               "120 /docs/ch 1.tex"}}));
}

// The pdflatex format makes the preview use the PDF entry. The position comes only from the block
// that the editor callback fills in.
TEST_F(SyncPreviewTest, ZathuraOpensAtTheLineTheEditorGives) {
    workbench.FormatName = "&web2cbin/pdflatex";
    workbench.Viewer = kZathura;
    workbench.ViewerTXT = "Zathura (.pdf)";
    // The callback writes the editor's answer into the block, which is where preview reads the
    // position.
    actions.fetchSourcePosition = [this] { workbench.block = {"/docs/PAPER.TEX", "5", false}; };
    actions.preview();
    EXPECT_EQ(started(), (std::vector<Words> {{"sh", "-c", "exec zathura \"$0.pdf\" \"$@\"", "/docs/PAPER", "-x",
                                               "'/opt/orvo/orvo-inverse' %{input} %{line} 'orvo-test'",
                                               "--synctex-forward", "5:1:/docs/PAPER.TEX"}}));
}

// First, an empty block gives xdvi only its way back, with no -sourceposition. Then evince, which
// is no known viewer, gets no sync words at all.
TEST_F(SyncPreviewTest, WithoutALineOrAKnownViewerThePreviewStaysAsItWas) {
    workbench.Viewer = "xdvi -unique";
    workbench.ViewerTXT = "xdvi (.dvi)";
    workbench.block = {"", "", false};
    actions.preview();
    workbench.FormatName = "&web2cbin/pdflatex";
    workbench.Viewer = "sh -c \"exec evince \\\"$0.pdf\\\"\"";
    workbench.ViewerTXT = "Evince (.pdf)";
    workbench.block = {"/docs/PAPER.TEX", "5", false};
    int fetches = 0;
    actions.fetchSourcePosition = [&fetches] { ++fetches; };
    actions.preview();
    EXPECT_EQ(fetches, 0) << "no question to the editor for a viewer that cannot jump";
    EXPECT_EQ(started(), (std::vector<Words> {
                             {"xdvi", "-unique", "/docs/PAPER", "-editor", "/opt/orvo/orvo-inverse %f %l orvo-test"},
                             {"sh", "-c", "exec evince \"$0.pdf\"", "/docs/PAPER"}}));
}

}  // namespace
}  // namespace orvo
