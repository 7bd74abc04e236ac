/*
 * Tests EditorExchanges against a fake DDE client, whose log records each open, request, execute
 * and close in order, and against fake window lists. The fixture sets a request-mode profile for
 * service med and topic system, with the main file /docs/paper.tex. runEditor opens a window of
 * the profile's class and a server for its service and topic. Without the window, exchanges stay
 * silent; without the server, they end right after the open.
 */
#include "editor/editor_exchanges.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "platform/fake/fake_dde.h"
#include "platform/fake/fake_other_windows.h"
#include "tests/editor_test_rig.h"

namespace orvo {
namespace {

using Log = std::vector<std::string>;

class EditorExchangesTest : public ::testing::Test {
protected:
    Workbench w;
    FakeDdeClient dde;
    FakeOtherWindows windows;
    int pendingEventRuns = 0;
    // Counts the runs of pending events, so tests can see that notifySpellChecker lets the
    // interface run.
    EditorExchanges exchanges {w, {dde, windows, [this] { ++pendingEventRuns; }}};

    EditorExchangesTest() {
        test::useRequestProfile(w.editor, "med", "system");
        w.mainPath = "/docs/";
        w.MainFileName = "paper.tex";
    }
    void runEditor() {
        windows.open[w.editor.EditorClassName] = 1;
        dde.addServer(w.editor.DDEEditService, w.editor.DDEEditTopic);
    }
};

TEST_F(EditorExchangesTest, TheSaveExchangeSavesUnlessTheEditorAnswersExactlyNo) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        bool saved;
    };
    // Only the exact answer No skips the save; lower case, a trailing blank, an empty answer and a
    // failed query all save.
    const Case cases[] = {
        {"changed", "Yes", true},
        {"nothing changed", "No", false},
        {"lower case is not No", "no", true},
        {"No with a blank is not No", "No ", true},
        {"an empty answer", "", true},
        {"a failed or timed-out query", std::nullopt, true},
    };
    runEditor();
    for (const Case& c : cases) {
        // The log is cleared for each case, so each case sees one whole conversation.
        dde.log.clear();
        dde.replies["FileChanged"] = c.answer;
        exchanges.save();
        Log expected {"open med system", "request FileChanged"};
        if (c.saved) expected.push_back("execute FileSaveAll()");
        expected.push_back("close");
        EXPECT_EQ(dde.log, expected) << c.name;
    }
}

TEST_F(EditorExchangesTest, WithoutAChangeQueryEverySaveExecutesTheSaveCommand) {
    // The execute profile has no change query, so the save command runs straight after the open.
    test::useExecuteProfile(w.editor, "WinEdt", "DDEServer");
    runEditor();
    exchanges.save();
    EXPECT_EQ(dde.log, (Log {"open WinEdt DDEServer", "execute [CMD(\"Save All\")]", "close"}));
}

TEST_F(EditorExchangesTest, NoConversationWithoutARunningEditorOrASaveCommand) {
    // A server without a window: editorRunning is false, so nothing is opened.
    dde.addServer("med", "system");
    exchanges.save();
    exchanges.saveAndQuit();
    EXPECT_TRUE(dde.log.empty()) << "no editor window";

    windows.open["MedWindow"] = 1;
    // A window without a save command: save, the automatic save and the quit all stay silent.
    w.editor.DDEEditSaveCommand.clear();
    exchanges.save();
    exchanges.autoSaveTick();
    exchanges.saveAndQuit();
    EXPECT_TRUE(dde.log.empty()) << "no save command";
}

TEST_F(EditorExchangesTest, AnEditorThatDoesNotAnswerEndsTheExchangeQuietly) {
    // Each exchange logs only its failed open, with no request and no close.
    windows.open["MedWindow"] = 1;  // a window, but no server
    exchanges.save();
    exchanges.saveAndQuit();
    EXPECT_EQ(dde.log, (Log {"open med system", "open med system"}));
}

TEST_F(EditorExchangesTest, TheSpellCheckerHearsOfTheCurrentFileOrElseTheMainFile) {
    dde.addServer("OrvoSpell", "forspell");
    // Without the TForm22 window nothing is said, and pending events do not run.
    exchanges.notifySpellChecker();
    EXPECT_TRUE(dde.log.empty()) << "spell-checker not running";
    EXPECT_EQ(pendingEventRuns, 0);

    windows.open["TForm22"] = 1;
    exchanges.notifySpellChecker();
    w.CurrentFileName = "/docs/ch1.tex";
    exchanges.notifySpellChecker();
    // Each notify opens, sends the file name, closes, then runs pending events once, so two
    // notifies give 2 runs.
    EXPECT_EQ(dde.log, (Log {"open OrvoSpell forspell", "execute /docs/paper.tex", "close", "open OrvoSpell forspell",
                             "execute /docs/ch1.tex", "close"}));
    EXPECT_EQ(pendingEventRuns, 2);
}

TEST_F(EditorExchangesTest, ABeforeJobSaveAndTheAutomaticSaveAlsoNotifyTheSpellChecker) {
    runEditor();
    windows.open["TForm22"] = 1;
    dde.addServer("OrvoSpell", "forspell");
    dde.replies["FileChanged"] = "Yes";
    const Log expected {"open med system",         "request FileChanged",     "execute FileSaveAll()", "close",
                        "open OrvoSpell forspell", "execute /docs/paper.tex", "close"};
    exchanges.saveBeforeJob();
    EXPECT_EQ(dde.log, expected);
    dde.log.clear();
    exchanges.autoSaveTick();
    // The automatic save logs the same as a save before a job.
    EXPECT_EQ(dde.log, expected);
}

TEST_F(EditorExchangesTest, TheQuitExchangeSavesThenQuits) {
    runEditor();
    dde.replies["FileChanged"] = "No";
    exchanges.saveAndQuit();
    // No skips the save, yet the quit command, FileSaveAndExit(), still runs.
    EXPECT_EQ(dde.log, (Log {"open med system", "request FileChanged", "execute FileSaveAndExit()", "close"}));

    dde.log.clear();
    w.editor.DDEEditQuit.clear();  // an editor without a quit command stays
    dde.replies["FileChanged"] = "Yes";
    exchanges.saveAndQuit();
    // Without a quit command, a Yes answer gives only the save.
    EXPECT_EQ(dde.log, (Log {"open med system", "request FileChanged", "execute FileSaveAll()", "close"}));
}

TEST_F(EditorExchangesTest, TheForegroundExchangeExecutesTheForegroundCommand) {
    runEditor();
    exchanges.bringEditorToFront();
    EXPECT_EQ(dde.log, (Log {"open med system", "execute AppWinActivate()", "close"}));
}

// Five conversations: the save (which asks and, on No, skips), the cut, the file, the line and the
// paste. The spell-checker has no window, so it is not told.
TEST_F(EditorExchangesTest, ABlockFetchInRequestModeCutsAsksAndPastesThenRunsAtOnce) {
    runEditor();
    dde.replies["FileChanged"] = "No";
    dde.replies["ReqFileName"] = " /docs/ch1.tex ";
    dde.replies["ReqLineNumber"] = "120";
    w.block = {"old.tex", "7", true};
    EXPECT_EQ(exchanges.fetchBlock(), BlockRunStart::Now);
    EXPECT_EQ(dde.log, (Log {"open med system", "request FileChanged", "close",  //
                             "open med system", "execute EditCutToClipbrd()", "close",
                             "open med system", "request ReqFileName", "close",  //
                             "open med system", "request ReqLineNumber", "close",
                             "open med system", "execute EditPasteClipbrdLine()", "close"}));
    // The blanks around the file name are kept.
    EXPECT_EQ(w.block.fileName, " /docs/ch1.tex ") << "stored as it arrived";
    EXPECT_EQ(w.block.lineNumber, "120");
    // The flag was set before the fetch and is cleared at its start.
    EXPECT_FALSE(w.block.runStarted);
}

// Each value is one line of _DUMP_.SET: only an answer's first line counts,
// as with the names the editor reports to the "forall" topic.
TEST_F(EditorExchangesTest, OnlyTheFirstLineOfABlockAnswerCounts) {
    struct Case {
        const char* answer;
        const char* value;
    };
    // A lone carriage return also ends the first line, and a leading newline leaves an empty
    // value.
    const Case cases[] = {
        {"/docs/ch1.tex\r\nBLOCKFILENAME=other", "/docs/ch1.tex"},
        {"/docs/ch1.tex\n", "/docs/ch1.tex"},
        {"/docs/a\rb.tex", "/docs/a"},
        {"\n120", ""},
    };
    for (const Case& c : cases) {
        // Each case runs a full fetch, so both values are asked for again.
        runEditor();
        dde.replies["ReqFileName"] = c.answer;
        dde.replies["ReqLineNumber"] = c.answer;
        exchanges.fetchBlock();
        EXPECT_EQ(w.block.fileName, c.value) << c.answer;
        EXPECT_EQ(w.block.lineNumber, c.value) << c.answer;
    }
}

TEST_F(EditorExchangesTest, AFailedBlockRequestLeavesItsValueEmpty) {
    runEditor();
    dde.replies["ReqFileName"] = std::nullopt;
    w.block = {"old.tex", "7", false};
    exchanges.fetchBlock();
    // The file comes back empty from the failed request; the line is cleared before it is asked
    // for.
    EXPECT_EQ(w.block.fileName, "");
    EXPECT_EQ(w.block.lineNumber, "");
}

TEST_F(EditorExchangesTest, ABlockFetchInExecuteModeLeavesTheRunToTheEditorsLineMacro) {
    test::useExecuteProfile(w.editor, "WinEdt", "DDEServer");
    runEditor();
    // Stands in for the editor's line macro reporting back during the execute of the line command.
    dde.onExecute = [this](const std::string& command) {
        // The editor reports back at once, before the fetch goes on.
        if (command.find("%%LINE") != std::string::npos) w.block.runStarted = true;
    };
    EXPECT_EQ(exchanges.fetchBlock(), BlockRunStart::WhenLineArrives);
    // In execute mode the file and line commands are executed, not requested.
    EXPECT_EQ(dde.log, (Log {"open WinEdt DDEServer", "execute [CMD(\"Save All\")]", "close",
                             "open WinEdt DDEServer", "execute [CMD(\"Cut\")]", "close",
                             "open WinEdt DDEServer", "execute " + w.editor.DDEBlockFileName, "close",
                             "open WinEdt DDEServer", "execute " + w.editor.DDEBlockLineNumber, "close",
                             "open WinEdt DDEServer", "execute [CMD(\"Paste\")]", "close"}));
    // The flag was cleared at the fetch's start, so true here can only come from the report during
    // the fetch.
    EXPECT_TRUE(w.block.runStarted) << "the fetch does not clear what the macro set";
}

TEST_F(EditorExchangesTest, WithoutACutCommandTheBlockKeepsThePreviousValuesAndNothingIsSaid) {
    runEditor();
    w.editor.DDEBlockCutCommand.clear();
    w.block = {"prev.tex", "12", true};
    // The return follows the request-mode line setting, even though nothing was cut.
    EXPECT_EQ(exchanges.fetchBlock(), BlockRunStart::Now);
    EXPECT_TRUE(dde.log.empty());
    EXPECT_EQ(w.block.fileName, "prev.tex");
    EXPECT_EQ(w.block.lineNumber, "12");
    EXPECT_FALSE(w.block.runStarted) << "every request clears the run flag";
}

// A forward search asks where the editor is without cutting anything.
TEST_F(EditorExchangesTest, APositionFetchOnlyAsksForTheFileAndTheLine) {
    runEditor();
    dde.replies["ReqFileName"] = "/docs/ch1.tex";
    dde.replies["ReqLineNumber"] = "42";
    w.block = {"old.tex", "7", true};
    exchanges.fetchPosition();
    // Only two requests: no save, cut or paste touches the text.
    EXPECT_EQ(dde.log, (Log {"open med system", "request ReqFileName", "close",  //
                             "open med system", "request ReqLineNumber", "close"}));
    EXPECT_EQ(w.block.fileName, "/docs/ch1.tex");
    EXPECT_EQ(w.block.lineNumber, "42");
    EXPECT_TRUE(w.block.runStarted) << "a block run's flag is not the position's business";
}

TEST_F(EditorExchangesTest, APositionFetchKeepsTheLastValuesWhereItCannotAsk) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"the editor is not running", [] {}},
        {"the editor does not answer", [this] {
             runEditor();
             dde.replies["ReqLineNumber"] = std::nullopt;
         }},
        // Its own report of the line would start a block run.
        {"the editor reports in execute mode", [this] {
             test::useExecuteProfile(w.editor, "WinEdt", "DDEServer");
             runEditor();
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from the request profile with no window, server or reply; setUp adds
        // what the case needs.
        test::useRequestProfile(w.editor, "med", "system");
        windows.open.clear();
        dde.servers.clear();
        dde.replies.clear();
        c.setUp();
        dde.log.clear();
        w.block = {"/docs/forall.tex", "9", false};
        exchanges.fetchPosition();
        EXPECT_EQ(w.block.fileName, "/docs/forall.tex") << c.name;
        EXPECT_EQ(w.block.lineNumber, "9") << c.name;
        // No case may execute anything, since an execute could change the text or start a block
        // run.
        for (const std::string& entry : dde.log) EXPECT_EQ(entry.find("execute"), std::string::npos) << c.name;
    }
}

TEST_F(EditorExchangesTest, ABlockFetchWithTheEditorGoneClearsTheValuesWithoutTalking) {
    // A server but no window, so the editor counts as not running.
    dde.addServer("med", "system");
    w.block = {"prev.tex", "12", false};
    exchanges.fetchBlock();
    EXPECT_TRUE(dde.log.empty());
    EXPECT_EQ(w.block.fileName, "prev.tex") << "the file name is cleared only with a running editor";
    // The line is cleared even though the editor was never asked.
    EXPECT_EQ(w.block.lineNumber, "");
}

}  // namespace
}  // namespace orvo
