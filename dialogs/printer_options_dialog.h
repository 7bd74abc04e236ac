#pragma once
// "Printer options" (TForm13): assembles the printer options text from
// controls, by the switch texts of the printer's option file. It edits a
// copy of the main window's printer options and hands every change back at
// once, reads the page fields and the copies back from the text, offers the
// printer's paper sizes and the magnification steps, and chooses the DVI
// file, the printer type and the print destination.
#include <functional>
#include <string>
#include <vector>

#include "core/dialog_placement.h"
#include "core/printer_lists.h"
#include "core/printer_settings.h"
#include "dialogs/dialog_context.h"

namespace orvo {

class ProgramOutput;

inline constexpr int kPrinterOptionsDialogNumber = 13;

// The dialog's messages (UI-string lines 481 to 488), in order.
enum class PrinterOptionsText {
    DviTitle,
    DviFiles,
    AllFiles,
    NoManualPage,
    RepeatJob,
    CollatedCopies,
    CopiesOfPage,
    CopiesOfBody,
};
using PrinterOptionsTexts = std::function<std::string(PrinterOptionsText)>;

enum class PageChoice { All, Odd, Even };
// How copies are made: the print job repeated, or one of the driver's own
// switches (COLLATED, COPYPAGE, COPYBODY).
enum class CopiesMode { Repeat, Collated, CopyPage, CopyBody };

// What the controls hold.
struct PrinterOptionFields {
    std::string outputFile;
    std::string printerType;
    std::string printTo;
    std::string options;
    std::string pageRange;
    std::string firstPage;
    std::string lastPage;
    PageChoice pages = PageChoice::All;
    bool useTeXNumbers = true;
    bool reverse = false;
    std::string copies = "1";
    std::vector<CopiesMode> copiesModes {CopiesMode::Repeat};
    CopiesMode copiesMode = CopiesMode::Repeat;
    bool duplex = false;
    std::vector<PaperSize> paperSizes;
    int paper = -1;  // the selected size, or -1
    std::vector<std::string> magnifications;
    int magnification = -1;  // the selected step, or -1 while typed or unset
    std::string magnificationText;
    bool dviMagnify = false;
    std::string offset;
    std::string resolution;
    std::string horizontal;
    std::string vertical;
    bool landscape = false;
    bool manualFeed = false;
    bool eps = false;
};

// Which controls the option file gives a switch (with their labels).
struct PrinterOptionEnabling {
    bool pageRange = false;
    bool firstPage = false;
    bool lastPage = false;
    bool pages = false;
    bool useTeXNumbers = false;
    bool reverse = false;
    bool duplex = false;
    bool landscape = false;
    bool manualFeed = false;
    bool resolution = false;
    bool horizontal = false;
    bool vertical = false;
    bool magnification = false;
    bool dviMagnify = false;
    bool offset = false;
    bool epsShown = false;  // the driver writes PostScript
};

// The dialog opens 150 pixels below where the main window's top edge is,
// moved up or left as far as needed to end inside the screen.
DialogGeometry belowMainWindowTop(DialogGeometry at, ScreenSize screen);

class PrinterOptionsView {
public:
    virtual ~PrinterOptionsView() = default;
    virtual void showState() = 0;
    virtual void closeWindow() = 0;
};

struct PrinterOptionsServices {
    PrinterOptionsTexts texts;
    // The main window's print action, and its printer type and print
    // destination choosers.
    std::function<void()> print;
    std::function<void()> choosePrinterType;
    std::function<void()> choosePrintDestination;
    // Renders a manual page (`man -Tps`) when the printer has no manual
    // file; may be null.
    ProgramOutput* manualRenderer = nullptr;
    // Where rendered manual pages are kept (ends in "/").
    std::string manualFolder;
};

class PrinterOptionsDialog {
public:
    PrinterOptionsDialog(DialogContext& context, PrinterOptionsView& view, PrinterOptionsServices services);

    // The dialog is made: fields from the main window, the lists, and the
    // controls loaded from the text.
    void open();
    // The dialog became active: a text changed meanwhile in the main window
    // is taken over.
    void activated();

    // The "Printer options" field was typed into.
    void editOptions(const std::string& text);
    // The field gained or lost the focus: the controls are loaded from it.
    void loadControls();

    void setPageRange(const std::string& value);
    void setFirstPage(const std::string& value);
    void setLastPage(const std::string& value);
    void setPages(PageChoice choice);
    void setUseTeXNumbers(bool on);
    void setReverse(bool on);
    void setCopies(const std::string& value);
    // An entry of the copies mode list.
    void setCopiesMode(std::size_t entry);
    void setDuplex(bool on);
    void choosePaper(std::size_t entry);
    void chooseMagnification(std::size_t entry);
    void typeMagnification(const std::string& text);
    void setDviMagnify(bool on);
    void setOffset(const std::string& value);
    void setResolution(const std::string& value);
    void setHorizontal(const std::string& value);
    void setVertical(const std::string& value);
    void setLandscape(bool on);
    void setManualFeed(bool on);
    void setEps(bool on);

    void chooseDviFile();
    void choosePrinterType();
    void choosePrintDestination();
    void showManualPage();
    // "OK": the print repetitions from the copies, and the dialog closes.
    void ok();
    // "Print": the main window's print, with the copies as they stand.
    void print();

    // The copies mode list's entry for `mode`.
    std::string copiesModeText(CopiesMode mode) const;

    const PrinterOptionFields& fields() const { return fields_; }
    const PrinterOptionEnabling& enabling() const { return enabling_; }
    // The manual page to show, once found or made; empty when there is none.
    std::string manualPageFile();

private:
    const PrinterSwitchTable& switches() const;
    const std::string& key(PrinterSwitch which) const;
    bool present(PrinterSwitch which) const;
    std::string text(PrinterOptionsText which) const;

    // A control whose switch is there or not, and its enabled state.
    struct PairedField {
        PrinterSwitch which;
        bool PrinterOptionEnabling::*enabled;
    };
    void setText(std::string text);
    // A field whose one switch stands for the pair `first` and `second`:
    // while it holds a value, the pair is disabled.
    void applyCombined(const std::string& value, PrinterSwitch which, PairedField first, PairedField second);
    // One field of such a pair: while either holds a value, `combined` is
    // disabled.
    void setPaired(std::string PrinterOptionFields::*field, PrinterSwitch which, const std::string& value,
                   std::string PrinterOptionFields::*partner, PairedField combined);
    void applyPageRange();
    void applyFirstOrLast();
    void applyPages();
    void applyCopies();
    void applyMagnification();
    void loadPaperSizes();
    void takeMainWindowFields();
    int copiesAsNumber() const;

    DialogContext& context_;
    PrinterOptionsView& view_;
    PrinterOptionsServices services_;
    PrinterOptionFields fields_;
    PrinterOptionEnabling enabling_;
};

}  // namespace orvo
