// "Metafont" and "MetaPost" offscreen: their controls and texts in two
// languages, and clicks and keys reaching the logic.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/job_state.h"
#include "core/workbench.h"
#include "dialogs/qt/metafont_form.h"
#include "dialogs/qt/metapost_form.h"
#include "tests/shipped_data.h"
#include "tests/source_tool_rig.h"

namespace orvo {
namespace {

// The expectations for one dialog; `make` builds the form with the console action the fixture
// counts.
struct FormCase {
    const char* name;
    std::function<SourceToolForm*(DialogContext&, std::function<void()>)> make;
    const char* formName;
    const char* source;
    std::vector<const char*> buttons;  // the dialog's own, after Button1 and Button3
    // Per language: title, source label, run caption, log caption.
    std::vector<std::vector<const char*>> texts;
    const char* script;
    std::vector<const char*> runWords;  // after the source
};

const FormCase& metafontCase() {
    // The case is static, so the address passed to the parameterized suite stays valid. The source
    // path contains a blank, so the run command must carry it as one quoted word.
    static const FormCase c {
        "Metafont",
        [](DialogContext& context, std::function<void()> console) {
            return new MetafontForm(context, std::move(console), nullptr);
        },
        "TForm11",
        "/home/u/fonts/my logo.mf",
        {"Button5", "Button6", "Button4"},
        {{"Metafont", "&MF file", "&Run Metafont", "Show &log file"},
         {"Metafont", "&MF-Datei", "Metafont &ausführen", "&Log-Datei anzeigen"}},
        "/opt/orvo/METAFONT.BTM",
        {"\\mode=ljfour;", ";", "input"}};
    return c;
}

const FormCase& metapostCase() {
    static const FormCase c {
        "MetaPost",
        [](DialogContext& context, std::function<void()> console) {
            return new MetapostForm(context, std::move(console), nullptr);
        },
        "TForm12",
        "/home/u/mp/my fig.mp",
        {"Button5", "Button4", "Button7", "Button6"},
        {{"MetaPost", "&MP file", "&Run Metapost", "Show &log file"},
         {"MetaPost", "&MP-Datei", "MetaPost &ausführen", "&Log-Datei anzeigen"}},
        "/opt/orvo/METAPOST.BTM",
        {"\\mode=ljfour;"}};
    return c;
}

// `SourceToolRig` supplies the context, workbench, UI, processes and job state the form works on.
class SourceToolFormsTest : public ::testing::TestWithParam<const FormCase*>, protected test::SourceToolRig {
protected:
    SourceToolFormsTest() {
        // The US strings are loaded before the form is made, so the texts it sets on creation come
        // from them.
        workbench.uiStrings = shippedLines("US.SCR");
        form.reset(GetParam()->make(context, [this] { ++consoleShown; }));
        form->show();
    }
    template <typename T>
    T* control(const char* name) {
        // A missing control fails the test with the control's name.
        T* widget = form->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The filter acts once the control has finished with the click.
    void release(QWidget* widget, Qt::MouseButton button) {
        QTest::mouseClick(widget, button);
        QCoreApplication::processEvents();
    }

    // The form has no parent, so the fixture owns it.
    std::unique_ptr<SourceToolForm> form;
};

TEST_P(SourceToolFormsTest, ControlsCarryTheirNamesAndTextsInEitherLanguage) {
    const FormCase& c = *GetParam();
    EXPECT_EQ(form->objectName(), c.formName);
    const char* languages[] = {"US.SCR", "DE.SCR"};
    // Index `i` picks both the string file and the matching row of expected texts.
    for (std::size_t i = 0; i < 2; ++i) {
        workbench.uiStrings = shippedLines(languages[i]);
        form->applyTexts();
        EXPECT_EQ(form->windowTitle(), c.texts[i][0]) << languages[i];
        EXPECT_EQ(control<QLabel>("Label1")->text(), c.texts[i][1]) << languages[i];
        EXPECT_EQ(control<QPushButton>("Button1")->text(), c.texts[i][2]) << languages[i];
        EXPECT_EQ(control<QPushButton>("Button3")->text(), c.texts[i][3]) << languages[i];
    }
    for (const char* name : {"Button1", "Button3", "Button2", "BitBtn1", "BitBtn2"})
        EXPECT_FALSE(control<QPushButton>(name)->toolTip().isEmpty()) << name;
    for (const char* name : c.buttons) {
        EXPECT_FALSE(control<QPushButton>(name)->text().isEmpty()) << name;
        EXPECT_FALSE(control<QPushButton>(name)->toolTip().isEmpty()) << name;
    }
    // Fields are named for screen readers and reached from their labels.
    EXPECT_EQ(control<QLineEdit>("edit1")->accessibleName(), QString(c.texts[1][1]).remove('&'));
    EXPECT_EQ(control<QLabel>("Label2")->buddy(), control<QLineEdit>("Edit2"));
    EXPECT_FALSE(control<QPushButton>("BitBtn1")->accessibleName().isEmpty());
    EXPECT_TRUE(control<QPushButton>("Button2")->isDefault());
}

TEST_P(SourceToolFormsTest, TheSourceFieldChoosesAndTheButtonsRunTheScript) {
    const FormCase& c = *GetParam();
    // No source: Run does nothing.
    control<QPushButton>("Button1")->click();
    // With no source chosen, Run starts nothing.
    EXPECT_TRUE(processes.starts.empty());

    // A key in the source field opens the chooser.
    ui.chosenFiles.push_back(c.source);
    QTest::keyClick(control<QLineEdit>("edit1"), Qt::Key_A);
    QCoreApplication::processEvents();
    EXPECT_EQ(control<QLineEdit>("edit1")->text(), c.source);

    QTest::keyClicks(control<QLineEdit>("Edit2"), "\\mode=ljfour;");
    control<QPushButton>("Button1")->click();
    ASSERT_FALSE(processes.starts.empty());
    std::vector<std::string> words {c.script, c.source};
    words.insert(words.end(), c.runWords.begin(), c.runWords.end());
    EXPECT_EQ(lastStart(), commandWords(words));
    // The originating dialog is the number after "TForm": "TForm11".mid(5) is "11".
    EXPECT_EQ(workbench.jobs.originatingDialog, form->objectName().mid(5).toInt());

    // "Show log file": the right button shows the console; no log, no editor.
    release(control<QPushButton>("Button3"), Qt::RightButton);
    EXPECT_EQ(consoleShown, 1);
    EXPECT_EQ(workbench.jobs.originatingDialog, kNoOriginatingDialog);
    // The count is taken after the console click, so the check covers only the left click that
    // follows.
    const std::size_t started = processes.starts.size();
    release(control<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(processes.starts.size(), started);

    control<QPushButton>("BitBtn2")->click();
    // BitBtn2 starts exactly one process, and the rig's viewer word "gv" comes first.
    ASSERT_EQ(processes.starts.size(), started + 1);
    EXPECT_EQ(lastStart().front(), "gv");
}

// Each instance is named after its case, "Metafont" or "MetaPost".
INSTANTIATE_TEST_SUITE_P(BothDialogs, SourceToolFormsTest, ::testing::Values(&metafontCase(), &metapostCase()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace orvo
