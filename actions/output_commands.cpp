/*
 * Builds the preview and print command lines for the main file's output as plain strings from the
 * workbench settings; nothing is started here. previewerFor picks one previewer entry by the kind
 * of output the format makes. previewedFile, previewCommand and previewerNeedsCommandProcessor all
 * go through previewerFor, so they agree on the same entry. A DVI print takes two steps:
 * printOptionTail, compacted by stripSpaces when asked, builds the tail that printCommand puts
 * between the driver and the DVI file. A PDF skips the driver and goes through pdfPrintCommand.
 */
#include "actions/output_commands.h"

#include "actions/batch_folder.h"
#include "core/command_markers.h"
#include "core/config_defaults.h"
#include "core/output_kind.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/workbench.h"
#include "core/command_words.h"

namespace orvo {
namespace {

// A command entry that is a script: with the batch folder in front.
std::string programEntry(const Workbench& w, const std::string& entry) {
    // The kind is read from the entry as passed. inBatchFolder rewrites only script kinds; any
    // other entry comes back unchanged.
    return isScriptKind(entryKind(entry)) ? inBatchFolder(w, entry) : entry;
}

}  // namespace

std::string previewArgument(const Workbench& w) { return quoteWord(w.mainPath + baseName(w.MainFileName)); }

PreviewerEntry previewerFor(const Workbench& w) {
    // Each test below compares display texts, not commands. For example, "&web2cbin/pdflatex"
    // gives Pdf: "xdvi (.dvi)" in ViewerTXT does not match, so "Evince (.pdf)" in ViewerOtherTXT
    // picks ViewerOther.
    const OutputKind kind = formatOutputKind(w.FormatName);
    if (previewerKind(w.ViewerTXT) == kind) return {w.Viewer, w.ViewerTXT};
    // A blank ViewerOther command is passed over even when its text would match the kind.
    if (!trim(w.ViewerOther).empty() && previewerKind(w.ViewerOtherTXT) == kind) return {w.ViewerOther, w.ViewerOtherTXT};
    // When neither entry matches, a PDF kind falls back to the default other viewer and every
    // other kind to the default viewer. So a DVI format whose two previewers both show PDF gets
    // the default viewer.
    if (kind == OutputKind::Pdf) return {std::string(defaults::ViewerOther), std::string(defaults::ViewerOtherTXT)};
    return {std::string(defaults::Viewer), std::string(defaults::ViewerTXT)};
}

std::string previewedFile(const Workbench& w) {
    // An extension named in the display text wins over the format's own extension. For example,
    // "gv (.ps)" on a latex format shows the main name with its .PS extension, not .DVI.
    std::string extension = namedExtension(previewerFor(w).text).value_or(outputExtension(formatOutputKind(w.FormatName)));
    return w.mainPath + baseName(w.MainFileName) + extension;
}

std::string previewCommand(const Workbench& w) {
    // Markers are stripped before the script check. The argument carries no extension, so the
    // previewer or its script adds one.
    return programEntry(w, takeMarkers(previewerFor(w).command).text) + " " + previewArgument(w);
}

std::string printOptionTail(const PrintOptionInputs& in) {
    std::string destination = trim(in.destination);
    // The trimmed options always get one trailing blank, so empty options still leave a lone blank
    // before the output-file option.
    std::string tail = trim(in.printerOptions) + " ";
    if (!destination.empty()) {
        // A file or network path is one word, whatever it holds.
        bool quoted = destination.find('/') != std::string::npos;
        // A destination with a slash is quoted and set off by a blank. Any other destination is
        // glued straight to the option text, which brings its own blank when it has one.
        tail += in.outputFileOption + (quoted ? " " + quoteWord(destination) : destination);
    }
    // Both the tail and the trimmed destination are passed on, so stripSpaces can find where the
    // destination starts.
    return in.stripSpace ? stripSpaces(tail, destination) : tail;
}

std::string stripSpaces(std::string_view tail, std::string_view destination) {
    std::string text(tail);
    std::string port = trim(destination);
    // The options part ends at the first place the destination occurs in the tail. With no
    // destination, or one not found, portAt stays npos and the whole tail counts as options.
    std::size_t portAt = port.empty() ? std::string::npos : text.find(port);
    std::string options = text.substr(0, portAt);
    std::string rest = portAt == std::string::npos ? std::string() : text.substr(portAt);
    // Blanks are erased only when the destination was found. Example: "-D600 -t a4 -o lp0" with
    // "lp0" gives options "-D600 -t a4 -o ", which becomes "-D600-ta4-o", is re-spaced to "-D600
    // -ta4 -o" and ends as "-D600 -ta4 -olp0".
    if (portAt != std::string::npos) std::erase(options, ' ');
    std::string spaced;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // A '-' gets a blank in front only when it is glued to the character before it. The first
        // character never gets one.
        if (i > 0 && options[i] == '-' && options[i - 1] != ' ') spaced += ' ';
        spaced += options[i];
    }
    return spaced + rest;
}

std::string printCommand(const Workbench& w, std::string_view optionTail, std::string_view dviFile) {
    // The parts are joined with single blanks whatever they hold, so an empty tail still yields
    // two blanks in a row.
    return programEntry(w, takeMarkers(w.Printer).text) + " " + std::string(optionTail) + " " + quoteWord(dviFile);
}

std::string pdfPrintCommand(std::string_view destination, std::string_view pdfFile) {
    const std::string port = trim(destination);
    const std::string file = quoteWord(pdfFile);
    // The checks run in a fixed order: first a slash anywhere, then a '!' followed by a command,
    // then empty or a bare '!', then a queue name.
    if (port.find('/') != std::string::npos) return "cp -- " + file + " " + quoteWord(port);
    // The command after '!' is inserted unquoted, so its own words split: "!lpr -P laser" runs lpr
    // with -P and laser as separate words.
    if (port.starts_with('!') && !trim(port.substr(1)).empty()) return trim(port.substr(1)) + " " + file;
    // A bare '!' counts the same as no destination at all.
    if (port.empty() || port == "!") return "lpr " + file;
    // The queue name is quoted, so "my laser" reaches lpr as one word.
    return "lpr -P " + quoteWord(port) + " " + file;
}

bool printerNeedsCommandProcessor(const Workbench& w) {
    MarkedTemplate printer = takeMarkers(w.Printer);
    // The script kind is read from the raw entry with its markers, while the marker flags come
    // from takeMarkers.
    return isScriptKind(entryKind(w.Printer)) || printer.fourDos || printer.noRedir;
}

bool previewerNeedsCommandProcessor(const Workbench& w) {
    // Uses the same rule as for the printer, applied to whichever entry previewerFor picks for the
    // current format.
    const std::string entry = previewerFor(w).command;
    MarkedTemplate viewer = takeMarkers(entry);
    return isScriptKind(entryKind(entry)) || viewer.fourDos || viewer.noRedir;
}

}  // namespace orvo
