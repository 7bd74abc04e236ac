// The console window's page of errors and warnings, offscreen: filled by the
// console's logic from real logs, clicked and typed at as a user does.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <set>
#include <utility>

#include "core/qt/qt_text_target.h"
#include "core/utility_dialogs.h"
#include "core/workbench.h"
#include "jobs/console_window.h"
#include "jobs/qt/console_form.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_main_thread.h"
#include "platform/fake/fake_piped_process.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/shipped_data.h"
#include "tests/tex_log_corpus.h"

namespace orvo {
namespace {

class ConsoleLogPageTest : public testing::Test {
protected:
    ConsoleLogPageTest() {
        form.attach(console);
        // Each open the console asks for is recorded as (path, line) instead of reaching an
        // editor, so tests can compare the exact calls and their order.
        console.openInEditor = [this](const std::string& path, int line) { opened.emplace_back(path, line); };
    }

    template <typename T>
    T* control(const char* name) {
        T* widget = form.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTreeWidget* list() { return control<QTreeWidget>("LogList"); }
    QTabWidget* pages() { return control<QTabWidget>("Pages"); }
    void compiled(const std::string& name) {
        // The second argument is the folder that names in the log are placed in. The tooltip check
        // expects "/my docs/sub dir/inner.tex" from it.
        console.showLogMessages(readTexLog(test::corpusLog(name)), "/my docs/");
    }
    // The messages listed, as "file:line text".
    QStringList rows() {
        QStringList shown;
        for (int row = 0; row < list()->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = list()->topLevelItem(row);
            // Column 0 holds only the icon; columns 1 to 3 are file, line and message. A message
            // without a line gives "doc.tex: No file doc.aux.", with nothing between the colon and
            // the space.
            shown << item->text(1) + ":" + item->text(2) + " " + item->text(3);
        }
        return shown;
    }
    // A list with no current item gives -1, since indexOfTopLevelItem returns -1 for null.
    int currentRow() { return list()->indexOfTopLevelItem(list()->currentItem()); }
    void press(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        // The event goes straight to `at` with sendEvent, so the key reaches that widget without
        // the form being shown or focused.
        QCoreApplication::sendEvent(at, &event);
    }

    Workbench workbench;
    ConsoleForm form;
    FakePipedProcessStarter processes;
    FakeMainThread mainThread;
    FakeUserInteraction ui;
    FakeDesktop desktop;
    NullUtilityDialogs dialogs;
    // Members are constructed in declaration order, so `console` comes after the workbench, the
    // form and every fake it is handed references to; moving it above them would pass it objects
    // not yet built.
    ConsoleWindow console {workbench, form, {processes, mainThread, ui, desktop, dialogs}};
    std::vector<std::pair<std::string, int>> opened;
};

// The nested_input log has two errors and one warning. Errors come to the front before the
// warning, and the first error becomes current.
TEST_F(ConsoleLogPageTest, ErrorsComeToTheFrontCountedWithTheFirstErrorCurrent) {
    EXPECT_EQ(pages()->currentWidget()->objectName(), "PageOutput");
    EXPECT_EQ(pages()->tabText(0), "Output");
    EXPECT_EQ(pages()->tabText(1), "Errors and warnings");
    compiled("nested_input");
    EXPECT_EQ(pages()->currentWidget()->objectName(), "PageLog");
    EXPECT_EQ(control<QToolButton>("ButtonErrors")->text(), "Errors (2)");
    EXPECT_EQ(control<QToolButton>("ButtonWarnings")->text(), "Warnings (1)");
    EXPECT_EQ(control<QToolButton>("ButtonBadBoxes")->text(), "Bad boxes (0)");
    EXPECT_EQ(rows(), (QStringList {"inner.tex:3 Undefined control sequence.", "inner.tex:5 Undefined control sequence.",
                                    "doc.tex: No file doc.aux."}));
    EXPECT_EQ(currentRow(), 0);
    EXPECT_EQ(list()->topLevelItem(0)->toolTip(1), "/my docs/sub dir/inner.tex");
    EXPECT_FALSE(list()->topLevelItem(0)->icon(0).isNull());
    // A screen reader says what the icon shows.
    EXPECT_EQ(list()->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(), "Errors");
    EXPECT_EQ(list()->topLevelItem(2)->data(0, Qt::AccessibleTextRole).toString(), "Warnings");
    EXPECT_EQ(list()->headerItem()->text(3), "Message");
}

TEST_F(ConsoleLogPageTest, ALogWithoutErrorsLeavesTheOutputInFront) {
    compiled("boxes");
    EXPECT_EQ(pages()->currentWidget()->objectName(), "PageOutput");
    EXPECT_EQ(control<QToolButton>("ButtonBadBoxes")->text(), "Bad boxes (9)");
    EXPECT_EQ(list()->topLevelItemCount(), 10);
    // Clearing empties the list and brings every counted button back to zero.
    console.clearLogMessages();
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_EQ(control<QToolButton>("ButtonBadBoxes")->text(), "Bad boxes (0)");
}

TEST_F(ConsoleLogPageTest, AFilterButtonHidesItsGroupUntilClickedAgain) {
    compiled("three_line_warning");
    auto* warnings = control<QToolButton>("ButtonWarnings");
    EXPECT_TRUE(warnings->isChecked());
    // Unchecking hides only the rows of that group. The one error stays, and the button still
    // counts all three warnings; checking it again brings back all four rows.
    warnings->click();
    EXPECT_FALSE(warnings->isChecked());
    EXPECT_EQ(rows(), QStringList {"doc.tex:7 Package orvowarn Error: A package error over two lines."});
    EXPECT_EQ(warnings->text(), "Warnings (3)") << "still counted";
    warnings->click();
    EXPECT_EQ(list()->topLevelItemCount(), 4);
}

TEST_F(ConsoleLogPageTest, DoubleClickAndEnterOpenTheEntryInTheEditor) {
    compiled("nested_input");
    form.show();
    QTreeWidgetItem* second = list()->topLevelItem(1);
    QPoint at = list()->visualItemRect(second).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    list()->setCurrentItem(list()->topLevelItem(0));
    QTest::keyClick(list(), Qt::Key_Return);
    list()->setCurrentItem(list()->topLevelItem(2));  // the missing aux file: a file of the job's folder
    QTest::keyClick(list(), Qt::Key_Enter);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>> {{"/my docs/sub dir/inner.tex", 5},
                                                                 {"/my docs/sub dir/inner.tex", 3},
                                                                 {"/my docs/doc.tex", 0}}));
    form.hide();
}

TEST_F(ConsoleLogPageTest, F8AndShiftF8StepThroughTheErrorsFromAnywhereInTheWindow) {
    compiled("nested_input");
    pages()->setCurrentIndex(0);
    auto* input = control<QLineEdit>("Edit1");
    // F8 is sent from the output page's edit. Row 0 was already current, so the log page comes to
    // the front and the second error becomes current. With only two errors, the next F8 wraps back
    // to row 0, and Shift+F8 steps back to row 1.
    press(input, Qt::Key_F8);
    EXPECT_EQ(pages()->currentWidget()->objectName(), "PageLog");
    EXPECT_EQ(currentRow(), 1);
    press(list(), Qt::Key_F8);
    EXPECT_EQ(currentRow(), 0) << "wraps around";
    press(input, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(currentRow(), 1);
    list()->setCurrentItem(list()->topLevelItem(2));  // the user picks the warning
    // The current row is the warning at row 2, which lies past the last error, so the next error
    // wraps around to row 0.
    press(control<QToolButton>("ButtonErrors"), Qt::Key_F8);
    EXPECT_EQ(currentRow(), 0);
    EXPECT_TRUE(input->text().isEmpty()) << "F8 types nothing";
}

TEST_F(ConsoleLogPageTest, CtrlTabTurnsThePagesAndEveryControlIsReachableByTab) {
    compiled("nested_input");
    // The log page was in front after compiling, so Ctrl+Tab turns to page 0 and
    // Ctrl+Shift+Backtab back to page 1.
    press(control<QLineEdit>("Edit1"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages()->currentIndex(), 0);
    press(control<QLineEdit>("Edit1"), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages()->currentIndex(), 1);

    std::set<QWidget*> reachable;
    QWidget* at = control<QLineEdit>("Edit1");
    // Walks at most 40 steps along the focus chain from the edit, collecting each widget that
    // takes Tab focus; the chain repeats, so 40 steps is only a bound on the walk.
    for (int i = 0; i < 40; ++i, at = at->nextInFocusChain())
        if (at->focusPolicy() & Qt::TabFocus) reachable.insert(at);
    EXPECT_TRUE(reachable.count(pages()->tabBar()));
    for (const char* name : {"ButtonErrors", "ButtonWarnings", "ButtonBadBoxes", "LogList", "Edit1", "Button1"})
        EXPECT_TRUE(reachable.count(control<QWidget>(name))) << name;
    EXPECT_EQ(list()->accessibleName(), "Errors and warnings");
    // The button's accessible name follows its text, count included.
    EXPECT_EQ(control<QToolButton>("ButtonErrors")->accessibleName(), "Errors (2)");
}

TEST_F(ConsoleLogPageTest, TheTextsSwitchToGerman) {
    workbench.uiStrings = shippedLines("DE.SCR");
    // The texts are applied before the log is shown, so the counted labels such as "Fehler (2)"
    // are built from the German strings. The output list's wrap action, found through the form, is
    // renamed too.
    applyCurrentTexts(&form, workbench.uiStrings, "WESTERN");
    compiled("nested_input");
    EXPECT_EQ(pages()->tabText(0), "Ausgabe");
    EXPECT_EQ(pages()->tabText(1), "Fehler und Warnungen");
    EXPECT_EQ(control<QToolButton>("ButtonErrors")->text(), "Fehler (2)");
    EXPECT_EQ(control<QToolButton>("ButtonWarnings")->text(), "Warnungen (1)");
    EXPECT_EQ(control<QToolButton>("ButtonBadBoxes")->text(), "Schlechte Boxen (0)");
    EXPECT_EQ(list()->headerItem()->text(1), "Datei");
    EXPECT_EQ(list()->accessibleName(), "Fehler und Warnungen");
    EXPECT_EQ(list()->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(), "Fehler");
    EXPECT_EQ(form.findChild<QAction*>("WrapLines")->text(), "Lange Zeilen &umbrechen");
}

}  // namespace
}  // namespace orvo
