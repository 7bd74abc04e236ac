#include "setup/first_run_install.h"

#include "core/config_defaults.h"
#include "core/config_location.h"
#include "core/file_errors.h"
#include "core/language_files.h"
#include "core/pair_list.h"
#include "core/text.h"
#include "core/ui_text_index.h"
#include "core/workbench.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"
#include "setup/desktop_integration.h"
#include "setup/first_run_setup.h"
#include "setup/own_tex_tree.h"

namespace orvo {
namespace {

constexpr const char* kSamplesFolder = "samples/";
constexpr std::size_t kShortcutNameMessage = 1;

// The display text of `value` in the list at `path`, or `fallback` when the
// list has no pair for it.
std::string displayTextOf(const std::string& path, const std::string& value, const std::string& fallback,
                          const Workbench& w, const FileSystem& files) {
    std::optional<std::vector<ListPair>> pairs = readPairList(files, path, w.charsetName);
    std::optional<DisplayChoice> found = pairs ? findDisplayText(*pairs, value) : std::nullopt;
    return found && found->matched ? found->display : fallback;
}

void chooseOutputChain(Workbench& w, const FirstRunServices& s) {
    LanguageFiles lists;
    resolveLanguageFiles(s.files, w, w.OrvoLanguage, false, lists);
    w.FormatName = std::string(defaults::FirstRunFormatName);
    w.Format = displayTextOf(lists.formats, w.FormatName, std::string(defaults::FirstRunFormat), w, s.files);
    BibTeXEditorChoice bibTeXEditor = detectBibTeXEditor(s.files, s.environment);
    w.BibTeXEditor = bibTeXEditor.command;
    w.BibTeXEditorTXT = displayTextOf(lists.bibTeXEditors, w.BibTeXEditor, bibTeXEditor.displayText, w, s.files);
    w.SpellLanguage = w.OrvoLanguage;
    w.SpellLanguageText = displayTextOf(lists.spelling, w.SpellLanguage, w.OrvoLanguage, w, s.files);
}

// INI files shipped beside the program go to the user's configuration
// folder, where nothing of the same name is yet. ConfigFile itself stays
// out: a copy there would be found before the one this run writes.
void copyIniFiles(const Workbench& w, const std::string& userFolder, FileSystem& files) {
    for (const DirectoryEntry& entry : files.listEntries(w.OrvoBTMDir)) {
        if (entry.kind != DirectoryEntry::Kind::File || !endsWithIgnoringCase(entry.name, ".INI")) continue;
        if (equalsIgnoringCase(entry.name, kConfigFileName) || files.fileExists(userFolder + entry.name)) continue;
        if (std::optional<std::string> content = files.readFile(w.OrvoBTMDir + entry.name)) {
            files.createDirectories(userFolder);
            files.replace(userFolder + entry.name, *content);
        }
    }
}

// The BibTeX database the first ConfigFile names (`BibTeXFile`), empty until
// the user fills it; one that is there stays.
void createBibTeXDatabase(const Workbench& w, FileSystem& files) {
    std::string database = w.OwnTeXTreeDir + std::string(defaults::BibTeXDatabase);
    if (files.fileExists(database)) return;
    files.createDirectories(database.substr(0, database.rfind('/') + 1));
    files.writeFileAtomically(database, "% The BibTeX database of your own documents.\n");
}

void setUpOwnTree(const Workbench& w, const FirstRunServices& s) {
    createOwnTreeFolders(w.OwnTeXTreeDir, w.OrvoSelectionsOptionsDir, s.files);
    createBibTeXDatabase(w, s.files);
    TexmfCnfWrite cnf = writeLocalTexmfCnf(w.OwnTeXTreeDir, s.files);
    if (cnf.result != TexmfCnfResult::Written) {
        const std::string path = w.OwnTeXTreeDir + kLocalTexmfCnf;
        if (cnf.result == TexmfCnfResult::ReadFailed) logReadFailure(s.ui, path, *cnf.error);
        else if (cnf.result == TexmfCnfResult::WriteFailed) logWriteFailure(s.ui, path, *cnf.error);
        else s.ui.logFailure("couldn't write " + path + ": kpathsea cannot name the folder " +
                             ownTexmfTree(w.OwnTeXTreeDir) + " (it holds one of : ; $ { } % \\ or !!)");
        s.ui.showMessage({MessageKind::Error, kTexmfCnfError, MessageButtons::Ok,
                          MessagePlacement::CornerAtMainWindowCentre});
    }
    copySamples(w.programDir + kSamplesFolder, w.OwnTeXTreeDir, s.files);
}

}  // namespace

void installFirstRun(Workbench& w, const FirstRunChoices& c, FirstRunServices s) {
    const std::string userFolder = userConfigFolder(s.environment);
    w.iniDir = c.storeInProgramFolder ? w.OrvoBTMDir : userFolder;
    w.OrvoLanguage = c.language;
    w.Web2cDir = c.web2cDir;
    w.Web2cBINDir = c.web2cBinDir;
    w.OwnTeXTreeDir = c.ownTeXTreeDir;
    s.files.createDirectories(w.OwnTeXTreeDir);
    chooseOutputChain(w, s);

    TexLiveLocation texLive = detectTexLive(s.files, s.environment, s.programs);
    // Manual pages and help documents are the distribution's documentation.
    w.ManualPageDir = texLive.docDir;
    w.HelpFilesDir = texLive.docDir;
    w.GSView = detectPostScriptViewer(s.files, s.environment);
    w.XScreenPos = 0;
    w.YScreenPos = 0;
    w.FourDosProgram = w.OrvoBTMDir + std::string(defaults::CommandProcessorName);
    w.FourDosOptions = std::string(defaults::FourDosOptions);
    // A new user's Compile goes through COMPILER, which reruns LaTeX and runs
    // BibTeX and MakeIndex until the document is complete; a direct compile
    // runs the format once. An existing ConfigFile keeps its choice.
    w.CompileUseBTM = true;

    s.files.createDirectories(w.iniDir);
    copyIniFiles(w, userFolder, s.files);
    setUpOwnTree(w, s);
    integrateWithDesktop({windowMessage("Form5", w.uiStrings, kShortcutNameMessage, "Orvo"), w.programDir,
                          c.desktopShortcut, c.startMenuShortcut || c.programsShortcut, c.useForTeXFiles},
                         s.files, s.environment, s.programs);
}

}  // namespace orvo
