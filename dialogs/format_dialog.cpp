/*
 * Runs the dialog that builds TeX formats. open fills the compiler, its extension and the store
 * folder (web2c under the own tree), and loads the hyphenation languages. Picking a .FOR input
 * file fills the fields from its header. generate writes LANGUAGE.DAT, HYPHEN.TEX and a dump
 * script into the store folder and then starts the MFORMAT script call; with no input file it
 * walks every .FOR file in the formats folder, asking about each one. All methods share fields_
 * and extension_, so open must run before the others. ok deletes the work files and offers to
 * refresh the own tree's file name database in a modal console.
 */
#include "dialogs/format_dialog.h"

#include <algorithm>
#include <optional>

#include "actions/chooser_view.h"
#include "actions/message_entries.h"
#include "core/box_texts.h"
#include "core/command_words.h"
#include "core/console_port.h"
#include "core/file_lookup.h"
#include "core/job_state.h"
#include "core/language_files.h"
#include "core/main_window_messages.h"
#include "core/main_window_view.h"
#include "core/one_value_template.h"
#include "core/pair_list.h"
#include "core/path_names.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/workbench.h"
#include "dialogs/source_tool_dialog.h"
#include "editor/editor_launch.h"
#include "jobs/launcher.h"
#include "jobs/script_calls.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

constexpr const char* kCompilerList = "COMPILER.LST";
constexpr const char* kHyphenList = "HYPHEN.LST";
constexpr const char* kLanguageDat = "LANGUAGE.DAT";
constexpr const char* kHyphenTex = "HYPHEN.TEX";
// The log that showLog looks for in the store folder, matched without regard to case.
constexpr const char* kIniLog = "TEXPUT.LOG";
// The chooser's picture for the compilers: the formats' own.
constexpr int kCompilerChooserIcon = 9;
// The main window's messages that head the database refresh.
constexpr int kRefreshingMessage = 46;
constexpr int kRefreshDoneMessage = 47;

// For example, a batchExtension of "btm" gives "_DUMP_.btm"; the extension is expected without its
// dot.
std::string dumpFileName(const Workbench& w) { return "_DUMP_." + w.batchExtension; }

// The name must be longer than the suffix, so ".FOR" alone is not an input; "a.for" is.
bool isFormatInput(const std::string& name) { return name.size() > 4 && endsWithIgnoringCase(name, ".FOR"); }

}  // namespace

// OwnTeXTreeDir is expected to end in '/': "/home/u/tex/" gives "/home/u/tex/texmf/" when that
// folder exists, and otherwise stays "/home/u/tex/".
std::string ownTexmfFolder(const Workbench& workbench, const FileSystem& files) {
    const std::string texmf = workbench.OwnTeXTreeDir + "texmf/";
    return files.directoryExists(texmf) ? texmf : workbench.OwnTeXTreeDir;
}

FormatDialog::FormatDialog(DialogContext& context, FormatDialogView& view, LanguageSelection& languages,
                           FormatDialogServices services)
    : context_(context), view_(view), languages_(languages), services_(std::move(services)) {}

std::string FormatDialog::text(FormatText which) const {
    // Without a text service every label is empty.
    return services_.texts ? services_.texts(int(which)) : std::string();
}

std::string FormatDialog::formatFolder() const { return context_.workbench.OrvoBTMDir + "FORMATS/"; }

// The names are tried in order, and the first list that is found and not empty wins; a list that
// fails to read counts as empty. When none qualifies, the last name is reported under the options
// folder and the result is empty.
std::vector<ListPair> FormatDialog::readList(const std::vector<std::string>& names) {
    const Workbench& w = context_.workbench;
    for (const std::string& name : names) {
        std::optional<std::string> list = findUserOrProgramList(context_.files, w, name);
        if (!list) continue;
        std::vector<ListPair> pairs = readPairList(context_.files, *list, w.charsetName).value_or(std::vector<ListPair>());
        if (!pairs.empty()) return pairs;
    }
    reportMissingList(w.OrvoSelectionsOptionsDir + names.back());
    return {};
}

void FormatDialog::open() {
    const Workbench& w = context_.workbench;
    std::vector<ListPair> compilers = readList({kCompilerList});
    if (!compilers.empty()) {
        // With no compiler list the compiler and extension keep their earlier values; a value
        // "fmt" gives the extension ".fmt".
        fields_.compiler = trim(compilers.front().display);
        extension_ = "." + trim(compilers.front().value);
    }
    // The formats belong where TeX looks for them: the own tree's web2c.
    fields_.storeFolder = ownTexmfFolder(w, context_.files) + "web2c/";
    readLanguages();
    show();
}

void FormatDialog::reportMissingList(const std::string& path) {
    // The list's path fills the message template's single value; the default text applies when no
    // message of that number is known.
    const std::string message =
        Startup::messageText(context_.workbench, kListFileMissingMessage, "List file missing or empty: $s");
    showOverMainWindow(context_.mainWindow, context_.ui,
                       {MessageKind::Error, fillOneValueTemplate(message, path), MessageButtons::Ok,
                        MessagePlacement::ScreenCentre});
}

// The languages in the interface language's own list, else in the common one.
void FormatDialog::readLanguages() {
    // An interface language "de" first tries "de_HYPHEN.LST", then "HYPHEN.LST"; when neither
    // gives pairs, the common list is reported as missing.
    const std::string own = context_.workbench.OrvoLanguage + "_" + kHyphenList;
    for (const ListPair& pair : readList({own, kHyphenList})) languages_.add({trim(pair.display), trim(pair.value)});
}

FileDialogRequest FormatDialog::inputChooserRequest() const {
    FileDialogRequest request;
    // The chooser starts in the formats folder until an input file is known, and in that file's
    // folder afterwards.
    request.startFolder = fields_.inputFile.empty() ? formatFolder() : folderOf(fields_.inputFile);
    request.defaultExtension = "FOR";
    request.title = text(FormatText::InputTitle);
    request.filter = text(FormatText::InputFiles) + " (*.FOR)|*.FOR|" + text(FormatText::AllFiles) + " (*.*)|*.*";
    return request;
}

FileDialogRequest FormatDialog::formatChooserRequest() const {
    FileDialogRequest request;
    // The format may be a new file: it is named, not picked.
    request.kind = FileDialogKind::Save;
    request.startFolder = fields_.storeFolder;
    request.defaultExtension = "FMT";
    request.title = text(FormatText::FormatTitle);
    request.filter = text(FormatText::FormatFiles) + " (*.FMT;*.EFMT)|*.FMT;*.EFMT|" + text(FormatText::AllFiles) +
                     " (*.*)|*.*";
    return request;
}

void FormatDialog::takeInputFile(const std::string& path) {
    fields_.inputFile = path;
    // The path and the format name are set before the read, so they are kept even when the file
    // cannot be read.
    fields_.formatName = formatFileName(path, extension_);
    FileRead read = context_.files.read(path);
    if (!read.ok()) return;
    FormatHeader header = readFormatHeader(read.content);
    // Only the header fields that are present overwrite the dialog's fields; the others keep the
    // values from the previous input.
    if (header.description) fields_.description = *header.description;
    if (header.progname) fields_.progname = *header.progname;
    if (header.iniOptions) fields_.iniOptions = *header.iniOptions;
    fields_.formatName = formatFileName(path, extension_);
}

void FormatDialog::chooseInputFile() {
    if (std::optional<std::string> chosen = context_.ui.chooseFile(inputChooserRequest())) {
        takeInputFile(*chosen);
        show();
    }
}

void FormatDialog::chooseFormatFile() {
    if (std::optional<std::string> chosen = context_.ui.chooseFile(formatChooserRequest())) {
        fields_.formatName = fileNameOf(*chosen);
        // A chosen format path is split into its name and the folder it will be stored in.
        fields_.storeFolder = folderOf(*chosen);
        show();
    }
}

void FormatDialog::chooseStoreFolder() {
    // Without a folder chooser the button does nothing; an empty store folder starts the chooser
    // at "/".
    if (!services_.chooseFolder) return;
    const std::string start = fields_.storeFolder.empty() ? "/" : fields_.storeFolder;
    if (std::optional<std::string> chosen = services_.chooseFolder(kFormatFolderPurpose, start)) {
        fields_.storeFolder = *chosen;
        show();
    }
}

void FormatDialog::chooseCompiler() {
    const Workbench& w = context_.workbench;
    std::vector<ListPair> pairs = readList({kCompilerList});
    ChooserRequest request;
    request.caption = text(FormatText::FormatTitle);
    request.icon = kCompilerChooserIcon;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        request.items.push_back(trim(pairs[i].display));
        // The entry whose text matches the current compiler, ignoring case, is marked as the
        // current one; without a match the request keeps its default.
        if (equalsIgnoringCase(trim(pairs[i].display), fields_.compiler)) request.current = int(i);
    }
    request.fontFamily = w.ScreenFont;
    request.fontSize = w.ScreenFontSize;
    ChooserResult result = services_.chooser.choose(request);
    // Only an index inside the list is taken; the extension and format name are then derived from
    // the chosen pair.
    if (result.chosen && *result.chosen >= 0 && *result.chosen < int(pairs.size())) {
        const ListPair& chosen = pairs[std::size_t(*result.chosen)];
        fields_.compiler = trim(chosen.display);
        extension_ = "." + trim(chosen.value);
        fields_.formatName = formatFileName(fields_.inputFile, extension_);
    }
    // Stay-on-top is cleared whether or not a compiler was chosen.
    if (context_.mainWindow.stayOnTop()) context_.mainWindow.setStayOnTop(false);
    show();
}

void FormatDialog::showManualPage() {
    const Workbench& w = context_.workbench;
    const std::string manual = manualPagePath(context_.files, w.ManualPageDir, {"TEX.PS", "man/man1/tex.man1.pdf"});
    // The PostScript manual and the PDF man page are passed as candidates to manualPagePath, and
    // the chosen path is quoted onto the viewer command.
    context_.launcher.startDirect(w.GSView + " " + quoteWord(manual), false);
}

void FormatDialog::showLog(ButtonRole role) {
    if (role == ButtonRole::Alternative) {
        // The alternative button clears the originating dialog and shows the console; the other
        // opens TEXPUT.LOG when it exists in the store folder.
        context_.workbench.jobs.originatingDialog = kNoOriginatingDialog;
        if (services_.showConsole) services_.showConsole();
        return;
    }
    if (std::optional<std::string> log = findFileIgnoringCase(context_.files, fields_.storeFolder + kIniLog))
        openInEditor(context_.workbench, context_.launcher, *log);
}

void FormatDialog::editInputFile() { openInEditor(context_.workbench, context_.launcher, fields_.inputFile); }

std::string FormatDialog::generateCommand() const {
    // The store folder is always quoted; the input file and "-progname=..." are quoted only when
    // needed; the compiler is upper-cased and the ini options are appended as they stand.
    return scriptCall(context_.workbench, "MFORMAT") + " " + quoteWord(fields_.storeFolder) + " " +
           toUpper(fields_.compiler) + " " + quoteWordIfNeeded(fields_.inputFile) + " " +
           quoteWordIfNeeded("-progname=" + fields_.progname) + " " + fields_.iniOptions;
}

void FormatDialog::generate() {
    // The store folder is made when it is not there: the work files and
    // the format belong in it, nowhere else.
    const std::string& store = fields_.storeFolder;
    // An existing store folder is left alone; creating a missing one may fail, which shows an
    // error and starts nothing.
    if (!store.empty() && !context_.files.directoryExists(store) && !context_.files.createDirectories(store)) {
        context_.ui.showMessage({MessageKind::Error,
                                 boxText(context_.workbench.uiStrings, BoxText::FolderNotCreated, {store}),
                                 MessageButtons::Ok, MessagePlacement::MainWindowCentre});
        return;
    }
    context_.launcher.changeFolder(store);
    // A chosen input builds one format without waiting for the job; with no input, every .FOR file
    // in the formats folder is offered in turn.
    if (!fields_.inputFile.empty()) {
        generateOne(false);
    } else {
        batchWalk();
    }
    show();
}

void FormatDialog::batchWalk() {
    std::vector<std::string> names;
    for (const std::string& name : context_.files.listDirectory(formatFolder()))
        if (isFormatInput(name)) names.push_back(name);
    // A folder listing comes in no useful order; the walk goes by name.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return toUpper(a) < toUpper(b); });
    for (const std::string& name : names) {
        takeInputFile(formatFolder() + name);
        show();
        MessageAnswer answer = context_.ui.showMessage(
            {MessageKind::Information, text(FormatText::GenerateQuestion) + "\n" + fields_.description,
             MessageButtons::YesNoAbort, MessagePlacement::CornerAtMainWindowCentre});
        // Abort or Cancel ends the walk, No skips to the next file, and a failed write also ends
        // the walk.
        if (answer == MessageAnswer::Abort || answer == MessageAnswer::Cancel) break;
        // The formats share the work files: each job ends before the next
        // one's files are written.
        if (answer == MessageAnswer::Yes && !generateOne(true)) break;
    }
}

bool FormatDialog::generateOne(bool toEnd) {
    Workbench& w = context_.workbench;
    const std::vector<HyphenLanguage>& selected = languages_.selected();
    // When the store folder does not exist, the work files go to the current directory instead,
    // with a '/' appended for joining.
    const std::string folder = context_.files.directoryExists(fields_.storeFolder)
                                   ? fields_.storeFolder
                                   : context_.files.currentDirectory() + "/";
    DumpScriptValues dump {fields_.formatName, fields_.description, fields_.compiler,
                           fields_.progname,   w.OrvoSelectionsOptionsDir, w.userListDir};
    const std::pair<std::string, std::string> writes[] = {{kLanguageDat, languageDat(selected)},
                                                           {kHyphenTex, hyphenTex(selected)},
                                                           {dumpFileName(w), dumpScript(dump)}};
    // The files are written in this order; the first that fails is reported and stops the job,
    // leaving the later files unwritten and starting no command.
    for (const auto& [name, content] : writes) {
        if (context_.files.replace(collapseDoubledSlashes(folder + name), content).ok()) continue;
        context_.ui.showMessage({MessageKind::Error, boxText(w.uiStrings, BoxText::FileNotWritten, {folder + name}),
                                 MessageButtons::Ok, MessagePlacement::MainWindowCentre});
        return false;
    }
    // The job is marked as started by this dialog before it runs.
    w.jobs.originatingDialog = kFormatDialogNumber;
    // In the walk each job runs to its end, so the next format's work files do not overwrite files
    // still in use.
    if (toEnd) context_.launcher.runToEnd(generateCommand());
    else context_.launcher.run(generateCommand(), false);
    return true;
}

void FormatDialog::deleteWorkFiles() {
    // The store folder is expected to end in '/', since names are joined to it directly.
    const std::string& store = fields_.storeFolder;
    for (const std::string& name : context_.files.listDirectory(store)) {
        // Only TEXPUT.* entries that are files are removed; the dump script and the two language
        // files follow.
        if (startsWithIgnoringCase(name, "TEXPUT.") && context_.files.fileExists(store + name))
            context_.files.removeFile(store + name);
    }
    for (const std::string& name : {dumpFileName(context_.workbench), std::string(kHyphenTex), std::string(kLanguageDat)})
        context_.files.removeFile(store + name);
}

std::string FormatDialog::refreshCommand() const {
    const Workbench& w = context_.workbench;
    return treeRefreshLine(w, ownTexmfFolder(w, context_.files));
}

void FormatDialog::refreshDatabase() {
    Workbench& w = context_.workbench;
    std::string tree = ownTexmfFolder(w, context_.files);
    ConsolePort& console = services_.console;
    // A new console is created, or an existing one is cleared, so that only this refresh's lines
    // are shown.
    if (!console.exists()) console.ensureCreated();
    else console.clearOutput();
    console.setCloseWhenDone(true);
    w.jobs.originatingDialog = kFormatDialogNumber;
    // The refresh line is left pending for the console to run, while the lines written below are
    // information only.
    w.jobs.pendingConsoleCommand = refreshCommand();
    console.appendLine(w.OrvoBTMDir + "mktexls-r.btm " + tree);
    console.appendLine("");
    console.appendLine(Startup::messageText(w, kRefreshingMessage, "Updating the file name database of your own TeX tree"));
    console.appendLine("(" + tree + ")");
    console.appendLine("");
    console.appendLine(Startup::messageText(w, kRefreshDoneMessage, "This may take a while. Please wait ..."));
    console.showModal();
}

void FormatDialog::ok() {
    // The cleanup and the refresh question happen only when the store folder exists; the window
    // closes in every case.
    if (!fields_.storeFolder.empty() && context_.files.directoryExists(fields_.storeFolder)) {
        // The launcher moves into the store folder before the work files there are removed.
        context_.launcher.changeFolder(fields_.storeFolder);
        deleteWorkFiles();
        MessageAnswer answer = context_.ui.showMessage({MessageKind::Information, text(FormatText::RefreshQuestion),
                                                        MessageButtons::YesNo, MessagePlacement::MainWindowCentre});
        if (answer == MessageAnswer::Yes) refreshDatabase();
    }
    view_.closeWindow();
}

}  // namespace orvo
