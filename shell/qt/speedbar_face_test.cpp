// The speedbar face on the real main window, wired to the window's logic as
// the application wires it: its buttons start what the full window's
// twins start, the round trip through the speedbar keeps every field and the
// window's size, and the hints follow the language and the choices.
#include "shell/qt/speedbar_face.h"
#include "shell/qt/speedbar_hint_popup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "actions/main_window_logic.h"
#include "actions/qt/main_window.h"
#include "core/window_texts.h"
#include "shell/speedbar_shell.h"
#include "tests/event_wait.h"
#include "tests/main_window_logic_fakes.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// Puts the real main window, its logic and the speedbar shell around one face, with
// MainWindowLogicFakes standing for files, chooser, jobs and the desktop. The hook callbacks and
// the shell's quit record their names in hooks, so a test can read what ran.
class SpeedbarFaceTest : public testing::Test, public MainWindowLogicFakes {
protected:
    // Two paths end in the same logic: full-window controls go through window.onActivate, and
    // speedbar buttons go from face.onButton to shell.press and on to shell.runControl. The
    // language lists exist as fake files so that the viewer, spelling and utility choosers have
    // entries.
    SpeedbarFaceTest() {
        w.mainPath = "/docs/my paper/";
        w.MainFileName = "paper.tex";
        w.mainHistory = {"/old/x.tex", "/docs/my paper/paper.tex"};
        w.Format = "LaTeX";
        w.ViewerTXT = "xdvi";
        w.PrinterTXT = "dvips";
        w.PrinterPortTXT = "Default printer";
        w.languageFiles.viewers = "/l/US_VIEW.LST";
        w.languageFiles.spelling = "/l/US_SPELL.LST";
        w.languageFiles.utilities = "/l/US_UTILS.LST";
        files.addFile("/l/US_VIEW.LST", "xdvi\nxdvi\nEvince\nevince\n");
        files.addFile("/l/US_SPELL.LST", "English\nen_US\n");
        files.addFile("/l/US_UTILS.LST", "BibTeX\n&bibtex\n");
        files.addFile("/docs/my paper/paper.tex");
        files.addFile("/old/x.tex");
        logic.hooks.edit = [this] { hooks.push_back("edit"); };
        logic.hooks.spellCheck = [this] { hooks.push_back("spellCheck"); };
        logic.hooks.showConsole = [this] { hooks.push_back("showConsole"); };
        window.onActivate = [this](MainControl control, ButtonRole role, MenuAnchor at) {
            logic.activate(control, role, at);
        };
        window.setSpeedbarFace(&face);
        face.onButton = [this](SpeedbarButton button, ButtonRole role, MenuAnchor at) { shell.press(button, role, at); };
        face.onPictureMove = [this](int x, int y) { shell.toggleMoving(x, y); };
        shell.runControl = [this](MainControl control, ButtonRole role, MenuAnchor at) {
            logic.activate(control, role, at);
        };
        shell.quit = [this] { hooks.push_back("quit"); };
        // When the logic rebuilds its hints, the shell passes them on to the face, so both bars
        // follow a changed choice.
        logic.onHintsRefreshed([this] { shell.refreshHints(); });
        window.showMainFile(w.mainPath + w.MainFileName);
        // A known full size for the round trip to come back to.
        window.resizeTo(640, 420);
        window.show();
    }

    // Sets the workbench as the screen options would and lets the shell lay out and show the bar;
    // of the layouts used here, 6 gives the vertical bar and the others the horizontal one.
    void showSpeedbar(int layout, bool icons) {
        w.Menubar = true;
        w.speedbarLayout = layout;
        w.SpeedbarImages = icons;
        shell.applyScreenLayout();
    }
    // Clears the record, clicks, then waits up to two seconds, since actions may run through
    // queued events; a click that starts nothing returns an empty list after the wait.
    std::vector<std::string> startedBy(QWidget* control, Qt::MouseButton button) {
        forget();
        QTest::mouseClick(control, button);
        test::waitWithEvents([&] { return !started().empty(); }, 2000);
        QCoreApplication::processEvents();
        return started();
    }
    QToolButton* button(const char* name) const { return face.findChild<QToolButton*>(name); }

    MainWindow window;
    NullTaskBar taskBar;
    // Declared before shell and logic, which take references to it; members are built in
    // declaration order.
    SpeedbarFace face {&window, taskBar};
    SpeedbarShell shell {w, window, face, desktop};
    MainWindowLogic logic {w, window, menus, chooser, {files, ui, desktop, dialogs, shell, &jobs}};
};

TEST_F(SpeedbarFaceTest, EachButtonStartsWhatItsFullWindowTwinStarts) {
    // Each speedbar button's horizontal and vertical names with the full-window control that does
    // the same; Utilities, Menu and Quit have no such twin and are tested by the tests below.
    struct Row {
        const char* horizontal;
        const char* vertical;
        const char* twin;  // on the full window's first page
    } rows[] = {
        {"ToolButton2", "ToolButton3", "Edit1"},        {"ToolButton4", "ToolButton9", "Button6"},
        {"ToolButton6", "ToolButton13", "Button5"},     {"ToolButton8", "ToolButton14", "Button1"},
        {"ToolButton10", "ToolButton15", "Button3"},    {"ToolButton5", "ToolButton16", "SpeedButton5"},
        {"ToolButton7", "ToolButton18", "Button8"},
    };
    for (const Row& row : rows) {
        for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
            // Each pass starts from the full window, so the twin's result comes from its own
            // control.
            w.Menubar = false;
            shell.backToFullWindow();
            std::vector<std::string> expected = startedBy(window.findChild<QWidget*>(row.twin), mouse);
            // A left click on a twin must start something, or the comparison would prove nothing;
            // a right click may start nothing, and then the speedbar button must start nothing
            // too.
            ASSERT_FALSE(expected.empty() && mouse == Qt::LeftButton) << row.twin;
            // Layout 1 with text exercises the horizontal bar, and layout 6 with icons the
            // vertical one.
            for (int layout : {1, 6}) {
                showSpeedbar(layout, layout == 6);
                const char* name = layout == 6 ? row.vertical : row.horizontal;
                ASSERT_NE(button(name), nullptr) << name;
                EXPECT_TRUE(button(name)->isVisible()) << name;
                EXPECT_EQ(startedBy(button(name), mouse), expected)
                    << name << (mouse == Qt::LeftButton ? " left" : " right");
            }
        }
    }
}

TEST_F(SpeedbarFaceTest, UtilitiesChoosesAnEntryForTheDispatcherAndQuitQuits) {
    showSpeedbar(1, false);
    chooser.answers.push_back(0);
    // The chooser's first answer picks BibTeX, whose entry in the fake utilities list is &bibtex.
    EXPECT_EQ(startedBy(button("ToolButton1"), Qt::LeftButton), (std::vector<std::string> {"utility &bibtex", "chooser"}));
    EXPECT_EQ(startedBy(button("ToolButton12"), Qt::LeftButton), std::vector<std::string> {"quit"});
}

TEST_F(SpeedbarFaceTest, TheRoundTripKeepsEveryFieldAndTheWindowsSize) {
    auto* options = window.findChild<QLineEdit*>("Edit9");
    // Fields are changed before the trip, so the values compared afterwards are not merely the
    // defaults.
    options->setText("-t a4 -D600");
    window.showCurrentFile("/docs/my paper/chapter 1.tex");
    std::map<std::string, QString> before;
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) before[field->objectName().toStdString()] = field->text();
    QSize fullSize = window.size();

    showSpeedbar(4, true);
    EXPECT_TRUE(face.isVisible());
    EXPECT_FALSE(window.findChild<QTabWidget*>("PageControl1")->isVisible());
    EXPECT_TRUE(face.horizontalBar()->isVisible());
    EXPECT_FALSE(face.verticalBar()->isVisible());
    // Layout 4 with icons gives a window of 236 by 24 pixels, frame included.
    EXPECT_EQ(window.size(), QSize(236, 24));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));

    // ToolButton11 is the horizontal bar's Menu button.
    QTest::mouseClick(button("ToolButton11"), Qt::LeftButton);  // "Menu"
    ASSERT_TRUE(test::waitWithEvents([&] { return !face.isVisible(); }, 2000));
    EXPECT_FALSE(w.Menubar);
    EXPECT_TRUE(window.findChild<QTabWidget*>("PageControl1")->isVisible());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The full size comes back although showing the bar fixed the window's size to the bar's.
    EXPECT_EQ(window.size(), fullSize);
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        EXPECT_EQ(field->text(), before[field->objectName().toStdString()]) << field->objectName().toStdString();
    // The window can be resized again.
    window.resize(700, 460);
    // A fixed size left behind would keep this resize from taking effect.
    EXPECT_EQ(window.size(), QSize(700, 460));
}

TEST_F(SpeedbarFaceTest, TextButtonsCarryTheirHintsIconButtonsShowThemInTheHintWindow) {
    // Hints are built before the bar shows, so the buttons carry them from the start.
    shell.buildHints();
    showSpeedbar(1, false);
    EXPECT_EQ(button("ToolButton6")->toolTip().toStdString(), "Compile with format: LaTeX");
    // The hidden vertical twin carries the same hint as the horizontal button.
    EXPECT_EQ(button("ToolButton13")->toolTip().toStdString(), "Compile with format: LaTeX");
    EXPECT_EQ(button("ToolButton6")->toolButtonStyle(), Qt::ToolButtonTextOnly);

    showSpeedbar(1, true);
    EXPECT_EQ(button("ToolButton6")->toolButtonStyle(), Qt::ToolButtonIconOnly);
    for (const char* name : {"ToolButton2", "ToolButton12", "ToolButton3", "ToolButton20"})
        EXPECT_FALSE(button(name)->icon().isNull()) << name;
    // With icons the tooltip stays empty; the hint lives on in the accessible description and the
    // hint window.
    EXPECT_TRUE(button("ToolButton6")->toolTip().isEmpty());
    EXPECT_EQ(button("ToolButton6")->accessibleDescription().toStdString(), "Compile with format: LaTeX");
    // Enter is what the face's event filter reacts to; sending it spares moving the real mouse.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button("ToolButton10"), &enter);
    ASSERT_TRUE(face.hintWindow()->isVisible());
    EXPECT_EQ(face.hintWindow()->text().toStdString(), "Print main TeX file: dvips =>\nDefault printer");
    EXPECT_FALSE(face.hintWindow()->allowed());
    // Below the bar, 4 pixels right of the button, two lines high.
    QPoint buttonAt = button("ToolButton10")->mapToGlobal(QPoint(0, 0));
    // The hint window sits 4 pixels right of the button and 4 below the frame, and is two text
    // lines plus 2 pixels high.
    EXPECT_EQ(face.hintWindow()->x(), buttonAt.x() + 4);
    EXPECT_EQ(face.hintWindow()->y(), window.frameGeometry().bottom() + 1 + 4);
    EXPECT_EQ(face.hintWindow()->height(), 2 * face.hintWindow()->fontMetrics().height() + 2);

    // No other hint before the timer's tick.
    QCoreApplication::sendEvent(button("ToolButton6"), &enter);
    // A second Enter before the popup's timer ticks leaves the first hint showing.
    EXPECT_EQ(face.hintWindow()->text().toStdString(), "Print main TeX file: dvips =>\nDefault printer");
    // tick stands for the timer running out; it hides the window, so the next Enter shows the new
    // hint.
    face.hintWindow()->tick();
    EXPECT_FALSE(face.hintWindow()->isVisible());
    QCoreApplication::sendEvent(button("ToolButton6"), &enter);
    EXPECT_EQ(face.hintWindow()->text().toStdString(), "Compile with format: LaTeX");
}

TEST_F(SpeedbarFaceTest, AChoiceRefreshesTheHintsOfBothBars) {
    shell.buildHints();
    showSpeedbar(1, false);
    // The chooser's second answer is Evince, from the fake viewers list.
    chooser.answers.push_back(1);
    startedBy(button("ToolButton8"), Qt::RightButton);  // the previewer chooser
    EXPECT_EQ(button("ToolButton8")->toolTip().toStdString(), "Preview main TeX file: Evince");
    // The vertical twin changes too, through the logic's hints refresh and the shell.
    EXPECT_EQ(button("ToolButton14")->toolTip().toStdString(), "Preview main TeX file: Evince");
}

TEST_F(SpeedbarFaceTest, TheLanguagesTextsGiveCaptionsAndStoredHints) {
    WindowTexts texts("TForm1", window.textTarget());
    // The German screen texts write captions and tooltips; the face takes each tooltip so written
    // as the stored hint.
    texts.apply(shippedLines("DE.SCR"), "WESTERN");
    shell.buildHints();
    showSpeedbar(1, false);
    EXPECT_EQ(button("ToolButton6")->text().toStdString(), "Kompilieren");
    EXPECT_EQ(button("ToolButton13")->text().toStdString(), "Kompilieren");
    // The stored German hint gets the format appended, just as the English one does.
    EXPECT_EQ(button("ToolButton6")->toolTip().toStdString(), "Kompilieren mit Format: LaTeX");
    // The German captions are wider than the designed 60 pixels: the buttons grow.
    QFontMetrics metrics = button("ToolButton7")->fontMetrics();
    // The button is at least as wide as its caption, measured in the button's own font.
    EXPECT_GE(button("ToolButton7")->width(), metrics.horizontalAdvance(button("ToolButton7")->text()));
    // Back in English, from icons: the English texts again.
    texts.apply(shippedLines("US.SCR"), "WESTERN");
    shell.buildHints();
    showSpeedbar(1, true);
    // With icons the tooltip is empty, so the stored English hint is read from the accessible
    // description.
    EXPECT_EQ(button("ToolButton6")->accessibleDescription().toStdString(), "Compile with format: LaTeX");
}

TEST_F(SpeedbarFaceTest, TheBarsCaptionsTakeTheSpeedbarFont) {
    w.SpeedbarFont = "DejaVu Sans";
    w.SpeedbarFontSize = 14;
    showSpeedbar(1, false);
    // Size 14 reaches the bar's buttons; dropping it to 7 must make the text button narrower,
    // since widths follow the captions.
    EXPECT_EQ(button("ToolButton7")->font().pointSize(), 14);
    int wide = button("ToolButton7")->width();
    w.SpeedbarFontSize = 7;
    showSpeedbar(1, false);
    EXPECT_EQ(button("ToolButton7")->font().pointSize(), 7);
    EXPECT_LT(button("ToolButton7")->width(), wide);
}

TEST_F(SpeedbarFaceTest, TheRightButtonOnThePictureMovesABarAtTheUserPosition) {
    // Message texts 48 and 49 become the picture's hints at rest and while moving.
    w.messageTexts[48] = "Click: help menu";
    w.messageTexts[49] = "Moving";
    showSpeedbar(0, false);
    EXPECT_EQ(face.picture(false)->toolTip().toStdString(), "Click: help menu");
    QTest::mouseClick(face.picture(false), Qt::RightButton);
    // The right click reaches the shell through events, hence the wait.
    ASSERT_TRUE(test::waitWithEvents([&] { return shell.moving(); }, 2000));
    EXPECT_EQ(face.picture(false)->toolTip().toStdString(), "Moving");
    // While the bar moves, the picture shows the closed hand cursor.
    EXPECT_EQ(face.picture(false)->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseClick(face.picture(false), Qt::RightButton);
    ASSERT_TRUE(test::waitWithEvents([&] { return !shell.moving(); }, 2000));
    EXPECT_EQ(face.picture(false)->toolTip().toStdString(), "Click: help menu");

    // In a corner the bar stays where it is.
    showSpeedbar(2, false);
    QTest::mouseClick(face.picture(false), Qt::RightButton);
    // Events are processed once, so a move that had started would show.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shell.moving());
}

TEST_F(SpeedbarFaceTest, EveryButtonHasAnAccessibleNameAndTakesTheFocus) {
    showSpeedbar(6, true);
    // Lets the window give each control its accessible name; a control passes with either that
    // name or a caption.
    window.syncAccessibleNames();
    for (QToolButton* control : face.verticalBar()->findChildren<QToolButton*>()) {
        EXPECT_FALSE(control->accessibleName().isEmpty() && control->text().isEmpty())
            << control->objectName().toStdString();
        // Strong focus lets both Tab and a click give keys to the bar's buttons.
        EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus) << control->objectName().toStdString();
    }
    // Space runs the focused button's action, the menu key its alternative.
    button("ToolButton13")->setFocus();
    // Cleared so that only the two key presses below count.
    jobs.calls.clear();
    QTest::keyClick(button("ToolButton13"), Qt::Key_Space);
    test::waitWithEvents([&] { return jobs.calls.size() == 1; }, 2000);
    w.jobs.compileBusy = false;  // the compile ended
    QTest::keyClick(button("ToolButton13"), Qt::Key_Menu);
    test::waitWithEvents([&] { return jobs.calls.size() == 2; }, 2000);
    // The action and its alternative reach the jobs in key order.
    EXPECT_EQ(jobs.calls, (std::vector<std::string> {"compile", "blockCompile"}));
}

}  // namespace
}  // namespace orvo
