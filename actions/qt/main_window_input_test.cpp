// Every way of pressing the main window's action buttons, offscreen on the
// real window wired to its logic as the application wires it: the
// accessible press action, the mnemonic, Space, Enter and the left or middle
// mouse button start the button's job once; the right mouse button, the
// menu keys and the accessible show-menu action its alternative once.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

#include "actions/main_window_logic.h"
#include "actions/qt/main_window.h"
#include "core/window_texts.h"
#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/event_wait.h"
#include "tests/main_window_logic_fakes.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// The order of the enumerators matters: runsTheAlternative compares against RightRelease, so every
// input that runs the alternative must come after it and every other input before it.
enum class Input {
    AccessiblePress,
    Mnemonic,
    Space,
    Enter,
    LeftRelease,
    MiddleRelease,
    // The alternative's inputs.
    RightRelease,
    MenuKey,
    ShiftF10,
    AccessibleShowMenu,
};
// Lists every Input once so that each test can walk all of them; a new Input needs an entry here,
// in press and in nameOf.
constexpr Input kInputs[] = {Input::AccessiblePress, Input::Mnemonic,     Input::Space,   Input::Enter,
                             Input::LeftRelease,     Input::MiddleRelease, Input::RightRelease,
                             Input::MenuKey,         Input::ShiftF10,      Input::AccessibleShowMenu};

// For example, MenuKey comes after RightRelease and gives true, while Enter comes before it and
// gives false.
bool runsTheAlternative(Input input) { return input >= Input::RightRelease; }

// Used only to label failure messages.
const char* nameOf(Input input) {
    switch (input) {
        case Input::AccessiblePress: return "accessible press";
        case Input::Mnemonic: return "mnemonic";
        case Input::Space: return "Space";
        case Input::Enter: return "Enter";
        case Input::LeftRelease: return "left release";
        case Input::MiddleRelease: return "middle release";
        case Input::RightRelease: return "right release";
        case Input::MenuKey: return "menu key";
        case Input::ShiftF10: return "Shift+F10";
        case Input::AccessibleShowMenu: return "accessible show menu";
    }
    // Reached only for a value that is none of the enumerators.
    return "";
}

// The fakes base supplies the collaborators the logic is built on, and forget and started, which
// the tests use to clear and read what a press set going.
class MainWindowInputTest : public testing::Test, public MainWindowLogicFakes {
protected:
    // Gives the logic a main file that exists in the fake file system and a viewer list at the
    // path the language files name, so that preview and compile have something to work on.
    MainWindowInputTest() {
        w.mainPath = "/docs/";
        w.MainFileName = "paper.tex";
        w.mainHistory = {"/old/x.tex", "/docs/paper.tex"};
        w.languageFiles.viewers = "/l/US_VIEW.LST";
        files.addFile("/l/US_VIEW.LST", "xdvi\nxdvi\n");
        files.addFile("/docs/paper.tex");
        // The edit and showConsole hooks record their names, which are the names the rows expect
        // for Button6's action and for the log buttons' alternative.
        logic.hooks.edit = [this] { hooks.push_back("edit"); };
        logic.hooks.showConsole = [this] { hooks.push_back("showConsole"); };
        // Forwards each activation, anchor included, to the real logic, as the application wires
        // it, so a press goes all the way through.
        window.onActivate = [this](MainControl control, ButtonRole role, MenuAnchor at) {
            logic.activate(control, role, at);
        };
        window.show();
        window.activateWindow();
        // Kept rather than asserted here; the language test asserts it first because mnemonics
        // reach only the active window.
        windowActive = QTest::qWaitForWindowActive(&window);
    }

    // Maps each input to one Qt test call. The mnemonic goes to the window rather than to the
    // button, because a shortcut is matched from the window. The ASSERT inside returns from this
    // void function early when the caption has no marked letter.
    void press(QAbstractButton* button, Input input) {
        QAccessibleActionInterface* accessible = QAccessible::queryAccessibleInterface(button)->actionInterface();
        switch (input) {
            case Input::AccessiblePress: return accessible->doAction(QAccessibleActionInterface::pressAction());
            case Input::AccessibleShowMenu: return accessible->doAction(QAccessibleActionInterface::showMenuAction());
            case Input::Mnemonic: {
                QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
                ASSERT_FALSE(mnemonic.isEmpty()) << button->text().toStdString();
                // The first combination of the sequence is split into its key and modifiers, which
                // is the form keyClick takes.
                return QTest::keyClick(&window, mnemonic[0].key(), mnemonic[0].keyboardModifiers());
            }
            case Input::Space: return QTest::keyClick(button, Qt::Key_Space);
            case Input::Enter: return QTest::keyClick(button, Qt::Key_Return);
            case Input::MenuKey: return QTest::keyClick(button, Qt::Key_Menu);
            case Input::ShiftF10: return QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
            case Input::LeftRelease: return QTest::mouseClick(button, Qt::LeftButton);
            case Input::MiddleRelease: return QTest::mouseClick(button, Qt::MiddleButton);
            case Input::RightRelease: return QTest::mouseClick(button, Qt::RightButton);
        }
    }

    // Presses and waits until the work started and the button is up again:
    // a mnemonic clicks after showing the button down for a moment, and a
    // second run would have been queued by then.
    std::vector<std::string> startedBy(QAbstractButton* button, Input input) {
        // Clears what earlier presses recorded, so only this press is counted.
        forget();
        press(button, input);
        // Waits at most 5000 ms for something to start and for the button to be released.
        test::waitWithEvents([&] { return !started().empty() && !button->isDown(); }, 5000);
        // One more round of events lets a queued second run arrive, so that a doubled start shows
        // up in the result and fails the comparison.
        QCoreApplication::processEvents();
        return started();
    }

    MainWindow window;
    NullMainWindowShell shell;
    // Members are constructed in declaration order, so the window and shell already exist when the
    // logic takes references to them.
    MainWindowLogic logic {w, window, menus, chooser, {files, ui, desktop, dialogs, shell, &jobs}};
    bool windowActive = false;
};

// Both languages are tried because applying a language's lines changes the captions, and with them
// the mnemonic each button answers to.
TEST_F(MainWindowInputTest, EachInputRunsTheActionOrItsAlternativeExactlyOnceInEachLanguage) {
    ASSERT_TRUE(windowActive) << "mnemonics work in the active window only";
    struct Row {
        const char* button;
        MainPage page;
        std::string action;
        std::string alternative;
    };
    const Row rows[] = {
        {"Button5", MainPage::MainMenu, "compile", "blockCompile"},
        {"Button1", MainPage::MainMenu, "preview", "chooser"},
        {"Button3", MainPage::MainMenu, "print", "printerOptions"},
        {"SpeedButton5", MainPage::MainMenu, "openLogFile", "showConsole"},
        {"Button6", MainPage::MainMenu, "edit", "menu"},
        {"Button2", MainPage::Output, "preview", "chooser"},
        {"Button4", MainPage::Output, "print", "printerOptions"},
        {"RxSpeedButton2", MainPage::Output, "openLogFile", "showConsole"},
    };
    // The texts are bound to the window's controls under the form name "TForm1".
    WindowTexts texts("TForm1", window.textTarget());
    for (const char* language : {"US.SCR", "DE.SCR"}) {
        texts.apply(shippedLines(language), "WESTERN");
        for (const Row& row : rows) {
            // The page is selected first so that the button is shown and keys and clicks can reach
            // it.
            window.selectPage(row.page);
            auto* button = window.findChild<QPushButton*>(row.button);
            ASSERT_NE(button, nullptr) << row.button;
            for (Input input : kInputs) {
                // The expected vector holds a single name, so an input that starts the work twice,
                // or also starts the other job, fails.
                const std::string& expected = runsTheAlternative(input) ? row.alternative : row.action;
                EXPECT_EQ(startedBy(button, input), std::vector<std::string> {expected})
                    << language << " " << row.button << " " << button->text().toStdString() << ": " << nameOf(input);
            }
        }
    }
}

// A browse button has no alternative, so it is tried only with the press inputs, and each must
// start its one job.
TEST_F(MainWindowInputTest, ABrowseButtonChoosesOnceForTheAccessiblePressAndTheKeysAndMouse) {
    struct Row {
        const char* button;
        MainPage page;
        std::string action;
    };
    const Row rows[] = {
        {"BitBtn1", MainPage::MainMenu, "fileDialog"},
        {"BitBtn7", MainPage::Output, "chooser"},
        {"BitBtn10", MainPage::Output, "printerOptions"},
    };
    for (const Row& row : rows) {
        window.selectPage(row.page);
        auto* button = window.findChild<QAbstractButton*>(row.button);
        ASSERT_NE(button, nullptr) << row.button;
        for (Input input : {Input::AccessiblePress, Input::Space, Input::LeftRelease}) {
            EXPECT_EQ(startedBy(button, input), std::vector<std::string> {row.action})
                << row.button << ": " << nameOf(input);
        }
    }
}

// The Accelerator text is compared in the platform's native form, while the key bindings are
// compared in the portable form "Alt+C".
TEST_F(MainWindowInputTest, TheAccessibleInterfaceOffersBothActionsWithTheirKeys) {
    auto* compile = window.findChild<QPushButton*>("Button5");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(compile);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Compile");
    EXPECT_EQ(accessible->text(QAccessible::Accelerator).toStdString(),
              QKeySequence("Alt+C").toString(QKeySequence::NativeText).toStdString());
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    auto joined = [](const QStringList& list) { return list.join(' ').toStdString(); };
    const QString press = QAccessibleActionInterface::pressAction();
    const QString showMenu = QAccessibleActionInterface::showMenuAction();
    // Only the first two names and their order are checked, so further actions after them are
    // allowed.
    EXPECT_EQ(joined(actions->actionNames().mid(0, 2)), joined({press, showMenu}));
    EXPECT_EQ(joined(actions->keyBindingsForAction(press)), "Alt+C");
    EXPECT_EQ(joined(actions->keyBindingsForAction(showMenu)), "Shift+F10 Menu");

    // Disabling the button removes press from the offered names. doAction is still called
    // directly, to show that a disabled button runs nothing even then.
    compile->setEnabled(false);
    EXPECT_FALSE(actions->actionNames().contains(press));
    forget();
    actions->doAction(press);
    actions->doAction(showMenu);
    // Lets any queued work start before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(started().empty()) << "a disabled button does nothing";
}

}  // namespace
}  // namespace orvo
