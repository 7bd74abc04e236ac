// The speedbar's hints after each choice the main window's logic takes: a
// chooser's entry, a main file from the file dialog, the utility chooser.
#include <gtest/gtest.h>

#include "actions/main_window_logic.h"
#include "shell/fake_speedbar_view.h"
#include "shell/speedbar_shell.h"
#include "tests/fake_main_window_view.h"
#include "tests/main_window_logic_fakes.h"

namespace orvo {
namespace {

// The fixture builds a main window logic and a speedbar shell over one workbench and its fakes. It
// then puts the horizontal bar on screen so that each choice's hint refresh can be read back from
// the fake bar.
class SpeedbarChoiceHintsTest : public testing::Test, public MainWindowLogicFakes {
protected:
    SpeedbarChoiceHintsTest() {
        // A main file that exists in the fake file system; the MainFile hint joins mainPath and
        // MainFileName.
        w.mainPath = "/docs/";
        w.MainFileName = "paper.tex";
        w.Format = "LaTeX";
        w.ViewerTXT = "xdvi";
        w.PrinterTXT = "dvips";
        w.PrinterPortTXT = "Default printer";
        w.SpellLanguageText = "English";
        w.languageFiles.formats = "/l/US_FRM.LST";
        w.languageFiles.viewers = "/l/US_VIEW.LST";
        w.languageFiles.printers = "/l/US_PRN.LST";
        w.languageFiles.destinations = "/l/US_PRD.LST";
        w.languageFiles.spelling = "/l/US_SPELL.LST";
        w.languageFiles.utilities = "/l/US_UTILS.LST";
        // Each list file holds pairs of lines, the shown text and then its value. The second entry
        // of each list is what chooseSecond picks, such as "pdfLaTeX" here.
        files.addFile("/l/US_FRM.LST", "LaTeX\nlatex\npdfLaTeX\npdflatex\n");
        files.addFile("/l/US_VIEW.LST", "xdvi\nxdvi\nEvince\nevince\n");
        files.addFile("/l/US_PRN.LST", "dvips\ndvips\ndvilj4\ndvilj4\n");
        // The destination list's second entry, "Queue two", is what the PrintDestination case
        // expects on the Print hint's second line.
        files.addFile("/l/US_PRD.LST", "Default printer\nlpr\nQueue two\n-Ptwo\n");
        files.addFile("/l/US_SPELL.LST", "English\nen_US\nGerman\nde_DE\n");
        // The one utility entry, whose value "&bibtex" appears in the hook that the Utilities test
        // records.
        files.addFile("/l/US_UTILS.LST", "BibTeX\n&bibtex\n");
        files.addFile("/docs/paper.tex");
        files.addFile("/docs/other file.tex");
        // The translated hints of the five buttons that carry a choice, set before buildHints so
        // they can become the stored texts that each refreshed hint starts with.
        bar.languageHints = {{SpeedbarButton::MainFile, "Main TeX file"},
                             {SpeedbarButton::Compile, "Compile with format"},
                             {SpeedbarButton::Preview, "Preview main TeX file"},
                             {SpeedbarButton::Print, "Print main TeX file"},
                             {SpeedbarButton::SpellCheck, "Check spelling"}};
        // Registered before any choice is made, so every refresh the logic triggers rebuilds the
        // speedbar's hints.
        logic.onHintsRefreshed([this] { shell.refreshHints(); });
        shell.buildHints();
        w.Menubar = true;
        // Layout 1 is the horizontal bar in the left-top corner; applying it shows the speedbar,
        // which the Menu press at the end of the last test expects to hide.
        w.speedbarLayout = 1;
        shell.applyScreenLayout();
    }
    // Chooses the second entry of the chooser `control` opens.
    void chooseSecond(MainControl control, ButtonRole role) {
        // Chooser answers are zero-based, so 1 is the list's second entry; the answer is queued
        // before activate so the chooser it opens can take it.
        chooser.answers.push_back(1);
        logic.activate(control, role, {});
    }

    FakeMainWindowView view;
    FakeSpeedbarView bar;
    // Declared before `logic`, so the shell is constructed first and exists when the logic
    // receives it among its services.
    SpeedbarShell shell {w, view, bar, desktop};
    MainWindowLogic logic {w, view, menus, chooser, {files, ui, desktop, dialogs, shell, &jobs}};
};

// The cases run in order on one fixture and their state accumulates. The PrintDestination case
// still shows dvilj4 because the PrinterType case before it chose that type.
TEST_F(SpeedbarChoiceHintsTest, EachChoiceRefreshesTheHintThatNamesIt) {
    struct Case {
        MainControl control;
        ButtonRole role;
        SpeedbarButton button;
        std::string hint;
    } cases[] = {
        {MainControl::FormatField, ButtonRole::Action, SpeedbarButton::Compile, "Compile with format: pdfLaTeX"},
        // The speedbar's Preview and Spell-check buttons choose with the right button.
        {MainControl::Preview, ButtonRole::Alternative, SpeedbarButton::Preview, "Preview main TeX file: Evince"},
        {MainControl::SpellCheck, ButtonRole::Alternative, SpeedbarButton::SpellCheck, "Check spelling: German"},
        {MainControl::PrinterType, ButtonRole::Action, SpeedbarButton::Print, "Print main TeX file: dvilj4 =>\nDefault printer"},
        {MainControl::PrintDestination, ButtonRole::Action, SpeedbarButton::Print,
         "Print main TeX file: dvilj4 =>\nQueue two"},
    };
    // Each case chooses and then reads back only the hint of the button that names that choice.
    for (const Case& c : cases) {
        chooseSecond(c.control, c.role);
        // Streaming the control's number identifies the failing case.
        EXPECT_EQ(bar.hints[c.button], c.hint) << int(c.control);
    }
}

// The file dialog answers with a path that contains a space, and the hint shows it whole. No
// current file is set, so no " + " part follows.
TEST_F(SpeedbarChoiceHintsTest, ANewMainFileRefreshesTheMainFileHint) {
    ui.chosenFiles.push_back("/docs/other file.tex");
    logic.activate(MainControl::MainFile, ButtonRole::Action, {});
    EXPECT_EQ(bar.hints[SpeedbarButton::MainFile], "Main TeX file: /docs/other file.tex");
}

// Answer 0 picks BibTeX, and the logic dispatches its value "&bibtex" as a utility hook.
TEST_F(SpeedbarChoiceHintsTest, TheUtilitiesButtonDispatchesTheChosenEntry) {
    chooser.answers.push_back(0);
    logic.activate(MainControl::Utilities, ButtonRole::Action, {});
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(hooks, (std::vector<std::string> {"utility &bibtex"}));
    // The right button has no choice of its own here.
    logic.activate(MainControl::Utilities, ButtonRole::Alternative, {});
    EXPECT_EQ(chooser.requests.size(), 1u);
}

// Every button through the full window's logic: the jobs, hooks, choosers
// and menus its twin on the pages starts, for either mouse button.
TEST_F(SpeedbarChoiceHintsTest, EachButtonRunsWhatItsFullWindowTwinRuns) {
    // Routes the shell's presses into the window logic, so each button runs exactly what its full
    // window control runs.
    shell.runControl = [this](MainControl control, ButtonRole role, MenuAnchor at) { logic.activate(control, role, at); };
    int quits = 0;
    shell.quit = [&quits] { ++quits; };
    logic.hooks.edit = [this] { hooks.push_back("edit"); };
    logic.hooks.spellCheck = [this] { hooks.push_back("spellCheck"); };
    logic.hooks.showConsole = [this] { hooks.push_back("showConsole"); };
    // Sets two history entries before the presses; the MainFile right-button case expects one
    // menu.
    w.mainHistory = {"/docs/other file.tex", "/docs/paper.tex"};
    struct Case {
        SpeedbarButton button;
        ButtonRole role;
        std::vector<std::string> jobs;
        std::vector<std::string> started;
        std::size_t choosers;
        std::size_t menus;
        std::size_t fileDialogs;
    } cases[] = {
        {SpeedbarButton::MainFile, ButtonRole::Action, {}, {}, 0, 0, 1},
        {SpeedbarButton::MainFile, ButtonRole::Alternative, {}, {}, 0, 1, 0},
        {SpeedbarButton::Edit, ButtonRole::Action, {}, {"edit"}, 0, 0, 0},
        {SpeedbarButton::Edit, ButtonRole::Alternative, {}, {}, 0, 1, 0},
        {SpeedbarButton::Compile, ButtonRole::Action, {"compile"}, {}, 0, 0, 0},
        {SpeedbarButton::Compile, ButtonRole::Alternative, {"blockCompile"}, {}, 0, 0, 0},
        {SpeedbarButton::Preview, ButtonRole::Action, {"preview"}, {}, 0, 0, 0},
        {SpeedbarButton::Preview, ButtonRole::Alternative, {}, {}, 1, 0, 0},
        {SpeedbarButton::Print, ButtonRole::Action, {"print"}, {}, 0, 0, 0},
        {SpeedbarButton::Print, ButtonRole::Alternative, {}, {"printerOptions"}, 0, 0, 0},
        {SpeedbarButton::LogFile, ButtonRole::Action, {"openLogFile"}, {}, 0, 0, 0},
        {SpeedbarButton::LogFile, ButtonRole::Alternative, {}, {"showConsole"}, 0, 0, 0},
        {SpeedbarButton::Utilities, ButtonRole::Action, {}, {}, 1, 0, 0},
        {SpeedbarButton::SpellCheck, ButtonRole::Action, {}, {"spellCheck"}, 0, 0, 0},
        {SpeedbarButton::SpellCheck, ButtonRole::Alternative, {}, {}, 1, 0, 0},
        {SpeedbarButton::Quit, ButtonRole::Alternative, {}, {}, 0, 0, 0},
    };
    // Apart from Quit's right button, every button here has a control. Menu and Quit's left button
    // are checked after the loop because they act on the shell itself.
    for (const Case& c : cases) {
        // Clears what earlier presses recorded, so each case compares only its own jobs, hooks,
        // choosers, menus and file dialogs.
        forget();
        shell.press(c.button, c.role, {});
        // The button's number and mouse button label a failing case.
        std::string what = std::to_string(int(c.button)) + (c.role == ButtonRole::Action ? " action" : " alternative");
        EXPECT_EQ(jobs.calls, c.jobs) << what;
        EXPECT_EQ(hooks, c.started) << what;
        EXPECT_EQ(chooser.requests.size(), c.choosers) << what;
        EXPECT_EQ(menus.menus.size(), c.menus) << what;
        EXPECT_EQ(ui.fileDialogs.size(), c.fileDialogs) << what;
    }
    // Quit's right-button case in the table must not have quit; only its left button does, as the
    // next press shows.
    EXPECT_EQ(quits, 0);
    shell.press(SpeedbarButton::Quit, ButtonRole::Action, {});
    EXPECT_EQ(quits, 1);
    // Menu's left button hides the speedbar that the fixture showed.
    shell.press(SpeedbarButton::Menu, ButtonRole::Action, {});
    EXPECT_FALSE(shell.speedbarShown());
}

}  // namespace
}  // namespace orvo
