#include "app/orvo_app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "actions/document_handover.h"
#include "editor/inverse_search.h"
#include "editor/texedit_call.h"
#include "app/services.h"
#include "app/termination.h"
#include "app/workbench_windows.h"
#include "core/command_line.h"
#include "editor/forall_topic.h"
#include "platform/linux/executable_path.h"
#include "platform/linux/regular_file.h"
#include "platform/qt/qt_translations.h"
#include "setup/first_run_dialog.h"
#include "setup/qt/splash_window.h"

namespace orvo {
namespace {

long residentKilobytes() {
    std::string status = readRegularFile("/proc/self/status").content;
    std::size_t at = status.find("\nVmRSS:");
    return at == std::string::npos ? -1 : std::atol(status.c_str() + at + 7);
}

// For benchmarks and end-to-end tests: say when the window is up, then quit
// normally, or stay when asked to.
void reportShownWhenAsked(MainWindow& window) {
    const char* report = std::getenv("ORVO_REPORT_SHOWN");
    if (!report) return;
    bool stay = std::string(report) == "stay";
    QTimer::singleShot(0, &window, [&window, stay] {
        std::fprintf(stderr, "orvo-shown rss_kb=%ld\n", residentKilobytes());
        std::fflush(stderr);
        if (!stay) window.close();
    });
}

// The welcome window while start-up runs. The start-up benchmark measures
// without it too (ORVO_NO_SPLASH), to keep its cost in sight.
std::unique_ptr<SplashWindow> showSplash() {
    if (std::getenv("ORVO_NO_SPLASH")) return nullptr;
    auto splash = std::make_unique<SplashWindow>();
    splash->showAtStartup();
    return splash;
}

// A second start hands the document it names to the workbench already
// running, which takes it and comes to the front; the second start then ends
// quietly. Only when that fails does it say that Orvo is running, in the
// configured language (`applyLanguage`), which start-up has not applied yet.
bool claimSingleInstance(Services& s, const CommandLine& commandLine, const std::function<void()>& applyLanguage) {
    if (s.instanceGuard.claim(kInstanceName)) return true;
    std::optional<HandedDocument> document;
    const Workbench& w = s.workbench;
    if (commandLine.namesDocument() && !w.MainFileName.empty())
        document = HandedDocument {w.mainPath + w.MainFileName, w.CurrentFileName};
    if (handOverDocument(s.ddeClient, serviceNameOf(executablePath()), document)) return false;
    applyLanguage();
    s.ui.showMessage({MessageKind::Warning,
                      Startup::messageText(s.workbench, kAlreadyRunningMessage, "Orvo is already running."),
                      MessageButtons::Ok, MessagePlacement::ScreenCentre});
    return false;
}

// Neither X11 nor Wayland is named and Qt is not told where to go: Orvo
// runs without windows, sets itself up when it must, and ends.
bool noDisplayServer() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return false;
    }
    return true;
}

// Nobody can see a window: a first run takes its detected values.
bool nobodyToAsk(bool noDisplay) {
    QString platform = QGuiApplication::platformName();
    return noDisplay || platform == "offscreen" || platform == "minimal";
}

}  // namespace

OrvoApp::OrvoApp() : services_(std::make_unique<Services>()) {}
OrvoApp::~OrvoApp() = default;

int OrvoApp::run(int argc, char** argv) {
    Services& s = *services_;
    int signalFd = s.terminationSignals.install();
    // The command line is the workbench's own: Qt sees none of it, so a
    // document named "-reverse" or "-style" stays a document.
    CommandLine commandLine;
    for (int i = 1; i < argc; ++i) commandLine.parameters.emplace_back(argv[i]);
    const bool noDisplay = noDisplayServer();
    if (noDisplay) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName("Orvo");
    QApplication::setApplicationDisplayName("Orvo");
    std::unique_ptr<SplashWindow> splash = showSplash();

    WorkbenchWindows windows(s);
    windows.firstRun.setUnattended(commandLine.unattended() || nobodyToAsk(noDisplay));
    // The initialization dialog takes the splash window's place.
    windows.firstRun.showDialog = [&splash, show = windows.firstRun.showDialog](FirstRunDialog& dialog) {
        splash.reset();
        return show(dialog);
    };
    // From here on a termination signal ends whatever box is open and closes
    // the main window, which runs the shut-down once the window exists.
    TerminationHandling termination(windows, signalFd);

    Startup startup(s.workbench, windows.window, {s.files, s.environment, s.ui, s.desktop, s.programs},
                    windows.startupPorts(), commandLine);
    // Each language has help pages of its own, and Qt's own dialogs speak it.
    QtTranslations qtTranslations;
    startup.language().onApplied([&windows, &qtTranslations, &s] {
        qtTranslations.apply(s.workbench.appliedLanguage);
        windows.translateConsole();
        windows.shell.buildHints();
        windows.help.loadTopics();
    });
    if (startup.createMainWindow(executableFolder()) == StartupOutcome::Aborted) return 0;
    windows.translateConsole();
    // Start-up's work is done; a second instance's warning is not hidden behind it.
    splash.reset();
    if (!claimSingleInstance(s, commandLine, [&startup] { startup.language().applyIfChanged(); })) return 0;
    startup.finishProgramEntry();

    // Editors and scripts reach the workbench under its program name, topic
    // "forall"; without a session bus nothing is offered.
    ForallTopic forall(s.workbench, [&windows] { windows.blockCompile.run(); }, [&s, &windows] {
        if (s.workbench.StayOnTop) windows.window.setStayOnTop(true);
    });
    s.ddeServer.offer(serviceNameOf(executablePath()), kForallTopic, forall);
    DocumentHandoverTopic handover({[&windows](const HandedDocument& document) {
                                        windows.logic.fileChoice().openDocument(document.mainFile, document.currentFile);
                                    },
                                    [&windows] {
                                        MainWindow& window = windows.window;
                                        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
                                        window.raise();
                                        window.activateWindow();
                                    },
                                    [&s] { return s.workbench.mainPath + s.workbench.MainFileName; }});
    s.ddeServer.offer(serviceNameOf(executablePath()), kDocumentTopic, handover);
    // A previewer's inverse search opens the editor at the source line.
    InverseSearchTopic inverseSearch([&s](const SourceLine& place) {
        openAtLine(s.workbench.TeXEdit, s.launcher, place.file, place.line);
    });
    s.ddeServer.offer(serviceNameOf(executablePath()), kInverseSearchTopic, inverseSearch);
    windows.jobs.busService = serviceNameOf(executablePath());
    windows.showProgramOptions();
    windows.screenOptions.applyLanguage = [&startup, &windows] {
        startup.language().applyIfChanged();
        windows.logic.languageChanged();
    };
    windows.reloadThrough(startup);
    windows.showScreenOptions();
    windows.console.finishStartup();

    Shutdown shutdown(s.workbench, windows.window, {s.files, s.ui, s.desktop}, windows.shutdownPorts());
    windows.window.onClose = [&shutdown] { shutdown.run(); };
    windows.window.onQuit = [&shutdown, &windows] {
        shutdown.recordWindowPosition();
        windows.window.close();
    };

    if (noDisplay) {
        std::fprintf(stderr, s.workbench.firstRun
                                 ? "orvo: set up without a display server; start Orvo on the desktop to use it.\n"
                                 : "orvo: there is no display server (DISPLAY or WAYLAND_DISPLAY) to show Orvo on.\n");
        shutdown.run();
        return s.workbench.firstRun ? 0 : 1;
    }
    if (termination.requested()) {
        // Asked to end while starting up: save as "Quit" would, without showing the window.
        shutdown.run();
        return 0;
    }
    windows.window.show();
    reportShownWhenAsked(windows.window);
    int status = application.exec();
    shutdown.run();  // when the loop ended some other way than by closing the window
    return status;
}

}  // namespace orvo
