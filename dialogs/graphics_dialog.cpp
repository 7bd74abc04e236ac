/*
 * Runs the "Graphics conversion" dialog: it loads its messages and picture type list, keeps the
 * chosen files and selected types, and builds commands through the graphics_commands functions.
 * `open` must run first, because every later step indexes `types_` with `inputType_` or
 * `outputType_`, and `open` guarantees at least one type and resets both to 0. The choosers fill
 * `input_` (a ';'-joined list) and `output_` and detect their types. `convert` runs one converter
 * command, or writes, runs and deletes an `sh` batch script when there are several inputs and an
 * output type. Identify and display start other programs; `closed` undoes identify's change to the
 * console setting.
 */
#include "dialogs/graphics_dialog.h"

#include "core/box_texts.h"
#include "core/command_words.h"
#include "core/file_errors.h"
#include "core/file_lookup.h"
#include "core/job_state.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/ui_text_index.h"
#include "core/workbench.h"
#include "dialogs/graphics_commands.h"
#include "jobs/launcher.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

// Identify's job belongs to the console window itself.
constexpr int kConsoleNumber = 16;

// Kept in the order of GraphicsText, because `text` indexes this array by the enum's value:
// GraphicsText::NoViewer is 3 and falls back to the fourth entry. A new enum value needs an entry
// at the same place here.
constexpr const char* kFallbackTexts[] = {
    "All files",
    "Choose input file(s)",
    "Choose output file",
    "No viewer is configured for this output type.",
    "The output file already exists. Overwrite it?",
    "The input file does not exist.",
    "Please choose an input file and an output file.",
};

// The converter's manual: the shipped PDF name, in any case.
constexpr const char* kManualName = "CONVERT.PDF";
// Without it, ImageMagick's own manual page in the console.
constexpr const char* kManualCommand = "man convert";

// ImageMagick's viewer reads the workbench's policy; other viewers keep
// their own configuration folder.
bool isMagickDisplay(const std::string& viewer) {
    // Only the first word counts, and only its file name is compared, so options after the program
    // name don't matter.
    std::vector<std::string> words = splitCommandLine(viewer);
    return !words.empty() && fileNameOf(words.front()) == "display";
}

}  // namespace

GraphicsDialog::GraphicsDialog(DialogContext& context, GraphicsView& view, std::function<void()> showConsole)
    : context_(context), view_(view), showConsole_(std::move(showConsole)) {}

std::string GraphicsDialog::text(GraphicsText which) const {
    const std::size_t entry = std::size_t(which);
    // A message missing or empty in the loaded window messages falls back to the built-in English.
    // In the tests only the Overwrite entry is filled, so only that box shows the loaded text.
    return messageOr(messages_, entry, kFallbackTexts[entry]);
}

void GraphicsDialog::open() {
    const Workbench& w = context_.workbench;
    messages_ = windowMessages("TForm20", w.uiStrings);
    // Saved so that `closed` can restore it, because identify forces the setting on.
    savedAlwaysShowConsole_ = w.AlwaysShowRedirectScreen;
    const std::string path =
        existingOrDerivedName(context_.files, w.OrvoSelectionsOptionsDir + kGraphicsTypeListName);
    std::optional<std::vector<GraphicsType>> types = readGraphicsTypes(context_.files, path, w.charsetName);
    // Without a readable list the warning names the list's path. A single default type keeps index
    // 0 valid, and commands then carry no format prefixes.
    if (!types) {
        // The dialog still converts, by the files' extensions alone.
        context_.ui.showMessage({MessageKind::Warning, boxText(w.uiStrings, BoxText::GraphicsTypesUnreadable, {path}),
                                 MessageButtons::Ok, MessagePlacement::MainWindowCentre});
        types = std::vector<GraphicsType> {{}};
    }
    // Both selections go back to 0 because a reopened list can be shorter than before.
    types_ = std::move(*types);
    inputType_ = outputType_ = 0;
    input_.clear();
    output_.clear();
    options_.clear();
    // The lists are rebuilt before the state is shown, so the selections refer to the new entries.
    view_.showTypes();
    view_.showState();
}

void GraphicsDialog::closed() { context_.workbench.AlwaysShowRedirectScreen = savedAlwaysShowConsole_; }

void GraphicsDialog::setInputType(std::size_t index) {
    // An index past the list is ignored and the previous selection stays, so `inputType_` always
    // points into `types_`.
    if (index < types_.size()) inputType_ = index;
}

void GraphicsDialog::setOutputType(std::size_t index) {
    if (index < types_.size()) outputType_ = index;
}

void GraphicsDialog::chooseInput() {
    // Only the first file of a ';' list gives the start folder. Without a ';', `find` returns npos
    // and the whole field is used; an empty field gives no folder, so the main path is used.
    const std::string first = input_.substr(0, input_.find(';'));
    FileDialogRequest request;
    request.title = text(GraphicsText::InputTitle);
    request.startFolder = folderOf(first).empty() ? context_.workbench.mainPath : folderOf(first);
    request.filter = graphicsChooserFilter(types_, text(GraphicsText::AllFiles));
    std::optional<ChosenFiles> chosen = context_.ui.chooseFiles(request);
    // A cancelled chooser or an empty choice leaves both the field and the type unchanged.
    if (!chosen || chosen->paths.empty()) return;
    input_.clear();
    // Joins the chosen paths with ';', for example "/pic/A.EPS;/pic/B.EPS". The type is detected
    // from that whole string; in the tests two EPS files select type 1.
    for (const std::string& path : chosen->paths) input_ += (input_.empty() ? "" : ";") + path;
    inputType_ = detectGraphicsType(types_, input_);
    view_.showState();
}

void GraphicsDialog::chooseOutput() {
    const std::string first = input_.substr(0, input_.find(';'));
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = text(GraphicsText::OutputTitle);
    // The start folder is the first input's folder, else the output's folder, else the main path.
    request.startFolder = !folderOf(first).empty()    ? folderOf(first)
                          : !folderOf(output_).empty() ? folderOf(output_)
                                                       : context_.workbench.mainPath;
    request.filter = graphicsChooserFilter(types_, text(GraphicsText::AllFiles));
    std::optional<ChosenFiles> chosen = context_.ui.chooseFiles(request);
    if (!chosen || chosen->paths.empty()) return;
    std::string name = chosen->paths.front();
    // A name typed without an extension takes the chosen filter's type;
    // the all-files entry and a type without formats add none.
    const std::size_t entry = chosen->filterEntry < types_.size() ? chosen->filterEntry : 0;
    // The extension is looked for in the file name only, so a dot in a folder is ignored:
    // "/out/v1.2/a" with filter 3 becomes "/out/v1.2/a.PDF".
    if (extensionOf(fileNameOf(name)).empty() && !formatPrefix(types_[entry].line).empty())
        name += "." + firstFormat(types_[entry].line);
    output_ = name;
    // The type comes from the final name, so a typed extension wins over the filter: "/out/a.pdf"
    // chosen under filter 2 selects type 3.
    outputType_ = detectGraphicsType(types_, output_);
    view_.showState();
}

void GraphicsDialog::identify(const std::string& path) {
    // An empty field or a path that doesn't exist starts nothing; a ';' list is checked as a
    // single name.
    if (path.empty() || !context_.files.fileExists(path)) return;
    Workbench& w = context_.workbench;
    // The description stays in sight until the user closes the console.
    w.AlwaysShowRedirectScreen = true;
    // The job is marked as the console's own, not this dialog's.
    w.jobs.originatingDialog = kConsoleNumber;
    context_.launcher.showInConsole(identifyCommand(w, path));
}

void GraphicsDialog::identifyInput() { identify(input_); }
void GraphicsDialog::identifyOutput() { identify(output_); }

// A list with output type 0 is not a batch: `convertSingle` then passes the whole ';' string as
// one input word.
bool GraphicsDialog::batch() const { return input_.find(';') != std::string::npos && outputType_ != 0; }

void GraphicsDialog::convert() {
    if (batch()) convertBatch();
    else convertSingle();
}

MessageAnswer GraphicsDialog::askOverwrite(const std::string& path, MessageButtons buttons) {
    return context_.ui.showMessage(
        {MessageKind::Information, text(GraphicsText::Overwrite) + "\n" + path, buttons, MessagePlacement::MainWindowCentre});
}

void GraphicsDialog::inform(GraphicsText which) {
    context_.ui.showMessage({MessageKind::Information, text(which), MessageButtons::Ok, MessagePlacement::MainWindowCentre});
}

void GraphicsDialog::convertSingle() {
    // The fields are checked before the input's existence, so an empty output reports ChooseFiles
    // even when the input is missing.
    if (trim(input_).empty() || trim(output_).empty()) return inform(GraphicsText::ChooseFiles);
    if (!context_.files.fileExists(input_)) return inform(GraphicsText::InputMissing);
    // Any answer but Yes, including a closed box, leaves the output alone and runs nothing.
    if (context_.files.fileExists(output_) && askOverwrite(output_, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    Workbench& w = context_.workbench;
    context_.launcher.changeFolder(folderOf(w.GraphicsConverter));
    w.jobs.originatingDialog = kGraphicsDialogNumber;
    // The prefixes come from the selected types, for example "EPS:" and "PNG:". A type without
    // formats adds no prefix.
    GraphicsConversion conversion {options_, formatPrefix(types_[inputType_].line), input_,
                                   formatPrefix(types_[outputType_].line), output_};
    context_.launcher.run(withMagickPolicy(w, graphicsConversionLine(w, conversion)), false);
}

void GraphicsDialog::convertBatch() {
    Workbench& w = context_.workbench;
    const std::string& outputLine = types_[outputType_].line;
    std::vector<GraphicsConversion> conversions;
    std::string folder;
    // Blank pieces of the list are skipped. The folder is taken from the first non-blank path.
    for (const std::string& each : split(input_, ';')) {
        const std::string path = trim(each);
        if (path.empty()) continue;
        if (folder.empty()) folder = folderOf(path);
        // Each file's type is detected and shown in turn, so afterwards the list shows the last
        // input's type.
        inputType_ = detectGraphicsType(types_, path);
        view_.showState();
        // The output keeps the input's folder and base name with the output type's first format:
        // "/pic/B.EPS" converted to PNG gives "/pic/B.PNG".
        const std::string output = baseName(path) + "." + firstFormat(outputLine);
        if (context_.files.fileExists(output)) {
            MessageAnswer answer = askOverwrite(output, MessageButtons::YesNoAbort);
            // Abort leaves the whole batch undone.
            if (answer == MessageAnswer::Abort) return;
            if (answer != MessageAnswer::Yes) continue;
        }
        conversions.push_back({options_, formatPrefix(types_[inputType_].line), path, formatPrefix(outputLine), output});
    }
    // When every file was skipped, no script is written or run.
    if (conversions.empty()) return;
    // The script goes beside the first picture, where the outputs go too:
    // the current folder may be the converter's, which is no user's.
    const std::string script = (folder.empty() ? std::string("./") : folder) + "_dump_." + w.batchExtension;
    FileWrite written = context_.files.replace(script, graphicsBatchScript(w, conversions));
    // When the script can't be written, the failure is logged and reported, and nothing runs.
    if (!written.ok()) {
        logWriteFailure(context_.ui, script, *written.error);
        context_.ui.showMessage(
            {MessageKind::Error,
             boxText(w.uiStrings, BoxText::FileNotWrittenBecause, {script, fileErrorText(*written.error, w.uiStrings)}),
             MessageButtons::Ok, MessagePlacement::MainWindowCentre});
        return;
    }
    w.jobs.originatingDialog = kGraphicsDialogNumber;
    // `runToEnd` returns only when the job is over, so the script still exists while it runs and
    // can be deleted right afterwards.
    context_.launcher.runToEnd(quoteWordIfNeeded(script));
    context_.files.removeFile(script);
}

void GraphicsDialog::showConsole() {
    // The console is shown without any job attached to it.
    context_.workbench.jobs.originatingDialog = kNoOriginatingDialog;
    if (showConsole_) showConsole_();
}

void GraphicsDialog::display(const std::string& path, std::size_t type) {
    // One picture that is there: a list of them or a missing one shows nothing.
    if (path.empty() || path.find(';') != std::string::npos || !context_.files.fileExists(path)) return;
    const Workbench& w = context_.workbench;
    const std::string& viewer = types_[type].viewer;
    if (!viewer.empty()) {
        // A type's own viewer starts without Orvo's ImageMagick policy, with the path quoted as
        // one word.
        context_.launcher.startDirect(expandViewerLine(viewer, w.Web2cBINDir) + " " + quoteWord(path), false);
        return;
    }
    if (trim(w.BitmapViewer).empty()) return inform(GraphicsText::NoViewer);
    std::string line = w.BitmapViewer + " " + quoteWord(path);
    // The bitmap viewer gets Orvo's policy only when it is ImageMagick's display; another viewer,
    // such as eog, starts unchanged.
    context_.launcher.startDirect(isMagickDisplay(w.BitmapViewer) ? withMagickPolicy(w, line) : line, false);
}

void GraphicsDialog::displayInput() { display(input_, inputType_); }
void GraphicsDialog::displayOutput() { display(output_, outputType_); }

void GraphicsDialog::showManualPage() {
    const Workbench& w = context_.workbench;
    // The case is ignored, so "/doc/convert.pdf" matches CONVERT.PDF. The manual opens in the
    // GSView program.
    if (std::optional<std::string> manual = findFileIgnoringCase(context_.files, w.ManualPageDir + kManualName)) {
        context_.launcher.startDirect(w.GSView + " " + quoteWord(*manual), false);
        return;
    }
    context_.workbench.jobs.originatingDialog = kGraphicsDialogNumber;
    // Without the PDF, the manual page runs as a console job of this dialog.
    context_.launcher.run(std::string(kManualCommand), false);
}

}  // namespace orvo
