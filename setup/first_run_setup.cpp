#include "setup/first_run_setup.h"

#include "core/config_defaults.h"
#include "core/search_path.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/workbench.h"
#include "setup/first_run_dialog.h"
#include "setup/first_run_install.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/program_output.h"

namespace orvo {
namespace {

std::string parentFolder(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::size_t at = path.rfind('/');
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

}  // namespace

TexLiveLocation detectTexLive(const FileSystem& files, const Environment& environment, ProgramOutput& programs) {
    TexLiveLocation location;
    location.binDir = findFolderOnPath("kpsewhich", files, environment);
    std::string kpsewhich = location.binDir.empty() ? std::string("kpsewhich") : location.binDir + "kpsewhich";
    auto variable = [&](const char* name) {
        return trim(programs.run({kpsewhich, "-var-value", name}).value_or(std::string()));
    };
    std::string dist = variable("TEXMFDIST");
    std::string root = variable("TEXMFROOT");
    // Older layouts: the root is the folder above texmf-dist.
    if (root.empty() && !dist.empty()) root = parentFolder(dist);
    if (!root.empty() && files.directoryExists(root)) location.rootDir = withFolderSlash(root);
    const std::string docDir = withFolderSlash(dist) + "doc/";
    if (!dist.empty() && files.directoryExists(docDir)) location.docDir = docDir;
    return location;
}

std::string detectPostScriptViewer(const FileSystem& files, const Environment& environment) {
    return findFolderOnPath("gv", files, environment).empty() ? std::string(defaults::GSView) : "gv";
}

BibTeXEditorChoice detectBibTeXEditor(const FileSystem& files, const Environment& environment) {
    // The display texts are those of US_BIBED.LST, so that a later language
    // finds the editor in its own list.
    for (const BibTeXEditorChoice& editor : {BibTeXEditorChoice {"jabref", "JabRef"}, BibTeXEditorChoice {"kbibtex", "KBibTeX"}}) {
        if (!findFolderOnPath(editor.command, files, environment).empty()) return editor;
    }
    return {"&editor", "Orvo's text editor"};
}

FirstRunChoices detectFirstRunChoices(const FileSystem& files, const Environment& environment,
                                      ProgramOutput& programs) {
    FirstRunChoices choices;
    TexLiveLocation texLive = detectTexLive(files, environment, programs);
    choices.web2cDir = texLive.rootDir;
    choices.web2cBinDir = texLive.binDir;
    // Without kpsewhich the guess is the folder above the current one, as
    // for a distribution unpacked beside the program.
    if (choices.web2cDir.empty())
        choices.web2cDir = withFolderSlash(parentFolder(withFolderSlash(files.currentDirectory())));
    if (choices.web2cBinDir.empty() && !choices.web2cDir.empty()) choices.web2cBinDir = choices.web2cDir + "bin/";
    choices.ownTeXTreeDir = withFolderSlash(environment.get("HOME").value_or(std::string("/tmp"))) + kOwnTreeName;
    return choices;
}

bool FirstRunSetup::apply(Workbench& w) {
    const FileSystem& files = services_.files;
    FirstRunChoices choices = detectFirstRunChoices(files, services_.environment, services_.programs);
    // The list directory is the program folder, with the dialog or without.
    w.OrvoSelectionsOptionsDir = w.OrvoBTMDir;
    ranUnattended_ = unattended_ || !showDialog;
    if (!ranUnattended_) {
        // The chooser is looked up at each use: the dialog's window provides it.
        FirstRunFolderChooser chooser = [this](const std::string& purpose, const std::string& start) {
            return chooseFolder ? chooseFolder(purpose, start) : std::nullopt;
        };
        FirstRunDialog dialog(w, choices, {services_.files, services_.ui, chooser});
        if (!showDialog(dialog) || dialog.aborted()) return false;
        choices = dialog.choices();
    }
    installFirstRun(w, choices, services_);
    return true;
}

}  // namespace orvo
