// "Printer options": the controls turned into switches of the printer
// options text by the option file's switch texts, the controls loaded back
// from the text, the copies modes, the paper and magnification lists, and
// the manual page.
#include "dialogs/printer_options_dialog.h"

#include <gtest/gtest.h>

#include "core/printer_option_file.h"
#include "platform/fake/fake_program_output.h"
#include "tests/dialog_rig.h"

namespace orvo {
namespace {

// Counts showState and closeWindow calls. This lets the tests check that OK closes the dialog once
// and that Print leaves it open.
struct RecordingView : PrinterOptionsView {
    int shown = 0;
    int closed = 0;
    void showState() override { ++shown; }
    void closeWindow() override { ++closed; }
};

// Gives a switch for nearly every control, so each one is enabled. The value "=" for USETEXNUMBERS
// is the prefix the TeX numbers box takes off or puts on the page fields. "-t landscape" is a
// switch of two words. OUTPUTEXTENSION=ps shows the EPS box.
constexpr const char* kFullOptionFile =
    "OUTPUTEXTENSION=ps\nPAGERANGE=-pp\nFIRSTPAGE=-p\nLASTPAGE=-l\nODDPAGES=-A\nEVENPAGES=-B\n"
    "COLLATED=-C\nCOPYPAGE=-c\nCOPYBODY=-b\nUSETEXNUMBERS==\nTOOUTPUTFILE=-o\nREVERSEPRINT=-r\n"
    "LANDSCAPE=-t landscape\nMANUALFEED=-m\nPRINTERRESOLUTION=-D\nXRESOLUTION=-X\nYRESOLUTION=-Y\n"
    "XYOFFSET=-O\nMAGNIFICATION=-x\nDVIMAGNIFY=-y\n";

// DialogRig supplies the workbench, files, main window, context, ui and processes used below. The
// dialog reads its option, paper and magnification files from the workbench's options folder.
class PrinterOptionsDialogTest : public ::testing::Test, protected test::DialogRig {
protected:
    PrinterOptionsDialogTest() {
        // The options folder holds DVIPS.OPT, DVIPS.PAP and MAGSTEPS.LST. ManualPageDir is
        // searched for manuals, and GSView is the program started to show one. mainPath and
        // MainFileName give the default DVI file /home/u/doc/PAPER.DVI.
        workbench.OrvoSelectionsOptionsDir = "/opt/orvo/";
        workbench.ManualPageDir = "/doc/";
        workbench.GSView = "gv";
        workbench.RunDosWindow = false;
        workbench.mainPath = "/home/u/doc/";
        workbench.MainFileName = "PAPER.TEX";
        workbench.Printer = "dvips";
        workbench.PrinterTXT = "PostScript (dvips)";
        workbench.PrinterPortTXT = "/home/u/doc/PAPER.PS";
        // The lines alternate between a paper name and its switch. "Printer default" has an empty
        // switch, so choosing it only deletes the current paper switch.
        files.addFile("/opt/orvo/DVIPS.PAP", "A4\n-t a4\nA5\n-t a5\nPrinter default\n\n");
        files.addFile("/opt/orvo/MAGSTEPS.LST", "1000\n1200\n");
    }
    // Opens the dialog with `optionFile` as the printer's option file and
    // `text` in the main window's field.
    void open(const std::string& optionFile, const std::string& text) {
        // The option file must exist before readPrinterOptionFile loads its switches into the
        // workbench. Opening again with another file replaces the switches.
        files.addFile("/opt/orvo/DVIPS.OPT", optionFile);
        readPrinterOptionFile(workbench, files);
        mainWindow.choices[ChoiceField::PrinterOptions] = text;
        // open takes the main window's text into the dialog's own copy and loads the controls from
        // it.
        dialog.open();
    }
    // The dialog's copy of the text. Every change is also written back to the main window and the
    // workbench.
    std::string text() const { return dialog.fields().options; }

    // These members are declared before dialog, and members are built in declaration order. So
    // view, manuals and the counters exist when the dialog gets its references.
    RecordingView view;
    FakeProgramOutput manuals;
    int printed = 0;
    int printerChosen = 0;
    // Message texts come back as "text" plus the enum index, so "text0" is DviTitle and "text3" is
    // NoManualPage. Print and the printer type chooser only count their calls. The destination
    // chooser is left empty, and rendered manuals go to /cache/orvo/.
    PrinterOptionsDialog dialog {context,
                                 view,
                                 {[](PrinterOptionsText which) { return "text" + std::to_string(int(which)); },
                                  [this] { ++printed; },
                                  [this] { ++printerChosen; },
                                  {},
                                  &manuals,
                                  "/cache/orvo/"}};
};

// A page range and the first and last page fields exclude each other: a range disables both, and
// either page field disables the range.
TEST_F(PrinterOptionsDialogTest, APageRangeIsSetReplacedAndCleared) {
    open("PAGERANGE=-r\nFIRSTPAGE=-f\nLASTPAGE=-t\n", "-x 1");
    EXPECT_TRUE(dialog.enabling().pageRange);
    dialog.setPageRange("1-5");
    EXPECT_EQ(text(), "-x 1 -r 1-5");
    EXPECT_FALSE(dialog.enabling().firstPage);
    EXPECT_FALSE(dialog.enabling().lastPage);
    dialog.setPageRange("3");
    EXPECT_EQ(text(), "-x 1 -r 3");
    dialog.setPageRange("");
    // Clearing keeps the blank that stood in front of the switch, so a trailing blank is left.
    EXPECT_EQ(text(), "-x 1 ");
    EXPECT_TRUE(dialog.enabling().firstPage);
    EXPECT_TRUE(dialog.enabling().lastPage);
    // Every change reaches the main window's field at once.
    EXPECT_EQ(mainWindow.choices[ChoiceField::PrinterOptions], "-x 1 ");
    EXPECT_EQ(workbench.PrinterOptions, "-x 1 ");

    dialog.setFirstPage("2");
    EXPECT_FALSE(dialog.enabling().pageRange);
    dialog.setLastPage("4");
    EXPECT_EQ(text(), "-x 1 -f 2 -t 4");
    // The last page still holds "4", so the range stays disabled until both fields are empty.
    dialog.setFirstPage("");
    EXPECT_FALSE(dialog.enabling().pageRange);
    dialog.setLastPage("");
    EXPECT_TRUE(dialog.enabling().pageRange);
}

// Unchecking the box puts the "=" prefix on a filled first page, giving "=5". The empty last page
// stays empty. Checking the box takes the prefix off again.
TEST_F(PrinterOptionsDialogTest, TeXNumbersTakeOrGiveThePagePrefix) {
    open(kFullOptionFile, "");
    EXPECT_TRUE(dialog.fields().useTeXNumbers);
    dialog.setFirstPage("5");
    EXPECT_EQ(text(), "-p 5");
    dialog.setUseTeXNumbers(false);
    EXPECT_EQ(dialog.fields().firstPage, "=5");
    EXPECT_EQ(dialog.fields().lastPage, "");
    EXPECT_EQ(text(), "-p =5");
    dialog.setUseTeXNumbers(true);
    EXPECT_EQ(dialog.fields().firstPage, "5");
    EXPECT_EQ(text(), "-p 5");
}

// Without USETEXNUMBERS the box is disabled, and unchecking it leaves the first page's value
// alone.
TEST_F(PrinterOptionsDialogTest, WithoutAPagePrefixTheTeXNumbersBoxIsOff) {
    open("FIRSTPAGE=-f\n", "");
    EXPECT_FALSE(dialog.enabling().useTeXNumbers);
    dialog.setFirstPage("5");
    dialog.setUseTeXNumbers(false);
    EXPECT_EQ(text(), "-f 5");
}

// List entries are positions in the list of that printer. With only COPYPAGE present the list is
// {Repeat, CopyPage}, so entry 1 is CopyPage. In Repeat mode the count typed becomes the print
// repetitions after OK. A driver switch, or a count that is not a number, leaves one repetition.
TEST_F(PrinterOptionsDialogTest, CopiesModes) {
    struct Case {
        const char* name;
        const char* optionFile;
        const char* text;
        std::vector<CopiesMode> modes;     // the list after opening
        CopiesMode selected;               // selected after opening
        const char* copies;                // the field after opening
        std::size_t choose;                // the entry chosen then
        const char* typed;                 // the copies typed then
        const char* result;                // the text
        int repetitions;                   // after OK
    };
    using M = CopiesMode;
    const Case cases[] = {
        {"no copy switches: repetition only", "PAGERANGE=-r\n", "", {M::Repeat}, M::Repeat, "1", 0, "3", "", 3},
        {"the text's COPYPAGE selects its entry", kFullOptionFile, "-a -c 2",
         {M::Repeat, M::Collated, M::CopyPage, M::CopyBody}, M::CopyPage, "2", 2, "4", "-a -c 4", 1},
        {"collated copies", kFullOptionFile, "-a", {M::Repeat, M::Collated, M::CopyPage, M::CopyBody}, M::Repeat,
         "1", 1, "2", "-a -C 2", 1},
        {"back to repetition deletes every copy switch", kFullOptionFile, "-C 2 -a -b 3",
         {M::Repeat, M::Collated, M::CopyPage, M::CopyBody}, M::Collated, "2", 0, "5", "-a ", 5},
        {"only the copy switches the file has", "COPYPAGE=-c\nTOOUTPUTFILE=-e\n", "", {M::Repeat, M::CopyPage},
         M::Repeat, "1", 1, "2", "-c 2", 1},
        {"an empty count adds no switch", "COPYPAGE=-c\n", "-x", {M::Repeat, M::CopyPage}, M::Repeat, "1", 1, "",
         "-x ", 1},
        {"a count that is no number repeats once", "PAGERANGE=-r\n", "", {M::Repeat}, M::Repeat, "1", 0, "x2", "", 1},
    };
    // The dialog and workbench are shared by every case. So the close count and the repetitions
    // are reset, and each case reopens with its own file and text.
    for (const Case& c : cases) {
        view.closed = 0;
        workbench.printerSettings.printRepetitions = 1;
        open(c.optionFile, c.text);
        EXPECT_EQ(dialog.fields().copiesModes, c.modes) << c.name;
        EXPECT_EQ(dialog.fields().copiesMode, c.selected) << c.name;
        EXPECT_EQ(dialog.fields().copies, c.copies) << c.name;
        dialog.setCopiesMode(c.choose);
        dialog.setCopies(c.typed);
        EXPECT_EQ(text(), c.result) << c.name;
        dialog.ok();
        EXPECT_EQ(workbench.printerSettings.printRepetitions, c.repetitions) << c.name;
        EXPECT_EQ(view.closed, 1) << c.name;
    }
}

// Print sets the repetitions from the copies field before it calls the main window's print, and
// the dialog stays open.
TEST_F(PrinterOptionsDialogTest, PrintUsesTheCopiesAsTheyStand) {
    open("PAGERANGE=-r\n", "");
    dialog.setCopies("2");
    dialog.print();
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(workbench.printerSettings.printRepetitions, 2);
    EXPECT_EQ(view.closed, 0);
}

// on is a reference to the dialog's enabling, so after the second open it shows the new file's
// state. An empty DUPLEXPRINTOFF leaves duplex disabled, and XOFFSET alone enables the offset
// field.
TEST_F(PrinterOptionsDialogTest, TheControlsFollowTheOptionFile) {
    open("OUTPUTEXTENSION=ps\nLANDSCAPE=-l\nDUPLEXPRINTOFF=\nXOFFSET=-x\n", "");
    const PrinterOptionEnabling& on = dialog.enabling();
    EXPECT_TRUE(on.epsShown);
    EXPECT_TRUE(on.landscape);
    EXPECT_TRUE(on.offset);
    EXPECT_FALSE(on.duplex);
    EXPECT_FALSE(on.pageRange);
    EXPECT_FALSE(on.pages);
    EXPECT_FALSE(on.magnification);
    EXPECT_FALSE(on.useTeXNumbers);
    open("OUTPUTEXTENSION=lj\nODDPAGES=-D1\n", "");
    EXPECT_FALSE(on.epsShown);
    EXPECT_TRUE(on.pages);
}

// Odd and Even replace each other, and All removes both. Switches from the file carry a trailing
// blank, so a text built from them ends in one. Duplex off swaps -d1 for -d0. The EPS switch "-E"
// is appended without a blank.
TEST_F(PrinterOptionsDialogTest, FlagsAndChoices) {
    open(kFullOptionFile + std::string("DUPLEXPRINTON=-d1\nDUPLEXPRINTOFF=-d0\n"), "-a");
    dialog.setPages(PageChoice::Odd);
    EXPECT_EQ(text(), "-a -A ");
    dialog.setPages(PageChoice::Even);
    EXPECT_EQ(text(), "-a -B ");
    dialog.setPages(PageChoice::All);
    EXPECT_EQ(text(), "-a ");
    dialog.setReverse(true);
    dialog.setLandscape(true);
    dialog.setManualFeed(true);
    EXPECT_EQ(text(), "-a -r -t landscape -m ");
    dialog.setLandscape(false);
    dialog.setReverse(false);
    EXPECT_EQ(text(), "-a -m ");
    dialog.setDuplex(true);
    EXPECT_EQ(text(), "-a -m -d1 ");
    dialog.setDuplex(false);
    EXPECT_EQ(text(), "-a -m -d0 ");
    dialog.setEps(true);
    EXPECT_EQ(text(), "-a -m -d0 -E");
    dialog.setEps(false);
    EXPECT_EQ(text(), "-a -m -d0 ");
}

// There is no off switch, so unchecking duplex only deletes -d1.
TEST_F(PrinterOptionsDialogTest, DuplexOffWithoutItsSwitchOnlyDeletes) {
    open("DUPLEXPRINTON=-d1\n", "-a -d1 ");
    dialog.setDuplex(false);
    EXPECT_EQ(text(), "-a ");
}

// The loaded text is "-l 9  -B -p =3 -x 1000". The "=3" after "-p " fills the first page with its
// prefix kept. "-pp " does not occur, so the range stays empty. "-B" selects Even.
TEST_F(PrinterOptionsDialogTest, TheTextLoadsThePageFieldsAndTheOddEvenChoice) {
    open(kFullOptionFile, "-l 9  -B -p =3 -x 1000");
    EXPECT_EQ(dialog.fields().firstPage, "=3");
    EXPECT_EQ(dialog.fields().lastPage, "9");
    EXPECT_EQ(dialog.fields().pageRange, "");
    EXPECT_EQ(dialog.fields().pages, PageChoice::Even);
    EXPECT_FALSE(dialog.enabling().pageRange);
    // Each field applied its rule: the switches stand at the end now.
    EXPECT_EQ(text(), "-x 1000 -p =3 -l 9 -B ");
    // Typed into the field and left: the controls follow.
    dialog.editOptions("  -pp  2-3 ");
    EXPECT_EQ(text(), "-pp 2-3 ");
    dialog.loadControls();
    // "-p " does not occur in "-pp 2-3 ", so the first page is empty. The filled range disables
    // it.
    EXPECT_EQ(dialog.fields().pageRange, "2-3");
    EXPECT_EQ(dialog.fields().firstPage, "");
    EXPECT_FALSE(dialog.enabling().firstPage);
    EXPECT_EQ(dialog.fields().pages, PageChoice::All);
}

// XYOFFSET takes the typed value whole. Two switches split it at the semicolon, and a value
// without one adds nothing. Each case first sets "3;4" so that the typed value has switches to
// replace.
TEST_F(PrinterOptionsDialogTest, Offsets) {
    struct Case {
        const char* name;
        const char* optionFile;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"one switch for both", "XYOFFSET=-O\n", "1in,2in", "-a -O 1in,2in"},
        {"cleared", "XYOFFSET=-O\n", "", "-a "},
        {"two switches", "XOFFSET=-x\nYOFFSET=-y\n", "5;7", "-a -x 5 -y 7"},
        {"the semicolon last: horizontal only", "XOFFSET=-x\nYOFFSET=-y\n", "5;", "-a -x 5"},
        {"without a semicolon nothing is added", "XOFFSET=-x\nYOFFSET=-y\n", "5", "-a "},
    };
    for (const Case& c : cases) {
        open(c.optionFile, "-a");
        dialog.setOffset("3;4");
        dialog.setOffset(c.typed);
        EXPECT_EQ(text(), c.result) << c.name;
    }
}

// A resolution for both directions and the separate horizontal and vertical fields exclude each
// other, as the page range and page fields do.
TEST_F(PrinterOptionsDialogTest, ResolutionsExcludeEachOther) {
    open(kFullOptionFile, "");
    dialog.setResolution("600");
    EXPECT_EQ(text(), "-D 600");
    EXPECT_FALSE(dialog.enabling().horizontal);
    EXPECT_FALSE(dialog.enabling().vertical);
    dialog.setResolution("");
    EXPECT_TRUE(dialog.enabling().horizontal);
    dialog.setHorizontal("300");
    dialog.setVertical("600");
    EXPECT_EQ(text(), "-X 300 -Y 600");
    EXPECT_FALSE(dialog.enabling().resolution);
    dialog.setHorizontal("");
    dialog.setVertical("");
    EXPECT_TRUE(dialog.enabling().resolution);
}

// DVIPS.PAP gives three sizes. The paper switch in the opening text, "-t a4", becomes the current
// paperOption and selects entry 0. Each choice replaces the previous paper switch and remembers it
// as previousPaperOption.
TEST_F(PrinterOptionsDialogTest, PaperSizesReplaceEachOther) {
    open(kFullOptionFile, "-a -t a4");
    ASSERT_EQ(dialog.fields().paperSizes.size(), 3u);
    // The text's paper is the current one.
    EXPECT_EQ(workbench.printerSettings.paperOption, "-t a4");
    EXPECT_EQ(dialog.fields().paper, 0);
    dialog.choosePaper(1);
    EXPECT_EQ(text(), "-a -t a5");
    EXPECT_EQ(workbench.printerSettings.previousPaperOption, "-t a4");
    dialog.choosePaper(2);
    EXPECT_EQ(text(), "-a ");
    dialog.choosePaper(0);
    EXPECT_EQ(text(), "-a -t a4");
}

// MAGSTEPS.LST lists the steps. Typing deletes the switch without adding one. DVIMAGNIFY moves the
// chosen step from the -x switch to the -y switch and back.
TEST_F(PrinterOptionsDialogTest, MagnificationsChosenTypedAndMultiplied) {
    open(kFullOptionFile, "-a");
    ASSERT_EQ(dialog.fields().magnifications, std::vector<std::string>({"1000", "1200"}));
    dialog.chooseMagnification(1);
    EXPECT_EQ(text(), "-a -x 1200");
    // Typed text only deletes.
    dialog.typeMagnification("1100");
    EXPECT_EQ(text(), "-a ");
    dialog.chooseMagnification(0);
    dialog.setDviMagnify(true);
    EXPECT_EQ(text(), "-a -y 1000");
    dialog.setDviMagnify(false);
    EXPECT_EQ(text(), "-a -x 1000");
}

// Activation compares the main window's text with the dialog's copy. A change is taken over, and
// the controls are reloaded from it.
TEST_F(PrinterOptionsDialogTest, AnotherTextInTheMainWindowIsTakenOnActivation) {
    open(kFullOptionFile, "-a");
    mainWindow.choices[ChoiceField::PrinterOptions] = "-pp 4";
    dialog.activated();
    EXPECT_EQ(text(), "-pp 4");
    EXPECT_EQ(dialog.fields().pageRange, "4");
}

// The fixture stands in for the main window's chooser: it sets the printer, rereads the option
// file and clears the text. Activation then loads DVILJ4's switches and papers. That file has no
// PAGERANGE, so the range is disabled.
TEST_F(PrinterOptionsDialogTest, APrinterTypeChosenInTheMainWindowIsTakenOnActivation) {
    open(kFullOptionFile, "-pp 2");
    files.addFile("/opt/orvo/DVILJ4.OPT", "FIRSTPAGE=-f\n");
    files.addFile("/opt/orvo/DVILJ4.PAP", "A4\n-s26\n");
    // As the main window's chooser does: the file read, the text cleared.
    workbench.Printer = "dvilj4";
    workbench.PrinterTXT = "HP LaserJet 4 (dvilj4)";
    readPrinterOptionFile(workbench, files);
    mainWindow.choices[ChoiceField::PrinterOptions] = "";
    dialog.activated();
    EXPECT_EQ(dialog.fields().printerType, "HP LaserJet 4 (dvilj4)");
    EXPECT_FALSE(dialog.enabling().pageRange);
    EXPECT_TRUE(dialog.enabling().firstPage);
    ASSERT_EQ(dialog.fields().paperSizes.size(), 1u);
    EXPECT_EQ(dialog.fields().paperSizes[0].name, "A4");
}

// The filter and title come from message texts 1, 2 and 0. The file dialog starts in the main
// path, and the chosen path, blank included, is stored in the workbench and in the field.
TEST_F(PrinterOptionsDialogTest, ADviFileChosenIsTheOnePrinted) {
    open(kFullOptionFile, "");
    EXPECT_EQ(dialog.fields().outputFile, "/home/u/doc/PAPER.DVI");
    ui.chosenFiles.push_back("/other/x y.dvi");
    dialog.chooseDviFile();
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].filter, "text1 (*.DVI)|*.DVI|text2 (*.*)|*.*");
    EXPECT_EQ(ui.fileDialogs[0].title, "text0");
    EXPECT_EQ(ui.fileDialogs[0].startFolder, "/home/u/doc/");
    EXPECT_EQ(workbench.dviFileName, "/other/x y.dvi");
    EXPECT_EQ(dialog.fields().outputFile, "/other/x y.dvi");
}

// The service only counts the call. The workbench values set beforehand stand for what the main
// window's chooser does, and the dialog then reloads switches and papers for the new printer.
TEST_F(PrinterOptionsDialogTest, ANewPrinterTypeReloadsItsSwitchesAndPapers) {
    open(kFullOptionFile, "-pp 2");
    files.addFile("/opt/orvo/DVILJ4.OPT", "FIRSTPAGE=-f\nLASTPAGE=-t\n");
    files.addFile("/opt/orvo/DVILJ4.PAP", "A4\n-s26\n");
    workbench.Printer = "dvilj4";
    workbench.PrinterTXT = "HP LaserJet 4 (dvilj4)";
    mainWindow.choices[ChoiceField::PrinterOptions] = "";
    dialog.choosePrinterType();
    EXPECT_EQ(printerChosen, 1);
    EXPECT_EQ(dialog.fields().printerType, "HP LaserJet 4 (dvilj4)");
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(dialog.enabling().pageRange);
    EXPECT_TRUE(dialog.enabling().firstPage);
    ASSERT_EQ(dialog.fields().paperSizes.size(), 1u);
    EXPECT_EQ(dialog.fields().paperSizes[0].option, "-s26");
}

// Manuals are looked up in this order: one named by MANPAGE in ManualPageDir, then
// ManualPageDir/dvips/dvips.pdf, then the output of "man -Tps" saved as DVIPS.PS in the manual
// folder. Each one found is shown by starting GSView.
TEST_F(PrinterOptionsDialogTest, TheManualPageShownIsTheOneThatExists) {
    open(kFullOptionFile, "");
    // The driver's manual set as PostScript, kept for the next time.
    manuals.answers["man -Tps -- dvips"] = "%!PS-Adobe-3.0\n";
    dialog.showManualPage();
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts.back().argv, std::vector<std::string>({"gv", "/cache/orvo/DVIPS.PS"}));
    EXPECT_EQ(files.readFile("/cache/orvo/DVIPS.PS").value_or(""), "%!PS-Adobe-3.0\n");

    // TeX Live's documentation of the driver comes first.
    files.addFile("/doc/dvips/dvips.pdf", "%PDF");
    dialog.showManualPage();
    EXPECT_EQ(processes.starts.back().argv, std::vector<std::string>({"gv", "/doc/dvips/dvips.pdf"}));

    // A manual named by the option file comes before all.
    files.addFile("/doc/MY.PS", "%!");
    open(kFullOptionFile + std::string("MANPAGE=MY.PS\n"), "");
    dialog.showManualPage();
    EXPECT_EQ(processes.starts.back().argv, std::vector<std::string>({"gv", "/doc/MY.PS"}));
    EXPECT_TRUE(ui.shown.empty());
}

// No manual file exists and the fake renderer has no answer for its one command. So no viewer
// starts, and an error box shows text3.
TEST_F(PrinterOptionsDialogTest, NoManualPageGivesTheBox) {
    workbench.Printer = "-Hx";  // never handed to man as an option
    open(kFullOptionFile, "");
    dialog.showManualPage();
    EXPECT_TRUE(processes.starts.empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "text3");
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(manuals.calls, std::vector<std::string>({"man -Tps -- dvips"}));
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

// The dialog's y grows by 150. It is then moved up or left until it ends inside an 800 by 600
// screen, but never past 0. For example, 400 plus 150 is 550, and 550 plus 300 is 850, so y
// becomes 300. An x of 700 with width 400 ends at 1100, so x becomes 400. A 900 by 700 dialog
// stays at 0,0.
TEST(PrinterOptionsPlaceTest, BelowTheMainWindowsTopAndOnTheScreen) {
    struct Case {
        const char* name;
        DialogGeometry at;
        DialogGeometry placed;
    };
    const Case cases[] = {
        {"150 below", {10, 20, 400, 300}, {10, 170, 400, 300}},
        {"moved up to end at the bottom", {10, 400, 400, 300}, {10, 300, 400, 300}},
        {"moved left to end at the right", {700, 0, 400, 300}, {400, 150, 400, 300}},
        {"never past the top-left corner", {0, 0, 900, 700}, {0, 0, 900, 700}},
    };
    for (const Case& c : cases) {
        DialogGeometry placed = belowMainWindowTop(c.at, {800, 600});
        EXPECT_EQ(placed.x, c.placed.x) << c.name;
        EXPECT_EQ(placed.y, c.placed.y) << c.name;
    }
}

}  // namespace
}  // namespace orvo
