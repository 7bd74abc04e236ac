#pragma once
// What the initialization asks of the user: the interface language, where
// TeX Live and the own TeX folder are, where ConfigFile goes, and how Orvo
// joins the desktop. The dialog opens on the values found on this machine;
// an unattended first run takes them as they are.
#include <string>

namespace orvo {

class Environment;
class FileSystem;
class ProgramOutput;
class UserInteraction;

struct FirstRunChoices {
    std::string language = "US";
    std::string web2cDir;       // "Web2c root", ending in '/'
    std::string web2cBinDir;    // "Web2c executables", ending in '/'
    std::string ownTeXTreeDir;  // "Own TeX folder", ending in '/'
    // ConfigFile in the program folder instead of the user's configuration folder.
    bool storeInProgramFolder = false;
    bool desktopShortcut = false;
    bool startMenuShortcut = false;
    bool programsShortcut = true;
    // Orvo opens TeX files from the desktop's file manager.
    bool useForTeXFiles = true;
};

struct FirstRunServices {
    FileSystem& files;
    const Environment& environment;
    ProgramOutput& programs;
    UserInteraction& ui;
};

// The own TeX folder in the user's home.
inline constexpr const char* kOwnTreeName = "texfiles/";

// The dialog's first values: the TeX Live that kpsewhich on PATH belongs to
// (else the folder above the current one and its `bin/`), `~/texfiles/`,
// the US interface.
FirstRunChoices detectFirstRunChoices(const FileSystem& files, const Environment& environment,
                                      ProgramOutput& programs);

}  // namespace orvo
