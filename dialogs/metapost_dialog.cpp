/*
 * Builds the MetaPost dialog on SourceToolDialog from the tool's description and three messages,
 * and composes its script lines. A run passes the options alone, VIEWMP lists the outputs, and
 * MAKEEPS works on an output file the user picks. Both choosers start in the source's folder and
 * filter on the source's base name.
 */
#include "dialogs/metapost_dialog.h"

#include <optional>

#include "core/path_names.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

int entry(MetapostText which) { return int(which); }

SourceTool metapostTool() {
    return {kMetapostDialogNumber, "METAPOST", "MP", "texmf/metapost/", "texmf-dist/metapost/",
            {"MPOST.PS", "metapost/base/mpman.pdf", "man/man1/mpost.man1.pdf"}};
}

}  // namespace

MetapostDialog::MetapostDialog(DialogContext& context, SourceToolView& view, SourceToolServices services)
    : SourceToolDialog(context, view, metapostTool(),
                       {entry(MetapostText::MetapostFiles), entry(MetapostText::AllFiles),
                        entry(MetapostText::SourceTitle)},
                       std::move(services)) {}

// There is no "; input " suffix here; the options follow after one blank.
std::string MetapostDialog::runCommand() const { return scriptCommand(" " + options()); }

std::string MetapostDialog::outputFilesCommand() const { return scriptCommand(" VIEWMP"); }

std::string MetapostDialog::fullEpsCommand(const std::string& outputFile) const {
    return scriptCommandOn(outputFile, " MAKEEPS");
}

FileDialogRequest MetapostDialog::outputChooserRequest() const {
    // The run's outputs are the source's base name with a number (or what
    // the source's outputtemplate makes of it).
    const std::string base = filterPatternWord(fileNameOf(sourceStem()));
    FileDialogRequest request;
    request.startFolder = sourceFolder();
    request.title = "Choose MP output file";
    // The filter's name and pattern are both base plus ".*", so one entry matches the base with
    // any extension. No default extension is set.
    request.filter = base + ".*|" + base + ".*|All files (*.*)|*.*";
    return request;
}

FileDialogRequest MetapostDialog::epsChooserRequest() const {
    const std::string base = filterPatternWord(fileNameOf(sourceStem()));
    FileDialogRequest request;
    request.startFolder = sourceFolder();
    request.defaultExtension = "EPS";
    request.title = "Choose EPS output file";
    // The pattern base plus "*.EPS" matches any EPS file whose name begins with the base.
    request.filter = base + "*.EPS|*.EPS|All files (*.*)|*.*";
    return request;
}

void MetapostDialog::run() {
    if (source().empty()) return;
    runScript(runCommand());
}

void MetapostDialog::showOutputFiles() {
    if (source().empty()) return;
    runScript(outputFilesCommand());
}

void MetapostDialog::makeFullEps() {
    // A cancelled chooser runs nothing. Otherwise the script line is built on the chosen file
    // rather than on the source.
    if (std::optional<std::string> chosen = context().ui.chooseFile(outputChooserRequest()))
        runScript(fullEpsCommand(*chosen));
}

void MetapostDialog::viewEps() { viewChosenEps(epsChooserRequest()); }

}  // namespace orvo
