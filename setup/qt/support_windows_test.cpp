// The About box, the support report and its wait notice, offscreen, on
// fakes: their texts, buttons, the clipboard, the save, F1, the open dialog
// number and the size factors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_system_info.h"
#include "setup/qt/qt_about_and_report.h"
#include "setup/support_report.h"
#include "tests/fake_main_window_view.h"
#include "tests/launcher_rig.h"
#include "tests/recording_ports.h"

namespace orvo {
namespace {

using Calls = std::vector<std::string>;

// Looks a widget up by object name among all descendants; a miss records a failure and returns
// null.
template <typename T = QWidget>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Clicks only when the button is found, then runs pending events so the slots and window changes
// take effect before the checks.
void click(QWidget* window, const char* button) {
    if (auto* pressed = child<QPushButton>(window, button)) pressed->click();
    QApplication::processEvents();
}

// Sends the key straight to the window, so SupportDialog::keyPressEvent receives it without focus
// or a real keyboard.
void pressF1(QWidget* window) {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(window, &f1);
}

// Every test starts from a main window titled "Orvo - paper.tex", a 1600 x 1200 screen, and a
// setting and view that both stay on top. Help contexts are recorded in help, in the order they
// arrive.
class SupportWindowsTest : public ::testing::Test, protected test::LauncherRig {
protected:
    SupportWindowsTest() {
        workbench.OrvoBTMDir = "/opt/orvo/";
        workbench.OwnTeXTreeDir = "/home/u/texmf/";
        workbench.iniDir = "/home/u/";
        workbench.iniName = "ORVO.INI";
        workbench.mainPath = "/home/u/docs/";
        workbench.RunDosWindow = false;
        workbench.StayOnTop = true;
        files.addDirectory("/home/u/docs");
        // Starting on top lets the tests see the windows turn this off and give it back.
        view.onTop = true;
        desktop.screen = {1600, 1200};
        mainWindow.setWindowTitle("Orvo - paper.tex");
        windows.onHelp = [this](int context) { help.push_back(context); };
    }
    // The QPointers are null once a window is gone, so only windows the test left alive are
    // deleted here.
    ~SupportWindowsTest() override {
        if (windows.reportForm()) delete windows.reportForm();
        if (windows.aboutBox()) delete windows.aboutBox();
        QApplication::processEvents();
    }

    std::vector<int> help;
    FakeSystemInfo system;
    FakeClipboard clipboard;
    FakeDesktop desktop;
    FakeMainWindowView view;
    RecordingMainWindowShell shell;
    RecordingUtilityDialogs dialogs;
    QWidget mainWindow;
    // Declared after every member they refer to, so they are built last and destroyed first.
    SupportReport report {workbench, {files, ui, system, launcher, view}};
    QtAboutAndReport windows {{workbench, view, shell, dialogs, desktop}, report, clipboard, ui, &mainWindow};
};

// While open, the About box turns the main window's on-top state off. OK gives it back and
// reapplies the layout once. Of the recorded dialog numbers, only the first and last are checked.
TEST_F(SupportWindowsTest, TheAboutBoxNamesTheProgramAndSupportAndClosesWithOk) {
    windows.showAbout();
    AboutBox* about = windows.aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_EQ(child<QLabel>(about, "ProductName")->text(), "Orvo  5.01");
    EXPECT_EQ(child<QLabel>(about, "Version")->text(), "September 1999");
    EXPECT_EQ(child<QLabel>(about, "Label3")->text(), "For support/questions/bugs mailto:");
    EXPECT_EQ(child<QLabel>(about, "Label4")->text(), "support@orvo.example");
    EXPECT_EQ(child<QPushButton>(about, "BitBtn1")->toolTip(), "Quit aboutbox");
    EXPECT_FALSE(view.onTop) << "the main window stops staying on top";
    // F1 reports the About box's help context, 210.
    pressF1(about);
    EXPECT_EQ(help, (std::vector<int> {210}));
    // Makes the box the active window, so the frame's activation step runs before OK.
    about->activateWindow();
    QApplication::setActiveWindow(about);
    QApplication::processEvents();

    click(about, "BitBtn1");
    // Passes whether the box is gone or only hidden.
    EXPECT_FALSE(windows.aboutBox() && windows.aboutBox()->isVisible());
    EXPECT_TRUE(view.onTop);
    EXPECT_EQ(shell.calls, (Calls {"reapplyLayout"}));
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(dialogs.calls.front(), "setOpenDialogNumber 0");
    EXPECT_EQ(dialogs.calls.back(), "setOpenDialogNumber 1");
}

TEST_F(SupportWindowsTest, DebugInTheAboutBoxClosesItAndOpensTheReport) {
    windows.showAbout();
    // A QPointer, because the click may delete the box.
    QPointer<AboutBox> about = windows.aboutBox();
    click(about, "BitBtn2");
    QApplication::processEvents();
    EXPECT_TRUE(about.isNull() || !about->isVisible());
    ASSERT_NE(windows.reportForm(), nullptr);
    EXPECT_TRUE(windows.reportForm()->isVisible());
    // The fake process launcher shows that the report's assembly started exactly one process.
    EXPECT_EQ(processes.starts.size(), 1u) << "the diagnostic script ran";
}

TEST_F(SupportWindowsTest, TheReportShowsItsLinesAndCopiesSavesAndShowsTheFigures) {
    windows.showSupportReport();
    SupportReportForm* form = windows.reportForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Make text file that can be mailed to get support for questions/bugs");
    EXPECT_NE(child<QLabel>(form, "Label1")->text().indexOf("support@orvo.example"), -1);
    const QString text = form->memoText();
    EXPECT_TRUE(text.startsWith("Mail this memo to support@orvo.example\n")) << text.toStdString();
    EXPECT_NE(text.indexOf("I use : Orvo - paper.tex"), -1);
    auto* memo = child<QPlainTextEdit>(form, "Memo1");
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(child<QPushButton>(form, "BitBtn4")->toolTip(), "Show information of you computer");

    // The text typed in must be copied as well, so the copy reads the memo as edited.
    memo->appendPlainText("The compile hangs.");
    click(form, "BitBtn1");
    EXPECT_EQ(clipboard.content, form->memoText().toStdString());
    EXPECT_FALSE(memo->textCursor().hasSelection());

    // One queued answer: the first save writes the file, and the second gets none, so it counts as
    // cancelled.
    ui.chosenFiles.push_back("/home/u/docs/report.TXT");
    click(form, "BitBtn2");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    const FileDialogRequest& request = ui.fileDialogs[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.defaultExtension, "TXT");
    EXPECT_EQ(request.startFolder, "/home/u/docs/");
    EXPECT_EQ(request.filter, "Text files (*.txt)|*.TXT|All files|*.*");
    // The saved content is the memo followed by one newline.
    EXPECT_EQ(files.files.at("/home/u/docs/report.TXT"), form->memoText().toStdString() + "\n");
    click(form, "BitBtn2");  // cancelled: nothing written
    // writesTo counts writes, so 1 shows that the second click wrote nothing.
    EXPECT_EQ(files.writesTo("/home/u/docs/report.TXT"), 1);

    // SysInfo opens a child window whose tree holds more than ten rows, with the fake Qt version
    // in column 1.
    click(form, "BitBtn4");
    auto* figures = form->findChild<QTreeWidget*>("Figures");
    ASSERT_NE(figures, nullptr);
    EXPECT_GT(figures->topLevelItemCount(), 10);
    EXPECT_FALSE(figures->findItems("6.4.2", Qt::MatchExactly, 1).isEmpty()) << "the Qt version is listed";

    pressF1(form);
    // F1 in the report gives kSupportReportHelpContext, 220.
    EXPECT_EQ(help, (std::vector<int> {220}));
}

TEST_F(SupportWindowsTest, TheReportKeepsItsSizeAndGivesTheMainWindowBack) {
    // Factors of 1.0 leave the report at its design size for this screen.
    workbench.screenFactors[16] = {1.0, 1.0};
    windows.showSupportReport();
    SupportReportForm* form = windows.reportForm();
    ASSERT_NE(form, nullptr);
    // Showing alone keeps the notice; only the form's first activation closes it.
    EXPECT_NE(windows.waitNotice(), nullptr) << "the wait notice stays until the report is active";
    // 560 x 430 doubled, as the 1600 x 1200 screen is twice the 800 x 600 design screen.
    EXPECT_EQ(form->size(), QSize(1120, 860)) << "its design size on this screen";
    form->activateWindow();
    QApplication::setActiveWindow(form);
    QApplication::processEvents();
    EXPECT_EQ(windows.waitNotice(), nullptr);
    EXPECT_EQ(dialogs.calls.front(), "setOpenDialogNumber 17");

    // Halving the opening width before OK makes closing store 560 / 1120 = 0.5 as the x factor.
    // The unchanged height keeps y at 1.0.
    form->resize(560, 860);
    click(form, "BitBtn3");
    EXPECT_DOUBLE_EQ(workbench.screenFactors[16].x, 0.5);
    EXPECT_DOUBLE_EQ(workbench.screenFactors[16].y, 1.0);
    EXPECT_EQ(dialogs.calls.back(), "setOpenDialogNumber 1");
    EXPECT_TRUE(view.onTop);
    EXPECT_EQ(shell.calls, (Calls {"reapplyLayout"}));
}

TEST_F(SupportWindowsTest, TextsComeFromTheInterfaceLanguage) {
    // 510 empty entries, of which only a few are set. The assertions show where each set entry
    // ends up.
    workbench.uiStrings.assign(510, "");
    workbench.uiStrings[492] = "Zwischenablage";
    workbench.uiStrings[491] = "Schicken Sie es an $s.";
    workbench.uiStrings[499] = "Textdateien (*.txt)";
    workbench.uiStrings[500] = "Alle Dateien";
    workbench.uiStrings[502] = "Info";
    windows.showSupportReport();
    SupportReportForm* form = windows.reportForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(child<QPushButton>(form, "BitBtn1")->text(), "Zwischenablage");
    // The translated template still gets the address, because the form fills it in after the texts
    // are applied.
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(), "Schicken Sie es an support@orvo.example.");
    click(form, "BitBtn2");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].filter, "Textdateien (*.txt)|*.TXT|Alle Dateien|*.*");
    // Opened after the texts are set, the About box takes its title from the same table.
    windows.showAbout();
    EXPECT_EQ(windows.aboutBox()->windowTitle(), "Info");
}

}  // namespace
}  // namespace orvo
