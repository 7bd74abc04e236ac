/*
 * Builds an outline of a document project from its main file and the project marks in a config
 * file, collects notes for the user in the chosen language, and opens an entry in the configured
 * editor. load must run first. It records argument problems, reads the marks and the editor
 * command, resolves the main file path, runs outlineProject and turns each entry into a row. open
 * relies on outline_, rows_, teXEdit_ and editorSection_ as load left them. rows_ holds one row
 * per outline entry in the same order, so one index addresses both.
 */
#include "actions/orvoproject/outliner.h"

#include "editor/texedit_call.h"
#include "core/config_file.h"
#include "core/config_keys.h"
#include "core/config_location.h"
#include "core/file_errors.h"
#include "core/path_names.h"
#include "core/project_marks.h"
#include "core/text.h"
#include "core/workbench.h"
#include "editor/editor_profiles.h"
#include "platform/process_launcher.h"

namespace orvo {
namespace {

using Kind = OutlineEntry::Kind;

// Used for the editor profile when the options give no language.
constexpr const char* kDefaultLanguage = "US";

// Maps each problem kind to its row message. Heading is not a problem, so the trailing return is
// reached only for Heading or a value outside the enum.
OutlinerText problemText(Kind kind) {
    switch (kind) {
        case Kind::MissingFile: return OutlinerText::EntryMissing;
        case Kind::UnreadableFile: return OutlinerText::EntryUnreadable;
        case Kind::TooLargeFile: return OutlinerText::EntryTooLarge;
        case Kind::DocumentLimit: return OutlinerText::EntryLimit;
        case Kind::IncludeCycle: return OutlinerText::EntryCycle;
        case Kind::ReadBefore: return OutlinerText::EntryReadBefore;
        case Kind::Heading: break;
    }
    return OutlinerText::EntryMissing;
}

}  // namespace

// language_ is computed from the moved-in options_ member, not from the moved-from parameter.
Outliner::Outliner(OutlinerOptions options, OutlinerServices services, OutlineLimits limits)
    : options_(std::move(options)),
      services_(std::move(services)),
      limits_(limits),
      language_(outlinerLanguage(options_.language)) {}

std::string Outliner::text(OutlinerText id, const std::vector<std::string>& values) const {
    return fillText(outlinerText(language_, id), values);
}

std::string Outliner::windowTitle() const {
    return text(OutlinerText::WindowTitle, {mainFile_.empty() ? std::string() : fileNameOf(mainFile_)});
}

// An explicit config file wins. Otherwise the path is the user config folder followed by
// kConfigFileName.
std::string Outliner::configFilePath() const {
    if (!options_.configFile.empty()) return options_.configFile;
    return userConfigFolder(services_.environment) + kConfigFileName;
}

ProjectMarks Outliner::readConfiguration() {
    std::string path = configFilePath();
    ConfigFile config(services_.files, path);
    const IniDocument& ini = config.document();
    // haveConfig holds only when the read raised no error and the file exists. A read error and a
    // missing file each give their own note, and DefaultMarks is noted only when a real file lacks
    // the section.
    bool haveConfig = !config.readError() && services_.files.fileExists(path);
    if (config.readError())
        notes_.push_back(text(OutlinerText::ConfigUnreadable, {path, fileErrorText(*config.readError())}));
    else if (!haveConfig)
        notes_.push_back(text(OutlinerText::ConfigMissing, {path}));

    // With no section given, the default one is used and a note says so.
    section_ = options_.projectSection.empty() ? std::string(kDefaultProjectSection) : options_.projectSection;
    if (options_.projectSection.empty()) notes_.push_back(text(OutlinerText::NoSectionGiven, {section_}));
    ProjectMarks marks = readProjectMarks(ini, section_);
    // If section_ no longer equals the requested section after the marks are read, a fallback note
    // names both sections.
    if (!options_.projectSection.empty() && section_ != options_.projectSection)
        notes_.push_back(text(OutlinerText::SectionFallback, {options_.projectSection, section_}));
    if (haveConfig && !ini.hasSection(section_)) notes_.push_back(text(OutlinerText::DefaultMarks, {section_}));

    // The editor the workbench has chosen, in the workbench's language.
    Workbench w;
    w.OrvoLanguage = options_.language.empty() ? kDefaultLanguage : options_.language;
    std::string base = config.text(key::EditorSection, "");
    // A config without an editor section key falls back to kDefaultEditorSection.
    if (base.empty()) base = std::string(kDefaultEditorSection);
    w.activeEditorSection = resolveActiveSection(ini, base, w.OrvoLanguage);
    loadEditorProfile(w, ini, ProfileFallback::Startup, services_.files);
    editorSection_ = w.activeEditorSection;
    teXEdit_ = w.TeXEdit;
    return marks;
}

// Notes come in order: argument problems, then configuration notes, then outline notes. With no
// main file, load stops after the configuration, but those notes are still kept.
void Outliner::load() {
    for (const ArgumentProblem& problem : options_.problems) {
        switch (problem.kind) {
            case ArgumentProblem::Kind::NoMainFile: notes_.push_back(text(OutlinerText::NoMainFile)); break;
            case ArgumentProblem::Kind::ExtraArgument:
                notes_.push_back(text(OutlinerText::ExtraArgument, {problem.argument}));
                break;
            case ArgumentProblem::Kind::NotANumber:
                notes_.push_back(text(OutlinerText::NotANumber, {problem.argument}));
                break;
        }
    }
    ProjectMarks marks = readConfiguration();
    if (options_.mainFile.empty()) return;

    mainFile_ = options_.mainFile;
    // A relative name is joined to the current directory before normalising. For example,
    // "ch/a.tex" in /home/u becomes "/home/u/ch/a.tex".
    if (!startsWith(mainFile_, "/")) mainFile_ = services_.files.currentDirectory() + "/" + mainFile_;
    mainFile_ = normalPath(mainFile_);
    mainFolder_ = folderOf(mainFile_);
    outline_ = outlineProject(mainFile_, markRoles(marks), services_.read, limits_);
    // A problem with the main file gives a single note and leaves rows_ empty.
    if (outline_.mainProblem) {
        switch (*outline_.mainProblem) {
            case Kind::UnreadableFile:
                notes_.push_back(text(OutlinerText::MainUnreadable, {mainFile_, fileErrorText(*outline_.mainError)}));
                break;
            case Kind::TooLargeFile: notes_.push_back(text(OutlinerText::MainTooLarge, {mainFile_})); break;
            default: notes_.push_back(text(OutlinerText::MainMissing, {mainFile_})); break;
        }
        return;
    }
    // The note for a cut outline carries the number of entries that were kept.
    if (outline_.cut) notes_.push_back(text(OutlinerText::OutlineCut, {std::to_string(outline_.entries.size())}));
    if (outline_.entries.empty()) notes_.push_back(text(OutlinerText::NoMarks, {section_}));
    else
        notes_.push_back(text(OutlinerText::Summary, {std::to_string(outline_.entries.size()),
                                                      std::to_string(outline_.filesRead.size())}));
    fillRows();
}

// Rows copy the entries in order. The main folder's text is cut from the front of paths that start
// with it. A problem row's entry is the kind's message, filled with the entry text and any file
// error text.
void Outliner::fillRows() {
    for (const OutlineEntry& e : outline_.entries) {
        OutlineRow row;
        row.mark = e.mark;
        row.file = startsWith(e.file, mainFolder_) ? e.file.substr(mainFolder_.size()) : e.file;
        row.line = std::to_string(e.line);
        row.parent = e.parent;
        row.problem = e.kind != Kind::Heading;
        if (row.problem)
            row.entry = text(problemText(e.kind), {e.text, e.error ? fileErrorText(*e.error) : std::string()});
        else
            row.entry = e.text;
        rows_.push_back(std::move(row));
    }
}

// An index past the entries returns the default outcome. An empty command, or an empty program
// name, names the editor section. A failed start names the program. On success, the message uses
// the row's shortened file and its line.
OpenOutcome Outliner::open(std::size_t entry) {
    if (entry >= outline_.entries.size()) return {};
    const OutlineEntry& e = outline_.entries[entry];
    std::vector<std::string> argv = teXEditArguments(teXEdit_, e.file, e.line);
    if (argv.empty() || argv[0].empty()) return {false, text(OutlinerText::NoTemplate, {editorSection_})};
    if (!services_.processes.startDetached(argv)) return {false, text(OutlinerText::StartFailed, {argv[0]})};
    return {true, text(OutlinerText::Opened, {rows_[entry].file, rows_[entry].line})};
}

}  // namespace orvo
