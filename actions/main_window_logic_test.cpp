// The main window's controls: which job, chooser, menu or hook each mouse
// role starts, the compile-busy rule and the program options.
#include "actions/main_window_logic.h"

#include <gtest/gtest.h>

#include "core/main_window_shell.h"
#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/fake_actions.h"
#include "tests/fake_main_window_view.h"
#include "tests/recording_ports.h"

namespace orvo {
namespace {

// The fixture sets up the main file /docs/paper.tex, a three-entry main history, one-entry viewer
// and spelling lists, and a window at 30,40. Hooks, dialogs and utilities all record their names
// into the one started vector.
class MainWindowLogicTest : public testing::Test {
protected:
    MainWindowLogicTest() {
        w.mainPath = "/docs/";
        w.MainFileName = "paper.tex";
        // The current main file sits in the middle of the history. The Edit history test shows
        // that the menu lists only the other two entries.
        w.mainHistory = {"/old/x.tex", "/docs/paper.tex", "/old/z.tex"};
        w.languageFiles.viewers = "/l/US_VIEW.LST";
        w.languageFiles.spelling = "/l/US_SPELL.LST";
        // Each list file holds a pair of lines. The chooser shows the first line of the pair, as
        // TheRightButtonOpensTheRightChooser checks with "xdvi" and "English".
        files.addFile("/l/US_VIEW.LST", "xdvi\nxdvi\n");
        files.addFile("/l/US_SPELL.LST", "English\nen\n");
        files.addFile("/docs/paper.tex");
        // These coordinates are what JobsRecordTheWindowPositionFirst expects to find in
        // XScreenPos and YScreenPos.
        view.window = {30, 40, 481, 240, false};
        hooks();
    }

    // Only four hooks are set here. saveBeforeJob and compileSettingsChanged stay empty unless a
    // test sets them, so their calls do nothing.
    void hooks() {
        logic.hooks.edit = [this] { started.push_back("edit"); };
        logic.hooks.spellCheck = [this] { started.push_back("spellCheck"); };
        logic.hooks.showConsole = [this] { started.push_back("showConsole"); };
        logic.hooks.chooseEditor = [this] { started.push_back("chooseEditor"); };
    }

    Workbench w;
    FakeMainWindowView view;
    FakeActionsView actionsView;
    FakeChooserView chooserView;
    FakeFileSystem files;
    FakeUserInteraction ui;
    FakeDesktop desktop;
    FakeJobActions jobs;
    std::vector<std::string> started;
    // The dialogs write into started as well, so "printerOptions" and "utility ..." entries appear
    // in the same list as hook names.
    StartedUtilityDialogs dialogs {started};
    NullMainWindowShell shell;
    // logic is declared last so that every member it references is constructed before it.
    MainWindowLogic logic {w, view, actionsView, chooserView, {files, ui, desktop, dialogs, shell, &jobs}};
};

// Each table row activates one control once with one role, then compares the job calls, started
// hooks, chooser openings, menus and file dialogs against the expected values.
TEST_F(MainWindowLogicTest, EachButtonRunsItsActionOrItsAlternative) {
    struct Case {
        MainControl control;
        ButtonRole role;
        std::vector<std::string> jobs;     // JobActions calls
        std::vector<std::string> started;  // hooks
        std::size_t choosers;              // chooser openings
        std::size_t menus;                 // pop-up menus
        std::size_t fileDialogs;
    };
    using A = ButtonRole;
    const Case cases[] = {
        {MainControl::Compile, A::Action, {"compile"}, {}, 0, 0, 0},
        {MainControl::Compile, A::Alternative, {"blockCompile"}, {}, 0, 0, 0},
        {MainControl::Preview, A::Action, {"preview"}, {}, 0, 0, 0},
        {MainControl::Preview, A::Alternative, {}, {}, 1, 0, 0},
        {MainControl::Print, A::Action, {"print"}, {}, 0, 0, 0},
        {MainControl::Print, A::Alternative, {}, {"printerOptions"}, 0, 0, 0},
        {MainControl::LogFile, A::Action, {"openLogFile"}, {}, 0, 0, 0},
        {MainControl::LogFile, A::Alternative, {}, {"showConsole"}, 0, 0, 0},
        {MainControl::Edit, A::Action, {}, {"edit"}, 0, 0, 0},
        {MainControl::Edit, A::Alternative, {}, {}, 0, 1, 0},
        {MainControl::SpellCheck, A::Action, {}, {"spellCheck"}, 0, 0, 0},
        {MainControl::SpellCheck, A::Alternative, {}, {}, 1, 0, 0},
        {MainControl::MainFile, A::Action, {}, {}, 0, 0, 1},
        {MainControl::MainFile, A::Alternative, {}, {}, 0, 1, 0},
        {MainControl::CurrentFile, A::Action, {}, {}, 0, 0, 1},
        {MainControl::Previewer, A::Action, {}, {}, 1, 0, 0},
        {MainControl::Previewer, A::Alternative, {}, {}, 0, 0, 0},
        {MainControl::Editor, A::Action, {}, {"chooseEditor"}, 0, 0, 0},
        {MainControl::PrinterOptions, A::Action, {}, {"printerOptions"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        jobs.calls.clear();
        started.clear();
        chooserView.requests.clear();
        actionsView.menus.clear();
        ui.fileDialogs.clear();
        // The busy flag is cleared before each case. Otherwise the Compile Alternative row would
        // be refused after the Compile Action row set it.
        w.jobs.compileBusy = false;
        // The main file is restored before each case, so a case that switches it cannot change the
        // next one.
        w.mainPath = "/docs/";
        w.MainFileName = "paper.tex";
        logic.activate(c.control, c.role, {});
        // The control and role are printed as integers, to tell which row failed.
        std::string name = std::to_string(int(c.control)) + "/" + std::to_string(int(c.role));
        EXPECT_EQ(jobs.calls, c.jobs) << name;
        EXPECT_EQ(started, c.started) << name;
        EXPECT_EQ(chooserView.requests.size(), c.choosers) << name;
        EXPECT_EQ(actionsView.menus.size(), c.menus) << name;
        EXPECT_EQ(ui.fileDialogs.size(), c.fileDialogs) << name;
    }
}

// The chooser items come from the language list files set up in the fixture.
TEST_F(MainWindowLogicTest, TheRightButtonOpensTheRightChooser) {
    logic.activate(MainControl::Preview, ButtonRole::Alternative, {});
    logic.activate(MainControl::SpellCheck, ButtonRole::Alternative, {});
    ASSERT_EQ(chooserView.requests.size(), 2u);
    EXPECT_EQ(chooserView.requests[0].items, std::vector<std::string> {"xdvi"});
    EXPECT_EQ(chooserView.requests[1].items, std::vector<std::string> {"English"});
}

// The first compile sets the flag and nothing in the test clears it. The later compile and
// blockCompile are therefore refused, leaving one call.
TEST_F(MainWindowLogicTest, ACompileIsRefusedWhileOneRunsAndSetsTheBusyFlag) {
    logic.activate(MainControl::Compile, ButtonRole::Action, {});
    EXPECT_TRUE(w.jobs.compileBusy);
    logic.activate(MainControl::Compile, ButtonRole::Action, {});
    logic.activate(MainControl::Compile, ButtonRole::Alternative, {});
    EXPECT_EQ(jobs.calls, std::vector<std::string> {"compile"});
}

// Preview is a plain runJob, so this checks that the position is recorded outside the compile path
// too.
TEST_F(MainWindowLogicTest, JobsRecordTheWindowPositionFirst) {
    logic.activate(MainControl::Preview, ButtonRole::Action, {});
    EXPECT_EQ(w.XScreenPos, 30);
    EXPECT_EQ(w.YScreenPos, 40);
}

// This instance has no JobActions. Besides doing nothing, the job buttons must leave the busy flag
// and the recorded position untouched.
TEST_F(MainWindowLogicTest, WithoutJobsTheJobButtonsDoNothing) {
    MainWindowLogic bare {w, view, actionsView, chooserView, {files, ui, desktop, dialogs, shell, nullptr}};
    for (MainControl control : {MainControl::Compile, MainControl::Preview, MainControl::Print, MainControl::LogFile})
        bare.activate(control, ButtonRole::Action, {});
    bare.activate(MainControl::Compile, ButtonRole::Alternative, {});
    EXPECT_FALSE(w.jobs.compileBusy);
    EXPECT_EQ(w.XScreenPos, 0);
}

// Menu answer 1 picks the second item shown, "/old/z.tex". Taking it splits it into folder "/old/"
// and name "z.tex", and shows the full path in the view.
TEST_F(MainWindowLogicTest, TheEditButtonsHistoryMenuOpensWhereAskedAndSwitchesTheMainFile) {
    actionsView.menuAnswers.push_back(1);
    logic.activate(MainControl::Edit, ButtonRole::Alternative, {120, 340});
    ASSERT_EQ(actionsView.menus.size(), 1u);
    EXPECT_EQ(actionsView.menus[0].items, (std::vector<std::string> {"/old/x.tex", "/old/z.tex"}));
    EXPECT_EQ(actionsView.menus[0].at.x, 120);
    EXPECT_EQ(actionsView.menus[0].at.y, 340);
    EXPECT_EQ(w.mainPath, "/old/");
    EXPECT_EQ(w.MainFileName, "z.tex");
    EXPECT_EQ(view.mainFile, "/old/z.tex");
}

// No menu appears, yet afterwards the history begins with the current main file. Opening the
// history records the current file there even when the menu is skipped.
TEST_F(MainWindowLogicTest, AnEmptyHistoryShowsNoMenu) {
    w.mainHistory = {};
    logic.activate(MainControl::MainFile, ButtonRole::Alternative, {});
    EXPECT_TRUE(actionsView.menus.empty());
    EXPECT_EQ(w.mainHistory[0], "/docs/paper.tex");
}

// No /docs/ directory exists in this test, so the value reaches the dispatcher without a folder
// change.
TEST_F(MainWindowLogicTest, UtilitiesGoToTheDispatcher) {
    logic.chooseUtility("&bibtex");
    EXPECT_EQ(started, std::vector<std::string> {"utility &bibtex"});
}

// The directory is added here so the folder change takes place. The position values differ from
// the fixture's, to prove they are recorded again.
TEST_F(MainWindowLogicTest, AUtilityWorksOnTheSavedDocumentInItsFolder) {
    logic.hooks.saveBeforeJob = [this] { started.push_back("save"); };
    files.addDirectory("/docs/");
    view.window = {70, 80, 481, 240, false};
    logic.chooseUtility("MAKEIDX.BTM &mainfile");
    EXPECT_EQ(started, (std::vector<std::string> {"save", "utility MAKEIDX.BTM &mainfile"}));
    EXPECT_TRUE(files.fileExists("/docs/paper.ORVOPAR")) << "the document's parameters written first";
    EXPECT_EQ(files.currentDirectory(), "/docs/");
    EXPECT_EQ(w.XScreenPos, 70);
    EXPECT_EQ(w.YScreenPos, 80);
    started.clear();
    // An empty value must not save, write parameters or dispatch anything.
    logic.chooseUtility("");
    EXPECT_TRUE(started.empty()) << "no entry selected";
}

// The pages map to help contexts in page order: Output to 300 and Options to 500.
TEST_F(MainWindowLogicTest, PagesSetTheirHelpContexts) {
    logic.pageChanged(MainPage::Output);
    EXPECT_EQ(view.last("setHelpContext"), "setHelpContext 300");
    logic.pageChanged(MainPage::Options);
    EXPECT_EQ(view.last("setHelpContext"), "setHelpContext 500");
}

// Besides the fields, StayOnTop must also reach the view, and option() must read back what
// setOption wrote.
TEST_F(MainWindowLogicTest, ProgramOptionsTakeEffectAtOnce) {
    logic.setOption(ProgramOption::StayOnTop, true);
    EXPECT_TRUE(w.StayOnTop);
    EXPECT_TRUE(view.onTop);
    logic.setOption(ProgramOption::GrabConsoleOutput, false);
    EXPECT_FALSE(w.RunDosWindow);
    logic.setOption(ProgramOption::ReplaceVirtualFonts, true);
    EXPECT_TRUE(w.AlwaysDevirtualize);
    EXPECT_TRUE(logic.option(ProgramOption::ReplaceVirtualFonts));
    EXPECT_FALSE(logic.option(ProgramOption::GrabConsoleOutput));
}

// The hook fires for each AutoBibIndex call, including false, which makes two calls. Setting
// StayOnTop does not fire it.
TEST_F(MainWindowLogicTest, TheBibliographyOptionReachesTheJobsEnvironment) {
    int changes = 0;
    logic.hooks.compileSettingsChanged = [&] { ++changes; };
    logic.setOption(ProgramOption::StayOnTop, false);
    EXPECT_EQ(changes, 0) << "other options leave the jobs' environment alone";
    for (bool on : {false, true}) {
        logic.setOption(ProgramOption::AutoBibIndex, on);
        EXPECT_EQ(w.AutoBibIndex, on);
        EXPECT_EQ(logic.option(ProgramOption::AutoBibIndex), on);
    }
    EXPECT_EQ(changes, 2);
}

// The $s in a template is replaced by ViewerTXT or PrinterTXT. A text without $s ("Drucken") is
// not taken as a template: the earlier "Drucke mit $s" stays and is refilled with the new printer.
TEST_F(MainWindowLogicTest, ALanguageChangeTakesNewTemplatesAndKeepsOldOnesWithoutPlaceholder) {
    w.ViewerTXT = "xdvi";
    w.PrinterTXT = "dvips";
    actionsView.hints[HintedButtons::Preview] = "Zeige DVI mit $s";
    actionsView.hints[HintedButtons::Print] = "Drucke mit $s";
    logic.languageChanged();
    EXPECT_EQ(actionsView.hints[HintedButtons::Preview], "Zeige DVI mit xdvi");
    EXPECT_EQ(actionsView.hints[HintedButtons::Print], "Drucke mit dvips");
    actionsView.hints[HintedButtons::Print] = "Drucken";
    w.PrinterTXT = "dvilj4";
    logic.languageChanged();
    EXPECT_EQ(actionsView.hints[HintedButtons::Print], "Drucke mit dvilj4");
}

}  // namespace
}  // namespace orvo
