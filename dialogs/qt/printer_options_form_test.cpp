// "Printer options" offscreen: its pages and texts in two languages, the
// controls a user clicks and types at reaching the printer options text in
// the main window, and OK keeping the copies for the print.
#include "dialogs/qt/printer_options_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "core/printer_option_file.h"
#include "core/workbench.h"
#include "tests/form_rig.h"
#include "tests/shipped_data.h"

namespace orvo {
namespace {

class PrinterOptionsFormTest : public ::testing::Test, protected test::FormRig<PrinterOptionsForm> {
protected:
    // Sets up a dvips printer with its option, paper and magnification files read from an
    // in-memory file set under the options directory, and a main window whose printer options text
    // starts as "-q".
    PrinterOptionsFormTest() {
        workbench.uiStrings = shippedLines("US.SCR");
        workbench.OrvoSelectionsOptionsDir = "/opt/orvo/";
        workbench.mainPath = "/home/u/doc/";
        workbench.MainFileName = "paper.tex";
        workbench.Printer = "dvips";
        workbench.PrinterTXT = "PostScript (dvips)";
        for (const char* name : {"DVIPS.OPT", "DVIPS.PAP", "MAGSTEPS.LST", "DVILJ4.OPT", "DVILJ4.PAP"})
            files.addFile(std::string("/opt/orvo/") + name, shippedFile(name));
        mainWindow.choices[ChoiceField::PrinterOptions] = "-q";
    }
    void make() {
        // The printer option file is read before construction so that logic_.open finds the
        // printer's fields; showing the window and processing events lets showEvent and the
        // activation handler run.
        readPrinterOptionFile(workbench, files);
        // Empty services and help: the help menu entries do nothing in these tests.
        form = new PrinterOptionsForm(context, {}, {}, nullptr);
        form->show();
        QApplication::processEvents();
    }
    std::string mainText() { return mainWindow.choices[ChoiceField::PrinterOptions]; }
    // selectAll makes the typed text replace the field's content; each keystroke emits
    // textChanged, so the logic also sees every partial text on the way.
    void type(const char* name, const char* text) {
        QLineEdit* edit = control<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QApplication::processEvents();
    }
};

TEST_F(PrinterOptionsFormTest, PagesAndTextsInEitherLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* firstTab;
        const char* outputLabel;
    };
    const Case cases[] = {{"US.SCR", "Printer options", "Output", "&Output file"},
                          {"DE.SCR", "Druckeroptionen", "Ausgabe", "&Ausgabedatei"}};
    for (const Case& c : cases) {
        workbench.uiStrings = shippedLines(c.language);
        // Each language gets a newly built form, so its texts are applied at construction.
        delete form;
        make();
        EXPECT_EQ(form->windowTitle(), c.title) << c.language;
        EXPECT_EQ(form->objectName(), "TForm13");
        auto* pages = control<QTabWidget>("PageControl1");
        ASSERT_EQ(pages->count(), 3);
        EXPECT_EQ(pages->tabText(0), c.firstTab) << c.language;
        EXPECT_EQ(control<QLabel>("Label1")->text(), c.outputLabel) << c.language;
    }
}

TEST_F(PrinterOptionsFormTest, EveryControlCanBeReachedAndIsNamed) {
    make();
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        bool operable = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                        qobject_cast<QComboBox*>(widget) || qobject_cast<QListWidget*>(widget);
        // Skips widgets nobody operates and the line edit that lives inside an editable combo box.
        if (!operable || widget->parent()->inherits("QComboBox")) continue;
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            EXPECT_FALSE(radio->text().isEmpty());
            continue;
        }
        // A button with its own caption, other than "...", counts as named; every other operable
        // control must carry an accessible name.
        if (qobject_cast<QAbstractButton*>(widget) && !static_cast<QAbstractButton*>(widget)->text().isEmpty() &&
            static_cast<QAbstractButton*>(widget)->text() != "...")
            continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    }
}

TEST_F(PrinterOptionsFormTest, ClicksAndTypingReachTheMainWindowsText) {
    make();
    // The output file comes from the main path and file name with a .DVI ending.
    EXPECT_EQ(control<QLineEdit>("Edit1")->text(), "/home/u/doc/paper.DVI");
    EXPECT_EQ(control<QLineEdit>("Edit2")->text(), "PostScript (dvips)");
    EXPECT_EQ(control<QLineEdit>("Edit4")->text(), "-q");
    type("Edit5", "2-3");
    EXPECT_EQ(mainText(), "-q -pp 2-3");
    // A typed page range disables the first page field together with its label.
    EXPECT_FALSE(control<QLineEdit>("Edit6")->isEnabled());
    EXPECT_FALSE(control<QLabel>("Label6")->isEnabled());
    click(control<QCheckBox>("CheckBox2"));
    EXPECT_EQ(mainText(), "-q -pp 2-3 -r ");
    // The second radio button is odd pages, which adds "-A".
    click(control<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>()[1]);
    EXPECT_EQ(mainText(), "-q -pp 2-3 -r -A ");

    // The paper list and the magnification steps on the third page.
    control<QTabWidget>("PageControl1")->setCurrentIndex(2);
    auto* paper = control<QListWidget>("ListBox1");
    paper->setFocus();
    // Row 4 of this printer's paper list gives "-t a5".
    paper->setCurrentRow(4);  // A5
    EXPECT_EQ(mainText(), "-q -pp 2-3 -r -A -t a5");
    auto* magnification = control<QComboBox>("ComboBox2");
    magnification->setFocus();
    // Two Down presses move the closed combo to the step "1000", which is added as "-x 1000".
    key(magnification, Qt::Key_Down);
    key(magnification, Qt::Key_Down);
    EXPECT_EQ(magnification->currentText(), "1000");
    EXPECT_EQ(mainText(), "-q -pp 2-3 -r -A -t a5 -x 1000");
    EXPECT_TRUE(control<QCheckBox>("CheckBox7")->isVisibleTo(form));

    // Typed into the options field and left: the page fields follow.
    control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    // Text typed into the options field takes effect when the field loses focus: "-p 4" fills the
    // first page field and disables the range field.
    type("Edit4", "-p 4");
    control<QLineEdit>("Edit4")->clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(mainText(), "-p 4");
    EXPECT_EQ(control<QLineEdit>("Edit6")->text(), "4");
    EXPECT_FALSE(control<QLineEdit>("Edit5")->isEnabled());
}

TEST_F(PrinterOptionsFormTest, CopiesModesAndOk) {
    make();
    auto* modes = control<QComboBox>("ComboBox1");
    // dvips offers four copies modes; index 1 with three copies gives "-C 3", and index 0 removes
    // the copies option from the text.
    ASSERT_EQ(modes->count(), 4);
    EXPECT_EQ(modes->itemText(0), "Repeat the print job");
    type("Edit8", "3");
    modes->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(mainText(), "-q -C 3");
    modes->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(mainText(), "-q ");
    click(control<QPushButton>("BitBtn7"));
    EXPECT_FALSE(form->isVisible());
    // OK hides the window and keeps the three copies as the print repetitions.
    EXPECT_EQ(workbench.printerSettings.printRepetitions, 3);
}

TEST_F(PrinterOptionsFormTest, ALaserJetOffersOnlyItsOwnControls) {
    // The dvilj4 files enable the first page field instead of the range, hide EPS, offer two
    // copies modes and list A4 first.
    workbench.Printer = "dvilj4";
    make();
    EXPECT_FALSE(control<QLineEdit>("Edit5")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>("Edit6")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("CheckBox7")->isVisibleTo(form));
    EXPECT_EQ(control<QComboBox>("ComboBox1")->count(), 2);
    EXPECT_EQ(control<QListWidget>("ListBox1")->item(0)->text(), "A4");
}

}  // namespace
}  // namespace orvo
