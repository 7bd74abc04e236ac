// The printer options as a user sets them, then Print: the shipped option
// and paper files, the dialog's logic, the print action, the staged orvocmd
// and dvips for real.
#include <gtest/gtest.h>

#include <fstream>

#include "actions/main_file_actions.h"
#include "core/main_window_shell.h"
#include "core/printer_option_file.h"
#include "dialogs/printer_options_dialog.h"
#include "platform/fake/fake_environment.h"
#include "tests/dialog_rig.h"
#include "tests/event_wait.h"
#include "tests/run_program.h"
#include "tests/staged_console_rig.h"

namespace orvo {
namespace {

// Both hooks do nothing; the test reads the dialog's state through fields() and the main window's
// options text.
struct RecordingView : PrinterOptionsView {
    void showState() override {}
    void closeWindow() override {}
};

// How often `text` holds `part`.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one past each match, so overlapping matches count: "aaa" holds "aa"
    // twice.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class PrinterJob : public testing::Test, protected test::StagedConsoleRig {
protected:
    PrinterJob() {
        Workbench& w = workbench;
        // The stage folder holds the shipped option and paper files, which readPrinterOptionFile
        // loads into the workbench.
        w.OrvoSelectionsOptionsDir = test::stageFolder();
        w.mainPath = temp.path();
        w.MainFileName = "sample.tex";
        w.dviFileName = temp.path() + "SAMPLE.DVI";
        w.FormatName = "&web2cbin/latex";
        w.Printer = "dvips";
        // dvips writes to this file in the temporary folder, and the test reads the PostScript
        // back from it.
        w.PrinterPort = temp.path() + "printed copy.ps";
        w.PrinterPortTXT = w.PrinterPort;
        readPrinterOptionFile(w, files);
        std::ifstream sample(test::stageFolder() + "samples/latexsample.tex");
        temp.write("sample.tex", std::string(std::istreambuf_iterator<char>(sample), {}));
    }
    ~PrinterJob() override { console.close(); }

    // Gives the position of name in names. If name is absent, a failure is recorded and 0 is
    // returned, so the test goes on with the first entry.
    std::size_t entry(const std::vector<std::string>& names, const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return i;
        }
        ADD_FAILURE() << name << " is not offered";
        return 0;
    }

    test::DialogParts parts {workbench, launcher, ui, files};
    FakeEnvironment environment;
    NullMainWindowShell shell;
    MainFileActions actions {workbench, {launcher, files, ui, parts.mainWindow, environment, shell, &console}};
    RecordingView view;
    // The dialog's print hook calls the main-file print action, so dialog.print() runs dvips along
    // the main window's path; actions is declared earlier and so is built first.
    PrinterOptionsDialog dialog {parts.context, view, {{}, [this] { actions.print(); }, {}, {}, nullptr, {}}};
};

TEST_F(PrinterJob, PaperMagnificationAndCopiesChosenReachThePostScript) {
    // latex has to succeed on the sample first, giving the DVI that Print sends through dvips.
    ASSERT_EQ(test::runProgram({"latex", "-interaction=nonstopmode", "sample.tex"}, temp.path()).status, 0);
    dialog.open();
    std::vector<std::string> papers;
    for (const PaperSize& size : dialog.fields().paperSizes) papers.push_back(size.name);
    dialog.choosePaper(entry(papers, "A5"));
    dialog.chooseMagnification(entry(dialog.fields().magnifications, "1200"));
    std::vector<std::string> modes;
    for (CopiesMode mode : dialog.fields().copiesModes) modes.push_back(std::to_string(int(mode)));
    dialog.setCopiesMode(entry(modes, std::to_string(int(CopiesMode::Collated))));
    dialog.setCopies("2");
    // Worked: A5 gives -t a5, the 1200 entry gives -x 1200, and two collated copies give -C 2.
    EXPECT_EQ(parts.mainWindow.printerOptionsText(), "-t a5 -x 1200 -C 2");
    dialog.print();

    const std::string output = temp.path() + "printed copy.ps";
    auto postScript = [&] { return test::pathExists(output) ? temp.read("printed copy.ps") : std::string(); };
    // Waits for %%EOF, because dvips is still writing the file after print() returns.
    ASSERT_TRUE(test::waitWithEvents([&] { return postScript().find("%%EOF") != std::string::npos; }))
        << console.output().lineCount();
    const std::string ps = postScript();
    EXPECT_NE(ps.find("%%DocumentPaperSizes: a5"), std::string::npos);
    EXPECT_NE(ps.find("%%BoundingBox: 0 0 420 59"), std::string::npos) << "A5 is 420 by 595 points";
    // The one page of the sample, twice, at 1.2 times its size.
    EXPECT_NE(ps.find("%%Pages: 2"), std::string::npos);
    // "%%Page: " with its colon does not match "%%Pages: 2", so this counts only the pages of the
    // two copies.
    EXPECT_EQ(occurrences(ps, "%%Page: "), 2u);
    EXPECT_NE(ps.find(" 1200 600 600"), std::string::npos) << "the magnification in the prolog";
    // No message was shown to the user along the way.
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace orvo
