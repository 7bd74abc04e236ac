/*
 * Holds the first-run dialog's choices and keeps the shared Workbench in step with the chosen
 * language: its code, character set, UI strings and screen factors. The constructor points the
 * options folder at the program folder, builds the language list there and reads the introduction,
 * and chooseLanguage repeats that loading for another entry. Folders change through the injected
 * chooser, and start trims and checks them.
 */
#include "setup/first_run_dialog.h"

#include "core/config_defaults.h"
#include "core/file_lookup.h"
#include "core/language_files.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/ui_strings.h"
#include "core/ui_text_index.h"
#include "core/window_scale.h"
#include "core/workbench.h"
#include "platform/file_system.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

// Joined after the folder and language code, as in /opt/orvo/DE_INTRO.LST.
constexpr const char* kIntroductionList = "_INTRO.LST";

const char* purposeOf(FolderField field) {
    switch (field) {
    case FolderField::Web2cRoot: return "web2c";
    case FolderField::Web2cExecutables: return "web2cbin";
    case FolderField::OwnFolder: return "owndir";
    }
    return "";
}

}  // namespace

FirstRunDialog::FirstRunDialog(Workbench& workbench, FirstRunChoices detected, FirstRunDialogServices services)
    : workbench_(workbench), choices_(std::move(detected)), services_(std::move(services)) {
    Workbench& w = workbench_;
    // Must come before the language list and the introduction, which are both read from this
    // folder.
    w.OrvoSelectionsOptionsDir = w.OrvoBTMDir;
    languages_ = buildLanguageChoice(services_.files, w.OrvoSelectionsOptionsDir, kFallbackLanguage);
    // WESTERN stays unless the selected entry names a character set; with no entry selected the
    // detected language is kept.
    w.charsetName = "WESTERN";
    if (languages_.selected >= 0) {
        const LanguageEntry& entry = languages_.entries[std::size_t(languages_.selected)];
        choices_.language = entry.code;
        if (!entry.charsetName.empty()) w.charsetName = toUpper(entry.charsetName);
    }
    programFolderOffered_ = services_.files.directoryWritable(w.OrvoBTMDir);
    // A detected true is cleared here, so ConfigFile never goes to a folder the user cannot write.
    if (!programFolderOffered_) choices_.storeInProgramFolder = false;
    // Read last, since the text is decoded with the character set chosen just above.
    readIntroduction();
}

std::string FirstRunChoices::* FirstRunDialog::member(FolderField which) {
    switch (which) {
    case FolderField::Web2cRoot: return &FirstRunChoices::web2cDir;
    case FolderField::Web2cExecutables: return &FirstRunChoices::web2cBinDir;
    // Falls through to the common return, which also covers any out-of-range value, so every path
    // names a member.
    case FolderField::OwnFolder: break;
    }
    return &FirstRunChoices::ownTeXTreeDir;
}

void FirstRunDialog::readIntroduction() {
    const std::string& dir = workbench_.OrvoSelectionsOptionsDir;
    std::optional<std::string> path =
        findFileIgnoringCase(services_.files, dir + choices_.language + kIntroductionList);
    if (!path) path = findFileIgnoringCase(services_.files, dir + kFallbackLanguage + kIntroductionList);
    std::optional<std::vector<std::string>> lines =
        path ? readLanguageTextFile(services_.files, *path, workbench_.charsetName) : std::nullopt;
    // Cleared before the early return, so a language without a readable file shows nothing rather
    // than the previous language's text.
    introduction_.clear();
    if (!lines) return;
    for (const std::string& line : *lines) introduction_ += line + "\n";
}

void FirstRunDialog::chooseLanguage(int index) {
    // An index from outside the list, such as -1 or 99, changes nothing.
    if (index < 0 || index >= int(languages_.entries.size())) return;
    Workbench& w = workbench_;
    languages_.selected = index;
    const LanguageEntry& entry = languages_.entries[std::size_t(index)];
    choices_.language = entry.code;
    w.OrvoLanguage = entry.code;
    if (!entry.charsetName.empty()) w.charsetName = toUpper(entry.charsetName);
    const std::string dir = w.OrvoSelectionsOptionsDir;
    std::optional<std::vector<std::string>> lines =
        readUiStringFile(services_.files, existingOrDerivedName(services_.files, dir + entry.code + ".SCR"));
    // A file that cannot be read leaves the texts as they are.
    if (lines && !lines->empty()) {
        w.uiStrings = std::move(*lines);
        // The UI string file's first line names its character set, and it wins over the list
        // entry's.
        w.charsetName = toUpper(parseUiHeader(w.uiStrings.front()).charsetName);
    }
    // Re-read after the character set is final, so the introduction is decoded with it.
    readIntroduction();
    // A language without its own _SCRN.LST leaves the current factors in place.
    std::optional<std::string> factors = findFileIgnoringCase(services_.files, dir + entry.code + "_SCRN.LST");
    if (std::optional<std::string> content = factors ? services_.files.readFile(*factors) : std::nullopt)
        readScreenFactorLines(split(*content, '\n'), w.screenFactors);
}

void FirstRunDialog::changeFolder(FolderField which) {
    // Without a chooser, as in the tests, the field stays as it is.
    if (!services_.chooseFolder) return;
    std::string& value = choices_.*member(which);
    std::string start = trim(value).empty() ? services_.files.currentDirectory() : value;
    std::optional<std::string> chosen = services_.chooseFolder(purposeOf(which), start);
    if (chosen) value = withFolderSlash(*chosen);
}

WindowSize FirstRunDialog::windowSize(WindowSize screen) const {
    const ScreenFactor& factor = workbench_.screenFactors[kFirstRunDialogNumber - 1];
    return {scaledWindowLength(factor.x, kFirstRunDesignWidth, screen.width, defaults::DesignScreenWidth),
            scaledWindowLength(factor.y, kFirstRunDesignHeight, screen.height, defaults::DesignScreenHeight)};
}

void FirstRunDialog::storeWindowSize(WindowSize size, WindowSize screen) {
    ScreenFactor& factor = workbench_.screenFactors[kFirstRunDialogNumber - 1];
    // windowSizeFactor gives nothing for a zero length, so a collapsed window leaves the old
    // factor.
    if (auto x = windowSizeFactor(size.width, kFirstRunDesignWidth, screen.width, defaults::DesignScreenWidth))
        factor.x = *x;
    if (auto y = windowSizeFactor(size.height, kFirstRunDesignHeight, screen.height, defaults::DesignScreenHeight))
        factor.y = *y;
}

StartOutcome FirstRunDialog::start() {
    aborted_ = false;
    // Trimming before the check turns a field of spaces into an empty one, which then counts as
    // missing; " /opt/texlive/2024 " becomes "/opt/texlive/2024/".
    for (std::string* value : {&choices_.web2cDir, &choices_.web2cBinDir, &choices_.ownTeXTreeDir})
        *value = withFolderSlash(trim(*value));
    bool complete = !choices_.language.empty() && !choices_.web2cDir.empty() && !choices_.web2cBinDir.empty() &&
                    !choices_.ownTeXTreeDir.empty();
    if (complete) return StartOutcome::Started;
    std::string text = windowMessage(kFirstRunWindow, workbench_.uiStrings, kIncompleteInputMessage,
                                     "Please fill in the language, the Web2c root, the Web2c executables folder "
                                     "and your own TeX folder.");
    MessageAnswer answer = services_.ui.showMessage(
        {MessageKind::Error, text, MessageButtons::AbortRetry, MessagePlacement::CornerAtMainWindowCentre});
    // Only a Start with complete input takes the choices: closing the dialog
    // after Retry is still an abort, never a first run with a folder missing.
    aborted_ = true;
    // Any answer other than Retry, Abort included, ends the first run.
    return answer == MessageAnswer::Retry ? StartOutcome::Retry : StartOutcome::Aborted;
}

}  // namespace orvo
