// "Graphics conversion" with ImageMagick and Ghostscript for real: single
// conversions through the run operation, a batch through the staged
// orvocmd and the dialog's script, each in the console window. Outputs are
// of the type asked for, also from and to PostScript and PDF, which Debian's
// own policy refuses; names with blanks and quotes stay whole.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/job_state.h"
#include "dialogs/graphics_dialog.h"
#include "tests/dialog_rig.h"
#include "tests/event_wait.h"
#include "tests/run_program.h"
#include "tests/staged_console_rig.h"

namespace orvo {
namespace {

struct NoView : GraphicsView {
    void showTypes() override {}
    void showState() override {}
};

class GraphicsJobs : public testing::Test, protected test::StagedConsoleRig {
protected:
    GraphicsJobs() {
        workbench.AlwaysShowRedirectScreen = false;
        workbench.programDir = test::stageFolder();
        workbench.OrvoSelectionsOptionsDir = test::stageFolder();
        workbench.GraphicsConverter = "convert";
        dialog.open();
    }

    // A picture written by ImageMagick under Orvo's policy.
    void makePicture(const std::string& name) {
        test::ProgramRun run = test::runProgram({"convert", "-size", "120x80", "gradient:red-blue", name}, temp.path(),
                                                {{"XDG_CONFIG_HOME", test::stageFolder()}});
        ASSERT_EQ(run.status, 0) << run.output;
    }
    // ImageMagick's name of the picture's format.
    std::string typeOf(const std::string& name) {
        test::ProgramRun run = test::runProgram({"identify", "-format", "%m\n", name}, temp.path(),
                                                {{"XDG_CONFIG_HOME", test::stageFolder()}});
        return run.status == 0 ? run.output.substr(0, run.output.find('\n')) : "unreadable: " + run.output;
    }
    void choose(const std::vector<std::string>& inputs, const std::string& output, std::size_t filter) {
        std::vector<std::string> paths;
        for (const std::string& input : inputs) paths.push_back(temp.path() + input);
        ui.chosenFileLists.push_back(ChosenFiles {paths, 0});
        dialog.chooseInput();
        if (output.empty()) return;
        ui.chosenFileLists.push_back(ChosenFiles {{temp.path() + output}, filter});
        dialog.chooseOutput();
    }
    std::size_t typeNamed(const std::string& format) {
        for (std::size_t i = 0; i < dialog.types().size(); ++i)
            if (firstFormat(dialog.types()[i].line) == format) return i;
        ADD_FAILURE() << format;
        return 0;
    }
    bool waitForJobEnd() { return test::waitWithEvents([&] { return !console.jobRunning(); }); }

    test::DialogParts parts {workbench, launcher, ui, files};
    NoView view;
    GraphicsDialog dialog {parts.context, view, [] {}};
};

TEST_F(GraphicsJobs, SingleConversionsWriteTheTypeAskedFor) {
    makePicture("my \"best\" pic's.png");
    makePicture("figure.eps");
    struct Case {
        const char* input;
        const char* output;  // typed without an extension: the filter's type adds it
        const char* filterType;
        const char* written;
        const char* type;   // as identify reads it back
        const char* header; // what the file's first line holds
    };
    for (const Case& c : std::vector<Case> {
             {"my \"best\" pic's.png", "out put", "jpg", "out put.jpg", "JPEG", ""},
             {"figure.eps", "figure from eps", "png", "figure from eps.png", "PNG", "PNG"},
             // Ghostscript reads any PostScript back as PS; the header says EPS.
             {"my \"best\" pic's.png", "back to", "eps", "back to.eps", "PS", "%!PS-Adobe-3.0 EPSF-3.0"},
         }) {
        SCOPED_TRACE(c.written);
        choose({c.input}, c.output, typeNamed(c.filterType));
        EXPECT_EQ(dialog.output(), temp.path() + c.written);
        dialog.convert();
        ASSERT_TRUE(waitForJobEnd());
        ASSERT_TRUE(test::pathExists(temp.path() + c.written)) << console.output().lineCount();
        const std::string written = temp.read(c.written);
        EXPECT_FALSE(written.empty());
        EXPECT_NE(written.substr(0, written.find('\n')).find(c.header), std::string::npos);
        EXPECT_EQ(typeOf(c.written), c.type);
    }
}

TEST_F(GraphicsJobs, ABatchOfThreePicturesToPdfMakesThreePdfs) {
    const std::vector<std::string> inputs {"a.png", "b c.png", "d'e.png"};
    for (const std::string& input : inputs) makePicture(input);
    choose(inputs, "", 0);
    dialog.setOutputType(typeNamed("pdf"));
    dialog.convert();  // the console is modal: it returns at the job's end
    ASSERT_TRUE(waitForJobEnd());
    for (const char* written : {"a.pdf", "b c.pdf", "d'e.pdf"}) {
        ASSERT_TRUE(test::pathExists(temp.path() + written)) << written;
        EXPECT_EQ(typeOf(written), "PDF") << written;
    }
    EXPECT_TRUE(ui.shown.empty()) << "no output was there: nothing to ask";
    EXPECT_FALSE(test::pathExists(temp.path() + "_dump_.BTM"));
}

TEST_F(GraphicsJobs, AnExistingOutputIsKeptWhenTheUserSaysNo) {
    makePicture("a.png");
    makePicture("b.png");
    temp.write("a.jpg", "mine");
    temp.write("b.jpg", "mine too");
    choose({"a.png", "b.png"}, "", 0);
    dialog.setOutputType(typeNamed("jpg"));
    ui.answers = {MessageAnswer::No, MessageAnswer::Yes};
    dialog.convert();
    ASSERT_TRUE(waitForJobEnd());
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_NE(ui.shown[0].text.find(temp.path() + "a.jpg"), std::string::npos) << ui.shown[0].text;
    EXPECT_EQ(temp.read("a.jpg"), "mine");
    EXPECT_EQ(typeOf("b.jpg"), "JPEG");

    // The single conversion asks as well.
    choose({"a.png"}, "a.jpg", 0);
    ui.answers = {MessageAnswer::No};
    dialog.convert();
    EXPECT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(temp.read("a.jpg"), "mine");
}

}  // namespace
}  // namespace orvo
