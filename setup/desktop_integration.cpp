/*
 * Builds the program's desktop entry and writes it into the applications folder, the desktop
 * folder or both, then can register it with xdg-mime as the TeX files' default. Folders come from
 * XDG_DATA_HOME, HOME and xdg-user-dir, with home-based fallbacks, and every place gets the same
 * entry text.
 */
#include "setup/desktop_integration.h"

#include "core/path_names.h"
#include "core/text.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/program_output.h"

namespace orvo {
namespace {

// HOME with a trailing slash, or /tmp/ when HOME is unset.
std::string homeFolder(const Environment& environment) {
    std::string home = environment.get("HOME").value_or(std::string("/tmp"));
    if (home.empty() || home.back() != '/') home += '/';
    return home;
}

}  // namespace

std::string desktopStringValue(std::string_view text) {
    std::string value;
    // Works per character, so the backslashes added for line breaks are never doubled again: a\b
    // becomes a\\b.
    for (char c : text) {
        if (c == '\\') value += "\\\\";
        else if (c == '\n') value += "\\n";
        else if (c == '\r') value += "\\r";
        else value += c;
    }
    return value;
}

std::string desktopExecWord(std::string_view word) {
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // The order matters: the quoting puts one backslash before a quote, the string escaping
    // doubles it, and % is doubled last so a %f inside a path is no field code; 100%f becomes
    // 100%%f.
    return replaceAll(desktopStringValue(quoted), "%", "%%");
}

std::string desktopEntry(const std::string& name, const std::string& programDir) {
    // A blank name, or one of spaces only, falls back to Orvo so the entry is never nameless.
    std::string title = trim(withoutLineBreaks(name));
    if (title.empty()) title = "Orvo";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" + desktopStringValue(title) + "\n"
           "GenericName=TeX workbench\n"
           "Comment=Compile, preview and print TeX documents with TeX Live\n"
           "Exec=" + desktopExecWord(programDir + kProgramFileName) + " %f\n"
           "Path=" + desktopStringValue(programDir) + "\n"
           "Icon=" + desktopStringValue(programDir + kIconFileName) + "\n"
           "Terminal=false\n"
           "MimeType=" + kTeXMimeType + ";\n"
           "Categories=Office;Publishing;Qt;\n";
}

std::string applicationsFolder(const Environment& environment) {
    std::string base = environment.get("XDG_DATA_HOME").value_or(std::string());
    // Relative values are to be ignored, as the XDG rules say.
    if (base.empty() || base.front() != '/') base = homeFolder(environment) + ".local/share";
    return withFolderSlash(base) + "applications/";
}

std::string desktopFolder(const Environment& environment, ProgramOutput& programs) {
    // Only the first line of xdg-user-dir's output counts; no output, an empty line or a relative
    // one such as x falls back to HOME/Desktop/.
    std::string folder = trim(firstLine(programs.run({"xdg-user-dir", "DESKTOP"}).value_or(std::string())));
    if (folder.empty() || folder.front() != '/') return homeFolder(environment) + "Desktop/";
    return withFolderSlash(folder);
}

void integrateWithDesktop(const DesktopIntegration& choice, FileSystem& files, const Environment& environment,
                          ProgramOutput& programs) {
    const std::string entry = desktopEntry(choice.name, choice.programDir);
    auto place = [&](const std::string& folder) {
        // A folder that cannot be created is skipped without writing.
        if (files.createDirectories(folder)) files.replace(folder + kDesktopFileName, entry);
    };
    if (choice.inMenu || choice.opensTeXFiles) place(applicationsFolder(environment));
    if (choice.onDesktop) place(desktopFolder(environment, programs));
    // Runs whether or not the entry was written, and its output is not used.
    if (choice.opensTeXFiles) programs.run({"xdg-mime", "default", kDesktopFileName, kTeXMimeType});
}

}  // namespace orvo
