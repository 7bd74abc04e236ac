/*
 * Builds the BibTeX dialog's command lines and chooser request as free functions of the workbench,
 * and BibtexDialog wires them to the view and the services. takeTexts has to run before the hints
 * or the chooser are used, because it stores the hint templates and reads the chooser texts from
 * the UI strings. The dialog keeps only these texts. The bibliography's folder and name and the
 * editor live in the workbench and are changed there in place.
 */
#include "dialogs/bibtex_dialog.h"

#include "core/command_words.h"
#include "core/file_lookup.h"
#include "core/job_state.h"
#include "core/one_value_template.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/ui_text_index.h"
#include "core/workbench.h"
#include "editor/editor_launch.h"
#include "jobs/launcher.h"
#include "jobs/script_calls.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

// "BibTeXEditor" that stands for the editor of the active profile.
constexpr std::string_view kProfileEditor = "&editor";

// BibTeX's manual as the workbench names it, and TeX Live's BibTeX manual
// in its documentation tree when that name is not there.
constexpr const char* kManualName = "BIBTEX.PS";
constexpr const char* kTexLiveManual = "bibtex/base/btxdoc.pdf";

}  // namespace

BibtexChooserTexts bibtexChooserTexts(const std::vector<std::string>& uiStrings) {
    // TForm3's message entries 0, 1 and 2 give the filter's description, the all-files text and
    // the title. Each falls back to English where the strings have no text.
    const std::vector<std::string> lines = windowMessages("TForm3", uiStrings);
    return {messageOr(lines, 0, "BibTeX databases"), messageOr(lines, 1, "All files"),
            messageOr(lines, 2, "Choose bibliography file")};
}

std::string bibtexRunCommand(const Workbench& w, std::string_view options) {
    // Only the last extension is dropped, and the path is always quoted. Example: "/btm/BIBTEX.BTM
    // \"/texfiles/PAPER\" -terse".
    return scriptCall(w, "BIBTEX") + " " + quoteWord(w.mainPath + baseName(w.MainFileName)) + " " +
           std::string(options);
}

// The name is upper case here; showLogFile looks it up ignoring case, so "paper.blg" is found too.
std::string bibtexLogName(const Workbench& w) { return w.mainPath + baseName(w.MainFileName) + ".BLG"; }

std::string bibtexEditCommand(const Workbench& w) {
    // The editor is not quoted, so an editor given with options, such as "kbibtex --new-window",
    // splits into several words.
    return w.BibTeXEditor + " " + quoteWordIfNeeded(w.bibTeXPath + w.BibTeXFile);
}

std::string bibtexManualCommand(const Workbench& w, const FileSystem& files) {
    std::string manual = w.ManualPageDir + kManualName;
    // BIBTEX.PS in any case comes first, then the TeX Live manual at its exact path. With neither,
    // the BIBTEX.PS path is passed on and the viewer reports it missing.
    if (auto found = findFileIgnoringCase(files, manual)) {
        manual = *found;
    } else if (files.fileExists(w.ManualPageDir + kTexLiveManual)) {
        manual = w.ManualPageDir + kTexLiveManual;
    }
    return w.GSView + " " + quoteWordIfNeeded(manual);
}

FileDialogRequest bibtexChooserRequest(const Workbench& w, const BibtexChooserTexts& texts) {
    FileDialogRequest request;
    request.title = texts.title;
    request.startFolder = w.bibTeXPath;
    request.defaultExtension = "BIB";
    // Description and pattern pairs joined by '|'. Example: "BibTeX databases (*.BIB)|*.BIB|All
    // files|*.*".
    request.filter = texts.bibliographies + " (*.BIB)|*.BIB|" + texts.allFiles + "|*.*";
    return request;
}

BibtexDialog::BibtexDialog(Workbench& workbench, BibtexView& view, BibtexServices services)
    : workbench_(workbench), view_(view), services_(std::move(services)) {}

void BibtexDialog::takeTexts(std::string runHintTemplate, std::string editHintTemplate) {
    runHintTemplate_ = std::move(runHintTemplate);
    editHintTemplate_ = std::move(editHintTemplate);
    chooserTexts_ = bibtexChooserTexts(workbench_.uiStrings);
    showHints();
}

void BibtexDialog::activated() {
    const Workbench& w = workbench_;
    services_.launcher.changeFolder(w.bibTeXPath);
    // Without a bibliography file name the view is not told anything.
    if (!w.BibTeXFile.empty()) view_.showBibliography(w.bibTeXPath + w.BibTeXFile);
    showHints();
}

void BibtexDialog::run(std::string_view options) {
    // The console brings this dialog back when the job ends.
    workbench_.jobs.originatingDialog = kBibtexDialogNumber;
    services_.launcher.run(JobCommand(bibtexRunCommand(workbench_, options)), false);
}

void BibtexDialog::showLogFile() {
    if (workbench_.MainFileName.empty()) return;
    std::optional<std::string> log = findFileIgnoringCase(services_.files, bibtexLogName(workbench_));
    // A missing log does nothing and shows no message.
    if (!log) return;
    openInEditor(workbench_, services_.launcher, *log);
}

void BibtexDialog::showConsole() {
    // An empty service function is skipped.
    if (services_.showConsole) services_.showConsole();
}

void BibtexDialog::editBibFile() {
    // The edit hint shows BibTeXEditorTXT, which this method leaves unchanged, so refreshing
    // before the replacement below shows the same text.
    showHints();
    Workbench& w = workbench_;
    // The profile's editor takes the place of the marker for good: it is
    // saved so with the settings.
    if (w.BibTeXEditor == kProfileEditor) w.BibTeXEditor = w.editor.Editor;
    services_.launcher.startDirect(bibtexEditCommand(w), false);
}

void BibtexDialog::showManualPage() {
    services_.launcher.startDirect(bibtexManualCommand(workbench_, services_.files), false);
}

void BibtexDialog::chooseBibliography() {
    std::optional<std::string> chosen = services_.ui.chooseFile(bibtexChooserRequest(workbench_, chooserTexts_));
    // Cancel leaves the folder, the file, the view and the hints as they were.
    if (!chosen) return;
    Workbench& w = workbench_;
    // The next chooser starts in this folder, since bibtexChooserRequest uses bibTeXPath.
    w.bibTeXPath = folderOf(*chosen);
    w.BibTeXFile = fileNameOf(*chosen);
    view_.showBibliography(w.bibTeXPath + w.BibTeXFile);
    showHints();
}

void BibtexDialog::showHints() {
    // Each "$s" template is filled with one value. Example: "Run BibTeX on file $s" becomes "Run
    // BibTeX on file PAPER.TEX".
    view_.showHints(fillOneValueTemplate(runHintTemplate_, workbench_.MainFileName),
                    fillOneValueTemplate(editHintTemplate_, workbench_.BibTeXEditorTXT));
}

}  // namespace orvo
