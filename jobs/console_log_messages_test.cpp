// The console's list of a compile's messages with a recording window: what
// it shows after a compile, and how it answers the list's events.
#include <gtest/gtest.h>

#include <utility>

#include "tests/console_window_rig.h"
#include "tests/shipped_data.h"
#include "tests/tex_log_corpus.h"

namespace orvo {
namespace {

using Calls = std::vector<std::string>;

// Fixture built on the recording rig's console, view and workbench, plus a record of what the
// console asked the editor to open.
class ConsoleLogMessagesTest : public testing::Test, public test::ConsoleWindowRig {
protected:
    ConsoleLogMessagesTest() {
        // Records each open request, so a test sees which entries reached the editor and in what
        // order.
        console.openInEditor = [this](const std::string& path, int line) { opened.emplace_back(path, line); };
    }
    // The window after a compile in /docs/ whose log is corpus case `name`.
    void compiled(const std::string& name) {
        console.showLogMessages(readTexLog(test::corpusLog(name)), "/docs/");
    }

    std::vector<std::pair<std::string, int>> opened;
};

TEST_F(ConsoleLogMessagesTest, ErrorsBringTheListToTheFrontAtTheFirstError) {
    compiled("nested_input");
    // With errors present, showLogMessages steps to the first error: list drawn, page raised,
    // entry 0 selected, in that order.
    EXPECT_EQ(view.calls, (Calls {"showLogMessages", "showLogPage", "selectLogEntry 0"}));
    EXPECT_EQ(view.logButtons, (Calls {"Errors (2)", "Warnings (1)", "Bad boxes (0)"}));
    EXPECT_EQ(view.logEntries.size(), 3u);
    EXPECT_EQ(console.logMessages().current(), 0);
}

TEST_F(ConsoleLogMessagesTest, WithoutErrorsTheListIsFilledButNotBroughtToTheFront) {
    compiled("boxes");
    EXPECT_EQ(view.calls, (Calls {"showLogMessages"}));
    EXPECT_EQ(view.logButtons, (Calls {"Errors (0)", "Warnings (1)", "Bad boxes (9)"}));
    console.nextError();
    console.previousError();
    // Neither step finds an error, so selectCurrentError never runs and only the first call stays
    // recorded.
    EXPECT_EQ(view.calls.size(), 1u) << "no errors to step to";
    console.clearLogMessages();
    EXPECT_TRUE(view.logEntries.empty());
    EXPECT_EQ(view.logButtons, (Calls {"Errors (0)", "Warnings (0)", "Bad boxes (0)"}));
}

TEST_F(ConsoleLogMessagesTest, NextAndPreviousErrorSelectTheErrorsInTurn) {
    compiled("nested_input");
    view.calls.clear();
    console.nextError();
    console.nextError();
    console.previousError();
    EXPECT_EQ(view.selectedLogEntry, 1);
    console.logEntrySelected(2);  // the user picked the warning
    // From the warning at index 2, stepping back lands on the error before it, entry 1.
    console.previousError();
    EXPECT_EQ(view.selectedLogEntry, 1);
    EXPECT_EQ(view.calls.back(), "selectLogEntry 1");
}

TEST_F(ConsoleLogMessagesTest, AFilterShowsTheListAnewKeepingTheSelectionInSight) {
    compiled("three_line_warning");
    // Hiding warnings leaves the error; its group is still shown, so logGroupToggled selects it
    // again.
    console.logGroupToggled(LogGroup::Warnings, false);
    EXPECT_EQ(view.logEntries, (Calls {"Package orvowarn Error: A package error over two lines."}));
    EXPECT_EQ(view.selectedLogEntry, 0);
    console.logGroupToggled(LogGroup::Errors, false);
    EXPECT_TRUE(view.logEntries.empty());
    // The current entry's group is hidden now, so no selectLogEntry call is made.
    EXPECT_EQ(view.selectedLogEntry, -1) << "the selected error is filtered out";
    // A successful step to an error redraws the list with errors visible and selects that error.
    console.nextError();
    EXPECT_EQ(view.logEntries.size(), 1u) << "stepping to an error shows errors again";
    EXPECT_EQ(view.selectedLogEntry, 0);
}

TEST_F(ConsoleLogMessagesTest, OpeningAnEntryCallsTheEditorWithItsFileAndLine) {
    compiled("nested_input");
    console.openLogEntry(1);
    // Index 7 is past the three entries, so this call returns early and leaves the current entry
    // at 1.
    console.openLogEntry(7);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>> {{"/docs/sub dir/inner.tex", 5}}));
    EXPECT_EQ(console.logMessages().current(), 1);
    console.openInEditor = nullptr;
    // The lambda from showLogMessages checks openInEditor at each call, so clearing it later makes
    // opening do nothing.
    console.openLogEntry(0);  // not wired: nothing happens
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ConsoleLogMessagesTest, TheGroupsAreNamedInTheInterfaceLanguage) {
    // The group buttons take their names from the interface strings loaded before the compile.
    workbench.uiStrings = shippedLines("DE.SCR");
    compiled("references");
    EXPECT_EQ(view.logButtons, (Calls {"Fehler (0)", "Warnungen (7)", "Schlechte Boxen (0)"}));
}

}  // namespace
}  // namespace orvo
