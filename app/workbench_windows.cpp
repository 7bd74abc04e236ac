/*
 * Wires the workbench's windows, dialogs and logic objects to one another and to the shared
 * Services. The WorkbenchWindows constructor builds each part with references to the services and
 * to sibling members. The connect functions then fill the callback slots of the main window,
 * speedbar, console, screen options and first-run dialog, and register a factory for each utility
 * dialog. Startup and Shutdown reach these parts only through the port bundles from startupPorts
 * and shutdownPorts. reloadThrough must be given a Startup that stays alive while the advanced
 * options may still reload.
 */
#include "app/workbench_windows.h"

#include <optional>
#include <string>
#include <vector>

#include "core/qt/qt_text_target.h"
#include <QCoreApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QPainter>
#include <QPixmap>

#include "core/compile_settings.h"
#include "dialogs/qt/cleanup_window.h"
#include "dialogs/qt/deleting_files_form.h"
#include "dialogs/qt/folder_chooser_form.h"
#include "dialogs/qt/format_form.h"
#include "dialogs/qt/bibtex_form.h"
#include "dialogs/qt/conversion_form.h"
#include "dialogs/qt/graphics_form.h"
#include "dialogs/qt/makeindex_form.h"
#include "dialogs/qt/metafont_form.h"
#include "dialogs/qt/metapost_form.h"
#include "dialogs/qt/run_form.h"
#include "dialogs/qt/printer_options_form.h"
#include "setup/qt/first_run_form.h"
#include "editor/editor_choice.h"
#include "editor/texedit_call.h"
#include "editor/spell_check.h"
#include "setup/qt/advanced_options_form.h"
#include "setup/qt/orvo_mark.h"

namespace orvo {
namespace {

// The options whose ticks showProgramOptions copies from the logic into the main window; an option
// missing here is not refreshed there.
constexpr ProgramOption kProgramOptions[] = {
    ProgramOption::StayOnTop,     ProgramOption::GrabConsoleOutput, ProgramOption::AlwaysShowConsole,
    ProgramOption::ReplaceVirtualFonts, ProgramOption::GradientCaption, ProgramOption::ShowOnTaskBar,
    ProgramOption::ShowOnTaskTray, ProgramOption::AutoBibIndex,
};

// The editor's part of the main window: Edit, Spell-check and the editor choice.
void connectEditorControls(WorkbenchWindows& w) {
    Services& s = w.services;
    MainWindowHooks& hooks = w.logic.hooks;
    hooks.edit = [&s] { s.editor.startEditor(); };
    hooks.spellCheck = [&s, &w] {
        spellCheck(s.workbench, {s.editor.exchanges(), s.launcher, s.files, w.window});
    };
    hooks.chooseEditor = [&s, &w] {
        chooseEditor(s.workbench, {s.files, s.environment, w.window},
                     [&w](const std::string& caption, const std::vector<std::string>& names) {
                         ChooserRequest request;
                         request.caption = caption;
                         request.items = names;
                         request.icon = kEditorChooserIcon;
                         // The chooser reports an index into the items, which is mapped back to
                         // the editor name; a cancelled choice gives nullopt.
                         std::optional<int> chosen = w.chooserForm.choose(request).chosen;
                         return chosen ? std::optional<std::string>(names[std::size_t(*chosen)]) : std::nullopt;
                     });
    };
}

// The main window's controls forwarded to its logic and the ports.
void connectMainWindow(WorkbenchWindows& w) {
    MainWindow& window = w.window;
    MainWindowLogic& logic = w.logic;
    connectEditorControls(w);
    logic.hooks.showConsole = [&w] { w.console.show(); };
    // Every change of the compile settings reapplies them through the environment service at once.
    logic.hooks.compileSettingsChanged = [&w] { applyCompileSettings(w.services.workbench, w.services.environment); };
    window.onActivate = [&logic](MainControl control, ButtonRole role, MenuAnchor at) {
        logic.activate(control, role, at);
    };
    window.onUtility = [&logic](const std::string& value) { logic.chooseUtility(value); };
    window.onDrop = [&logic](const std::vector<std::string>& paths) { logic.drop(paths); };
    window.onPageChanged = [&w](MainPage page) {
        w.logic.pageChanged(page);
        // Switching to the options page also refreshes the screen-option controls.
        if (page == MainPage::Options) w.screenOptions.showControls();
    };
    window.onOption = [&w](ProgramOption option, bool on) {
        w.logic.setOption(option, on);
        // The tray and task-bar options need their visible parts refreshed; this runs after the
        // logic has recorded the choice.
        if (option == ProgramOption::ShowOnTaskTray) w.trayMenu.refresh();
        if (option == ProgramOption::ShowOnTaskBar) w.screenOptions.showTaskBarButton();
    };
    window.onHelp = [&w](int context) { w.help.showHelp(context); };
    window.onAbout = [&w] { w.help.showAbout(); };
    window.onDebug = [&w] { w.help.showSupportReport(); };
}

// The speedbar: its buttons run the full window's controls, its picture
// carries the program's picture, and its hints follow every choice.
void connectSpeedbar(WorkbenchWindows& w) {
    w.window.setSpeedbarFace(&w.speedbarFace);
    // A 64 by 64 transparent pixmap gives the painted picture a clear background around its shape.
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintOrvoPicture(painter, picture.rect());
    // The painter is ended before the pixmap is turned into an icon, so no painting is still open
    // on it.
    painter.end();
    w.speedbarFace.setPicture(QIcon(picture));
    w.speedbarFace.onButton = [&w](SpeedbarButton button, ButtonRole role, MenuAnchor at) {
        w.shell.press(button, role, at);
    };
    w.speedbarFace.onPictureMenu = [&w] { w.shell.stopMoving(); };
    w.speedbarFace.onPictureMove = [&w](int x, int y) { w.shell.toggleMoving(x, y); };
    w.speedbarFace.onFollowMouse = [&w](int x, int y) { w.shell.followMouse(x, y); };
    w.shell.runControl = [&w](MainControl control, ButtonRole role, MenuAnchor at) {
        w.logic.activate(control, role, at);
    };
    w.shell.quit = [&w] {
        // Quitting goes through onQuit when it is set, which records the window position before
        // closing; without it the window just closes.
        if (w.window.onQuit) w.window.onQuit();
        else w.window.close();
    };
    w.logic.onHintsRefreshed([&w] { w.shell.refreshHints(); });
    // "Menu" on the speedbar ticks "Full menu" in the screen options again.
    w.shell.onFullWindow = [&w] { w.screenOptions.showControls(); };
}

// The console runs its jobs through the run operation and brings back the
// window a job came from.
void connectConsole(WorkbenchWindows& w) {
    Services& s = w.services;
    w.consoleForm.attach(w.console);
    w.consoleForm.onHelp = [&w](int context) { w.help.showHelp(context); };
    // Console jobs start through the launcher, and the launcher is given the console in turn, so
    // each can reach the other.
    w.console.runOperation = [&s](const std::string& command, bool wait) { s.launcher.run(command, wait); };
    s.launcher.setConsole(w.console);
    // A job's end is passed to the compile report, whose answer goes back to the console.
    w.console.onJobEnd = [&w](const JobEnd& end) { return w.compileReport.jobEnded(end); };
    // The last compile's messages, on their page.
    w.window.onShowResult = [&w] {
        w.console.showWithoutJob();
        w.consoleForm.showLogPage();
    };
    // An entry of the list opens its file at its line in the editor, as TeX
    // itself would at an error.
    w.console.openInEditor = [&s](const std::string& path, int line) {
        openAtLine(s.workbench.TeXEdit, s.launcher, path, line);
    };
    w.console.bringToFront = [&w](int windowNumber) {
        // Any other window number goes to the dialog set; only the main window's number raises the
        // main window here.
        if (windowNumber != kMainWindowNumber) return w.dialogs.bringToFront(windowNumber);
        w.window.raise();
        w.window.activateWindow();
    };
}

// The advanced options as the dialog set drives them; the set forgets the
// window when it closes, so the next use makes it anew.
class AdvancedOptionsWindow : public UtilityWindow {
public:
    // Builds the form at once, parented to the main window, with a folder chooser over the main
    // window and a reload callback.
    explicit AdvancedOptionsWindow(WorkbenchWindows& w) {
        Services& s = w.services;
        AdvancedOptionsServices services {
            s.files, s.environment, s.ui, s.desktop, w.window, w.configSections,
            folderChooserOver(w.dialogContext, w.mounts, w.mountMonitor, &w.window),
            [&w] {
                // reloadConfiguration stays empty until reloadThrough sets it; until then the call
                // is skipped.
                if (w.reloadConfiguration) w.reloadConfiguration();
            }};
        form_ = new AdvancedOptionsForm({s.workbench, w.window, w.shell, w.dialogs, s.desktop}, services, &w.window);
        form_->onHelp = [&w](int context) { w.help.showHelp(context); };
        // Telling the dialog set it closed lets the set forget this window, so the next open calls
        // the factory again.
        form_->onClosed = [&w] { w.dialogs.closed(kAdvancedOptionsNumber, false); };
    }
    ~AdvancedOptionsWindow() override {
        // deleteLater rather than delete lets the form finish any event it is handling; if the
        // form is already gone, the QPointer is null and nothing happens.
        if (form_) form_->deleteLater();
    }
    void showWindow() override {
        // Every method checks form_, because the QPointer turns null once Qt deletes the form.
        if (!form_) return;
        form_->show();
        form_->raise();
        form_->activateWindow();
    }
    void applyTexts() override {
        if (form_) form_->retranslate();
    }

private:
    QPointer<AdvancedOptionsForm> form_;
};

// Each utility dialog, made on its first use over the main window.
void provideDialogs(WorkbenchWindows& w) {
    // The factory returns a new window on each call, which suits the advanced options being made
    // anew after each close.
    w.dialogs.provide(kAdvancedOptionsNumber, [&w] { return std::make_unique<AdvancedOptionsWindow>(w); });
    // A right click on a dialog's job button shows the console without a job.
    std::function<void()> consoleWithoutJob = [&w] { w.console.showWithoutJob(); };
    w.dialogs.provide(kRunDialogNumber, [&w] { return std::make_unique<FormWindow>(new RunForm(w.dialogContext, &w.window)); });
    w.dialogs.provide(kBibtexDialogNumber, [&w, consoleWithoutJob] {
        return std::make_unique<FormWindow>(new BibtexForm(w.dialogContext, consoleWithoutJob, &w.window));
    });
    w.dialogs.provide(kCleanupDialogNumber, [&w] {
        // The cleanup window gets its own folder chooser, made when the factory runs.
        FolderChooser chooseFolder = folderChooserOver(w.dialogContext, w.mounts, w.mountMonitor, &w.window);
        return std::make_unique<CleanupWindow>(w.dialogContext, w.deleteFiles, chooseFolder, &w.window);
    });
    w.dialogs.provide(kConversionDialogNumber, [&w, consoleWithoutJob] {
        return std::make_unique<FormWindow>(new ConversionForm(w.dialogContext, consoleWithoutJob, &w.window));
    });
    w.dialogs.provide(kMakeIndexDialogNumber, [&w, consoleWithoutJob] {
        return std::make_unique<FormWindow>(new MakeIndexForm(w.dialogContext, consoleWithoutJob, &w.window));
    });
    w.dialogs.provide(kMetafontDialogNumber, [&w, consoleWithoutJob] {
        return std::make_unique<FormWindow>(new MetafontForm(w.dialogContext, consoleWithoutJob, &w.window));
    });
    w.dialogs.provide(kMetapostDialogNumber, [&w, consoleWithoutJob] {
        return std::make_unique<FormWindow>(new MetapostForm(w.dialogContext, consoleWithoutJob, &w.window));
    });
    w.dialogs.provide(kGraphicsDialogNumber, [&w, consoleWithoutJob] {
        return std::make_unique<FormWindow>(new GraphicsForm(w.dialogContext, consoleWithoutJob, &w.window));
    });
    w.dialogs.provide(kPrinterOptionsDialogNumber, [&w] {
        auto mainControl = [&w](MainControl control) {
            // Each printer action runs a main control through the logic with no menu anchor, as a
            // click on that control would.
            return [&w, control] { w.logic.activate(control, ButtonRole::Action, {}); };
        };
        PrinterOptionsServices services;
        services.print = mainControl(MainControl::Print);
        services.choosePrinterType = mainControl(MainControl::PrinterType);
        services.choosePrintDestination = mainControl(MainControl::PrintDestination);
        services.manualRenderer = &w.services.programs;
        // Manual pages go to an orvo/man/ folder under the user's writable cache location.
        services.manualFolder =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString() + "/orvo/man/";
        PrinterOptionsHelp help {[&w](int context) { w.help.showHelp(context); }, [&w] { w.help.showAbout(); },
                                 [&w] { w.help.showSupportReport(); }};
        return std::make_unique<FormWindow>(
            new PrinterOptionsForm(w.dialogContext, std::move(services), std::move(help), &w.window));
    });
    // Format generation is set up through its own function, given a folder chooser, the chooser
    // form, the console and the console-without-job call.
    provideFormatGeneration(w.dialogContext,
                            {folderChooserOver(w.dialogContext, w.mounts, w.mountMonitor, &w.window), w.chooserForm,
                             w.console, consoleWithoutJob},
                            &w.window);
    // The console form already exists, so it is given as an existing window that is only raised,
    // and only when visible.
    w.dialogs.provideExisting(kConsoleWindowNumber, [&w] {
        if (!w.consoleForm.isVisible()) return;
        w.consoleForm.raise();
        w.consoleForm.activateWindow();
    });
    // Each activation of the main window refreshes the task-bar button and the tray, then tells
    // the dialog set.
    w.window.onWindowActivated = [&w] {
        w.screenOptions.showTaskBarButton();
        // A panel started after Orvo brings its tray with it.
        w.trayMenu.refresh();
        w.dialogs.mainWindowActivated();
    };
}

// The screen options' controls and the tray icon's menu forwarded to their logic.
void connectScreenOptions(WorkbenchWindows& w) {
    w.screenGroup.onSpeedbarTicked = [&w](bool ticked) { w.screenOptions.speedbarTicked(ticked); };
    w.screenGroup.onLayoutChosen = [&w](int layout) { w.screenOptions.layoutChosen(layout); };
    w.window.onApplyScreenOptions = [&w] { w.screenOptions.apply(); };
    w.trayIcon.onCommand = [&w](TrayCommand command) { w.trayMenu.run(command); };
    w.trayIcon.onWindowStateChanged = [&w] { w.trayMenu.windowStateChanged(); };
}

// The initialization dialog of a first run, before the main window shows:
// its folder chooser stands over the dialog.
void connectFirstRun(WorkbenchWindows& w) {
    w.firstRun.showDialog = [&w](FirstRunDialog& dialog) {
        FirstRunForm form(dialog, w.services.workbench);
        // The chooser is made over the form while it runs and cleared once runModal returns, since
        // the form is a local that ends with this call.
        w.firstRun.chooseFolder = folderChooserOver(w.dialogContext, w.mounts, w.mountMonitor, &form);
        bool started = form.runModal();
        w.firstRun.chooseFolder = nullptr;
        // The database refresh shows in the console in the language just chosen.
        if (started) w.translateConsole();
        return started;
    };
}

}  // namespace

WorkbenchWindows::WorkbenchWindows(Services& s)
    : services(s),
      shell(s.workbench, window, speedbarFace, s.desktop),
      deleteFiles(s.workbench, {s.files, mounts,
                                [this]() -> DeletingFilesView& {
                                    // Each call makes a new deletion form parented to the main
                                    // window and puts the current language's texts on it before
                                    // handing it out.
                                    auto* form = new DeletingFilesForm(&window);
                                    form->applyTexts(services.workbench.uiStrings, services.workbench.charsetName);
                                    return *form;
                                },
                                [] {
                                    QCoreApplication::processEvents();
                                    return false;  // a termination signal runs the whole shut-down itself
                                },
                                [this] { return console.jobRunning(); }}),
      quitCleanup(s.workbench, deleteFiles),
      dispatcher(s.workbench, {s.launcher, s.shellOpen, s.ui, window, shell}),
      dialogs(s.workbench, {dispatcher, s.ui, window, quitDeletion}),
      dialogContext {s.workbench, window, shell, dialogs, s.desktop, s.ui, s.files, s.shellOpen, s.launcher},
      console(s.workbench, consoleForm, {s.pipedProcesses, s.mainThread, s.ui, s.desktop, dialogs}),
      sessionJobs(s.workbench, s.launcher, console),
      editorProfile(s.workbench, {s.files, s.environment, s.ui, window}),
      help(s.workbench, s.files, s.shellOpen, aboutAndReport),
      systemInfo(mounts, s.desktop, s.programs, qVersion()),
      supportReport(s.workbench, {s.files, s.ui, systemInfo, s.launcher, window, configSections}),
      aboutAndReport({s.workbench, window, shell, dialogs, s.desktop}, supportReport, s.clipboard, s.ui, &window),
      firstRun({s.files, s.environment, s.programs, s.ui}),
      ownTree(s.workbench, s.launcher, console, s.ui, [this] { return firstRun.ranUnattended(); }),
      blockCompile(s.workbench, {s.files, s.clipboard, s.launcher, s.ui, window, s.editor.exchanges(), blockLines}),
      compileReport(s.workbench, {s.files, window,
                                  [this](const TexLogSummary& summary, const std::string& folder) {
                                      // The compile report's log summary goes to the console's
                                      // message list, with the folder it came from.
                                      console.showLogMessages(summary, folder);
                                  }}),
      jobs(s.workbench, {s.launcher, s.files, s.ui, window, s.environment, shell, &console}),
      logic(s.workbench, window, window, chooserForm, {s.files, s.ui, s.desktop, dialogs, shell, &jobs}),
      screenOptions(s.workbench, window, screenGroup, {shell, s.taskBar, s.desktop}),
      trayMenu(s.workbench, trayIcon, screenOptions,
               {[this](int context) { help.showHelp(context); }, [this] { help.showSupportReport(); },
                [this] {
                    // The tray's quit follows the same route as the speedbar's.
                    if (window.onQuit) window.onQuit();
                    else window.close();
                }}) {
    s.ui.setMainWindow(&window);
    // The desktop's boxes and file dialogs pause the stay-on-top style as the
    // logic's own choosers and dialogs do.
    s.ui.setModalHook([this](bool opening) {
        if (opening) stayOnTopPauses.opened();
        else stayOnTopPauses.closed();
    });
    // The compile jobs and the main window logic share one call that saves the editor's documents
    // before a job runs.
    jobs.saveBeforeCompile = [&s] { s.editor.exchanges().saveBeforeJob(); };
    logic.hooks.saveBeforeJob = jobs.saveBeforeCompile;
    jobs.compileBlock = [this] { blockCompile.request(); };
    jobs.fetchSourcePosition = [&s] { s.editor.exchanges().fetchPosition(); };
    aboutAndReport.onHelp = [this](int context) { help.showHelp(context); };
    // The connect functions run after every member is built, since their lambdas call into those
    // members; connectFirstRun must have set firstRun.showDialog before the program entry wraps
    // it.
    connectMainWindow(*this);
    connectSpeedbar(*this);
    connectConsole(*this);
    provideDialogs(*this);
    connectScreenOptions(*this);
    connectFirstRun(*this);
}

// Bundles references to the members start-up needs; they must not be used after this object is
// gone.
StartupPorts WorkbenchWindows::startupPorts() {
    return {firstRun, ownTree, editorProfile, services.editor, sessionJobs, console, jobs, shell, help,
            configSections};
}

ShutdownPorts WorkbenchWindows::shutdownPorts() {
    return {sessionJobs, services.editor.exchanges(), dialogs, configSections};
}

void WorkbenchWindows::translateConsole() {
    // Puts the applied language's texts on the console form, then tells the dialog set that a
    // language was applied.
    applyCurrentTexts(&consoleForm, services.workbench.uiStrings, services.workbench.charsetName);
    dialogs.languageApplied();
}

void WorkbenchWindows::reloadThrough(Startup& startup) {
    // Only stores the closure; the reload runs later, from the advanced options. It reloads
    // through start-up, then shows the program and screen options again with the reloaded values.
    reloadConfiguration = [this, &startup] {
        startup.reloadConfiguration();
        showProgramOptions();
        showScreenOptions();
    };
}

void WorkbenchWindows::showScreenOptions() {
    screenOptions.showControls();
    screenOptions.applyFontScaling();
    screenOptions.showTaskBarButton();
    trayMenu.refresh();
}

void WorkbenchWindows::showProgramOptions() {
    logic.languageChanged();
    // Refreshes the language first, then shows each listed option's current state from the logic.
    for (ProgramOption option : kProgramOptions) window.showOption(option, logic.option(option));
}

}  // namespace orvo
