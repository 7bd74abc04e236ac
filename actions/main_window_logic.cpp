/*
 * Routes each activation of a main-window control to a job, a chooser, a history menu, a hook or a
 * dialog, and which one depends on whether the button role is the action or the alternative. Jobs
 * go through runJob or compile, and both record the window position into the workbench before they
 * call the JobActions member. compile also sets the shared compileBusy flag. The constructor
 * builds hints_ first and passes it to fileChoice_ and chooser_, so hints_ must stay declared
 * before them. Program options are read and written through one option-to-field table.
 */
#include "actions/main_window_logic.h"

#include "actions/message_entries.h"
#include "core/document_parameters.h"
#include "core/job_actions.h"
#include "core/main_window_position.h"
#include "core/main_window_view.h"
#include "core/utility_dialogs.h"
#include "core/workbench.h"

namespace orvo {
namespace {

// Help contexts of the pages, in page order.
constexpr int kPageHelpContexts[] = {200, 300, 400, 500};

// Runs the hook only when it holds a target, so an unset hook makes its button do nothing instead
// of throwing std::bad_function_call.
void call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Returns a pointer to the Workbench bool that backs the option. setOption and option both go
// through it, so writing and reading an option always reach the same field.
bool Workbench::*optionField(ProgramOption option) {
    switch (option) {
        case ProgramOption::StayOnTop: return &Workbench::StayOnTop;
        case ProgramOption::GrabConsoleOutput: return &Workbench::RunDosWindow;
        case ProgramOption::AlwaysShowConsole: return &Workbench::AlwaysShowRedirectScreen;
        case ProgramOption::ReplaceVirtualFonts: return &Workbench::AlwaysDevirtualize;
        case ProgramOption::GradientCaption: return &Workbench::UseGradientCaption;
        case ProgramOption::ShowOnTaskBar: return &Workbench::ShowOnTaskBar;
        case ProgramOption::ShowOnTaskTray: return &Workbench::ShowOnTaskTray;
        case ProgramOption::AutoBibIndex: return &Workbench::AutoBibIndex;
    }
    // Every enumerator is handled above, so this is reached only for a value outside the enum,
    // such as a cast integer. The result is therefore never a null member pointer.
    return &Workbench::StayOnTop;
}

}  // namespace

// Members are initialised in declaration order. fileChoice_ and chooser_ keep references to
// hints_, which is already built by then, and each gets only the services it uses.
MainWindowLogic::MainWindowLogic(Workbench& workbench, MainWindowView& view, ActionsView& actionsView,
                                 ChooserView& chooserView, MainWindowServices services)
    : workbench_(workbench),
      view_(view),
      actionsView_(actionsView),
      services_(services),
      hints_(workbench, actionsView),
      fileChoice_(workbench, view, hints_, {services.files, services.ui, services.shell, services.jobs}),
      chooser_(workbench, view, chooserView, hints_,
               {services.files, services.ui, services.desktop, services.dialogs, services.shell, services.jobs}) {}

// The first switch covers the action buttons and file fields, where both roles do something, and
// each of its cases returns. For example, Preview with Action runs the preview job, and Preview
// with Alternative opens the previewer chooser. Edit and MainFile share the same alternative: the
// main-file history menu.
void MainWindowLogic::activate(MainControl control, ButtonRole role, MenuAnchor at) {
    bool alternative = role == ButtonRole::Alternative;
    // Opens the chooser with the default caption for the purpose. Only FormatButton below asks for
    // a different caption.
    auto choose = [this](ChooserPurpose purpose) { chooser_.open(purpose, Chooser::captionEntry(purpose)); };
    switch (control) {
        case MainControl::Compile:
            // blockCompile goes through the same busy check as a plain compile.
            return compile(alternative ? &JobActions::blockCompile : &JobActions::compile);
        case MainControl::Preview:
            return alternative ? choose(ChooserPurpose::Previewer) : runJob(&JobActions::preview);
        case MainControl::Print:
            if (alternative) return services_.dialogs.openPrinterOptions();
            return runJob(&JobActions::print);
        case MainControl::LogFile:
            return alternative ? call(hooks.showConsole) : runJob(&JobActions::openLogFile);
        case MainControl::Edit:
            if (!alternative) return call(hooks.edit);
            return historyMenu(fileChoice_.openMainHistory(), at, &FileChoice::takeMainFile);
        case MainControl::SpellCheck:
            return alternative ? choose(ChooserPurpose::SpellLanguage) : call(hooks.spellCheck);
        case MainControl::Utilities:
            // The chooser dispatches the entry as it is, without the steps
            // of a click on the Utilities page.
            if (!alternative) choose(ChooserPurpose::Utility);
            // The alternative role on Utilities does nothing.
            return;
        case MainControl::MainFile:
            if (!alternative) return fileChoice_.chooseMainFile();
            return historyMenu(fileChoice_.openMainHistory(), at, &FileChoice::takeMainFile);
        case MainControl::CurrentFile:
            if (!alternative) return fileChoice_.chooseCurrentFile();
            return historyMenu(fileChoice_.openCurrentHistory(), at, &FileChoice::takeCurrentFile);
        default: break;
    }
    // The choice fields: a click, a double click or a key opens the chooser.
    if (alternative) return;
    switch (control) {
        case MainControl::FormatField: return choose(ChooserPurpose::Format);
        case MainControl::FormatButton: return chooser_.open(ChooserPurpose::Format, kFormatCaptionFromButton);
        case MainControl::SpellLanguage: return choose(ChooserPurpose::SpellLanguage);
        case MainControl::PrintDestination: return choose(ChooserPurpose::PrintDestination);
        case MainControl::PrinterType: return choose(ChooserPurpose::PrinterType);
        case MainControl::Previewer: return choose(ChooserPurpose::Previewer);
        case MainControl::BibTeXEditor: return choose(ChooserPurpose::BibTeXEditor);
        case MainControl::Editor: return call(hooks.chooseEditor);
        case MainControl::PrinterOptions: return services_.dialogs.openPrinterOptions();
        default: break;
    }
}

// With no JobActions nothing happens, not even the position record. Otherwise the position is
// stored first, so the job sees the window's current coordinates.
void MainWindowLogic::runJob(void (JobActions::*job)()) {
    if (!services_.jobs) return;
    recordMainWindowPosition(workbench_, view_);
    (services_.jobs->*job)();
}

// One compile at a time: the flag is set here and cleared when the job ends.
void MainWindowLogic::compile(void (JobActions::*job)()) {
    // While compileBusy is set, both compile and blockCompile return before the position is
    // recorded or the job is called. Nothing in this file clears the flag.
    if (!services_.jobs || workbench_.jobs.compileBusy) return;
    recordMainWindowPosition(workbench_, view_);
    workbench_.jobs.compileBusy = true;
    (services_.jobs->*job)();
}

// An empty list shows no menu. The answer is checked before use: a dismissed menu (nullopt), a
// negative index or one past the end changes nothing. For example, answer 1 on {"/old/x.tex",
// "/old/z.tex"} passes "/old/z.tex" to take.
void MainWindowLogic::historyMenu(std::vector<std::string> entries, MenuAnchor at,
                                  void (FileChoice::*take)(const std::string&)) {
    if (entries.empty()) return;
    std::optional<int> chosen = actionsView_.popUpMenu(entries, at);
    if (chosen && *chosen >= 0 && *chosen < int(entries.size())) (fileChoice_.*take)(entries[std::size_t(*chosen)]);
}

// An entry of the page works on the document as a compile does: its
// parameters are on disk, the editor has saved, and its folder is current.
void MainWindowLogic::chooseUtility(const std::string& value) {
    Workbench& w = workbench_;
    // An empty value means no entry is selected: no parameters are written and nothing is
    // dispatched.
    if (value.empty()) return;
    // The document's parameters are written to disk before the editor saves and before the folder
    // changes.
    DocumentParameters(w, view_, services_.files).write(w.MainFileName, w.mainPath, w.CurrentFileName);
    call(hooks.saveBeforeJob);
    // The current directory changes only when mainPath is non-empty and exists. Otherwise it stays
    // as it was.
    if (!w.mainPath.empty() && services_.files.directoryExists(w.mainPath)) services_.files.setCurrentDirectory(w.mainPath);
    recordMainWindowPosition(w, view_);
    services_.dialogs.dispatchUtility(value);
}

// The new templates are taken before the refresh, so the refresh fills in the new language's
// texts.
void MainWindowLogic::languageChanged() {
    hints_.takeTemplates();
    hints_.refresh();
}

// The page's integer value indexes kPageHelpContexts. For example, Output gives 300 and Options
// gives 500, as the tests check.
void MainWindowLogic::pageChanged(MainPage page) { view_.setHelpContext(kPageHelpContexts[int(page)]); }

// Every option stores its field. Only StayOnTop also changes the window, and only AutoBibIndex
// also tells the jobs' environment; it does so on every call, including a false value.
void MainWindowLogic::setOption(ProgramOption option, bool on) {
    workbench_.*optionField(option) = on;
    if (option == ProgramOption::StayOnTop) view_.setStayOnTop(on);
    if (option == ProgramOption::AutoBibIndex) call(hooks.compileSettingsChanged);
}

bool MainWindowLogic::option(ProgramOption option) const { return workbench_.*optionField(option); }

}  // namespace orvo
