/*
 * Pointer-to-member tables tie each check box, text field, font and list of the page to a
 * Workbench member. open copies the workbench into the working page through those tables, and
 * apply copies the page back through the same tables. Between the two, the setters change only
 * page_. The exceptions are the controls that act at once: "Replace virtual fonts", "Autoscale
 * fonts", the editor choice and "Start editor with". These write the workbench directly, so Abort
 * keeps them. apply then writes ConfigFile, reloads only after a successful write, and closes.
 * open must come first, since it fills page_ and messages_.
 */
#include "setup/advanced_options.h"

#include "core/config_file.h"
#include "core/config_writer.h"
#include "core/text.h"
#include "core/workbench.h"
#include "editor/editor_choice.h"
#include "editor/editor_profiles.h"
#include "platform/desktop.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

// One check box and the boolean member it shows; the same entry reads the member in open and
// writes it in apply.
struct FlagBinding {
    AdvancedFlag flag;
    bool Workbench::*value;
};

// Sets the order of page_.flags. A flag left out here gets no page entry, so page_.flag reports
// false for it and setFlag changes nothing.
constexpr FlagBinding kFlags[] = {
    {AdvancedFlag::ShowOnTaskTray, &Workbench::ShowOnTaskTray},
    {AdvancedFlag::ShowOnTaskBar, &Workbench::ShowOnTaskBar},
    {AdvancedFlag::UseGradientCaption, &Workbench::UseGradientCaption},
    {AdvancedFlag::RunDosWindow, &Workbench::RunDosWindow},
    {AdvancedFlag::AlwaysShowRedirectScreen, &Workbench::AlwaysShowRedirectScreen},
    {AdvancedFlag::CompileUseBTM, &Workbench::CompileUseBTM},
    {AdvancedFlag::QuitUseBTM, &Workbench::QuitUseBTM},
    {AdvancedFlag::RunAutostartBatchfile, &Workbench::RunAutostartBatchfile},
    {AdvancedFlag::AlwaysDevirtualize, &Workbench::AlwaysDevirtualize},
    {AdvancedFlag::UseCompiledHTML, &Workbench::UseCompiledHTML},
    {AdvancedFlag::ScaleFonts, &Workbench::ScaleFonts},
    {AdvancedFlag::AutoBibIndex, &Workbench::AutoBibIndex},
};

// purpose is null for a field that is not a folder; browseFolder does nothing for such a field.
struct FieldBinding {
    AdvancedField field;
    std::string Workbench::*value;
    const char* purpose;  // of the folder chooser, for a folder field
};

constexpr FieldBinding kFields[] = {
    {AdvancedField::MainExtension, &Workbench::MainExtension, nullptr},
    {AdvancedField::CurrentExtension, &Workbench::CurrentExtension, nullptr},
    {AdvancedField::ManualPageDir, &Workbench::ManualPageDir, "advanced1"},
    {AdvancedField::HelpFilesDir, &Workbench::HelpFilesDir, "advanced2"},
    {AdvancedField::OrvoSelectionsOptionsDir, &Workbench::OrvoSelectionsOptionsDir, "advanced3"},
    {AdvancedField::BlockMarker, &Workbench::BlockMarker, nullptr},
    {AdvancedField::EndBlockMarker, &Workbench::EndBlockMarker, nullptr},
};

// A font's name and size members; kFonts is indexed by int(AdvancedFont), so its order must stay
// Menus, Speedbar, Console.
struct FontBinding {
    std::string Workbench::*name;
    int Workbench::*size;
};

// By AdvancedFont.
constexpr FontBinding kFonts[] = {
    {&Workbench::ScreenFont, &Workbench::ScreenFontSize},
    {&Workbench::SpeedbarFont, &Workbench::SpeedbarFontSize},
    {&Workbench::RedirectFont, &Workbench::RedirectFontSize},
};

// By AdvancedList.
constexpr std::string Workbench::*kLists[] = {&Workbench::KillProcesses, &Workbench::CleanupFiles,
                                              &Workbench::DelFiles};

// Linear search; a field absent from kFields falls back to the first entry, whose null purpose
// makes browseFolder return.
const FieldBinding& bindingOf(AdvancedField field) {
    for (const FieldBinding& binding : kFields) {
        if (binding.field == field) return binding;
    }
    return kFields[0];
}

}  // namespace

// Before open has filled the page, no entry exists and every flag reads false.
bool AdvancedPage::flag(AdvancedFlag which) const {
    for (const auto& [f, on] : flags) {
        if (f == which) return on;
    }
    return false;
}

// The static empty string keeps the returned reference valid when the field has no entry.
const std::string& AdvancedPage::field(AdvancedField which) const {
    static const std::string none;
    for (const auto& [f, text] : fields) {
        if (f == which) return text;
    }
    return none;
}

// No early exit: every entry for the flag is updated; a flag without an entry is not added.
void AdvancedPage::setFlag(AdvancedFlag which, bool on) {
    for (auto& [f, value] : flags) {
        if (f == which) value = on;
    }
}

void AdvancedPage::setField(AdvancedField which, std::string text) {
    for (auto& [f, value] : fields) {
        if (f == which) value = std::move(text);
    }
}

// {"Tahoma", 8} gives "Tahoma; 8 pt.".
std::string fontFieldText(const WorkingFont& font) { return font.name + "; " + std::to_string(font.size) + " pt."; }

// Splits at each ';' and keeps empty pieces, so "a;;b" gives "a", "", "b" and "a;" gives "a", "".
// The empty text gives no lines rather than one empty line, so joinedList reverses it exactly.
std::vector<std::string> listLines(const std::string& list) {
    std::vector<std::string> lines;
    if (list.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = list.find(';', start);
        lines.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// ';' goes before each line but the first: {"a", ""} gives "a;", and no lines give "".
std::string joinedList(const std::vector<std::string>& lines) {
    std::string list;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) list += ';';
        list += lines[i];
    }
    return list;
}

AdvancedOptions::AdvancedOptions(Workbench& workbench, AdvancedOptionsView& view, AdvancedOptionsServices services)
    : workbench_(workbench), view_(view), services_(std::move(services)) {}

// messages_ is indexed by AdvancedText. A missing or empty entry uses the fallback; for example,
// with only two messages given, Programs (index 2) falls back to "Programs".
std::string AdvancedOptions::message(AdvancedText which, const char* fallback) const {
    std::size_t index = std::size_t(which);
    if (index < messages_.size() && !messages_[index].empty()) return messages_[index];
    return fallback;
}

// The workbench asks the editor to save on its timer only where the editor
// takes a save command.
bool AdvancedOptions::autoSaveShown() const { return !workbench_.editor.DDEEditSaveCommand.empty(); }

// page_ is reset because the flag and field vectors are filled with emplace_back; a second open
// would otherwise append duplicates.
void AdvancedOptions::open(const std::vector<std::string>& messages) {
    const Workbench& w = workbench_;
    messages_ = messages;
    page_ = {};
    for (const FlagBinding& binding : kFlags) page_.flags.emplace_back(binding.flag, w.*binding.value);
    for (const FieldBinding& binding : kFields) page_.fields.emplace_back(binding.field, w.*binding.value);
    page_.autoSave = w.editor.AutoSave;
    page_.maxCompileRuns = w.MaxCompileRuns;
    // 3 is the size of kFonts, kLists and the page's fonts and lists arrays.
    for (int i = 0; i < 3; ++i) {
        page_.fonts[i] = {w.*kFonts[i].name, w.*kFonts[i].size};
        page_.lists[i] = w.*kLists[i];
    }
    page_.language = w.OrvoLanguage;
    view_.showPage(page_);

    // Codes match without regard to case; the last matching entry wins, and -1 means no entry's
    // code matches OrvoLanguage.
    std::vector<std::string> languages;
    int language = -1;
    for (const LanguageEntry& entry : w.languageChoice.entries) {
        if (equalsIgnoringCase(entry.code, w.OrvoLanguage)) language = int(languages.size());
        languages.push_back(entry.name);
    }
    view_.showLanguages(languages, language);

    // The editor names come from ConfigFile as it is on disk. They are compared exactly with the
    // name taken from the active editor section, and -1 means no name matches.
    std::vector<std::string> names = listEditors(ConfigFile(services_.files, configFilePath(w)).document());
    const std::string active = editorNameOf(w.activeEditorSection);
    int selected = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == active) selected = int(i);
    }
    view_.showEditors(names, selected);
    view_.showStartEditorWith(w.editor.StartEditorWithProgram);
    view_.showAutoSave(autoSaveShown());
    for (int i = 0; i < 3; ++i) view_.showFont(AdvancedFont(i), page_.fonts[i]);
    view_.enableFonts(!w.ScaleFonts);
}

// The page always changes. The two at-once flags also reach the workbench now, and apply later
// writes the same value from the page.
void AdvancedOptions::setFlag(AdvancedFlag which, bool on) {
    page_.setFlag(which, on);
    if (which == AdvancedFlag::AlwaysDevirtualize) workbench_.AlwaysDevirtualize = on;
    if (which == AdvancedFlag::ScaleFonts) {
        workbench_.ScaleFonts = on;
        view_.enableFonts(!on);
    }
}

void AdvancedOptions::setField(AdvancedField which, std::string text) { page_.setField(which, std::move(text)); }

// ScaleFonts is read from the workbench, which setFlag keeps current. An empty name or a size of
// zero or less is also dropped, and the stored font is shown again.
void AdvancedOptions::setFont(AdvancedFont which, WorkingFont font) {
    if (workbench_.ScaleFonts || font.name.empty() || font.size <= 0) return;
    page_.fonts[int(which)] = std::move(font);
    view_.showFont(which, page_.fonts[int(which)]);
}

// An out-of-range index, such as -1 from an empty selection, keeps the working language.
void AdvancedOptions::setLanguage(int index) {
    const std::vector<LanguageEntry>& entries = workbench_.languageChoice.entries;
    if (index >= 0 && index < int(entries.size())) page_.language = entries[std::size_t(index)].code;
}

// An empty line list stores "", which apply writes as an empty key.
void AdvancedOptions::setList(AdvancedList which, const std::vector<std::string>& lines) {
    page_.lists[int(which)] = joinedList(lines);
}

// applyEditorChoice writes the workbench directly. page_.autoSave is then taken from the new
// profile, so a later apply keeps the new editor's auto-save value rather than the old one's.
void AdvancedOptions::chooseEditor(const std::string& name) {
    applyEditorChoice(workbench_, name, {services_.files, services_.environment, services_.mainWindow});
    page_.autoSave = workbench_.editor.AutoSave;
    view_.showStartEditorWith(workbench_.editor.StartEditorWithProgram);
    view_.showAutoSave(autoSaveShown());
}

// The program is cleared before the dialog opens, so a cancelled chooser leaves it empty rather
// than restoring the old program.
void AdvancedOptions::browseStartEditorWith() {
    Workbench& w = workbench_;
    w.editor.StartEditorWithProgram.clear();
    view_.showStartEditorWith("");
    FileDialogRequest request;
    request.title = message(AdvancedText::ProgramChooserTitle, "Choose the program to start the editor with");
    request.startFolder = w.Web2cBINDir;
    // Programs on this platform carry no extension of their own.
    request.filter = message(AdvancedText::Programs, "Programs") + " (*)|*|" +
                     message(AdvancedText::AllFiles, "All files") + " (*.*)|*.*";
    std::optional<std::string> chosen = services_.ui.chooseFile(request);
    if (!chosen) return;
    w.editor.StartEditorWithProgram = *chosen;
    view_.showStartEditorWith(*chosen);
}

// The chooser starts at the working value of the field, not the workbench's. A cancelled choice
// leaves both the page and the view untouched.
void AdvancedOptions::browseFolder(AdvancedField which) {
    const FieldBinding& binding = bindingOf(which);
    if (!binding.purpose || !services_.chooseFolder) return;
    std::optional<std::string> chosen = services_.chooseFolder(binding.purpose, page_.field(which));
    if (!chosen) return;
    page_.setField(which, *chosen);
    view_.showFolder(which, *chosen);
}

// The order matters: the page is copied over the workbench before writing, because
// writeConfiguration writes from the workbench.
void AdvancedOptions::apply() {
    Workbench& w = workbench_;
    for (const FlagBinding& binding : kFlags) w.*binding.value = page_.flag(binding.flag);
    for (const FieldBinding& binding : kFields) w.*binding.value = page_.field(binding.field);
    w.editor.AutoSave = page_.autoSave;
    w.MaxCompileRuns = page_.maxCompileRuns;
    w.OrvoLanguage = page_.language;
    for (int i = 0; i < 3; ++i) {
        w.*kFonts[i].name = page_.fonts[i].name;
        w.*kFonts[i].size = page_.fonts[i].size;
        w.*kLists[i] = page_.lists[i];
    }
    // A load from a file that could not be written would take back what
    // the workbench holds; the failure has been reported as ShowINIErrors asks.
    bool written = writeConfiguration(w, {services_.files, services_.ui, services_.desktop.screenSize(), std::nullopt,
                                          services_.configSections});
    // The reload is skipped when no reloader was supplied.
    if (written && services_.reloadConfiguration) services_.reloadConfiguration();
    // The window closes even after a failed write.
    view_.closeWindow();
}

// Only the page is dropped; the controls that acted at once stay in the workbench.
void AdvancedOptions::abort() { view_.closeWindow(); }

}  // namespace orvo
