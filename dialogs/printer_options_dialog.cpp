/*
 * Keeps the dialog's fields and enabled controls in step with the main window's printer options
 * text, and turns each control's change back into that text. `open` and `activated` take the
 * printer type, destination and options from the main window. They read the paper sizes and
 * magnifications, and `loadControls` works out which controls the printer's switch table allows
 * and what the text already says. Every setter edits the text through `setText`, which normalises
 * it, stores it in the workbench and shows it in the main window; setters then refresh the view.
 * `ok` and `print` turn the copies field into a repetition count.
 */
#include "dialogs/printer_options_dialog.h"

#include <algorithm>
#include <charconv>

#include "core/command_words.h"
#include "core/file_lookup.h"
#include "core/main_window_view.h"
#include "core/path_names.h"
#include "core/printer_option_file.h"
#include "core/text.h"
#include "core/workbench.h"
#include "dialogs/printer_options_text.h"
#include "jobs/launcher.h"
#include "platform/file_system.h"
#include "platform/program_output.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

using S = PrinterSwitch;

// The switch of each copies mode that is not a repetition.
constexpr std::pair<CopiesMode, S> kCopySwitches[] = {
    {CopiesMode::Collated, S::Collated}, {CopiesMode::CopyPage, S::CopyPage}, {CopiesMode::CopyBody, S::CopyBody}};

// The fixed switch of dvips and its kin for encapsulated PostScript.
constexpr std::string_view kEpsSwitch = "-E";

// More repetitions than this are taken for a typing slip.
constexpr int kMaxRepetitions = 999;

// A program name that `man` takes for a page name, never for an option.
bool plainProgramName(std::string_view name) {
    // An empty name or a leading '-' could be read as an option by man. Only lower-case letters,
    // digits and "_-.+" pass, so "dvips" is accepted and "DVIPS" or "-x" are not.
    if (name.empty() || name.front() == '-') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '+';
    });
}

// Room above the dialog for the main window's own controls.
constexpr int kBelowMainWindowTop = 150;

}  // namespace

// Moves the dialog 150 down, then clamps it onto the screen. For example, y=700 and height 200 on
// a screen 768 high gives 850, which is clamped to 568. A dialog wider or taller than the screen
// is put at 0.
DialogGeometry belowMainWindowTop(DialogGeometry at, ScreenSize screen) {
    at.y += kBelowMainWindowTop;
    at.x = std::max(0, std::min(at.x, screen.width - at.width));
    at.y = std::max(0, std::min(at.y, screen.height - at.height));
    return at;
}

PrinterOptionsDialog::PrinterOptionsDialog(DialogContext& context, PrinterOptionsView& view,
                                           PrinterOptionsServices services)
    : context_(context), view_(view), services_(std::move(services)) {}

const PrinterSwitchTable& PrinterOptionsDialog::switches() const {
    return context_.workbench.printerSettings.switches;
}
// key gives the switch text the printer's table holds. present tells whether the table has that
// switch at all, and a missing switch leaves its control disabled.
const std::string& PrinterOptionsDialog::key(S which) const { return switches()[which]; }
bool PrinterOptionsDialog::present(S which) const { return switches().present(which); }

// Without a text source every message is empty.
std::string PrinterOptionsDialog::text(PrinterOptionsText which) const {
    return services_.texts ? services_.texts(which) : std::string();
}

// The copies mode's value is added to RepeatJob's position, so the texts after RepeatJob must
// follow the CopiesMode order.
std::string PrinterOptionsDialog::copiesModeText(CopiesMode mode) const {
    return text(PrinterOptionsText(std::size_t(PrinterOptionsText::RepeatJob) + std::size_t(mode)));
}

// The output file defaults to the main path, the main file's base name and ".DVI" unless a DVI
// file was chosen. The main window's fields come before the paper sizes because the paper option
// is looked up in the options text.
void PrinterOptionsDialog::open() {
    Workbench& w = context_.workbench;
    fields_ = PrinterOptionFields {};
    fields_.outputFile =
        w.dviFileName.empty() ? w.mainPath + baseName(w.MainFileName) + ".DVI" : w.dviFileName;
    takeMainWindowFields();
    loadPaperSizes();
    fields_.magnifications = readMagnifications(w, context_.files);
    loadControls();
    applyCopies();
    view_.showState();
}

// Controls are reloaded from the text only when the options or the printer type changed while the
// dialog was away, so coming back unchanged keeps the fields as they are.
void PrinterOptionsDialog::activated() {
    const std::string before = fields_.options;
    const std::string printerBefore = fields_.printerType;
    takeMainWindowFields();
    // A printer type chosen in the main window meanwhile brings its papers.
    if (fields_.printerType != printerBefore) loadPaperSizes();
    if (fields_.options != before || fields_.printerType != printerBefore) loadControls();
    view_.showState();
}

void PrinterOptionsDialog::takeMainWindowFields() {
    const Workbench& w = context_.workbench;
    fields_.printerType = w.PrinterTXT;
    fields_.printTo = w.PrinterPortTXT;
    fields_.options = normalizedOptions(context_.mainWindow.printerOptionsText());
}

// The paper is the last listed size whose option equals the one found in the text. It stays -1
// when no size matches or no option was found.
void PrinterOptionsDialog::loadPaperSizes() {
    PrinterSettings& settings = context_.workbench.printerSettings;
    fields_.paperSizes = readPaperSizes(context_.workbench, context_.files);
    settings.paperOption = paperOptionIn(fields_.paperSizes, fields_.options);
    fields_.paper = -1;
    for (std::size_t i = 0; i < fields_.paperSizes.size(); ++i) {
        if (!settings.paperOption.empty() && fields_.paperSizes[i].option == settings.paperOption) fields_.paper = int(i);
    }
}

// The one way the text changes: normalised, and handed to the main window.
void PrinterOptionsDialog::setText(std::string text) {
    // setText does not refresh the dialog itself, so every public setter calls showState after it.
    fields_.options = normalizedOptions(text);
    context_.workbench.PrinterOptions = fields_.options;
    context_.mainWindow.showChoice(ChoiceField::PrinterOptions, fields_.options);
}

void PrinterOptionsDialog::editOptions(const std::string& text) {
    setText(text);
    view_.showState();
}

// The EPS control shows only when the output extension switch is "PS", ignoring case and blanks.
// The copies mode list starts with Repeat and then holds only the modes whose switch exists, so
// list entries are not CopiesMode values.
void PrinterOptionsDialog::loadControls() {
    PrinterOptionEnabling& on = enabling_;
    on.epsShown = equalsIgnoringCase(trim(key(S::OutputExtension)), "PS");
    on.useTeXNumbers = !key(S::UseTeXNumbers).empty();
    on.pageRange = present(S::PageRange);
    on.firstPage = present(S::FirstPage);
    on.lastPage = present(S::LastPage);
    on.reverse = present(S::ReversePrint);
    on.duplex = present(S::DuplexPrintOn);
    on.landscape = present(S::Landscape);
    on.manualFeed = present(S::ManualFeed);
    on.resolution = present(S::PrinterResolution);
    on.horizontal = present(S::XResolution);
    on.vertical = present(S::YResolution);
    on.magnification = present(S::Magnification);
    on.dviMagnify = present(S::DviMagnify);
    on.pages = present(S::OddPages) || present(S::EvenPages);
    on.offset = present(S::XYOffset) || present(S::XOffset) || present(S::YOffset);

    fields_.copiesModes = {CopiesMode::Repeat};
    for (auto [mode, which] : kCopySwitches) {
        if (present(which)) fields_.copiesModes.push_back(mode);
    }

    const std::string& options = fields_.options;
    fields_.pageRange = switchValue(options, key(S::PageRange));
    fields_.firstPage = switchValue(options, key(S::FirstPage));
    fields_.lastPage = switchValue(options, key(S::LastPage));
    // Each of these rewrites the text with the values just read and sets the other control's
    // enabling. The page range control ends up enabled only when first and last are both empty.
    applyPageRange();
    applyFirstOrLast();

    // A switch counts as given when the table has it and its key appears anywhere in the text. If
    // both odd and even occur, odd wins.
    auto occurs = [this](S which) { return present(which) && fields_.options.find(key(which)) != std::string::npos; };
    fields_.pages = occurs(S::OddPages) ? PageChoice::Odd : occurs(S::EvenPages) ? PageChoice::Even : PageChoice::All;
    applyPages();

    // The count and mode come from the first copy switch, in Collated, CopyPage, CopyBody order,
    // that occurs. With none, one copy by repetition is assumed.
    fields_.copies = "1";
    fields_.copiesMode = CopiesMode::Repeat;
    for (auto [mode, which] : kCopySwitches) {
        if (!occurs(which)) continue;
        fields_.copies = switchValue(fields_.options, key(which));
        fields_.copiesMode = mode;
        break;
    }
    applyCopies();
    view_.showState();
}

// A non-empty combined value, such as a page range, disables both separate controls. When it is
// empty, each control is enabled only if its own switch exists.
void PrinterOptionsDialog::applyCombined(const std::string& value, S which, PairedField first, PairedField second) {
    setText(withValuedSwitch(fields_.options, key(which), value));
    enabling_.*first.enabled = value.empty() && present(first.which);
    enabling_.*second.enabled = value.empty() && present(second.which);
}

// The fields are reached through member pointers, so one routine serves both halves of a pair. The
// combined control is enabled only while both halves are empty.
void PrinterOptionsDialog::setPaired(std::string PrinterOptionFields::*field, S which, const std::string& value,
                                     std::string PrinterOptionFields::*partner, PairedField combined) {
    fields_.*field = value;
    setText(withValuedSwitch(fields_.options, key(which), value));
    enabling_.*combined.enabled = value.empty() && (fields_.*partner).empty() && present(combined.which);
    view_.showState();
}

void PrinterOptionsDialog::applyPageRange() {
    applyCombined(fields_.pageRange, S::PageRange, {S::FirstPage, &PrinterOptionEnabling::firstPage},
                  {S::LastPage, &PrinterOptionEnabling::lastPage});
}

void PrinterOptionsDialog::setFirstPage(const std::string& value) {
    setPaired(&PrinterOptionFields::firstPage, S::FirstPage, value, &PrinterOptionFields::lastPage,
              {S::PageRange, &PrinterOptionEnabling::pageRange});
}

void PrinterOptionsDialog::setLastPage(const std::string& value) {
    setPaired(&PrinterOptionFields::lastPage, S::LastPage, value, &PrinterOptionFields::firstPage,
              {S::PageRange, &PrinterOptionEnabling::pageRange});
}

void PrinterOptionsDialog::applyFirstOrLast() {
    std::string text = withValuedSwitch(fields_.options, key(S::FirstPage), fields_.firstPage);
    setText(withValuedSwitch(text, key(S::LastPage), fields_.lastPage));
    enabling_.pageRange = fields_.firstPage.empty() && fields_.lastPage.empty() && present(S::PageRange);
}

void PrinterOptionsDialog::setPageRange(const std::string& value) {
    fields_.pageRange = value;
    applyPageRange();
    view_.showState();
}

void PrinterOptionsDialog::applyPages() {
    // Both flags are removed before the chosen one is added, so going from odd to even never
    // leaves both in the text.
    std::string text = withoutFlag(withoutFlag(fields_.options, key(S::OddPages)), key(S::EvenPages));
    if (fields_.pages == PageChoice::Odd) text = withFlag(text, key(S::OddPages), true);
    if (fields_.pages == PageChoice::Even) text = withFlag(text, key(S::EvenPages), true);
    setText(text);
}

void PrinterOptionsDialog::setPages(PageChoice choice) {
    fields_.pages = choice;
    applyPages();
    view_.showState();
}

// With no prefix for this printer, only the state is shown. adjust strips the prefix's length from
// the front when the field contains it, and puts it in front of a non-empty field that lacks it.
// With a prefix "p", "p12" becomes "12" and back. It returns true only when the field changed.
void PrinterOptionsDialog::setUseTeXNumbers(bool on) {
    fields_.useTeXNumbers = on;
    const std::string& prefix = key(S::UseTeXNumbers);
    if (prefix.empty()) return view_.showState();
    // TeX's own numbers need no prefix; the others carry it in front.
    auto adjust = [&](std::string& field) {
        const bool has = field.find(prefix) != std::string::npos;
        if (on && has) field.erase(0, std::min(prefix.size(), field.size()));
        else if (!on && !field.empty() && !has) field = prefix + field;
        else return false;
        return true;
    };
    if (adjust(fields_.pageRange)) applyPageRange();
    // Both results are kept in variables so that the last page is still adjusted after the first
    // page changes; an `||` would skip it.
    const bool first = adjust(fields_.firstPage);
    const bool last = adjust(fields_.lastPage);
    if (first || last) applyFirstOrLast();
    view_.showState();
}

void PrinterOptionsDialog::setReverse(bool on) {
    fields_.reverse = on;
    setText(withFlag(fields_.options, key(S::ReversePrint), on));
    view_.showState();
}

// Every copy switch is removed and then only the current mode's is added, with the trimmed count:
// Collated with " 3 " gives the collated key and "3". Repeat adds no switch and records that
// copies are made by printing again.
void PrinterOptionsDialog::applyCopies() {
    PrinterSettings& settings = context_.workbench.printerSettings;
    std::string text = fields_.options;
    for (auto [mode, which] : kCopySwitches) text = withoutEveryValuedSwitch(text, key(which));
    settings.copiesByRepetition = fields_.copiesMode == CopiesMode::Repeat;
    for (auto [mode, which] : kCopySwitches) {
        // A switch without a number would take the next word for its count.
        if (mode == fields_.copiesMode && !trim(fields_.copies).empty())
            text = withValuedSwitch(text, key(which), trim(fields_.copies));
    }
    setText(text);
}

void PrinterOptionsDialog::setCopies(const std::string& value) {
    fields_.copies = value;
    applyCopies();
    view_.showState();
}

// entry indexes the copies mode list built by loadControls. An index past its end is ignored.
void PrinterOptionsDialog::setCopiesMode(std::size_t entry) {
    if (entry >= fields_.copiesModes.size()) return;
    fields_.copiesMode = fields_.copiesModes[entry];
    applyCopies();
    view_.showState();
}

// The opposite flag is removed only if the table has it. The chosen flag is always added, so
// switching off writes the "off" switch.
void PrinterOptionsDialog::setDuplex(bool on) {
    fields_.duplex = on;
    S chosen = on ? S::DuplexPrintOn : S::DuplexPrintOff;
    S other = on ? S::DuplexPrintOff : S::DuplexPrintOn;
    std::string text = present(other) ? withoutFlag(fields_.options, key(other)) : fields_.options;
    setText(withFlag(text, key(chosen), true));
    view_.showState();
}

// The first occurrence of the previous paper option is cut out and the new one is added after a
// blank. The old option stays in the settings as the previous one.
void PrinterOptionsDialog::choosePaper(std::size_t entry) {
    if (entry >= fields_.paperSizes.size()) return;
    PrinterSettings& settings = context_.workbench.printerSettings;
    fields_.paper = int(entry);
    settings.previousPaperOption = settings.paperOption;
    settings.paperOption = fields_.paperSizes[entry].option;
    std::string text = fields_.options;
    if (!settings.previousPaperOption.empty()) {
        std::size_t at = text.find(settings.previousPaperOption);
        if (at != std::string::npos) text.erase(at, settings.previousPaperOption.size());
    }
    setText(text + " " + settings.paperOption);
    view_.showState();
}

// The switch depends on dviMagnify. The value is the list entry at the chosen index, and it is
// empty when the index is -1 or past the list.
void PrinterOptionsDialog::applyMagnification() {
    const std::string& which = key(fields_.dviMagnify ? S::DviMagnify : S::Magnification);
    std::string value;
    if (fields_.magnification >= 0 && std::size_t(fields_.magnification) < fields_.magnifications.size())
        value = fields_.magnifications[std::size_t(fields_.magnification)];
    setText(withValuedSwitch(fields_.options, which, value));
}

void PrinterOptionsDialog::chooseMagnification(std::size_t entry) {
    if (entry >= fields_.magnifications.size()) return;
    fields_.magnification = int(entry);
    fields_.magnificationText = fields_.magnifications[entry];
    applyMagnification();
    view_.showState();
}

void PrinterOptionsDialog::typeMagnification(const std::string& text) {
    fields_.magnificationText = text;
    fields_.magnification = -1;
    applyMagnification();
    view_.showState();
}

// The switch for the old setting is removed before the flag flips, so the text never holds both
// magnification switches.
void PrinterOptionsDialog::setDviMagnify(bool on) {
    const std::string& left = key(fields_.dviMagnify ? S::DviMagnify : S::Magnification);
    setText(withoutValuedSwitch(fields_.options, left));
    fields_.dviMagnify = on;
    applyMagnification();
    view_.showState();
}

// A printer with a single offset switch takes the value whole. Otherwise "x;y" is split into two
// switches: "1in;-2in" gives 1in and -2in, an empty half is skipped, and a value without ';' only
// removes both.
void PrinterOptionsDialog::setOffset(const std::string& value) {
    fields_.offset = value;
    if (present(S::XYOffset)) {
        setText(withValuedSwitch(fields_.options, key(S::XYOffset), value));
        return view_.showState();
    }
    std::string text = withoutEveryValuedSwitch(withoutEveryValuedSwitch(fields_.options, key(S::XOffset)),
                                                key(S::YOffset));
    std::size_t semicolon = value.find(';');
    if (semicolon != std::string::npos) {
        std::string x = value.substr(0, semicolon);
        std::string y = value.substr(semicolon + 1);
        if (!x.empty()) text = withValuedSwitch(text, key(S::XOffset), x);
        if (!y.empty()) text = withValuedSwitch(text, key(S::YOffset), y);
    }
    setText(text);
    view_.showState();
}

void PrinterOptionsDialog::setResolution(const std::string& value) {
    fields_.resolution = value;
    applyCombined(value, S::PrinterResolution, {S::XResolution, &PrinterOptionEnabling::horizontal},
                  {S::YResolution, &PrinterOptionEnabling::vertical});
    view_.showState();
}

void PrinterOptionsDialog::setHorizontal(const std::string& value) {
    setPaired(&PrinterOptionFields::horizontal, S::XResolution, value, &PrinterOptionFields::vertical,
              {S::PrinterResolution, &PrinterOptionEnabling::resolution});
}

void PrinterOptionsDialog::setVertical(const std::string& value) {
    setPaired(&PrinterOptionFields::vertical, S::YResolution, value, &PrinterOptionFields::horizontal,
              {S::PrinterResolution, &PrinterOptionEnabling::resolution});
}

void PrinterOptionsDialog::setLandscape(bool on) {
    fields_.landscape = on;
    setText(withFlag(fields_.options, key(S::Landscape), on));
    view_.showState();
}

void PrinterOptionsDialog::setManualFeed(bool on) {
    fields_.manualFeed = on;
    setText(withFlag(fields_.options, key(S::ManualFeed), on));
    view_.showState();
}

// EPS uses the fixed "-E" switch, not one from the printer's table.
void PrinterOptionsDialog::setEps(bool on) {
    fields_.eps = on;
    setText(withFlag(fields_.options, kEpsSwitch, on));
    view_.showState();
}

// A cancelled or empty answer changes nothing. The chosen file is also stored in the workbench, so
// the next open keeps it.
void PrinterOptionsDialog::chooseDviFile() {
    Workbench& w = context_.workbench;
    FileDialogRequest request;
    request.title = text(PrinterOptionsText::DviTitle);
    request.startFolder = w.mainPath;
    request.defaultExtension = "DVI";
    request.filter = text(PrinterOptionsText::DviFiles) + " (*.DVI)|*.DVI|" + text(PrinterOptionsText::AllFiles) +
                     " (*.*)|*.*";
    std::optional<std::string> chosen = context_.ui.chooseFile(request);
    if (!chosen || chosen->empty()) return;
    fields_.outputFile = *chosen;
    w.dviFileName = *chosen;
    view_.showState();
}

// The callback may change the workbench. The fields, the printer's option file, the papers and the
// controls are then read again in that order, and loadControls shows the state.
void PrinterOptionsDialog::choosePrinterType() {
    if (services_.choosePrinterType) services_.choosePrinterType();
    takeMainWindowFields();
    readPrinterOptionFile(context_.workbench, context_.files);
    loadPaperSizes();
    loadControls();
}

void PrinterOptionsDialog::choosePrintDestination() {
    if (services_.choosePrintDestination) services_.choosePrintDestination();
    fields_.printTo = context_.workbench.PrinterPortTXT;
    view_.showState();
}

// The search order is: the configured manual page, found ignoring case; then, for the driver and
// then dvips, "<dir><prog>/<prog>.pdf"; then man's PostScript output saved as the upper-case name
// plus ".PS". For dvips that last file is DVIPS.PS. The "--" ends man's options before the name.
// It returns empty when nothing is found or made.
std::string PrinterOptionsDialog::manualPageFile() {
    const Workbench& w = context_.workbench;
    FileSystem& files = context_.files;
    if (auto found = findFileIgnoringCase(files, w.printerSettings.manualPage)) return *found;
    // No shipped manual: the driver's documentation in TeX Live, else its
    // manual page set as PostScript; the DVIPS ones when the driver has none.
    std::vector<std::string> programs {toLower(printerProgramName(w.Printer)), "dvips"};
    for (const std::string& program : programs) {
        if (!plainProgramName(program)) continue;
        const std::string documentation = w.ManualPageDir + program + "/" + program + ".pdf";
        if (files.fileExists(documentation)) return documentation;
        if (!services_.manualRenderer || services_.manualFolder.empty()) continue;
        std::optional<std::string> page = services_.manualRenderer->run({"man", "-Tps", "--", program});
        if (!page || page->empty()) continue;
        const std::string made = services_.manualFolder + toUpper(program) + ".PS";
        files.createDirectories(services_.manualFolder);
        if (files.replace(made, *page).ok()) return made;
    }
    return {};
}

// With no manual an error box appears. Otherwise the viewer starts with the path as one quoted
// word.
void PrinterOptionsDialog::showManualPage() {
    const std::string manual = manualPageFile();
    if (manual.empty()) {
        context_.ui.showMessage({MessageKind::Error, text(PrinterOptionsText::NoManualPage), MessageButtons::Ok,
                                 MessagePlacement::MainWindowCentre});
        return;
    }
    context_.launcher.startDirect(context_.workbench.GSView + " " + quoteWord(manual), false);
}

// The whole trimmed text must be a number of at least 1, or the count is 1. Larger numbers are
// capped at 999: "3" gives 3, while "3x", "0" and a number too big for int give 1, and "5000"
// gives 999.
int PrinterOptionsDialog::copiesAsNumber() const {
    const std::string copies = trim(fields_.copies);
    int number = 0;
    auto [end, error] = std::from_chars(copies.data(), copies.data() + copies.size(), number);
    if (copies.empty() || error != std::errc() || end != copies.data() + copies.size() || number < 1) return 1;
    return std::min(number, kMaxRepetitions);
}

// The repetition count is 1 unless copies are made by repeating. OK only closes; print leaves the
// dialog open.
void PrinterOptionsDialog::ok() {
    PrinterSettings& settings = context_.workbench.printerSettings;
    settings.printRepetitions = settings.copiesByRepetition ? copiesAsNumber() : 1;
    view_.closeWindow();
}

void PrinterOptionsDialog::print() {
    PrinterSettings& settings = context_.workbench.printerSettings;
    settings.printRepetitions = settings.copiesByRepetition ? copiesAsNumber() : 1;
    if (services_.print) services_.print();
}

}  // namespace orvo
