/*
 * Opens the list chooser for one purpose and stores the pick. open reads the purpose's list of
 * display and value pairs and builds a request with caption, items, icon, current position, size,
 * place and font. It hands the request to the view, stores the window's new size ratio, passes a
 * valid choice to take, reapplies the layout and refreshes the button hints. take writes the value
 * and its text into that purpose's workbench fields and shows the text on the main window.
 * Utilities are dispatched instead of stored, and an empty or FILE print destination asks for a
 * file.
 */
#include "actions/chooser.h"

#include <algorithm>

#include "actions/action_hints.h"
#include "actions/chooser_view.h"
#include "actions/utility_icons.h"
#include "actions/message_entries.h"
#include "core/config_defaults.h"
#include "core/job_actions.h"
#include "core/main_window_messages.h"
#include "core/main_window_shell.h"
#include "core/main_window_view.h"
#include "core/one_value_template.h"
#include "core/output_kind.h"
#include "core/pair_list.h"
#include "core/path_names.h"
#include "core/printer_option_file.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/utility_dialogs.h"
#include "core/window_scale.h"
#include "core/workbench.h"
#include "platform/desktop.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

// One row per purpose: the message entry of its caption, the LanguageFiles member holding its
// list's path, the icon number sent in the request, and the workbench field used to find the
// opening position.
struct PurposeEntry {
    int captionEntry;
    std::string LanguageFiles::*list;
    int icon;
    // The value the field holds now; none for the utilities, which hold nothing.
    std::string Workbench::*value;
};

// Indexed by ChooserPurpose.
constexpr PurposeEntry kPurposes[] = {
    {0, &LanguageFiles::formats, 9, &Workbench::FormatName},
    {5, &LanguageFiles::spelling, 4, &Workbench::SpellLanguage},
    {3, &LanguageFiles::destinations, 11, &Workbench::PrinterPort},
    {1, &LanguageFiles::printers, 8, &Workbench::Printer},
    {4, &LanguageFiles::viewers, 10, &Workbench::Viewer},
    {6, &LanguageFiles::bibTeXEditors, 5, &Workbench::BibTeXEditor},
    {15, &LanguageFiles::utilities, 3, nullptr},
};

// The purpose indexes the table directly, so each purpose passed in must have a row at its
// position.
const PurposeEntry& entryOf(ChooserPurpose purpose) { return kPurposes[int(purpose)]; }

// The position of the pair whose value the field holds now, so that the
// chooser opens on it; -1 when the value is not in the list.
int currentPosition(const std::vector<ListPair>& pairs, const std::string& value) {
    // Both sides are trimmed, so a stored " second value " matches the list's "second value". A
    // blank stored value opens on no item.
    if (trim(value).empty()) return -1;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (trim(pairs[i].value) == trim(value)) return int(i);
    return -1;
}

// A position that keeps a window of the given size on the screen.
int keptOnScreen(int position, int size, int screenSize) { return std::max(0, std::min(position, screenSize - size)); }

}  // namespace

Chooser::Chooser(Workbench& workbench, MainWindowView& mainWindow, ChooserView& view, ActionHints& hints,
                 ChooserServices services)
    : workbench_(workbench), mainWindow_(mainWindow), view_(view), hints_(hints), services_(services) {}

int Chooser::captionEntry(ChooserPurpose purpose) { return entryOf(purpose).captionEntry; }

void Chooser::open(ChooserPurpose purpose, int captionEntry) {
    Workbench& w = workbench_;
    const PurposeEntry& entry = entryOf(purpose);
    // The pause object lives until open returns, covering both the error box and the chooser.
    StayOnTopPause pause(mainWindow_);

    // A missing or empty list is reported and the chooser opens empty: an
    // empty item would only let the user wipe the choice.
    const std::string& path = w.languageFiles.*entry.list;
    // A list file that cannot be read gives no pairs, just like an empty one, and both cases take
    // the report below.
    std::vector<ListPair> pairs = readPairList(services_.files, path, w.charsetName).value_or(std::vector<ListPair>());
    if (pairs.empty()) {
        std::string text = Startup::messageText(w, kListFileMissingMessage, "List file missing or empty: $s");
        showOverMainWindow(mainWindow_, services_.ui,
                           {MessageKind::Error, fillOneValueTemplate(text, path), MessageButtons::Ok,
                            MessagePlacement::ScreenCentre});
    }

    ChooserRequest request;
    request.caption = Startup::messageText(w, captionEntry, "");
    // Items show the trimmed display text; the pairs themselves are kept untrimmed, so the chosen
    // index can be mapped back to its value.
    for (const ListPair& pair : pairs) request.items.push_back(trim(pair.display));
    request.icon = entry.icon;
    if (purpose == ChooserPurpose::Utility)
        for (const ListPair& pair : pairs) request.itemIcons.push_back(utilityIconOf(pair.value));
    // Utilities have no field, so current keeps the request's default.
    if (entry.value) request.current = currentPosition(pairs, w.*entry.value);
    ScreenSize screen = services_.desktop.screenSize();
    const ScreenFactor& factor = w.screenFactors[kChooserWindowNumber - 1];
    // The stored factor scales the designed size to this screen. In the tests, factor 0.5 on a
    // 1600 by 1200 screen gives 456 by 357, half the designed share.
    request.width = scaledWindowLength(factor.x, kChooserDesignWidth, screen.width, defaults::DesignScreenWidth);
    request.height = scaledWindowLength(factor.y, kChooserDesignHeight, screen.height, defaults::DesignScreenHeight);
    WindowGeometry main = mainWindow_.geometry();
    // With the tab pages hidden the chooser opens at the main window's corner; otherwise it opens
    // at the recorded XScreenPos and YScreenPos.
    int x = main.tabPagesHidden ? main.x : w.XScreenPos;
    int y = main.tabPagesHidden ? main.y : w.YScreenPos;
    request.x = keptOnScreen(x, request.width, screen.width);
    request.y = keptOnScreen(y, request.height, screen.height);
    request.fontFamily = w.ScreenFont;
    request.fontSize = scaledFontSize(w.ScreenFontSize, w.fontFactor);

    ChooserResult result = view_.choose(request);
    // A zero size from the view, or an unknown screen size, leaves the stored factor as it was and
    // keeps the divisions below defined.
    if (result.width > 0 && result.height > 0 && screen.width > 0 && screen.height > 0) {
        ScreenFactor& stored = w.screenFactors[kChooserWindowNumber - 1];
        // The new factor is the window's share of the screen over the designed share. For example,
        // 912 of 1600 against a designed 912 of 1600 gives 1.0, and 357 of 1200 against a designed
        // 714 of 1200 gives 0.5.
        stored.x = (double(result.width) / screen.width) / (double(kChooserDesignWidth) / defaults::DesignScreenWidth);
        stored.y = (double(result.height) / screen.height) / (double(kChooserDesignHeight) / defaults::DesignScreenHeight);
    }
    // No choice, or an index outside the list, stores nothing; the empty chooser of a missing list
    // therefore chooses nothing.
    if (result.chosen && *result.chosen >= 0 && *result.chosen < int(pairs.size())) {
        const ListPair& chosen = pairs[std::size_t(*result.chosen)];
        take(purpose, trim(chosen.value), trim(chosen.display));
    }
    // The layout is reapplied only when the tab pages are shown. The hints refresh after every
    // open, chosen or not.
    if (!main.tabPagesHidden) services_.shell.reapplyLayout();
    hints_.refresh();
}

void Chooser::take(ChooserPurpose purpose, const std::string& value, const std::string& text) {
    Workbench& w = workbench_;
    switch (purpose) {
        case ChooserPurpose::Format:
            w.FormatName = value;
            w.Format = text;
            mainWindow_.showChoice(ChoiceField::Format, text);
            break;
        case ChooserPurpose::SpellLanguage:
            w.SpellLanguage = value;
            w.SpellLanguageText = text;
            mainWindow_.showChoice(ChoiceField::SpellLanguage, text);
            break;
        case ChooserPurpose::PrintDestination:
            // An empty value or FILE in any case means printing into a file. Any other value is a
            // destination, and the job actions, when there are any, are told to redirect.
            if (!value.empty() && !equalsIgnoringCase(value, "FILE")) {
                w.PrinterPort = value;
                w.PrinterPortTXT = text;
                if (services_.jobs) services_.jobs->redirectPrintDestination();
            } else {
                choosePrintFile();
            }
            // Shows PrinterPortTXT rather than text: after the file dialog it holds the chosen
            // path, or the former text when the dialog was cancelled.
            mainWindow_.showChoice(ChoiceField::PrinterPort, w.PrinterPortTXT);
            break;
        case ChooserPurpose::PrinterType:
            w.Printer = value;
            w.PrinterTXT = text;
            mainWindow_.showChoice(ChoiceField::Printer, text);
            // The new printer's option file is read before the options are cleared, and it can set
            // the output extension that choosePrintFile uses later.
            readPrinterOptionFile(w, services_.files);
            // The options of the former printer do not fit the new one.
            w.PrinterOptions.clear();
            mainWindow_.showChoice(ChoiceField::PrinterOptions, "");
            break;
        case ChooserPurpose::Previewer:
            // The previewer of the other kind is kept for formats that make
            // what the new one does not show.
            if (previewerKind(text) != previewerKind(w.ViewerTXT)) {
                w.ViewerOther = w.Viewer;
                w.ViewerOtherTXT = w.ViewerTXT;
            }
            w.Viewer = value;
            w.ViewerTXT = text;
            mainWindow_.showChoice(ChoiceField::Viewer, text);
            break;
        case ChooserPurpose::BibTeXEditor:
            w.BibTeXEditor = value;
            w.BibTeXEditorTXT = text;
            mainWindow_.showChoice(ChoiceField::BibTeXEditor, text);
            break;
        case ChooserPurpose::Utility:
            // The trimmed value goes to the dispatcher, and no workbench field changes.
            services_.dialogs.dispatchUtility(value);
            break;
    }
}

// Printing into a file: the user names it, proposed as the main file's name
// with the printer's output extension in the main folder. Cancelling keeps
// the destination there was.
void Chooser::choosePrintFile() {
    Workbench& w = workbench_;
    // portScript is cleared before the dialog opens, so it stays empty even when the dialog is
    // cancelled.
    w.portScript.clear();
    // The printer's output files take the extension its option file names.
    std::string extension = trim(w.printerSettings.switches[PrinterSwitch::OutputExtension]);
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = Startup::messageText(w, kPrintToFileTitleMessage, "Print to file");
    request.startFolder = w.mainPath;
    request.fileName = baseName(w.MainFileName);
    std::string allFiles = Startup::messageText(w, kAllFilesMessage, "All files") + "|*.*";
    if (extension.empty()) {
        request.filter = allFiles;
    } else {
        // For example, PAPER.TEX with extension PS proposes PAPER.PS; with no extension only PAPER
        // is proposed and the filter offers all files.
        request.fileName += "." + extension;
        request.defaultExtension = extension;
        // Filter entries are label and pattern pairs joined by "|", for example "Output files
        // (*.PS)|*.PS|All files|*.*".
        request.filter = Startup::messageText(w, kOutputFilesMessage, "Output files (*.") + extension + ")|*." +
                         extension + "|" + allFiles;
    }
    // Cancelling returns no name, so PrinterPort and its text keep their former values.
    if (std::optional<std::string> chosen = services_.ui.chooseFile(request)) {
        w.PrinterPort = *chosen;
        w.PrinterPortTXT = *chosen;
    }
}

}  // namespace orvo
