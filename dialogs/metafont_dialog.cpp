/*
 * Builds the Metafont dialog on SourceToolDialog by passing the tool's description and three
 * messages: the filter name, "all files" and the chooser title. It composes two script lines, one
 * to run Metafont and one to extract EPS pictures. A run sends the options, then a blank, then ";
 * input " when metafontInputSuffix asks for it. Extracting EPS waits for the source's log. Viewing
 * an EPS opens a chooser set to the source's folder.
 */
#include "dialogs/metafont_dialog.h"

#include "core/file_lookup.h"
#include "core/text.h"
#include "jobs/launcher.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

int entry(MetafontText which) { return int(which); }

SourceTool metafontTool() {
    return {kMetafontDialogNumber,  "METAFONT", "MF", "texmf/fonts/source/", "texmf-dist/fonts/source/public/",
            {"MF.PS", "man/man1/mf.man1.pdf"}};
}

}  // namespace

// Positions count from 1, and the length leaves out the outer blanks. For "\mode=ljfour; input",
// "input" sits at position 15 of 19; 15 < 14 fails, so there is no suffix. For "mag=22" there is
// no "input", so the position is 0; 0 < 1 holds and the suffix comes.
std::string metafontInputSuffix(std::string_view options) {
    if (options.empty()) return {};
    // Positions count from 1; no "input" is position 0.
    const std::size_t found = options.find("input");
    const long position = found == std::string_view::npos ? 0 : long(found) + 1;
    const long length = long(trim(std::string(options)).size());
    return position < length - 5 ? "; input " : "";
}

MetafontDialog::MetafontDialog(DialogContext& context, SourceToolView& view, SourceToolServices services)
    : SourceToolDialog(context, view, metafontTool(),
                       {entry(MetafontText::MetafontFiles), entry(MetafontText::AllFiles),
                        entry(MetafontText::SourceTitle)},
                       std::move(services)) {}

std::string MetafontDialog::runCommand() const {
    // With empty options the line ends in two blanks, since both " " pieces stay.
    return scriptCommand(" " + options() + " " + metafontInputSuffix(options()));
}

std::string MetafontDialog::extractEpsCommand() const { return scriptCommand(" EXTRACTEPS"); }

FileDialogRequest MetafontDialog::epsChooserRequest() const {
    FileDialogRequest request;
    request.startFolder = sourceFolder();
    request.defaultExtension = "EPS";
    request.title = text(entry(MetafontText::EpsTitle));
    request.filter = text(entry(MetafontText::EpsFiles)) + " (*.EPS)|*.EPS|" + text(entry(MetafontText::AllFiles)) +
                     " (*.*)|*.*";
    return request;
}

void MetafontDialog::run() {
    if (source().empty()) return;
    runScript(runCommand());
}

void MetafontDialog::extractEps() {
    // The log is looked up ignoring case, so "LOGO.MF" finds "LOGO.log".
    if (source().empty() || !findFileIgnoringCase(context().files, sourceStem() + ".log")) return;
    runScript(extractEpsCommand());
}

void MetafontDialog::viewEps() { viewChosenEps(epsChooserRequest()); }

}  // namespace orvo
