/*
 * Finds the language-dependent files. These are each kind of list file, the spelling list, the
 * help file with its topic list, and the language choice built from the .scr files; it also reads
 * the stored screen factors. Lookups ignore case, and they try the language's own file before the
 * kFallbackLanguage one and the user's folder before the program's. When nothing is found,
 * existingOrDerivedName still yields a path under the program folder, so every LanguageFiles field
 * is filled. buildLanguageChoice sorts the .scr names, then reads each file's first line to get
 * the shown name and charset.
 */
#include "core/language_files.h"

#include <algorithm>

#include "core/file_lookup.h"
#include "core/ini_document.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/text_decoding.h"
#include "core/ui_strings.h"
#include "core/window_scale.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

std::string listFileName(const std::string& code, const char* kind) {
    // Example: code "DE" and kind "FRM" give "DE_FRM.LST".
    return code + "_" + kind + ".LST";
}

// The language's own list, or the US one (kept even when that is missing
// too); of each, the user's own list first.
std::string resolveList(const FileSystem& fs, const Workbench& w, const std::string& code, const char* kind) {
    // The search order is: own list in the user folder, own list in the program folder, fallback
    // in the user folder, fallback in the program folder. An own-language list in the program
    // folder therefore beats a fallback kept by the user.
    for (const std::string& name : {listFileName(code, kind), listFileName(kFallbackLanguage, kind)}) {
        if (std::optional<std::string> found = findUserOrProgramList(fs, w, name)) return *found;
    }
    // Found nowhere, the result is still a name: the fallback list in the program folder.
    return existingOrDerivedName(fs, w.OrvoSelectionsOptionsDir + listFileName(kFallbackLanguage, kind));
}

// The spelling list of the spell-checker's folder wins, even its US one,
// over the list directory's.
std::string resolveSpellingList(const FileSystem& fs, const Workbench& w, const std::string& code) {
    const std::string own = listFileName(code, "SPELL");
    const std::string fallback = listFileName(kFallbackLanguage, "SPELL");
    for (const std::string& candidate :
         {w.UserSpellDirectory + own, w.UserSpellDirectory + fallback, w.OrvoSelectionsOptionsDir + own}) {
        if (auto found = findFileIgnoringCase(fs, candidate)) return *found;
    }
    return existingOrDerivedName(fs, w.OrvoSelectionsOptionsDir + fallback);
}

std::string helpFileOf(const std::string& btmDir, const std::string& code) {
    return btmDir + code + "_ORVO.CHM";
}

std::string topicListOf(const std::string& btmDir, const std::string& code) {
    return btmDir + "HELP/" + code + "/ORVO5/ORVO5.LST";
}

}  // namespace

std::optional<std::string> findUserOrProgramList(const FileSystem& fs, const Workbench& workbench,
                                                 const std::string& name) {
    // An empty userListDir is skipped, so the bare name is never searched for.
    if (!workbench.userListDir.empty()) {
        if (auto own = findFileIgnoringCase(fs, workbench.userListDir + name)) return own;
    }
    return findFileIgnoringCase(fs, workbench.OrvoSelectionsOptionsDir + name);
}

void resolveLanguageFiles(const FileSystem& fs, const Workbench& workbench, const std::string& code,
                          bool withProjects, LanguageFiles& files) {
    files.formats = resolveList(fs, workbench, code, "FRM");
    files.printers = resolveList(fs, workbench, code, "PRN");
    files.destinations = resolveList(fs, workbench, code, "PRD");
    files.viewers = resolveList(fs, workbench, code, "VIEW");
    files.bibTeXEditors = resolveList(fs, workbench, code, "BIBED");
    files.utilities = resolveList(fs, workbench, code, "UTILS");
    files.spelling = resolveSpellingList(fs, workbench, code);
    // Without withProjects, files.projects keeps whatever it held before.
    if (withProjects) files.projects = resolveList(fs, workbench, code, "PROJ");
}

HelpFiles chooseHelpFiles(const FileSystem& fs, const std::string& btmDir, const std::string& code) {
    HelpFiles help;
    std::optional<std::string> ownHelpFile = findFileIgnoringCase(fs, helpFileOf(btmDir, code));
    help.helpFile = ownHelpFile ? *ownHelpFile : existingOrDerivedName(fs, helpFileOf(btmDir, kFallbackLanguage));
    // With an own help file, the topic list is named after the same language even if that list is
    // missing, and is never taken from the fallback.
    if (ownHelpFile) {
        help.topicList = existingOrDerivedName(fs, topicListOf(btmDir, code));
        return help;
    }
    // Help here is the HTML pages of the topic list, so a language without
    // a compiled help file still has its own pages when its list is there.
    std::optional<std::string> ownTopics = findFileIgnoringCase(fs, topicListOf(btmDir, code));
    // Only when there is no own help file does the topic list fall back to kFallbackLanguage.
    help.topicList = ownTopics ? *ownTopics : existingOrDerivedName(fs, topicListOf(btmDir, kFallbackLanguage));
    return help;
}

LanguageChoice buildLanguageChoice(const FileSystem& fs, const std::string& listDir,
                                   const std::string& orvoLanguage) {
    std::vector<std::string> names;
    for (const std::string& name : fs.listDirectory(listDir)) {
        // The size check rejects a bare ".scr" name, and names that fileExists rejects are
        // skipped.
        if (name.size() > 4 && endsWithIgnoringCase(name, ".scr") && fs.fileExists(listDir + name))
            names.push_back(name);
    }
    // Folder listings come in no useful order; the choice reads by file name.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return toUpper(a) < toUpper(b); });
    LanguageChoice choice;
    for (const std::string& name : names) {
        std::optional<std::string> bytes = fs.readFile(listDir + name);
        if (!bytes) continue;  // only languages that can be read are offered
        // The header is the first line; a file without a newline is taken whole.
        std::string_view rawHeader = std::string_view(*bytes).substr(0, bytes->find('\n'));
        UiHeader raw = parseUiHeader(rawHeader);
        // The header is parsed twice. The raw parse gives the charset, and the line is then
        // decoded to UTF-8 with that charset and parsed again for a name that can be shown.
        UiHeader header = parseUiHeader(displayableLine(textAsUtf8(rawHeader, raw.charsetName), kMaxUiTextBytes));
        choice.entries.push_back({header.name, toUpper(baseName(name)), header.charsetName});
    }
    for (std::size_t i = 0; i < choice.entries.size(); ++i) {
        // The code is matched ignoring case, and the first match wins.
        if (equalsIgnoringCase(choice.entries[i].code, orvoLanguage)) {
            choice.selected = int(i);
            break;
        }
    }
    // With no match the first entry is selected. An empty choice keeps its initial selection.
    if (choice.selected < 0 && !choice.entries.empty()) choice.selected = 0;
    return choice;
}

void readScreenFactorLines(const std::vector<std::string>& lines, std::array<ScreenFactor, kDialogCount>& factors) {
    for (int n = 0; n < kDialogCount; ++n) {
        double* targets[2] = {&factors[n].x, &factors[n].y};
        for (int axis = 0; axis < 2; ++axis) {
            std::size_t index = std::size_t(2 * n + axis);
            // When the lines run out, all remaining factors keep their values.
            if (index >= lines.size()) return;
            std::size_t equals = lines[index].find('=');
            // A line without '=' is skipped and leaves its factor as it was.
            if (equals == std::string::npos) continue;
            std::optional<double> factor = parseIniReal(trim(std::string_view(lines[index]).substr(equals + 1)));
            // A zero or negative factor would collapse the dialog, a huge one
            // is no size either.
            if (factor && isUsableScreenFactor(*factor)) *targets[axis] = *factor;
        }
    }
}

}  // namespace orvo
