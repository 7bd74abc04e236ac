// "Conversion tools" as a user works it: opened from the utilities entry,
// its controls' names, texts in both languages and tab order, the choosers
// on a click or key in a field, Convert with either mouse button and the
// keyboard, the editor buttons, OK and the close box.
#include "dialogs/qt/conversion_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/job_state.h"
#include "core/workbench.h"
#include "tests/form_rig.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

// The description of each conversion is taken from its batch file's first line after ": "; DVI2PDF
// comes first and TEX2RTF second. The main folder is made current, and the rig opens the dialog,
// so each test starts with the form showing.
struct ConversionFormRig : test::FormRig<ConversionForm> {
    ConversionFormRig() {
        desktop.screen = {1600, 1200};
        workbench.uiStrings = shippedLines("US.SCR");
        workbench.FourDosProgram = "/opt/orvo/orvocmd";
        workbench.FourDosOptions = "/c";
        workbench.OrvoBTMDir = "/opt/orvo/";
        workbench.mainPath = "/home/u/thesis/";
        workbench.editor.Editor = "emacs";
        files.addFile("/opt/orvo/CONVERT/DVI2PDF.BTM", ": DVI to PDF with dvipdfmx\n");
        files.addFile("/opt/orvo/CONVERT/TEX2RTF.BTM", ": TeX to RTF with latex2rtf\n");
        files.addFile("/home/u/thesis/a b.tex");
        launcher.changeFolder("/home/u/thesis/");
        dialogs.provide(kConversionDialogNumber, [this] {
            form = new ConversionForm(context, [this] { ++consoles; }, nullptr);
            return std::make_unique<FormWindow>(form);
        });
        dialogs.dispatchUtility("&conversiontools");
    }
};

TEST(ConversionForm, ControlsCarryTheirNamesTextsInBothLanguagesAndOrder) {
    ConversionFormRig rig;
    ASSERT_TRUE(rig.form && rig.form->isVisible());
    EXPECT_EQ(rig.form->objectName(), "TForm8");
    EXPECT_FALSE(rig.form->isModal());
    struct Case {
        const char* language;
        const char* title;
        const char* type;
        const char* convert;
        const char* editOutput;
    };
    for (const Case& c : {Case {"US.SCR", "Conversion tools", "Conversion &type", "&Convert", "Edit o&utput file"},
                          Case {"DE.SCR", "Konvertierungswerkzeuge", "&Art der Konvertierung", "&Konvertieren",
                                "Ausgabedatei bea&rbeiten"}}) {
        rig.workbench.uiStrings = shippedLines(c.language);
        rig.dialogs.languageApplied();
        EXPECT_EQ(rig.form->windowTitle(), QString::fromUtf8(c.title)) << c.language;
        EXPECT_EQ(rig.control<QLabel>("Label1")->text(), QString::fromUtf8(c.type)) << c.language;
        EXPECT_EQ(rig.control<QPushButton>("RxSpeedButton1")->text(), QString::fromUtf8(c.convert)) << c.language;
        EXPECT_EQ(rig.control<QPushButton>("RxSpeedButton3")->text(), QString::fromUtf8(c.editOutput)) << c.language;
        // The field's accessible name is its label's text without the "&".
        EXPECT_EQ(rig.control<QLineEdit>("Edit1")->accessibleName(),
                  rig.control<QLabel>("Label2")->text().remove('&'))
            << c.language;
    }
    EXPECT_EQ(rig.control<QLabel>("Label2")->buddy(), rig.control<QLineEdit>("Edit1"));
    EXPECT_EQ(rig.control<QLabel>("Label3")->buddy(), rig.control<QLineEdit>("Edit2"));
    EXPECT_EQ(rig.control<QPushButton>("RxSpeedButton1")->toolTip(), "Convert input file into output file");
    EXPECT_EQ(rig.control<QPushButton>("RxSpeedButton4")->toolTip(), "Quit Conversion tools");
    EXPECT_FALSE(rig.control<QPushButton>("BitBtn1")->accessibleName().isEmpty());

    // Nine Tab stops from the list follow the rows, then the buttons from left to right.
    EXPECT_EQ(rig.focusOrder(rig.control<QComboBox>("ComboBox1"), 9),
              (std::vector<QString> {"ComboBox1", "Edit1", "BitBtn1", "Edit2", "BitBtn2", "RxSpeedButton1",
                                     "RxSpeedButton2", "RxSpeedButton3", "RxSpeedButton4"}));
}

TEST(ConversionForm, TheChoosersConvertTheConsoleAndTheEditor) {
    ConversionFormRig rig;
    auto* list = rig.control<QComboBox>("ComboBox1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "DVI to PDF with dvipdfmx");
    EXPECT_EQ(list->currentIndex(), 0);

    // A click in the input field, a key in the output field.
    rig.ui.chosenFiles = {std::string("/home/u/thesis/a b.tex"), std::string("/home/u/out/a b.rtf")};
    rig.click(rig.control<QLineEdit>("Edit1"));
    // One chooser is opened by a click in the input field and one by a key in the output field,
    // and each takes the next queued answer.
    rig.key(rig.control<QLineEdit>("Edit2"), Qt::Key_X);
    ASSERT_EQ(rig.ui.fileDialogs.size(), 2u);
    EXPECT_EQ(rig.ui.fileDialogs[0].title, "Choose Input file");
    EXPECT_EQ(rig.ui.fileDialogs[1].title, "Choose output file");
    EXPECT_EQ(rig.control<QLineEdit>("Edit1")->text(), "/home/u/thesis/a b.tex");
    EXPECT_EQ(rig.control<QLineEdit>("Edit2")->text(), "/home/u/out/a b.rtf");
    rig.click(rig.control<QPushButton>("BitBtn2"));
    EXPECT_EQ(rig.ui.fileDialogs.size(), 3u) << "the button opens the chooser too";

    list->setCurrentIndex(1);
    // A middle click converts rather than opening the console.
    rig.click(rig.control<QPushButton>("RxSpeedButton1"), Qt::MiddleButton);
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, kConversionDialogNumber);
    EXPECT_EQ(rig.workbench.jobs.pendingConsoleCommand,
              R"(/opt/orvo/orvocmd /c /opt/orvo/CONVERT/TEX2RTF.BTM "a b.tex" "/home/u/out/a b.rtf")");
    EXPECT_EQ(rig.consoles, 0);

    rig.click(rig.control<QPushButton>("RxSpeedButton1"), Qt::RightButton);
    EXPECT_EQ(rig.consoles, 1);
    // Opening the console leaves no dialog set as the origin of the job.
    EXPECT_EQ(rig.workbench.jobs.originatingDialog, kNoOriginatingDialog);
    rig.key(rig.control<QPushButton>("RxSpeedButton1"), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(rig.consoles, 2);

    rig.click(rig.control<QPushButton>("RxSpeedButton3"));
    ASSERT_FALSE(rig.processes.starts.empty());
    // Edit output file opens the chosen output in the workbench editor.
    EXPECT_EQ(rig.processes.starts.back().argv, (Words {"emacs", "/home/u/out/a b.rtf"}));

    rig.click(rig.control<QPushButton>("RxSpeedButton4"));
    EXPECT_FALSE(rig.form && rig.form->isVisible());
    EXPECT_EQ(rig.dialogs.openDialogNumber(), kMainWindowNumber);
}

TEST(ConversionForm, TheCloseBoxTakesTheEnvironmentFilesBackToTheMainFolder) {
    ConversionFormRig rig;
    rig.files.addFile("/home/u/notes/n.tex");
    rig.ui.chosenFiles = {std::string("/home/u/notes/n.tex")};
    rig.click(rig.control<QPushButton>("BitBtn1"));
    // Choosing an input in another folder writes ORVOSET.BAT there.
    EXPECT_TRUE(rig.files.fileExists("/home/u/notes/ORVOSET.BAT"));
    rig.key(rig.form, Qt::Key_Escape);
    // Escape closes the window through done, and the file moves back to the main folder.
    EXPECT_FALSE(rig.files.fileExists("/home/u/notes/ORVOSET.BAT"));
    EXPECT_TRUE(rig.files.fileExists("/home/u/thesis/ORVOSET.BAT"));
}

}  // namespace
}  // namespace orvo
