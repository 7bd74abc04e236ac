// The main window's wiring, offscreen: its pages, its fields, what the
// logic's calls show, and how its controls read the mouse and the keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLineEdit>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "actions/qt/main_window.h"
#include "core/window_texts.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// No language has been applied, so these are the built-in captions; Options being at index 3
// confirms the page order.
TEST(MainWindow, HasTheFourPagesWithTheirCaptions) {
    MainWindow window;
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i) captions << pages->tabText(i);
    EXPECT_EQ(captions, (QStringList {"Main menu", "Output", "Utilities", "Options"}));
    window.selectPage(MainPage::Options);
    EXPECT_EQ(pages->currentIndex(), 3);
}

// Each field is checked for both its shown text and its accessible name, which is the caption it
// is read by.
TEST(MainWindow, ShowsFilesAndChoicesInTheirNamedFields) {
    MainWindow window;
    window.showMainFile("/docs/paper.tex");
    window.showCurrentFile("/docs/chap1.tex");
    window.showChoice(ChoiceField::Viewer, "xdvi (.dvi)");
    struct Case {
        const char* name;
        const char* accessible;
        QString text;
    };
    for (const Case& c : {Case {"Edit1", "Main file", "/docs/paper.tex"}, Case {"Edit2", "Current file", "/docs/chap1.tex"},
                          Case {"Edit7", "Previewer", "xdvi (.dvi)"}}) {
        auto* field = window.findChild<QLineEdit*>(c.name);
        ASSERT_NE(field, nullptr) << c.name;
        EXPECT_EQ(field->text(), c.text) << c.name;
        EXPECT_EQ(field->accessibleName(), c.accessible) << c.name;
    }
}

// onQuit closes the window itself, so the later close() hits a window that is already closed and
// must not run onClose a second time; both counters end at 1.
TEST(MainWindow, QuitRunsTheQuitActionAndClosingRunsTheShutDownOnce) {
    MainWindow window;
    int quits = 0, closes = 0;
    window.onQuit = [&] {
        ++quits;
        window.close();
    };
    window.onClose = [&] { ++closes; };
    window.show();
    window.findChild<QPushButton*>("BitBtnQuit")->click();
    window.close();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(closes, 1);
}

// The margin keeps the requested size above the minimum, so it is not clamped. For example, a hint
// of 400×300 asks for 440×330, and geometry must report 440×330.
TEST(MainWindow, ItsSizeReadsBackAsItWasSetSoTheSavedRatioKeepsIt) {
    orvo::MainWindow window;
    window.show();
    QSize wanted = window.minimumSizeHint() + QSize(40, 30);
    window.resizeTo(wanted.width(), wanted.height());
    // Lets the resize take effect before the size is read back.
    QCoreApplication::processEvents();
    orvo::WindowGeometry geometry = window.geometry();
    EXPECT_EQ(geometry.width, wanted.width());
    EXPECT_EQ(geometry.height, wanted.height());
}

// Turning the speedbar on hides the tab pages, and geometry reports it; the Quit button is on the
// hidden part.
TEST(MainWindow, SpeedbarModeHidesThePagesAndReportsIt) {
    MainWindow window;
    window.show();
    EXPECT_FALSE(window.geometry().tabPagesHidden);
    window.setSpeedbarMode(true, false);
    EXPECT_TRUE(window.geometry().tabPagesHidden);
    EXPECT_FALSE(window.findChild<QPushButton*>("BitBtnQuit")->isVisible());
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

// The main window with its activations recorded.
class MainWindowWiringTest : public testing::Test {
protected:
    // Leaves out the MenuAnchor; the defaulted == lets whole sequences of activations be compared.
    struct Activation {
        MainControl control;
        ButtonRole role;
        bool operator==(const Activation&) const = default;
    };

    // Records every activation in the order it arrives.
    MainWindowWiringTest() {
        window.onActivate = [this](MainControl control, ButtonRole role, MenuAnchor) {
            activations.push_back({control, role});
        };
        window.show();
    }

    // Uses EXPECT rather than ASSERT because the function returns a value, so a missing control
    // still goes on to the caller as null.
    template <typename T = QWidget>
    T* control(const char* name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A release carries NoButton as its held buttons, since nothing is down after it, while a
    // press carries its own button. Both the local and the global position are given, the global
    // one mapped from the local.
    static void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Press over the control's centre, release at `releaseAt` (its centre when not given).
    void click(const char* name, Qt::MouseButton button, std::optional<QPoint> releaseAt = {}) {
        QWidget* target = control(name);
        mouse(target, QEvent::MouseButtonPress, button, target->rect().center());
        mouse(target, QEvent::MouseButtonRelease, button, releaseAt.value_or(target->rect().center()));
        QCoreApplication::processEvents();
    }
    void key(const char* name, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(control(name), &event);
        QCoreApplication::processEvents();
    }

    MainWindow window;
    std::vector<Activation> activations;
};

// Takes a bare window without the fixture, since only onShowResult is used.
TEST(MainWindow, TheLastCompilesResultShowsBesideHelpAndAClickAsksForItsMessages) {
    MainWindow window;
    auto* result = window.findChild<QPushButton*>("ResultLine");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isHidden()) << "no compile yet";
    int clicks = 0;
    window.onShowResult = [&] { ++clicks; };
    const std::string line = "paper.tex: 12 pages, 0 errors, 3 warnings \u2014 1.4 s";
    window.showJobResult(line);
    EXPECT_FALSE(result->isHidden());
    EXPECT_EQ(result->text().toStdString(), line);
    EXPECT_EQ(result->accessibleName().toStdString(), line);
    result->click();
    EXPECT_EQ(clicks, 1);

    // A long name is cut in the middle; the whole line stays in the hint.
    const std::string longLine = std::string(300, 'x') + ".tex: 1 page, 0 errors, 0 warnings \u2014 0.1 s";
    window.showJobResult(longLine);
    EXPECT_LE(result->fontMetrics().horizontalAdvance(result->text()), MainWindow::kResultLineWidth);
    EXPECT_EQ(result->toolTip().toStdString(), longLine);
    // The ampersand is doubled so that it is shown as itself and marks no mnemonic.
    window.showJobResult("a&b.tex: 1 page");
    EXPECT_EQ(result->text(), "a&&b.tex: 1 page") << "no mnemonic";
    // An empty line hides the result button again.
    window.showJobResult("");
    EXPECT_TRUE(result->isHidden());
}

// Each utility gets an icon, and each icon is compared only with the one before it, as 16×16
// images.
TEST(MainWindow, UtilitiesShowTheirNamesWithAPictureOfWhatTheyDo) {
    MainWindow window;
    window.showUtilities({{"BibTeX", "&bibtex"},
                          {"Clean up auxiliary files", "&cleanup"},
                          {"CTAN", "https://ctan.org/"},
                          {"Open folder of main file", "xdg-open &mainpath"},
                          {"Help documents", "&helpdoc"}});
    auto* list = window.findChild<QListWidget*>("ListBox1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 5);
    for (int i = 0; i < list->count(); ++i) {
        QIcon icon = list->item(i)->icon();
        ASSERT_FALSE(icon.isNull()) << list->item(i)->text().toStdString();
        // Each kind its own picture: none looks like the one before it.
        if (i > 0) {
            EXPECT_NE(icon.pixmap(16, 16).toImage(), list->item(i - 1)->icon().pixmap(16, 16).toImage())
                << list->item(i)->text().toStdString();
        }
    }
    // Item 2 is the CTAN entry; its command is kept in UserRole.
    EXPECT_EQ(list->item(2)->data(Qt::UserRole).toString(), "https://ctan.org/");
}

// Nine clicks give seven activations: Button3, released at (-5, -5), and Button4, released at
// (500, 500), are let go outside the control and run nothing. A right click on Edit1 runs the main
// file's alternative, and a left click on the format button or the format field runs its action.
TEST_F(MainWindowWiringTest, MouseButtonsActOnReleaseOverTheSameControl) {
    using A = ButtonRole;
    click("Button5", Qt::LeftButton);
    click("Button5", Qt::RightButton);
    click("Button1", Qt::MiddleButton);
    click("Button3", Qt::LeftButton, QPoint(-5, -5));  // released outside: nothing
    click("Button4", Qt::RightButton, QPoint(500, 500));
    click("RxSpeedButton2", Qt::RightButton);
    click("Edit1", Qt::RightButton);
    click("BitBtn4", Qt::LeftButton);
    click("Edit4", Qt::LeftButton);
    EXPECT_EQ(activations, (std::vector<Activation> {{MainControl::Compile, A::Action},
                                                     {MainControl::Compile, A::Alternative},
                                                     {MainControl::Preview, A::Action},
                                                     {MainControl::LogFile, A::Alternative},
                                                     {MainControl::MainFile, A::Alternative},
                                                     {MainControl::FormatButton, A::Action},
                                                     {MainControl::FormatField, A::Action}}));
}

// A focus-out between the press and the release cancels the press, so the release over the same
// control runs nothing.
TEST_F(MainWindowWiringTest, LosingTheFocusBetweenPressAndReleaseCancelsTheAction) {
    QWidget* compile = control("Button5");
    mouse(compile, QEvent::MouseButtonPress, Qt::LeftButton, compile->rect().center());
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(compile, &focusOut);
    mouse(compile, QEvent::MouseButtonRelease, Qt::LeftButton, compile->rect().center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(activations.empty());
}

// Nine keys give seven activations. Key A on Button1 and Tab in Edit6 run nothing. Space and
// Return act like a left click, and Shift+F10 and Menu like a right click. Any other key in the
// choice field Edit6 opens its chooser.
TEST_F(MainWindowWiringTest, KeysStandForTheMouseButtons) {
    using A = ButtonRole;
    key("Button8", Qt::Key_Space);
    key("Button6", Qt::Key_Return);
    key("Button3", Qt::Key_F10, Qt::ShiftModifier);
    key("Button1", Qt::Key_Menu);
    key("Button1", Qt::Key_A);      // no action key for a button
    key("Edit2", Qt::Key_Menu);
    key("Edit6", Qt::Key_X);        // any key opens a choice field's chooser
    key("Edit6", Qt::Key_Tab);      // but the focus keys move on
    key("BitBtn8", Qt::Key_Space);
    EXPECT_EQ(activations, (std::vector<Activation> {{MainControl::SpellCheck, A::Action},
                                                     {MainControl::Edit, A::Action},
                                                     {MainControl::Print, A::Alternative},
                                                     {MainControl::Preview, A::Alternative},
                                                     {MainControl::CurrentFile, A::Alternative},
                                                     {MainControl::PrintDestination, A::Action},
                                                     {MainControl::SpellLanguage, A::Action}}));
}

// Controls with no help context of their own give the page's context; BitBtn3 and BitBtn9 give
// 540, and BitBtn8 gives 520.
TEST_F(MainWindowWiringTest, F1AsksForTheHelpOfTheFocusedControlOrElseOfThePage) {
    std::vector<int> asked;
    window.onHelp = [&](int context) { asked.push_back(context); };
    struct Case {
        MainPage page;
        const char* control;
        int context;
    };
    const Case cases[] = {
        {MainPage::MainMenu, "Button5", 200},   {MainPage::MainMenu, "Edit4", 200},
        {MainPage::MainMenu, "BitBtn3", 540},   {MainPage::Output, "Edit7", 300},
        {MainPage::Utilities, "Edit8", 400},    {MainPage::Utilities, "BitBtn9", 540},
        {MainPage::Utilities, "edit5", 400},    {MainPage::Utilities, "BitBtn8", 520},
        {MainPage::Utilities, "ListBox1", 400}, {MainPage::Options, "ComboBox1", 500},
    };
    for (const Case& c : cases) {
        asked.clear();
        window.selectPage(c.page);
        // The expected page contexts of 200 to 500 come from this formula.
        window.setHelpContext(int(c.page) * 100 + 200);  // as the logic does for each page
        control(c.control)->setFocus();
        key(c.control, Qt::Key_F1);
        EXPECT_EQ(asked, std::vector<int> {c.context}) << c.control;
    }
    // Four choice fields are among the cases, and F1 in any of them only asks for help.
    EXPECT_TRUE(activations.empty()) << "F1 in a choice field opens no chooser";
}

// The expected 1700, 300, 300, 10 follow the calls in order: F1 with speedbar mode (true, false)
// gives the speedbar's own 1700; F1 with (true, true), and with the speedbar off, gives the page
// context 300; the Help1 menu action asks for 10.
TEST_F(MainWindowWiringTest, TheHorizontalSpeedbarHasHelpOfItsOwnAndTheHelpMenuTheContents) {
    std::vector<int> asked;
    window.onHelp = [&](int context) { asked.push_back(context); };
    auto f1 = [this] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    };
    control("Button5")->setFocus();
    window.setHelpContext(300);
    window.setSpeedbarMode(true, false);
    f1();
    window.setSpeedbarMode(true, true);
    f1();
    window.setSpeedbarMode(false, false);
    f1();
    window.findChild<QAction*>("Help1")->trigger();
    EXPECT_EQ(asked, (std::vector<int> {1700, 300, 300, 10}));
}

// The English names are the built-in texts, since no language has been applied yet. An empty
// German entry means that control is not checked after DE.SCR.
TEST_F(MainWindowWiringTest, EveryControlIsNamedByItsCaptionOrLabelInEachLanguage) {
    struct Case {
        const char* control;
        QString us;
        QString de;
    };
    const Case cases[] = {
        {"Button5", "Compile", "Kompilieren"},
        {"Edit1", "Main file", "Hauptdatei"},
        {"BitBtn1", "Choose Main TeX file", "TeX-Hauptdatei auswählen"},
        {"Edit9", "Printer options", QString()},
        {"ListBox1", "Available utilities", QString()},
        {"CheckBox4", "Stay on top", QString()},
        {"CheckBox8", "Run BibTeX and MakeIndex when needed", "BibTeX und MakeIndex bei Bedarf ausführen"},
        {"GroupBox1", "Actions", "Aktionen"},
    };
    for (const Case& c : cases) EXPECT_EQ(control(c.control)->accessibleName(), c.us) << c.control;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        bool named = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                     qobject_cast<QComboBox*>(widget) || qobject_cast<QListWidget*>(widget);
        // The tab bar's own scroll buttons are Qt's, named by Qt.
        bool ours = !widget->objectName().isEmpty() && !widget->objectName().startsWith("Scroll");
        if (named && ours) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    }

    WindowTexts texts("TForm1", window.textTarget());
    texts.apply(shippedLines("DE.SCR"), "WESTERN");
    for (const Case& c : cases) {
        if (!c.de.isEmpty()) {
            EXPECT_EQ(control(c.control)->accessibleName(), c.de) << c.control;
        }
    }
}

// One call sets the hint on both print buttons, one on each page, while the Preview hint keeps its
// built-in text with its $s.
TEST_F(MainWindowWiringTest, HintsOfBothPagesAndTheProgramOptions) {
    window.setHints(HintedButtons::Print, "Print DVI output using dvips");
    EXPECT_EQ(control("Button3")->toolTip(), "Print DVI output using dvips");
    EXPECT_EQ(control("Button4")->toolTip(), "Print DVI output using dvips");
    EXPECT_EQ(window.hint(HintedButtons::Preview), "Show DVI output using $s");

    std::vector<std::pair<ProgramOption, bool>> changes;
    window.onOption = [&](ProgramOption option, bool on) { changes.emplace_back(option, on); };
    // showOption only shows the state: no onOption call follows it, and so changes holds just the
    // two clicks, StayOnTop turned on and AutoBibIndex turned off.
    window.showOption(ProgramOption::GrabConsoleOutput, true);  // shown, not reported
    EXPECT_TRUE(control<QCheckBox>("CheckBox1")->isChecked());
    control<QCheckBox>("CheckBox4")->click();
    window.showOption(ProgramOption::AutoBibIndex, true);
    EXPECT_TRUE(control<QCheckBox>("CheckBox8")->isChecked());
    control<QCheckBox>("CheckBox8")->click();
    EXPECT_EQ(changes, (std::vector<std::pair<ProgramOption, bool>> {{ProgramOption::StayOnTop, true},
                                                                      {ProgramOption::AutoBibIndex, false}}));
}

// The drag-enter must be accepted for the drop to follow. The file URLs come back as plain paths,
// with the space in "a b.tex" kept.
TEST_F(MainWindowWiringTest, DroppedFilesAndPagesAreReported) {
    std::vector<std::string> dropped;
    window.onDrop = [&](const std::vector<std::string>& paths) { dropped = paths; };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/docs/a b.tex"), QUrl::fromLocalFile("/docs/c.tex")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_EQ(dropped, (std::vector<std::string> {"/docs/a b.tex", "/docs/c.tex"}));

    std::vector<MainPage> pages;
    window.onPageChanged = [&](MainPage page) { pages.push_back(page); };
    // Selecting a page reports the change once.
    window.selectPage(MainPage::Output);
    EXPECT_EQ(pages, std::vector<MainPage> {MainPage::Output});
}

}  // namespace
}  // namespace orvo
