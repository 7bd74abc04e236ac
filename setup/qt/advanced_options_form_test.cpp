// "Advanced Orvo options" offscreen, worked as a user works it: its pages,
// the list editor, the font chooser, the keys in its choice fields, Apply,
// Abort and Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/config_writer.h"
#include "core/ini_document.h"
#include "core/workbench.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "setup/qt/advanced_options_form.h"
#include "tests/advanced_options_rig.h"
#include "tests/fake_main_window_view.h"
#include "tests/recording_ports.h"

namespace orvo {
namespace {

// The configuration file the fixture writes under the fake home folder; written() parses it back
// to check what Apply stored.
constexpr const char* kIni = "/home/u/ORVO.INI";

class AdvancedOptionsFormTest : public ::testing::Test {
protected:
    AdvancedOptionsFormTest() {
        test::setUpAdvancedOptionsWorkbench(workbench, "/home/u/");
        desktop.screen = {1600, 1200};
        files.addDirectory("/home/u");
        // Writing the configuration here gives kIni exactly one write before any test acts, which
        // the Abort test counts on as "only the fixture's own write".
        writeConfiguration(workbench, {files, ui, desktop.screen, std::nullopt, {}});
        // The form gets the workbench, the fakes and the recording ports; the last services entry
        // counts reloads, which the tests expect only from Apply.
        form = new AdvancedOptionsForm({workbench, view, shell, dialogs, desktop},
                                       {files, environment, ui, desktop, view, {}, nullptr, [this] { ++reloads; }},
                                       &parent);
        // Stands in for the desktop's font dialog: each call is recorded with its font, current
        // value and title and answered with chosenFont, so an empty chosenFont plays a cancelled
        // dialog.
        form->chooseFont = [this](AdvancedFont which, const WorkingFont& current, const QString& title) {
            fontRequests.push_back({which, current, title});
            return chosenFont;
        };
        form->onClosed = [this] { ++closed; };
        // The window is shown and its events run, so visibility checks and key clicks reach a live
        // window.
        form->show();
        QApplication::processEvents();
    }
    ~AdvancedOptionsFormTest() override {
        // form is a QPointer, so it is null if the window has already been deleted, and deleting
        // null does nothing; processing events afterward runs any deferred deletions before the
        // next test.
        delete form;
        QApplication::processEvents();
    }

    template <class T>
    T* child(const char* name) {
        // Looks a control up by object name; a missing name fails the test at this point, names it
        // in the message and returns null.
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name) {
        child<QPushButton>(name)->click();
        // Runs the events the click posted, so their effects are in place before the test checks.
        QApplication::processEvents();
    }
    std::string written(const char* section, const char* key) const {
        // A key the file lacks reads as "<absent>", so a missing write shows plainly in a failure
        // instead of as an empty string.
        return IniDocument(files.read(kIni).content).readString(section, key, "<absent>");
    }

    struct FontRequest {
        AdvancedFont which;
        WorkingFont current;
        QString title;
    };

    Workbench workbench;
    FakeFileSystem files;
    FakeEnvironment environment;
    FakeUserInteraction ui;
    FakeDesktop desktop;
    FakeMainWindowView view;
    RecordingMainWindowShell shell;
    RecordingUtilityDialogs dialogs;
    QWidget parent;
    QPointer<AdvancedOptionsForm> form;
    std::vector<FontRequest> fontRequests;
    std::optional<WorkingFont> chosenFont;
    int reloads = 0;
    int closed = 0;
};

TEST_F(AdvancedOptionsFormTest, ShowsFivePagesAndTheFontsInTheirOwnFaces) {
    EXPECT_EQ(form->windowTitle(), "Advanced Orvo options");
    auto* pages = child<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->tabText(4), "Block markers");
    QLineEdit* console = child<QLineEdit>("Edit9");
    // The field's text and the face it is drawn in both come from the working console font.
    EXPECT_EQ(console->text(), "DejaVu Sans Mono; 10 pt.");
    EXPECT_EQ(console->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(child<QComboBox>("ComboBox2")->currentText(), "English");
    // Every control a screen reader reaches has a name.
    for (const char* name : {"Edit1", "Edit3", "Edit4", "Edit9", "ComboBox1", "ComboBox2", "BitBtn1", "Button3",
                             "Button4", "SpinEdit2"}) {
        EXPECT_FALSE(child<QWidget>(name)->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(child<QWidget>("Edit4")->accessibleName(), "Manual pages");
}

TEST_F(AdvancedOptionsFormTest, AListIsEditedLineByLineAndAppliedOrAborted) {
    // Button4 opens the list editor on the Kill list, whose ';'-separated entries appear one per
    // line.
    click("Button4");
    auto* memo = child<QPlainTextEdit>("Memo1");
    ASSERT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->toPlainText(), "xdvi\ngv\nevince");
    // The trailing newline leaves no empty last entry once Button7 applies the text, as the
    // expected "xdvi;okular;zathura" shows.
    memo->setPlainText("xdvi\nokular\nzathura\n");
    click("Button7");
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(form->logic().page().lists[int(AdvancedList::Kill)], "xdvi;okular;zathura");

    // Button5 opens the Cleanup list; clearing it and pressing Button8 aborts, so the list stays
    // as it was.
    click("Button5");
    child<QPlainTextEdit>("Memo1")->setPlainText("");
    click("Button8");
    EXPECT_EQ(form->logic().page().lists[int(AdvancedList::Cleanup)], "*.aux;*.log") << "Abort keeps the list";
    click("Button5");
    QTest::keyClick(child<QPlainTextEdit>("Memo1"), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible()) << "Escape leaves the list editor, not the dialog";
    EXPECT_FALSE(child<QPlainTextEdit>("Memo1")->isVisible());
}

TEST_F(AdvancedOptionsFormTest, TheFontChooserOffersTheWorkingFontAndAKeyOpensItToo) {
    chosenFont = WorkingFont {"Liberation Mono", 12};
    // Button3 belongs to the console font: the request carries the working console font and the
    // caption "Console output" as title, and the chosen font then shows in Edit9.
    click("Button3");
    ASSERT_EQ(fontRequests.size(), 1u);
    EXPECT_EQ(fontRequests[0].which, AdvancedFont::Console);
    EXPECT_EQ(fontRequests[0].current, (WorkingFont {"DejaVu Sans Mono", 10}));
    EXPECT_EQ(fontRequests[0].title, "Console output");
    EXPECT_EQ(child<QLineEdit>("Edit9")->text(), "Liberation Mono; 12 pt.");
    chosenFont.reset();
    // Space on the menu font's field opens the chooser as its button does; chosenFont is empty
    // now, so the field keeps its text.
    QTest::keyClick(child<QLineEdit>("Edit7"), Qt::Key_Space);
    ASSERT_EQ(fontRequests.size(), 2u);
    EXPECT_EQ(fontRequests[1].which, AdvancedFont::Menus);
    EXPECT_EQ(child<QLineEdit>("Edit7")->text(), "DejaVu Sans; 9 pt.") << "cancelled: unchanged";

    // CheckBox11 turns autoscaled fonts on and the font buttons off; clicking a disabled button
    // emits nothing, so no third request is recorded.
    child<QCheckBox>("CheckBox11")->click();
    EXPECT_FALSE(child<QPushButton>("Button1")->isEnabled()) << "autoscaled fonts cannot be chosen";
    click("Button1");
    EXPECT_EQ(fontRequests.size(), 2u);
}

TEST_F(AdvancedOptionsFormTest, AbortTakesNothingOverAndWritesNothing) {
    // The same edits as in the Apply test, then BitBtn6 (Abort) closes without taking them over.
    child<QCheckBox>("CheckBox6")->click();
    QTest::keyClicks(child<QLineEdit>("Edit1"), "X");
    click("BitBtn6");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(workbench.CompileUseBTM);
    EXPECT_EQ(files.writesTo(kIni), 1) << "only the fixture's own write";
    EXPECT_EQ(dialogs.calls.back(), "setOpenDialogNumber 1");
}

TEST_F(AdvancedOptionsFormTest, ApplyTakesThePagesOverWritesAndReloads) {
    child<QCheckBox>("CheckBox6")->click();
    child<QLineEdit>("Edit10")->clear();
    QTest::keyClicks(child<QLineEdit>("Edit10"), "%begin");
    auto* languages = child<QComboBox>("ComboBox2");
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would; in
    // this rig index 1 is the language written as "DE".
    languages->setCurrentIndex(1);
    emit languages->activated(1);
    // BitBtn5 is Apply: the form closes, the file gets the edited flag, block marker and language,
    // and the reload callback runs once.
    click("BitBtn5");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(written("UserChoice", "CompileUseBTM"), "1");
    EXPECT_EQ(written("UserChoice", "BlockMarker"), "%begin");
    EXPECT_EQ(written("UserChoice", "OrvoLanguage"), "DE");
}

TEST_F(AdvancedOptionsFormTest, EscapeClosesWithoutTakingAnythingOver) {
    child<QCheckBox>("CheckBox6")->click();
    // The key goes to the form itself, not to a child, and closes it the way Abort does.
    QTest::keyClick(form, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(workbench.CompileUseBTM);
    EXPECT_EQ(reloads, 0);
}

}  // namespace
}  // namespace orvo
