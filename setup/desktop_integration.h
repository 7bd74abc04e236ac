#pragma once
// How a first run joins the desktop: a desktop entry for Orvo in the
// applications menu and on the desktop, and Orvo as the application that
// opens TeX files (xdg-mime).
#include <string>
#include <string_view>

namespace orvo {

class Environment;
class FileSystem;
class ProgramOutput;

// The desktop file's name is its id: the association names it.
inline constexpr const char* kDesktopFileName = "orvo.desktop";
inline constexpr const char* kTeXMimeType = "text/x-tex";
inline constexpr const char* kIconFileName = "orvo.svg";
inline constexpr const char* kProgramFileName = "orvo";

// `word` as one argument of an Exec line, in the file's own escaping:
// always quoted, `"`, `` ` ``, `$` and `\` escaped inside the quotes, then
// each `\` doubled for the string value, line breaks written as `\n` and
// `%` as `%%`, so no file name becomes a field code or a second argument.
std::string desktopExecWord(std::string_view word);

// A string value of a desktop file: `\` doubled, line breaks as `\n`.
std::string desktopStringValue(std::string_view text);

// The desktop entry of the program in `programDir`, shown as `name`,
// opening the file it is given.
std::string desktopEntry(const std::string& name, const std::string& programDir);

// `$XDG_DATA_HOME/applications/`, by default `~/.local/share/applications/`.
std::string applicationsFolder(const Environment& environment);
// The user's desktop folder as `xdg-user-dir DESKTOP` names it, else `~/Desktop/`.
std::string desktopFolder(const Environment& environment, ProgramOutput& programs);

struct DesktopIntegration {
    std::string name;        // the shortcuts' name
    std::string programDir;  // ending in '/'
    bool onDesktop = false;
    bool inMenu = false;
    bool opensTeXFiles = false;
};

// Writes the chosen entries and makes Orvo the TeX files' application; the
// association needs the menu's entry, so it writes that one too. Failures
// are passed over: the desktop is a convenience, never a reason to stop.
void integrateWithDesktop(const DesktopIntegration& choice, FileSystem& files, const Environment& environment,
                          ProgramOutput& programs);

}  // namespace orvo
