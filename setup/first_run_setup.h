#pragma once
// The first run: what it finds on this machine (TeX Live through kpsewhich,
// the viewers and the BibTeX editor installed), and the port start-up calls,
// which asks the user through the initialization dialog or, unattended,
// takes what it found.
#include <functional>
#include <string>

#include "core/first_run_defaults.h"
#include "setup/first_run_choices.h"
#include "setup/first_run_dialog.h"

namespace orvo {

class Environment;
class FileSystem;
class ProgramOutput;
struct Workbench;

struct TexLiveLocation {
    std::string rootDir;  // Web2cDir: the distribution's root, ending in '/'
    std::string binDir;   // Web2cBINDir: the folder of kpsewhich, ending in '/'
    std::string docDir;   // the documentation tree, TEXMFDIST + "/doc/", ending in '/'
};

// Looks for kpsewhich on PATH and asks it for the distribution's root and
// its documentation tree. Fields stay empty for what cannot be found.
TexLiveLocation detectTexLive(const FileSystem& files, const Environment& environment, ProgramOutput& programs);

// The PostScript and PDF viewer: gv when it is on PATH, else the desktop's
// opener.
std::string detectPostScriptViewer(const FileSystem& files, const Environment& environment);

struct BibTeXEditorChoice {
    std::string command;      // BibTeXEditor
    std::string displayText;  // BibTeXEditorTXT, as the BibTeX editor list shows it
};
// JabRef or KBibTeX when one is on PATH, else the editor of the active
// editor profile ("&editor").
BibTeXEditorChoice detectBibTeXEditor(const FileSystem& files, const Environment& environment);

// The first run for start-up: the initialization dialog when someone is
// there to answer it, else the detected values as if Start were pressed.
class FirstRunSetup : public FirstRunDefaults {
public:
    explicit FirstRunSetup(FirstRunServices services) : services_(services) {}

    // Without anyone to answer (`-UNATTENDED`, no display server) the
    // detected values are taken as if Start were pressed.
    void setUnattended(bool unattended) { unattended_ = unattended; }

    // Shows the dialog modally; false when it ended with Abort (or was
    // closed, or ended by a termination signal). Unset, the first run is
    // unattended.
    std::function<bool(FirstRunDialog& dialog)> showDialog;
    // The dialog's folder chooser.
    FirstRunFolderChooser chooseFolder;

    bool apply(Workbench& workbench) override;
    // The last first run took its values without the dialog.
    bool ranUnattended() const { return ranUnattended_; }

private:
    FirstRunServices services_;
    bool unattended_ = false;
    bool ranUnattended_ = true;
};

}  // namespace orvo
