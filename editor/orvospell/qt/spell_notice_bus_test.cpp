// The workbench's notice over a private session bus: executing another
// file's path on service "OrvoSpell", topic "forspell" switches the
// spell-checker's window to it, as the workbench's notice does.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

#include "editor/editor_exchanges.h"
#include "editor/orvospell/fake_spelling_dictionary.h"
#include "editor/orvospell/qt/spell_window.h"
#include "editor/orvospell/spell_notice_topic.h"
#include "editor/orvospell/spell_session.h"
#include "platform/dbus/dbus_dde.h"
#include "platform/fake/fake_file_system.h"
#include "tests/dde_test_editor.h"
#include "tests/run_program.h"

namespace orvo {
namespace {

// The shipped client sends the notice from a process of its own, as the
// workbench does, while this thread runs the window's event loop; the
// client returns once the notice has been handled.
test::ProgramRun notify(const std::string& file) {
    test::ProgramRun run;
    std::atomic<bool> done = false;
    std::thread client([&] {
        run = test::runProgram({test::orvoddeProgram(), "execute", kSpellCheckerService, kSpellCheckerTopic, file}, "/");
        done = true;
    });
    while (!done) QApplication::processEvents(QEventLoop::AllEvents, 20);
    client.join();
    return run;
}

TEST(SpellNoticeBus, ANoticeWithAnotherFileSwitchesToIt) {
    FakeFileSystem files;
    files.addDirectory("/doc");
    files.files["/doc/first.tex"] = "one smple";
    files.files["/doc/ch 2.tex"] = "two wrogn words wrogn";
    FakeSpellingDictionary dictionary;
    dictionary.wrong = {{"smple", {"simple"}}, {"wrogn", {"wrong"}}};
    SpellSession session({files, dictionary}, false);
    session.open("/doc/first.tex");
    SpellWindow window({session, files, SpellLanguage::English, "", {}, {}, {}});

    DBusDdeServer server;
    SpellNoticeTopic topic([&window](const std::string& file) { window.switchTo(file); });
    ASSERT_TRUE(server.offer(kSpellCheckerService, kSpellCheckerTopic, topic)) << "needs a session bus";

    test::ProgramRun run = notify("/doc/ch 2.tex");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(session.file(), "/doc/ch 2.tex");
    auto* list = window.findChild<QTreeWidget*>("words");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "wrogn");
    EXPECT_EQ(window.windowTitle(), "Spelling: ch 2.tex");
    EXPECT_TRUE(window.findChild<QLabel*>("status")->text().contains("Now checking /doc/ch 2.tex"));

    // A notice of a file that is not there says so and loses nothing.
    ASSERT_EQ(notify("/doc/gone.tex").status, 0);
    EXPECT_EQ(session.file(), "/doc/gone.tex");
    EXPECT_TRUE(window.findChild<QLabel*>("status")->text().contains("/doc/gone.tex does not exist"));
    EXPECT_EQ(files.files["/doc/ch 2.tex"], "two wrogn words wrogn");
}

}  // namespace
}  // namespace orvo
