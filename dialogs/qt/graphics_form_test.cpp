// "Graphics conversion" as a user works it: opened from "&graph", its
// controls' names, texts after a switch to German, tab order, the choosers
// and identify on either button of a field, Convert and its right button,
// the type lists, OK.
#include "dialogs/qt/graphics_form.h"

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

// The rig uses a 1600 x 1200 desktop and an in-memory type list from which the tests expect three
// types. The form is built by the dialog provider when "&graph" is dispatched, and console
// requests only increment a counter.
struct GraphicsFormRig : test::FormRig<GraphicsForm> {
  GraphicsFormRig() {
    desktop.screen = {1600, 1200};
    workbench.uiStrings = shippedLines("US.SCR");
    workbench.FourDosProgram = "/opt/orvo/orvocmd";
    workbench.FourDosOptions = "/c";
    workbench.programDir = "/opt/orvo/";
    workbench.OrvoSelectionsOptionsDir = "/opt/orvo/";
    workbench.GraphicsConverter = "convert";
    workbench.mainPath = "/home/u/thesis/";
    files.addFile("/opt/orvo/graphtyp.lst",
                  "ANY\n\nEPS - PostScript\ngv\nPNG - pictures\n\n");
    // The space in the picture's name checks that paths are quoted in the commands the form
    // starts.
    files.addFile("/pic/a b.eps");
    dialogs.provide(kGraphicsDialogNumber, [this] {
      form = new GraphicsForm(
          context, [this] { ++consoles; }, nullptr);
      return std::make_unique<FormWindow>(form);
    });
    dialogs.dispatchUtility("&graph");
  }
};

TEST(GraphicsForm, ControlsCarryTheirNamesTextsInBothLanguagesAndOrder) {
  GraphicsFormRig rig;
  ASSERT_TRUE(rig.form && rig.form->isVisible());
  EXPECT_EQ(rig.form->objectName(), "TForm20");
  EXPECT_FALSE(rig.form->isModal());
  struct Case {
    const char *language;
    const char *title;
    const char *input;
    const char *convert;
    const char *okHint;
  };
  for (const Case &c :
       {Case{"US.SCR", "Graphics conversion", "&Input file", "&Convert",
             "Quit graphic tools"},
        Case{"DE.SCR", "Grafikkonvertierung", "&Eingabedatei", "&Konvertieren",
             "Grafikwerkzeuge schlie\xC3\x9F"
             "en"}}) {
    // languageApplied retranslates the open form in place, so each case checks the same window
    // after the UI-string file is swapped.
    rig.workbench.uiStrings = shippedLines(c.language);
    rig.dialogs.languageApplied();
    EXPECT_EQ(rig.form->windowTitle(), QString::fromUtf8(c.title))
        << c.language;
    EXPECT_EQ(rig.control<QLabel>("Label1")->text(), QString::fromUtf8(c.input))
        << c.language;
    EXPECT_EQ(rig.control<QPushButton>("RxSpeedButton1")->text(),
              QString::fromUtf8(c.convert))
        << c.language;
    EXPECT_EQ(rig.control<QPushButton>("SpeedButton8")->toolTip(),
              QString::fromUtf8(c.okHint))
        << c.language;
    EXPECT_EQ(rig.control<QLineEdit>("Edit3")->accessibleName(),
              rig.control<QLabel>("Label1")->text().remove('&'));
    EXPECT_EQ(rig.control<QComboBox>("ComboBox2")->accessibleName(),
              rig.control<QLabel>("Label5")->text().remove('&'));
    EXPECT_FALSE(
        rig.control<QPushButton>("BitBtn3")->accessibleName().isEmpty());
  }
  // After the German pass, the input display button carries the German hint as its caption, since
  // applyTexts copies the hints into the display buttons.
  EXPECT_EQ(rig.control<QPushButton>("BitBtn4")->text(),
            QString::fromUtf8("Eingabedatei anzeigen"));
  for (auto [label, buddy] :
       {std::pair{"Label1", "Edit3"}, std::pair{"Label4", "ComboBox1"},
        std::pair{"Label2", "Edit1"}, std::pair{"Label5", "ComboBox2"},
        std::pair{"Label3", "Edit2"}})
    EXPECT_EQ(rig.control<QLabel>(label)->buddy(), rig.control<QWidget>(buddy))
        << label;

  // Starting at Edit3 and stepping twelve times must visit the controls exactly in the order
  // chained in the constructor.
  EXPECT_EQ(
      rig.focusOrder(rig.control<QLineEdit>("Edit3"), 12),
      (std::vector<QString>{"Edit3", "BitBtn2", "ComboBox1", "Edit1", "BitBtn1",
                            "ComboBox2", "Edit2", "RxSpeedButton1", "BitBtn4",
                            "BitBtn5", "BitBtn3", "SpeedButton8"}));
}

TEST(GraphicsForm, ChoosersIdentifyConvertAndTheConsole) {
  GraphicsFormRig rig;
  auto *inputTypes = rig.control<QComboBox>("ComboBox1");
  ASSERT_EQ(inputTypes->count(), 3);
  EXPECT_EQ(inputTypes->itemText(1), "EPS - PostScript");

  // The first queued answer serves the click on the input field. The second serves the key in the
  // output field, with 2 as the chosen type. The test then expects the output path to get the PNG
  // extension and type index 2.
  rig.ui.chosenFileLists.push_back(ChosenFiles{{"/pic/a b.eps"}, 0});
  rig.ui.chosenFileLists.push_back(ChosenFiles{{"/pic/a b"}, 2});
  rig.click(rig.control<QLineEdit>("Edit3"));
  QTest::keyClick(rig.control<QLineEdit>("Edit1"), Qt::Key_X);
  QApplication::processEvents();
  EXPECT_EQ(rig.control<QLineEdit>("Edit3")->text(), "/pic/a b.eps");
  EXPECT_EQ(inputTypes->currentIndex(), 1);
  EXPECT_EQ(rig.control<QLineEdit>("Edit1")->text(), "/pic/a b.PNG");
  EXPECT_EQ(rig.control<QComboBox>("ComboBox2")->currentIndex(), 2);

  // The right button on the input's chooser describes the input.
  rig.click(rig.control<QPushButton>("BitBtn2"), Qt::RightButton);
  EXPECT_NE(rig.workbench.jobs.pendingConsoleCommand.find(
                R"(identify -verbose "/pic/a b.eps")"),
            std::string::npos)
      << rig.workbench.jobs.pendingConsoleCommand;
  // Two file dialogs were opened by the earlier field actions. The right button adds none, because
  // it identifies the file instead of choosing one.
  EXPECT_EQ(rig.ui.fileDialogs.size(), 2u) << "no chooser for the right button";

  // The typed options and output type 0 are what the expected command reflects: the input carries
  // an "EPS:" prefix from its type, while the output path is used bare.
  QTest::keyClicks(rig.control<QLineEdit>("Edit2"), "-density 150");
  rig.control<QComboBox>("ComboBox2")->setCurrentIndex(0);
  rig.click(rig.control<QPushButton>("RxSpeedButton1"));
  EXPECT_EQ(
      rig.workbench.jobs.pendingConsoleCommand,
      R"(/opt/orvo/orvocmd /c env XDG_CONFIG_HOME=/opt/orvo convert -density 150 -verbose "EPS:/pic/a b.eps" "/pic/a b.PNG")");
  // The right button on Convert only asks for the console window, which the rig counts, and it
  // builds no command.
  rig.click(rig.control<QPushButton>("RxSpeedButton1"), Qt::RightButton);
  EXPECT_EQ(rig.consoles, 1);

  // The identify command turns on the workbench's redirect-screen switch, and the test expects OK
  // to turn it off again.
  EXPECT_TRUE(rig.workbench.AlwaysShowRedirectScreen)
      << "identify keeps the console in sight";
  rig.click(rig.control<QPushButton>("SpeedButton8"));
  EXPECT_FALSE(rig.dialogs.isOpen(kGraphicsDialogNumber));
  EXPECT_FALSE(rig.workbench.AlwaysShowRedirectScreen)
      << "identify's switch is put back";
}

} // namespace
} // namespace orvo
