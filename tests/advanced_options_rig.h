#pragma once
// A set-up workbench as the advanced options find it: two interface
// languages, the desktop's fonts, the lists, the block markers, ConfigFile
// in `iniDir`.
#include <string>

#include "core/workbench.h"

namespace orvo::test {

inline void setUpAdvancedOptionsWorkbench(Workbench& w, const std::string& iniDir) {
    w.iniDir = iniDir;
    w.iniName = "ORVO.INI";
    w.Web2cBINDir = "/usr/bin/";
    w.OrvoBTMDir = w.OrvoSelectionsOptionsDir = "/opt/orvo/";
    w.ManualPageDir = w.HelpFilesDir = "/usr/share/doc/";
    w.OrvoLanguage = "US";
    w.languageChoice = {{{"English", "US", "WESTERN"}, {"Deutsch", "DE", "WESTERN"}}, 0};
    w.ScreenFont = w.SpeedbarFont = "DejaVu Sans";
    w.ScreenFontSize = w.SpeedbarFontSize = 9;
    w.RedirectFont = "DejaVu Sans Mono";
    w.RedirectFontSize = 10;
    w.KillProcesses = "xdvi;gv;evince";
    w.CleanupFiles = "*.aux;*.log";
    w.DelFiles = "*.BAK";
    w.BlockMarker = "\\begin{document}";
    w.EndBlockMarker = "\\end{document}";
}

}  // namespace orvo::test
