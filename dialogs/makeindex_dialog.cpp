/*
 * Drives the MakeIndex dialog. It keeps the raw index file, the word list, the multiple-indices
 * flag and a MakeIndexOptions line, and turns them into MAKEINDX and WORDLIST script calls started
 * through the launcher. activated() refills the index and word list fields from the main file each
 * time the dialog gets focus, except right after one of its own file choosers, which set
 * chooserClosed_ through choose(). The choosers' labels come from the injected texts service, and
 * each change calls the view's showState so the form reads the new values. Both jobs record this
 * dialog as their origin, and the viewers open the main file's .ILG, .IND and .WRD siblings.
 */
#include "dialogs/makeindex_dialog.h"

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
namespace {

// The index file's folder and base name with `extension`.
std::string withIndexExtension(const std::string& path, bool multiple) {
    // Keeps the folder and base name and swaps the extension: "/other/book.idx" with multiple on
    // gives "/other/book.*DX".
    return baseName(path) + (multiple ? kMultipleIndexExtension : kSingleIndexExtension);
}

// MakeIndex's manual: the shipped PostScript name, else TeX Live's own.
constexpr const char* kManualNames[] = {"MAKEINDEX.PS", "support/makeindex/makeindex.pdf"};

}  // namespace

MakeIndexDialog::MakeIndexDialog(DialogContext& context, MakeIndexView& view, MakeIndexServices services)
    : context_(context), view_(view), services_(std::move(services)) {}

std::string MakeIndexDialog::text(MakeIndexText which) const {
    // Without a texts service every label and filter description is empty.
    return services_.texts ? services_.texts(which) : std::string();
}

std::string MakeIndexDialog::mainSibling(const std::string& extension) const {
    const Workbench& w = context_.workbench;
    // Main folder, main file name without its extension, then `extension`: "PAPER.TEX" with ".WRD"
    // gives mainPath + "PAPER.WRD".
    return w.mainPath + baseName(w.MainFileName) + extension;
}

void MakeIndexDialog::activated() {
    // The activation that ends a chooser only clears the flag, so a file just chosen is not
    // overwritten by the main file's name.
    if (chooserClosed_) {
        chooserClosed_ = false;
        return;
    }
    const Workbench& w = context_.workbench;
    // The main folder becomes the current one at each activation.
    context_.launcher.changeFolder(w.mainPath);
    // Without a main file the index field keeps its value, but the word list field is set
    // regardless.
    if (!w.MainFileName.empty())
        indexFile_ = mainSibling(multiple_ ? kMultipleIndexExtension : kSingleIndexExtension);
    wordList_ = mainSibling(".WRD");
    view_.showState();
}

void MakeIndexDialog::setMultipleIndices(bool on) {
    multiple_ = on;
    // An empty index field stays empty; otherwise only its extension follows the flag.
    if (!indexFile_.empty()) indexFile_ = withIndexExtension(indexFile_, multiple_);
    view_.showState();
}

void MakeIndexDialog::setSwitch(IndexSwitch which, bool on) {
    options_.setSwitch(which, on);
    view_.showState();
}

void MakeIndexDialog::editOptions(const std::string& line) {
    options_.setLine(line);
    view_.showState();
}

void MakeIndexDialog::setInitialPage(const std::string& text) {
    options_.setField(IndexField::InitialPage, text);
    view_.showState();
}

std::optional<std::string> MakeIndexDialog::choose(const FileDialogRequest& request) {
    std::optional<std::string> chosen = context_.ui.chooseFile(request);
    // Set even on a cancel, because closing the chooser still activates the dialog.
    chooserClosed_ = true;
    return chosen;
}

FileDialogRequest MakeIndexDialog::request(const char* extension, MakeIndexText title, MakeIndexText files,
                                           std::string startFolder) const {
    FileDialogRequest request;
    request.startFolder = std::move(startFolder);
    request.defaultExtension = extension;
    request.title = text(title);
    const std::string pattern = std::string("*.") + extension;
    // File kind with "*.ext", then all files: "text1 (*.ist)|*.ist|text2 (*.*)|*.*".
    request.filter = text(files) + " (" + pattern + ")|" + pattern + "|" + text(MakeIndexText::AllFiles) + " (*.*)|*.*";
    return request;
}

void MakeIndexDialog::chooseField(IndexField which) {
    const Workbench& w = context_.workbench;
    FileDialogRequest chooser;
    switch (which) {
        case IndexField::InitialPage: return;  // typed, never chosen
        case IndexField::Style: {
            // The own tree's base folder is preferred when it exists, else the one under TeX
            // Live's texmf-dist.
            const std::string own = w.OwnTeXTreeDir + "texmf/makeindex/base/";
            chooser = request("ist", MakeIndexText::StyleTitle, MakeIndexText::StyleFiles,
                              context_.files.directoryExists(own) ? own : w.Web2cDir + "texmf-dist/makeindex/base/");
            break;
        }
        case IndexField::Log:
            chooser = request("ILG", MakeIndexText::LogTitle, MakeIndexText::LogFiles, w.mainPath);
            break;
        case IndexField::Output:
            chooser = request("IND", MakeIndexText::OutputTitle, MakeIndexText::IndexFiles, w.mainPath);
            break;
    }
    std::optional<std::string> chosen = choose(chooser);
    // On a cancel the field's current value is written back, so its switch is rewritten either
    // way. The folder is stripped, so the style switch gets only "my st.ist".
    options_.setField(which, chosen ? fileNameOf(*chosen) : options_.field(which));
    view_.showState();
}

void MakeIndexDialog::chooseIndexFile() {
    // The raw index files' pattern covers every ".?DX" file.
    FileDialogRequest chooser =
        request("IDX", MakeIndexText::RawIndexFiles, MakeIndexText::RawIndexFiles, context_.workbench.mainPath);
    // This replaces the filter that request built; only the default extension, title and start
    // folder are kept from it.
    chooser.filter = text(MakeIndexText::RawIndexFiles) + " (*.*DX)|*.*DX|" + text(MakeIndexText::AllFiles) + " (*.*)|*.*";
    if (std::optional<std::string> chosen = choose(chooser)) {
        // The chosen name's extension is replaced to follow the multiple flag.
        indexFile_ = withIndexExtension(*chosen, multiple_);
        view_.showState();
    }
}

void MakeIndexDialog::chooseWordList() {
    if (std::optional<std::string> chosen = choose(request("WRD", MakeIndexText::WordListTitle,
                                                           MakeIndexText::WordListFiles, context_.workbench.mainPath))) {
        wordList_ = *chosen;
        view_.showState();
    }
}

std::string MakeIndexDialog::makeIndexCommand() const {
    // The index file stays one word even with blanks or quotes. The options line is appended
    // unquoted, so its words stay separate words.
    return scriptCall(context_.workbench, "MAKEINDX") + " " + quoteWordIfNeeded(indexFile_) + " " + options_.line();
}

std::string MakeIndexDialog::wordListCommand() const {
    const Workbench& w = context_.workbench;
    // The word list is made from the main file itself, not from the word list field.
    return scriptCall(w, "WORDLIST") + " " + quoteWordIfNeeded(w.mainPath + w.MainFileName);
}

void MakeIndexDialog::runMakeIndex() {
    // Recorded before the launch, so the finished job is tied to this dialog.
    context_.workbench.jobs.originatingDialog = kMakeIndexDialogNumber;
    context_.launcher.run(makeIndexCommand(), false);
}

void MakeIndexDialog::generateWordList() {
    context_.workbench.jobs.originatingDialog = kMakeIndexDialogNumber;
    context_.launcher.run(wordListCommand(), false);
}

void MakeIndexDialog::showLog(ButtonRole role) {
    if (role == ButtonRole::Alternative) {
        // The right button clears the job's origin and shows the console. Without a showConsole
        // service it only clears.
        context_.workbench.jobs.originatingDialog = kNoOriginatingDialog;
        if (services_.showConsole) services_.showConsole();
        return;
    }
    // The log is looked up in any letter case; when none exists, nothing opens.
    if (std::optional<std::string> log = findFileIgnoringCase(context_.files, mainSibling(".ILG")))
        openInEditor(context_.workbench, context_.launcher, *log);
}

void MakeIndexDialog::editIndex() {
    // Opens even a missing file, under the found name or the one derived from the main file; the
    // word list field plays no part.
    openInEditor(context_.workbench, context_.launcher, existingOrDerivedName(context_.files, mainSibling(".IND")));
}

void MakeIndexDialog::editWordList() {
    openInEditor(context_.workbench, context_.launcher, existingOrDerivedName(context_.files, mainSibling(".WRD")));
}

void MakeIndexDialog::showManualPage() {
    const Workbench& w = context_.workbench;
    // Used when neither name is found, so the viewer is started with the PostScript name anyway.
    std::string manual = w.ManualPageDir + kManualNames[0];
    // Names are tried in order, in any letter case, and the first found wins.
    for (const char* name : kManualNames) {
        if (std::optional<std::string> found = findFileIgnoringCase(context_.files, w.ManualPageDir + name)) {
            manual = *found;
            break;
        }
    }
    // Started directly with the GSView program rather than through a script.
    context_.launcher.startDirect(w.GSView + " " + quoteWord(manual), false);
}

}  // namespace orvo
