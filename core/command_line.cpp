/*
 * Answers the start-up questions from the parameter list: which mode the first parameter selects,
 * whether "-MENU" or "-UNATTENDED" appears anywhere, and the folder and name of an INI path. Every
 * comparison goes through toUpper, so "-ini" and "-INI" match, and only whole parameters count, so
 * "-INIF" is taken as a document.
 */
#include "core/command_line.h"

#include "core/path_names.h"
#include "core/text.h"

namespace orvo {
namespace {

// An empty string for an empty list lets the callers compare without checking the size first.
std::string firstUpper(const std::vector<std::string>& parameters) {
    return parameters.empty() ? std::string() : toUpper(parameters.front());
}

}  // namespace

// Without a path after it, "-INIFILE" names nothing and ConfigFile is looked
// for in its usual places: an empty path could never be saved.
bool CommandLine::namesIniFile() const {
    return firstUpper(parameters) == "-INIFILE" && parameters.size() > 1 && !parameters[1].empty();
}

bool CommandLine::asksInitialization() const {
    std::string first = firstUpper(parameters);
    return first == "-INI" || first == "--INI" || first == "-I";
}

bool isMenuSwitch(const std::string& parameter) { return toUpper(parameter) == "-MENU"; }

bool CommandLine::hasMenu() const {
    for (const std::string& p : parameters) {
        if (isMenuSwitch(p)) return true;
    }
    return false;
}

bool isUnattendedSwitch(const std::string& parameter) { return toUpper(parameter) == "-UNATTENDED"; }

bool isAnywhereSwitch(const std::string& parameter) {
    return isMenuSwitch(parameter) || isUnattendedSwitch(parameter);
}

bool CommandLine::unattended() const {
    for (const std::string& p : parameters) {
        if (isUnattendedSwitch(p)) return true;
    }
    return false;
}

bool CommandLine::namesDocument() const {
    // The first parameter is compared with "-INIFILE" itself, not through namesIniFile, so
    // "-INIFILE" without a path still names no document; an empty list names none either.
    std::string first = firstUpper(parameters);
    return !parameters.empty() && !asksInitialization() && first != "-INIFILE" && first != "-MENU" &&
           first != "-UNATTENDED";
}

std::string CommandLine::iniFileFolder() const {
    // Reads the second parameter whatever the first is, so the result is an INI path only when
    // namesIniFile holds; "/x/MY.INI" gives "/x/" and "MY.INI".
    return parameters.size() > 1 ? folderOf(parameters[1]) : std::string();
}

std::string CommandLine::iniFileName() const {
    return parameters.size() > 1 ? fileNameOf(parameters[1]) : std::string();
}

}  // namespace orvo
