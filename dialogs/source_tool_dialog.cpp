/*
 * The logic shared by the Metafont and MetaPost dialogs, driven through a `SourceToolView` that
 * shows the chosen source. The chooser starts in the tool's folder in the user's own tree, or in
 * the distribution folder when that is missing. The script command is built from the script call,
 * the quoted source and the caller's text. Running it records the dialog number so the console can
 * bring the dialog back. The log, the source and the manual open in the editor or in the
 * PostScript viewer through the launcher.
 */
#include "dialogs/source_tool_dialog.h"

#include <optional>

#include "core/command_words.h"
#include "core/file_lookup.h"
#include "core/job_state.h"
#include "core/path_names.h"
#include "core/workbench.h"
#include "editor/editor_launch.h"
#include "jobs/launcher.h"
#include "jobs/script_calls.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"

namespace orvo {

// Example: "a|b c" becomes "a?b?c", so the name stays one word of the filter pattern.
std::string filterPatternWord(std::string_view name) {
    std::string word(name);
    for (char& c : word)
        if (c == '|' || c == ';' || c == ' ' || c == '\t') c = '?';
    return word;
}

std::string manualPagePath(const FileSystem& files, const std::string& folder, const std::vector<const char*>& names) {
    for (const char* name : names) {
        // Each name is tried in turn, ignoring case, and the first one found wins.
        if (std::optional<std::string> found = findFileIgnoringCase(files, folder + name)) return *found;
    }
    // When nothing is found the first name is still returned, so the viewer gets a path to report;
    // an empty list gives just the folder.
    return names.empty() ? folder : folder + names.front();
}

SourceToolDialog::SourceToolDialog(DialogContext& context, SourceToolView& view, SourceTool tool,
                                   SourceToolTextEntries entries, SourceToolServices services)
    : context_(context), view_(view), tool_(std::move(tool)), entries_(entries), services_(std::move(services)) {}

// Without a texts service every entry is an empty string.
std::string SourceToolDialog::text(int entry) const { return services_.texts ? services_.texts(entry) : std::string(); }

std::string SourceToolDialog::sourceStem() const { return baseName(source_); }

std::string SourceToolDialog::sourceFolder() const { return folderOf(source_); }

std::string SourceToolDialog::scriptCommandOn(const std::string& file, std::string_view rest) const {
    // `rest` is appended verbatim, so it must bring its own leading blank.
    return scriptCall(context_.workbench, tool_.script) + " " + quoteWordIfNeeded(file) + std::string(rest);
}

FileDialogRequest SourceToolDialog::sourceChooserRequest() const {
    const Workbench& w = context_.workbench;
    const std::string own = w.OwnTeXTreeDir + tool_.ownTreeFolder;
    FileDialogRequest request;
    request.startFolder = context_.files.directoryExists(own) ? own : w.Web2cDir + tool_.distFolder;
    request.defaultExtension = tool_.extension;
    request.title = text(entries_.chooserTitle);
    const std::string pattern = std::string("*.") + tool_.extension;
    // The filter is pairs of description and pattern joined by '|': "<sources> (*.MF)|*.MF|<all
    // files> (*.*)|*.*".
    request.filter = text(entries_.sources) + " (" + pattern + ")|" + pattern + "|" + text(entries_.allFiles) +
                     " (*.*)|*.*";
    return request;
}

void SourceToolDialog::chooseSource() {
    // A cancelled chooser leaves the source and the field unchanged.
    if (std::optional<std::string> chosen = context_.ui.chooseFile(sourceChooserRequest())) {
        source_ = *chosen;
        view_.showSource(source_);
    }
}

void SourceToolDialog::showLog(ButtonRole role) {
    if (role == ButtonRole::Alternative) {
        // The right button clears the originating dialog, so the console opened here brings no
        // dialog back.
        context_.workbench.jobs.originatingDialog = kNoOriginatingDialog;
        if (services_.showConsole) services_.showConsole();
        return;
    }
    if (source_.empty()) return;
    // The log is `sourceStem()` plus ".LOG", matched in any case; when no log exists, nothing
    // happens.
    if (std::optional<std::string> log = findFileIgnoringCase(context_.files, sourceStem() + ".LOG"))
        openInEditor(context_.workbench, context_.launcher, *log);
}

void SourceToolDialog::editSource() { openInEditor(context_.workbench, context_.launcher, source_); }

void SourceToolDialog::showManualPage() {
    const Workbench& w = context_.workbench;
    const std::string manual = manualPagePath(context_.files, w.ManualPageDir, tool_.manuals);
    context_.launcher.startDirect(w.GSView + " " + quoteWord(manual), false);
}

void SourceToolDialog::runScript(const std::string& command) {
    // The number is set before the run starts, so the console already knows which dialog to bring
    // back when the job ends.
    context_.workbench.jobs.originatingDialog = tool_.dialogNumber;
    context_.launcher.run(command, false);
}

void SourceToolDialog::viewChosenEps(const FileDialogRequest& request) {
    std::optional<std::string> chosen = context_.ui.chooseFile(request);
    if (!chosen || !context_.files.fileExists(*chosen)) return;
    context_.launcher.changeFolder(folderOf(*chosen));
    // A name the viewer would take for an option is given from the folder.
    std::string name = fileNameOf(*chosen);
    // "-x.eps" becomes "./-x.eps", which the viewer reads as a file and not as an option.
    if (name.front() == '-') name = "./" + name;
    context_.launcher.startDirect(context_.workbench.GSView + " " + quoteWordIfNeeded(name), false);
}

}  // namespace orvo
