/*
 * Carries out a utilities entry chosen in the main window. dispatch treats the entry's value
 * either as one of the fixed "&..." keywords or as a command template. Keywords lead to the
 * project outliner, a documentation file dialog, or the caller's dialog opener. Templates are
 * split into a program and its arguments, stripped of their markers and expanded, then run by the
 * launcher, started directly, or opened by the shell. Around this, dispatch drops the stay-on-top
 * style and locks the view's updates, then restores both.
 */
#include "actions/utility_dispatch.h"

#include <array>
#include <utility>

#include "core/command_markers.h"
#include "core/command_words.h"
#include "core/main_window_shell.h"
#include "core/main_window_view.h"
#include "core/path_names.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/workbench.h"
#include "jobs/launcher.h"
#include "jobs/template_values.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"

namespace orvo {
namespace {

// Both lookups walk this table in order, and each keyword and each text appears once, so they are
// inverses of each other. The match is exact, so "&BibTeX" is not a keyword.
constexpr std::array<std::pair<UtilityKeyword, const char*>, 13> kKeywords {{
    {UtilityKeyword::Advanced, "&advanced"},
    {UtilityKeyword::Project, "&project"},
    {UtilityKeyword::BibTeX, "&bibtex"},
    {UtilityKeyword::Graph, "&graph"},
    {UtilityKeyword::MakeFormat, "&makeformat"},
    {UtilityKeyword::Metafont, "&metafont"},
    {UtilityKeyword::Metapost, "&metapost"},
    {UtilityKeyword::MakeIndex, "&makeindex"},
    {UtilityKeyword::Run, "&run"},
    {UtilityKeyword::Cleanup, "&cleanup"},
    {UtilityKeyword::ManualPage, "&mandoc"},
    {UtilityKeyword::HelpDocument, "&helpdoc"},
    {UtilityKeyword::ConversionTools, "&conversiontools"},
}};

// A template that starts with this prefix loses it before the split; the prefix is put back on the
// program word alone, for expansion with Web2cBINDir.
constexpr std::string_view kUtilityWeb2cPrefix = "&WEB2CBIN";

// MessageTexts entries of the documentation file dialogs.
constexpr int kAllFilesEntry = 17;
constexpr int kPdfFilesEntry = 19;
constexpr int kPostScriptFilesEntry = 20;
constexpr int kHelpFilesEntry = 21;
constexpr int kManualPageTitleEntry = 23;
constexpr int kHelpDocumentTitleEntry = 24;
constexpr int kHelpDocumentFilesEntry = 25;

// The words of a template piece, each with the placeholders put in; a word
// made of placeholders only that come out empty is dropped, as concatenation
// would drop it. An inserted value stays inside its word.
std::vector<std::string> expandedWords(std::string_view text, const TemplateValues& values) {
    // A word that came out empty is dropped, but a word that was empty before expansion is kept.
    std::vector<std::string> words;
    for (const std::string& word : splitCommandLine(text)) {
        std::string expanded = expandTemplate(word, values);
        if (!expanded.empty() || word.empty()) words.push_back(std::move(expanded));
    }
    return words;
}

}  // namespace

// Any value other than an exact keyword text, including one with blanks or other capitals, is run
// as a template.
std::optional<UtilityKeyword> utilityKeyword(std::string_view value) {
    for (const auto& [keyword, text] : kKeywords) {
        if (value == text) return keyword;
    }
    return std::nullopt;
}

const char* utilityKeywordText(UtilityKeyword keyword) {
    for (const auto& [each, text] : kKeywords) {
        if (each == keyword) return text;
    }
    // Only a value outside the table gets the empty text.
    return "";
}

UtilityTemplateParts splitUtilityTemplate(std::string_view text) {
    // The split is at the first '&'. For example, "prog.exe -v &x" gives the program "prog.exe -v
    // " and the arguments " &x". With no '&', or with one at the start, the whole text is the
    // program.
    const std::size_t amp = text.find('&');
    if (amp == std::string_view::npos || amp == 0) return {std::string(text), {}};
    return {std::string(text.substr(0, amp)), " " + std::string(text.substr(amp))};
}

std::string utilityKind(std::string_view programPart) {
    // The extension is upper-cased and cut to four characters: "run.bat" gives ".BAT", and
    // "page.html" gives ".HTM".
    return toUpper(extensionOf(fileNameOf(programPart))).substr(0, 4);
}

UtilityDispatcher::UtilityDispatcher(Workbench& workbench, UtilityServices services)
    : workbench_(workbench), services_(services) {}

void UtilityDispatcher::dispatch(const std::string& value, const DialogOpener& openDialog) {
    Workbench& w = workbench_;
    MainWindowView& view = services_.view;
    // The style is dropped only when the setting asks for it and the view really is on top.
    const bool stayOnTop = w.StayOnTop && view.stayOnTop();
    if (stayOnTop) view.setStayOnTop(false);
    view.lockUpdates(true);
    // Jobs started from here are marked as coming from the main window.
    w.jobs.originatingDialog = kMainWindowNumber;
    const std::optional<UtilityKeyword> keyword = utilityKeyword(value);
    bool dialogOpened = false;
    // Only a keyword can open a dialog; a template never does.
    if (keyword) dialogOpened = runKeyword(*keyword, openDialog);
    else runTemplate(value);
    // A dialog gives the style back when it closes; everything else here has
    // ended or runs in a window of its own.
    if (stayOnTop && !dialogOpened) restoreStayOnTop(w, view, services_.windowShell);
    view.lockUpdates(false);
    if (!w.ShowOnTaskBar) services_.windowShell.hideTaskBarButton();
}

bool UtilityDispatcher::runKeyword(UtilityKeyword keyword, const DialogOpener& openDialog) {
    switch (keyword) {
        case UtilityKeyword::Project: startProjectOutliner(); return false;
        case UtilityKeyword::ManualPage:
        case UtilityKeyword::HelpDocument: openDocumentation(keyword); return false;
        // Without an opener, or when the opener reports no dialog, false is returned, and dispatch
        // gives the stay-on-top style back itself.
        default: return openDialog && openDialog(keyword);
    }
}

void UtilityDispatcher::runTemplate(std::string_view value) {
    Workbench& w = workbench_;
    // Everything is decided on the template's own text before any folder or
    // name is put in: its split, its markers and its kind.
    const bool web2c = startsWith(value, kUtilityWeb2cPrefix);
    UtilityTemplateParts parts = splitUtilityTemplate(web2c ? value.substr(kUtilityWeb2cPrefix.size()) : value);
    MarkedTemplate marks;
    // The 4DOS marker is looked for only in the program part.
    marks.fourDos = hasFourDosMarker(parts.program);
    if (marks.fourDos) parts.program = stripFourDosMarker(parts.program);
    // A no-redirection marker in either piece sets the mark. The marker is removed and a blank is
    // put in front of the remaining text.
    for (std::string* piece : {&parts.program, &parts.arguments}) {
        if (!hasNoRedirMarker(*piece)) continue;
        marks.noRedir = true;
        *piece = " " + stripNoRedirMarker(*piece);
    }

    std::vector<std::string> words = splitCommandLine(parts.program);
    // An empty program part runs nothing and reports nothing.
    if (words.empty()) return;
    // The prefix is joined to the first word only, so only the program is looked up in the Web2C
    // folder.
    if (web2c) words[0] = expandUtilityWeb2cPrefix(std::string(kUtilityWeb2cPrefix) + words[0], w.Web2cBINDir);
    const std::string kind = utilityKind(words[0]);
    const bool script = kind == ".BAT" || kind == ".BTM";
    // A script named without a folder is taken from OrvoBTMDir; a script with a folder is left as
    // given.
    if (script && folderOf(words[0]).empty()) words[0] = w.OrvoBTMDir + words[0];
    const std::string program = words[0];
    // Arguments are expanded only after the program and its kind are fixed, so an inserted value
    // cannot change which program runs.
    for (std::string& argument : expandedWords(parts.arguments, templateValuesOf(w))) words.push_back(std::move(argument));

    // A script is never started directly. A .COM or .EXE file counts as a program by its name, and
    // anything else only if the shell says it is one.
    const bool startable = !script && (kind == ".COM" || kind == ".EXE" || services_.shell.isProgram(program));
    // Scripts, and programs marked for 4DOS, go through the launcher with their marks. Other
    // programs start directly, and everything else is opened as a document.
    if (script || (marks.fourDos && startable)) {
        services_.launcher.run(JobCommand(joinedWords(words), marks), false);
    } else if (startable) {
        services_.launcher.startDirect(joinedWords(words), false);
    } else {
        // A document opens in its program, with its own folder as the working
        // folder; the parameters go with it for a program that takes them.
        ShellOpenRequest request;
        request.target = program;
        request.parameters.assign(words.begin() + 1, words.end());
        // A document named without a folder opens with the main folder as its working folder.
        request.folder = folderOf(program).empty() ? w.mainPath : folderOf(program);
        services_.shell.open(request);  // a document without a program is not reported
    }
}

void UtilityDispatcher::openDocumentation(UtilityKeyword which) {
    const Workbench& w = workbench_;
    auto text = [&w](int entry, const char* fallback) { return Startup::messageText(w, entry, fallback); };
    // A filter is a run of "text (pattern)|pattern" pairs. The PDF and PostScript pieces end in
    // '|' so they can be chained, and the all-files piece comes last.
    const std::string all = text(kAllFilesEntry, "All files") + " (*.*)|*.*";
    const std::string pdf = text(kPdfFilesEntry, "PDF documents") + " (*.PDF)|*.PDF|";
    const std::string ps = text(kPostScriptFilesEntry, "PostScript documents") + " (*.PS)|*.PS|";
    FileDialogRequest request;
    // The manual-page dialog lists PDF first, and the help-document dialog lists help files first.
    if (which == UtilityKeyword::ManualPage) {
        request.startFolder = w.ManualPageDir;
        request.defaultExtension = "PDF";
        request.title = text(kManualPageTitleEntry, "Open manual page");
        request.filter = pdf + ps + text(kHelpFilesEntry, "HTML help files") + " (*.HLP;*.CHM)|*.HLP;*.CHM|" + all;
    } else {
        request.startFolder = w.HelpFilesDir;
        request.defaultExtension = "HLP";
        request.title = text(kHelpDocumentTitleEntry, "Open help document");
        request.filter = text(kHelpDocumentFilesEntry, "Help files") + " (*.HLP;*.CHM)|*.HLP;*.CHM|" + pdf + ps + all;
    }
    const std::optional<std::string> chosen = services_.ui.chooseFile(request);
    // A cancelled dialog, or an empty choice, does nothing.
    if (!chosen || chosen->empty()) return;
    const std::string extension = toUpper(extensionOf(fileNameOf(*chosen)));
    // A help file is opened by the shell from its own folder, and the launcher is moved to that
    // folder first. Any other file is given to the GSView program with its path quoted.
    if (extension == ".HLP" || extension == ".CHM") {
        const std::string folder = folderOf(*chosen);
        services_.launcher.changeFolder(folder);
        services_.shell.open({fileNameOf(*chosen), {}, folder});
        return;
    }
    services_.launcher.startDirect(w.GSView + " " + quoteWord(*chosen), false);
}

void UtilityDispatcher::startProjectOutliner() {
    const Workbench& w = workbench_;
    const WindowGeometry at = services_.view.geometry();
    // The outliner gets its program path, the main file, the project section, the language, the
    // main window's position and the ini file.
    const std::vector<std::string> words {
        w.OrvoBTMDir + kProjectOutlinerName,
        w.mainPath + w.MainFileName,
        "-I=" + w.projectSection,
        "-L=" + w.OrvoLanguage,
        "-X=" + std::to_string(at.x),
        "-Y=" + std::to_string(at.y),
        "-INIFILE=" + w.iniDir + w.iniName,
    };
    services_.launcher.startDirect(joinedWords(words), false);
}

}  // namespace orvo
