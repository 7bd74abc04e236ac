// The shipped conversions run for real, as "Conversion tools" runs them: the
// script call through the run operation, the staged orvocmd and CONVERT
// scripts in the console window, the converters of the system. Each writes
// the output it is given, of its kind, also for names with blanks and a
// double quote.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <set>

#include "dialogs/conversion_dialog.h"
#include "dialogs/conversion_scripts.h"
#include "tests/event_wait.h"
#include "tests/run_program.h"
#include "tests/staged_console_rig.h"

namespace orvo {
namespace {

constexpr const char* kDocument =
    "\\documentclass{article}\n\\begin{document}\n\\section{Results}\n"
    "Hello \\emph{world}, 100\\% done.\n\\end{document}\n";

// The inputs carry blanks and a double quote; TeX itself cannot read such a
// name, so the DVI and PostScript files are made under a plain one first.
constexpr const char* kTexInput = "my \"best\" paper.tex";
constexpr const char* kDviInput = "my \"best\" paper.dvi";
constexpr const char* kPsInput = "my \"best\" paper.ps";

class ConversionJobs : public testing::Test, protected test::StagedConsoleRig {
protected:
    ConversionJobs() { workbench.AlwaysShowRedirectScreen = false; }

    void makeInputs() {
        temp.write(kTexInput, kDocument);
        temp.write("plain.tex", kDocument);
        ASSERT_EQ(test::runProgram({"latex", "-interaction=nonstopmode", "plain.tex"}, temp.path()).status, 0);
        ASSERT_EQ(test::runProgram({"dvips", "-q", "plain.dvi", "-o", "plain.ps"}, temp.path()).status, 0);
        std::filesystem::copy_file(temp.path() + "plain.dvi", temp.path() + kDviInput);
        std::filesystem::copy_file(temp.path() + "plain.ps", temp.path() + kPsInput);
        std::filesystem::create_directory(temp.path() + "out \"dir\"");
    }

    // The staged script whose file name is `name`, as the dialog lists it.
    const ConversionScript* script(const std::vector<ConversionScript>& scripts, const std::string& name) {
        for (const ConversionScript& each : scripts)
            if (each.path == test::stageFolder() + kConversionFolder + name) return &each;
        return nullptr;
    }

    bool waitForJobEnd() { return test::waitWithEvents([&] { return !console.jobRunning(); }); }
};

TEST_F(ConversionJobs, EachShippedConversionWritesItsOutputOfItsKind) {
    makeInputs();
    std::vector<ConversionScript> scripts = conversionScripts(workbench, files);
    struct Case {
        const char* script;
        const char* input;
        const char* output;  // in the temporary folder
        const char* begins;  // what the output starts with, or holds when `anywhere`
        bool anywhere;
    };
    for (const Case& c : std::vector<Case> {
             {"TEX2RTF.BTM", kTexInput, "my \"best\" paper.rtf", "{\\rtf", false},
             {"TEX2HTML.BTM", kTexInput, "out \"dir\"/the page.html", "<html", true},
             {"TEX2ODT.BTM", kTexInput, "my \"best\" paper.odt", "PK", false},
             {"TEX2TXT.BTM", kTexInput, "out \"dir\"/plain 100%.txt", "Hello world", true},
             {"DVI2PDF.BTM", kDviInput, "my \"best\" paper.pdf", "%PDF", false},
             {"DVI2SVG.BTM", kDviInput, "out \"dir\"/page %p.svg", "<svg", true},
             {"PS2PDF.BTM", kPsInput, "out \"dir\"/from ps %d.pdf", "%PDF", false},
         }) {
        SCOPED_TRACE(c.script);
        const ConversionScript* conversion = script(scripts, c.script);
        ASSERT_NE(conversion, nullptr);
        EXPECT_FALSE(conversion->description.empty());
        EXPECT_FALSE(scriptWantsNoRedir(files, conversion->path));
        launcher.run(conversionCommand(conversion->path, temp.path() + c.input, temp.path() + c.output, false),
                     false);
        ASSERT_TRUE(waitForJobEnd());
        ASSERT_TRUE(test::pathExists(temp.path() + c.output));
        std::string written = temp.read(c.output);
        ASSERT_FALSE(written.empty());
        if (c.anywhere) {
            EXPECT_NE(written.find(c.begins), std::string::npos) << written.substr(0, 200);
        } else {
            EXPECT_EQ(written.substr(0, std::string(c.begins).size()), c.begins);
        }
        if (std::string(c.script) == "TEX2TXT.BTM") {
            EXPECT_EQ(written.find('\\'), std::string::npos) << written;
        }
    }
    // Each output under its own name, with no temporary file left beside it.
    std::set<std::string> inOutputFolder;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path() + "out \"dir\""))
        inOutputFolder.insert(entry.path().filename().string());
    EXPECT_EQ(inOutputFolder, (std::set<std::string> {"the page.html", "plain 100%.txt", "page %p.svg",
                                                      "from ps %d.pdf"}));
}

TEST_F(ConversionJobs, AMissingInputWritesNoOutputAndSaysSo) {
    std::vector<ConversionScript> scripts = conversionScripts(workbench, files);
    const ConversionScript* conversion = script(scripts, "TEX2TXT.BTM");
    ASSERT_NE(conversion, nullptr);
    workbench.AlwaysShowRedirectScreen = true;
    launcher.run(conversionCommand(conversion->path, temp.path() + "gone.tex", temp.path() + "gone.txt", false),
                 false);
    ASSERT_TRUE(waitForJobEnd());
    EXPECT_FALSE(test::pathExists(temp.path() + "gone.txt"));
    bool said = false;
    for (std::size_t i = 0; i < console.output().lineCount(); ++i)
        said = said || std::string(console.output().line(i)) == "gone.tex: no such file";
    EXPECT_TRUE(said);
}

TEST_F(ConversionJobs, AConverterThatIsNotInstalledNamesItsPackage) {
    // A PATH with the shell's tools but no converter.
    const std::string bin = temp.path() + "bin/";
    std::filesystem::create_directory(bin);
    for (const char* tool : {"sh", "mktemp", "chmod", "tr", "sed", "mv", "rm", "printf"})
        std::filesystem::create_symlink("/usr/bin/" + std::string(tool), bin + tool);
    temp.write("a.tex", kDocument);
    test::ProgramRun run = test::runProgram(
        {"/bin/sh", test::stageFolder() + kConversionFolder + "TEX2RTF.BTM", "a.tex", "a.rtf"}, temp.path(),
        {{"PATH", bin}});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.output, "latex2rtf is not installed: install the Debian package latex2rtf\n");
    EXPECT_FALSE(test::pathExists(temp.path() + "a.rtf"));
}

}  // namespace
}  // namespace orvo
