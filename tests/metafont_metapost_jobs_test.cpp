// The Metafont and MetaPost dialogs' jobs run for real, as the workbench runs
// them: the dialogs' commands through the run operation, the staged orvocmd,
// METAFONT and METAPOST scripts, TeX Live's mf, gftodvi, mpost, tex and
// dvips, and the console window's logic with its Qt window, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <regex>

#include "dialogs/metafont_dialog.h"
#include "dialogs/metapost_dialog.h"
#include "core/path_names.h"
#include "tests/dialog_rig.h"
#include "tests/event_wait.h"
#include "tests/run_program.h"
#include "tests/source_tool_rig.h"
#include "tests/staged_console_rig.h"

namespace orvo {
namespace {

// Two characters, drawn with a round pen.
constexpr const char* kFont =
    "mode_setup;\n"
    "beginchar(\"A\",10pt#,10pt#,0); pickup pencircle scaled 1pt;\n"
    "  draw (1pt,0)--(5pt,10pt)--(9pt,0); endchar;\n"
    "beginchar(\"B\",8pt#,10pt#,0); pickup pencircle scaled 1pt;\n"
    "  draw (1pt,0)--(1pt,10pt)--(7pt,5pt)--cycle; endchar;\n"
    "end\n";

// Two figures, the first with a TeX label.
constexpr const char* kFigures =
    "beginfig(1); draw (0,0)--(50,30); label(btex $x^2$ etex, (25,40)); endfig;\n"
    "beginfig(2); draw fullcircle scaled 40; endfig;\n"
    "end\n";

// A %%BoundingBox of four numbers that encloses something.
bool hasValidBoundingBox(const std::string& text) {
    std::smatch box;
    static const std::regex pattern(R"(%%BoundingBox: (-?\d+) (-?\d+) (-?\d+) (-?\d+))");
    if (!std::regex_search(text, box, pattern)) return false;
    return std::stoi(box[3]) > std::stoi(box[1]) && std::stoi(box[4]) > std::stoi(box[2]);
}

class MetafontMetapostJobs : public testing::Test, protected test::StagedConsoleRig {
protected:
    void waitForJob() { ASSERT_TRUE(test::waitWithEvents([&] { return !console.jobRunning(); })); }
    std::string shown() const {
        std::string lines;
        for (std::size_t i = 0; i < console.output().lineCount(); ++i) lines += std::string(console.output().line(i)) + "\n";
        return lines;
    }

    test::DialogParts parts {workbench, launcher, ui, files};
    test::RecordingSourceView view;
    MetafontDialog metafont {parts.context, view, {}};
    MetapostDialog metapost {parts.context, view, {}};
};

TEST_F(MetafontMetapostJobs, MetafontMakesTheFontAndOneEpsACharacter) {
    for (const char* folder : {"plain/", "with blank and \"quote' here/"}) {
        SCOPED_TRACE(folder);
        const std::string dir = temp.path() + folder;
        // Not "logo.mf": mktexpk finds a source in the job's folder first, so a
        // test font of that name would replace TeX Live's logo8 in the font cache.
        for (const char* source : {"wedge.mf", "my \"logo\".mf"}) {
            SCOPED_TRACE(source);
            temp.write(std::string(folder) + source, kFont);
            const std::string stem = dir + baseName(source);
            metafont.setSource(dir + source);
            metafont.setOptions("\\mode=ljfour; mag=1");
            metafont.extractEps();  // no log yet: nothing runs
            EXPECT_FALSE(console.jobRunning());

            metafont.run();
            waitForJob();
            EXPECT_TRUE(test::pathExists(stem + ".tfm")) << shown();
            EXPECT_TRUE(test::pathExists(stem + ".600gf")) << shown();
            EXPECT_TRUE(test::pathExists(stem + ".dvi")) << "the proof sheets\n" << shown();

            metafont.extractEps();
            waitForJob();
            for (const char* character : {"-1.eps", "-2.eps"}) {
                const std::string eps = temp.read(std::string(folder) + baseName(source) + character);
                EXPECT_TRUE(hasValidBoundingBox(eps)) << character << "\n" << shown();
            }
            EXPECT_FALSE(test::pathExists(stem + "-3.eps"));
        }
    }
}

TEST_F(MetafontMetapostJobs, OptionsThatEndInInputAndTheProofMode) {
    temp.write("proof/wedge.mf", kFont);
    metafont.setSource(temp.path() + "proof/wedge.mf");
    metafont.setOptions("\\mode=proof; input");
    metafont.run();
    waitForJob();
    EXPECT_TRUE(test::pathExists(temp.path() + "proof/wedge.2602gf")) << shown();
    EXPECT_TRUE(test::pathExists(temp.path() + "proof/wedge.dvi")) << shown();
}

TEST_F(MetafontMetapostJobs, MetapostMakesTheFiguresAndAFullEpsThatGhostscriptRenders) {
    for (const char* folder : {"plain/", "with blank and \"quote' here/"}) {
        for (const char* source : {"fig.mp", "my \"fig\" 2.mp"}) {
            SCOPED_TRACE(std::string(folder) + source);
            const std::string dir = temp.path() + folder;
            const std::string stem = dir + baseName(source);
            temp.write(std::string(folder) + source, kFigures);
            metapost.setSource(dir + source);
            metapost.run();
            waitForJob();
            ASSERT_TRUE(test::pathExists(stem + ".1")) << shown();
            ASSERT_TRUE(test::pathExists(stem + ".2")) << shown();
            // The raw picture names its TeX fonts without holding them.
            EXPECT_NE(test::runProgram({"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage", stem + ".1"},
                                       dir).status,
                      0);

            ui.chosenFiles.push_back(stem + ".1");
            metapost.makeFullEps();
            waitForJob();
            const test::ProgramRun render = test::runProgram(
                {"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage", stem + ".1.eps"}, dir);
            EXPECT_EQ(render.status, 0) << render.output << "\n" << shown();
            EXPECT_TRUE(hasValidBoundingBox(temp.read(std::string(folder) + baseName(source) + ".1.eps")));
        }
    }
}

TEST_F(MetafontMetapostJobs, AFileWithoutBoundingBoxIsRefusedInTheConsole) {
    temp.write("bad/fig.1", "not PostScript\n");
    ui.chosenFiles.push_back(temp.path() + "bad/fig.1");
    metapost.makeFullEps();
    waitForJob();
    EXPECT_NE(shown().find("it has no %%BoundingBox"), std::string::npos) << shown();
    EXPECT_FALSE(test::pathExists(temp.path() + "bad/fig.1.eps"));
}

}  // namespace
}  // namespace orvo
