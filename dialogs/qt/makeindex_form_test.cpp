// "MakeIndex" offscreen: its controls and their texts in two languages, and
// clicks and keys reaching the logic and coming back in the other controls.
#include "dialogs/qt/makeindex_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/workbench.h"
#include "tests/dialog_rig.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

// The fixture sets the main file to /home/u/doc/paper.tex and the console program to
// /opt/orvo/orvocmd /c, with batch files in /opt/orvo/; the expected file names and argv in the
// tests follow from these values.
class MakeIndexFormTest : public ::testing::Test, protected test::DialogRig {
protected:
    MakeIndexFormTest() {
        workbench.uiStrings = shippedLines("US.SCR");
        workbench.RunDosWindow = false;
        workbench.FourDosProgram = "/opt/orvo/orvocmd";
        workbench.FourDosOptions = "/c";
        workbench.OrvoBTMDir = "/opt/orvo/";
        workbench.mainPath = "/home/u/doc/";
        workbench.MainFileName = "paper.tex";
        files.addDirectory("/home/u/doc/");
        // The show-console action only counts its calls, so tests can check whether the console
        // was asked for.
        form = new MakeIndexForm(context, [this] { ++consoleShown; }, nullptr);
        form->show();
        // Called directly so that the fields are filled from the main file before any test runs.
        form->logic().activated();
    }
    ~MakeIndexFormTest() override { delete form; }

    // Looks a control up by object name and fails the test, naming the control, if it is missing.
    template <typename T>
    T* control(const char* name) {
        T* widget = form->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString line() { return control<QLineEdit>("Edit3")->text(); }
    // The filter acts once the control has finished with the click.
    void release(QWidget* widget, Qt::MouseButton button) {
        QTest::mouseClick(widget, button);
        QCoreApplication::processEvents();
    }

    MakeIndexForm* form = nullptr;
    int consoleShown = 0;
};

// The texts come from the shipped string files, so both languages check the same line numbers.
TEST_F(MakeIndexFormTest, ControlsCarryTheirNamesAndTextsInEitherLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* options;
        const char* quiet;
        const char* run;
        const char* runHint;
    };
    const Case cases[] = {
        {"US.SCR", "MakeIndex", "Index options", "&quiet mode", "R&un MakeIndex", "Generate index of main TeX file"},
        {"DE.SCR", "MakeIndex", "Indexoptionen", "&Keine Meldungen ausgeben", "MakeIndex s&tarten",
         "Index der TeX-Hauptdatei erzeugen"},
    };
    for (const Case& c : cases) {
        workbench.uiStrings = shippedLines(c.language);
        form->applyTexts();
        EXPECT_EQ(form->objectName(), "TForm7");
        EXPECT_EQ(form->windowTitle(), c.title) << c.language;
        EXPECT_EQ(control<QGroupBox>("GroupBox1")->title(), c.options) << c.language;
        EXPECT_EQ(control<QCheckBox>("CheckBox4")->text(), c.quiet) << c.language;
        EXPECT_EQ(control<QPushButton>("Button1")->text(), c.run) << c.language;
        EXPECT_EQ(control<QPushButton>("Button1")->toolTip(), c.runHint) << c.language;
    }
    // Every field has a name a screen reader says, and a label that reaches it.
    for (const char* name : {"edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
        EXPECT_FALSE(control<QLineEdit>(name)->accessibleName().isEmpty()) << name;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
        EXPECT_NE(control<QLabel>(name)->buddy(), nullptr) << name;
    EXPECT_EQ(control<QLabel>("Label7")->buddy(), control<QLineEdit>("Edit7"));
    EXPECT_TRUE(control<QPushButton>("Button2")->isDefault());
    // The loop ended on DE.SCR, so the chooser's name is its German hint.
    EXPECT_EQ(control<QPushButton>("BitBtn3")->accessibleName(), "Indexdatei auswählen");
}

TEST_F(MakeIndexFormTest, BoxesFieldsAndTheLineKeepInStep) {
    EXPECT_EQ(control<QLineEdit>("edit1")->text(), "/home/u/doc/paper.IDX");
    EXPECT_EQ(control<QLineEdit>("Edit2")->text(), "/home/u/doc/paper.WRD");
    control<QCheckBox>("CheckBox1")->click();
    // Multiple indices change the index file to a wildcard: paper.IDX becomes paper.*DX.
    EXPECT_EQ(control<QLineEdit>("edit1")->text(), "/home/u/doc/paper.*DX");

    control<QCheckBox>("CheckBox4")->click();
    EXPECT_EQ(line(), " -q");
    QLineEdit* options = control<QLineEdit>("Edit3");
    options->setFocus();
    options->end(false);
    // Typing a switch into the line ticks its box, here CheckBox2 for -l.
    QTest::keyClicks(options, " -l");
    EXPECT_TRUE(control<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_EQ(line(), " -q -l");
    control<QCheckBox>("CheckBox4")->click();
    // Unticking quiet mode removes only its -q and keeps what was typed.
    EXPECT_EQ(line(), " -l");
    EXPECT_FALSE(control<QCheckBox>("CheckBox4")->isChecked());

    QTest::keyClicks(control<QLineEdit>("Edit7"), "12");
    EXPECT_EQ(line(), " -l -p 12");
    // A click in the style field opens the chooser; the name alone arrives.
    ui.chosenFiles.push_back("/styles/my style.ist");
    release(control<QLineEdit>("Edit4"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>("Edit4")->text(), "my style.ist");
    // A chosen style name that contains a space is quoted in the line.
    EXPECT_EQ(line(), " -l -p 12 -s \"my style.ist\"");
    options->setText(" -s other.ist");
    // Setting the line from code also goes through textChanged, so the style field and the boxes
    // follow it and -l no longer shows.
    EXPECT_EQ(control<QLineEdit>("Edit4")->text(), "other.ist");
    EXPECT_FALSE(control<QCheckBox>("CheckBox2")->isChecked());
}

TEST_F(MakeIndexFormTest, ButtonsStartTheJobsAndShowLogTellsItsButtonsApart) {
    control<QCheckBox>("CheckBox6")->click();
    control<QPushButton>("Button1")->click();
    ASSERT_FALSE(processes.starts.empty());
    // German sort adds -g after the index file.
    EXPECT_EQ(processes.starts.back().argv, (std::vector<std::string> {"/opt/orvo/orvocmd", "/c",
                                                                        "/opt/orvo/MAKEINDX.BTM",
                                                                        "/home/u/doc/paper.IDX", "-g"}));
    EXPECT_EQ(workbench.jobs.originatingDialog, kMakeIndexDialogNumber);
    control<QPushButton>("Button5")->click();
    EXPECT_EQ(processes.starts.back().argv, (std::vector<std::string> {"/opt/orvo/orvocmd", "/c",
                                                                        "/opt/orvo/WORDLIST.BTM",
                                                                        "/home/u/doc/paper.tex"}));
    // The right button shows the console and clears the job's originating dialog.
    release(control<QPushButton>("Button3"), Qt::RightButton);
    EXPECT_EQ(consoleShown, 1);
    EXPECT_EQ(workbench.jobs.originatingDialog, kNoOriginatingDialog);
    // No log yet: the left button opens nothing.
    const std::size_t started = processes.starts.size();
    release(control<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(processes.starts.size(), started);
    EXPECT_EQ(consoleShown, 1);
}

TEST_F(MakeIndexFormTest, EveryOpeningStartsEmpty) {
    control<QCheckBox>("CheckBox2")->click();
    QTest::keyClicks(control<QLineEdit>("Edit7"), "3");
    // A new form starts with a fresh logic, so boxes and the typed page from before are not
    // carried over; only the file names, derived from the main file, return.
    delete form;
    form = new MakeIndexForm(context, [this] { ++consoleShown; }, nullptr);
    form->logic().activated();
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(control<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_EQ(control<QLineEdit>("Edit7")->text(), "");
    EXPECT_EQ(control<QLineEdit>("edit1")->text(), "/home/u/doc/paper.IDX");
}

}  // namespace
}  // namespace orvo
