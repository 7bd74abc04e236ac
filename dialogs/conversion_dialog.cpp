/*
 * Drives the conversion dialog. `open` loads the CONVERT scripts and the dialog's UI strings and
 * empties the fields. The two choosers fill the input and output, and `convert` runs the selected
 * script through the launcher. The environment batch file follows the input: it is deleted before
 * the input chooser opens and written again once the launcher has moved into the input's folder,
 * since both calls act on the launcher's current folder. `leaveInputFolder`, reached from `ok` or
 * `closed`, undoes this once per opening, guarded by `left_`, which `open` resets.
 */
#include "dialogs/conversion_dialog.h"

#include "editor/editor_launch.h"
#include "core/box_texts.h"
#include "core/command_words.h"
#include "core/environment_batch_file.h"
#include "core/job_state.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/ui_text_index.h"
#include "core/workbench.h"
#include "jobs/launcher.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

constexpr const char* kInputTitle = "Choose Input file";
// Entries of the dialog's own UI-string lines.
constexpr std::size_t kAllFilesEntry = 0;
constexpr std::size_t kOutputTitleEntry = 1;

}  // namespace

// Folders are compared as text. Input /doc/PAPER.TEX with output /doc/PAPER.HTM gives PAPER.HTM,
// while output /out/PAPER.HTM gives /out/PAPER.HTM, and /doc//a.htm counts as another folder.
std::string conversionOutputArgument(const std::string& input, const std::string& output) {
    const std::string folder = folderOf(output);
    return (folder == folderOf(input) ? std::string() : folder) + fileNameOf(output);
}

JobCommand conversionCommand(const std::string& script, const std::string& input, const std::string& output,
                             bool noRedir) {
    // The names are values: quoted as words, never read for markers.
    std::string line = quoteWordIfNeeded(script) + " " + quoteWord(fileNameOf(input)) + " " +
                       quoteWord(conversionOutputArgument(input, output));
    MarkedTemplate marks;
    // Without `noRedir` the job is captured for the console window; with it, the job runs as its
    // own process.
    marks.noRedir = noRedir;
    return JobCommand(std::move(line), marks);
}

ConversionDialog::ConversionDialog(DialogContext& context, ConversionView& view, std::function<void()> showConsole)
    : context_(context), view_(view), showConsole_(std::move(showConsole)) {}

void ConversionDialog::open() {
    conversions_ = conversionScripts(context_.workbench, context_.files);
    messages_ = windowMessages("TForm8", context_.workbench.uiStrings);
    // Index 0 names an entry whenever there are scripts, so `convert` can index the list after its
    // emptiness check alone.
    selected_ = 0;
    input_.clear();
    output_.clear();
    // Rearms `leaveInputFolder` for this opening.
    left_ = false;
    std::vector<std::string> descriptions;
    for (const ConversionScript& script : conversions_) descriptions.push_back(script.description);
    view_.showConversions(descriptions);
    view_.showInput(input_);
    view_.showOutput(output_);
}

void ConversionDialog::select(int index) {
    // An index outside the list, such as -1, leaves the selection as it was.
    if (index >= 0 && index < int(conversions_.size())) selected_ = index;
}

std::string ConversionDialog::message(std::size_t entry, const char* fallback) const {
    return messageOr(messages_, entry, fallback);
}

void ConversionDialog::chooseInput() {
    deleteEnvironmentBatchFile(context_.files);
    FileDialogRequest request;
    request.title = kInputTitle;
    request.startFolder = context_.workbench.mainPath;
    request.filter = message(kAllFilesEntry, "All files") + " (*.*)|*.*";
    std::optional<std::string> chosen = context_.ui.chooseFile(request);
    if (!chosen) return;
    input_ = *chosen;
    view_.showInput(input_);
    // The script finds the environment beside its input.
    context_.launcher.changeFolder(folderOf(input_));
    writeEnvironmentBatchFile(context_.workbench, context_.files);
}

void ConversionDialog::chooseOutput() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = message(kOutputTitleEntry, "Choose output file");
    request.startFolder = folderOf(input_);
    request.filter = message(kAllFilesEntry, "All files") + " (*.*)|*.*";
    std::optional<std::string> chosen = context_.ui.chooseFile(request);
    if (!chosen) return;
    output_ = *chosen;
    view_.showOutput(output_);
}

void ConversionDialog::convert() {
    Workbench& w = context_.workbench;
    // This is set before the checks, so even a Convert with an empty field marks this dialog as
    // the one a job came from.
    w.jobs.originatingDialog = kConversionDialogNumber;
    if (input_.empty() || output_.empty()) return;
    if (conversions_.empty()) {
        context_.ui.showMessage({MessageKind::Warning,
                                 boxText(w.uiStrings, BoxText::NoConversionScripts, {w.OrvoBTMDir + kConversionFolder}),
                                 MessageButtons::Ok, MessagePlacement::MainWindowCentre});
        return;
    }
    // The launcher is moved again here because another dialog's job may have left it elsewhere
    // since the input was chosen.
    context_.launcher.changeFolder(folderOf(input_));
    const std::string& script = conversions_[std::size_t(selected_)].path;
    // The marker is read from the script at each run, so an edit to the script counts without
    // reopening the dialog.
    context_.launcher.run(conversionCommand(script, input_, output_, scriptWantsNoRedir(context_.files, script)),
                          false);
}

void ConversionDialog::showConsole() {
    // Cleared so that the console shown is not tied to a job of this dialog.
    context_.workbench.jobs.originatingDialog = kNoOriginatingDialog;
    if (showConsole_) showConsole_();
}

void ConversionDialog::edit(const std::string& path) {
    openInEditor(context_.workbench, context_.launcher, path);
}

void ConversionDialog::editInput() { edit(input_); }
void ConversionDialog::editOutput() { edit(output_); }

void ConversionDialog::leaveInputFolder() {
    // OK closes the window, which then reports `closed` as well; this flag keeps that second call
    // from touching the files again.
    if (left_) return;
    left_ = true;
    const std::string& mainPath = context_.workbench.mainPath;
    const std::string folder = folderOf(input_);
    // With an input in the main folder nothing is deleted there, and the files are simply written
    // again in place.
    if (!folder.empty() && folder != mainPath) {
        context_.launcher.changeFolder(folder);
        deleteEnvironmentBatchFile(context_.files);
    }
    // Choosing an input took the files from the main folder: they go back,
    // where a terminal finds them while the workbench runs.
    if (mainPath.empty() || !context_.files.directoryExists(mainPath)) return;
    context_.launcher.changeFolder(mainPath);
    writeEnvironmentBatchFile(context_.workbench, context_.files);
}

void ConversionDialog::ok() {
    leaveInputFolder();
    view_.closeWindow();
}

void ConversionDialog::closed() { leaveInputFolder(); }

}  // namespace orvo
