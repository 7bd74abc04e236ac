/*
 * Drives the console window through the ConsoleView interface. It creates the window on first use,
 * starts the pending console command or a typed line through the Redirector, and feeds the child's
 * output into ConsoleOutput. The Redirector's onData and onEnd callbacks, set in the constructor,
 * bring output and job ends back here. Job state shared with the rest of the workbench lives in
 * the Workbench: the pending command, the compile-busy flag, the compiled file and the originating
 * dialog. That state is consumed or reset here, mostly in endOfJobRoutine(), which creation,
 * closing and job ends all share.
 */
#include "jobs/console_window.h"

#include <algorithm>
#include <utility>

#include "core/config_defaults.h"
#include "core/text.h"
#include "core/utility_dialogs.h"
#include "core/window_scale.h"
#include "core/workbench.h"
#include "jobs/compile_run_line.h"
#include "jobs/console_view.h"
#include "jobs/job_end_text.h"
#include "jobs/script_calls.h"
#include "platform/desktop.h"
#include "platform/user_interaction.h"

namespace orvo {

ConsoleWindow::ConsoleWindow(Workbench& workbench, ConsoleView& view, ConsoleServices services)
    : workbench_(workbench), view_(view), services_(services), redirector_(services.processes, services.mainThread) {
    redirector_.onData = [this](std::string_view bytes) {
        // The line that was open before may end in this piece.
        std::size_t lines = output_.lineCount();
        output_.appendOutput(bytes);
        // The scan starts one line back. With 5 lines whose last is "Run 2 of at m", the next
        // piece completes that line and the scan starts at index 4.
        noteCompileRun(lines > 0 ? lines - 1 : 0);
        view_.outputChanged();
    };
    redirector_.onEnd = [this] { jobEnded(); };
}

ConsoleWindow::~ConsoleWindow() {
    if (created_) storeSizeRatios();
}

void ConsoleWindow::ensureCreated() {
    if (!created_) create();
}

// The creation: font, size and place, then the end-of-job routine; only
// after that the autostart job, so that the routine cannot stop it.
void ConsoleWindow::create() {
    Workbench& w = workbench_;
    // This is set before anything else, so an ensureCreated() reached again from the run operation
    // below does not create the window a second time.
    created_ = true;
    view_.setOutputFont(w.RedirectFont, w.RedirectFontSize);
    scaleWindow();
    placeOnScreen();
    // Besides clearing the job state, the routine writes the clamped position back into the
    // Workbench.
    endOfJobRoutine();
    // The autostart job start-up left pending for the console.
    if (w.jobs.autostartPending && w.RunDosWindow && w.RunAutostartBatchfile && runOperation) {
        // The flag is cleared before the call, so the autostart runs only once, even if the run
        // operation comes back into the console.
        w.jobs.autostartPending = false;
        runOperation(autostartCommand(w), true);
    }
}

void ConsoleWindow::takeSettings() {
    if (created_) view_.setOutputFont(workbench_.RedirectFont, workbench_.RedirectFontSize);
}

void ConsoleWindow::clearOutput() {
    output_.clear();
    view_.outputChanged();
}

void ConsoleWindow::appendLine(const std::string& line) {
    output_.appendLine(line);
    view_.outputChanged();
}

// The pending command starts when the window is shown, without waiting for
// the window manager to activate it: a desktop may keep the focus elsewhere.
void ConsoleWindow::show() {
    ensureCreated();
    view_.showWindow();
    activated();
}

void ConsoleWindow::finishStartup() {
    // Until this is called, activated() leaves the Close button visible when it starts a command.
    startingUp_ = false;
    view_.setCloseButtonVisible(true);
}

void ConsoleWindow::showModal() {
    ensureCreated();
    view_.runModal([this] { activated(); });
    // runModal() also returns after endOfJobRoutine() ended the modal loop with the window still
    // up, for example with AlwaysShowRedirectScreen. Closing here means showModal() does not
    // return with the window still shown.
    if (view_.isShown()) close();
}

void ConsoleWindow::showWithoutJob() {
    // With no pending command and no originating dialog, activated() starts nothing and the end
    // routine brings no dialog back.
    closeWhenDone_ = true;
    workbench_.jobs.pendingConsoleCommand.clear();
    workbench_.jobs.originatingDialog = kNoOriginatingDialog;
    show();
}

void ConsoleWindow::runUntilClosed(const std::string& commandLine) {
    ensureCreated();
    // Closing first stops a job still running and ends an earlier modal run.
    if (view_.isShown()) close();
    clearOutput();
    appendLine(trim(commandLine));
    // The second empty line is the open line that the job's output continues. This leaves one
    // blank line under the command.
    appendLine("");
    appendLine("");
    // With nobody to close it, the window closes when the script ends; otherwise it stays open
    // afterwards.
    closeWhenDone_ = unattended_;
    workbench_.jobs.pendingConsoleCommand = commandLine;
    showModal();
}

void ConsoleWindow::close() {
    services_.dialogs.setOpenDialogNumber(kMainWindowNumber);
    storeSizeRatios();
    endOfJobRoutine();
    view_.hideWindow();
}

void ConsoleWindow::activated() {
    Workbench& w = workbench_;
    services_.dialogs.setOpenDialogNumber(kConsoleWindowNumber);
    view_.setOutputFont(w.RedirectFont, w.RedirectFontSize);
    placeOnScreen();
    // While a job runs the window only offers HALT, however often it is
    // activated again.
    if (!redirector_.running()) view_.setCloseButtonVisible(true);
    if (w.jobs.pendingConsoleCommand.empty()) return;
    // During start-up the Close button stays. Afterwards, starting a command hides it, so HALT is
    // the way out.
    if (!startingUp_) view_.setCloseButtonVisible(false);
    // Taking the command empties the pending slot, so a later activation does not start it again.
    std::string command = std::exchange(w.jobs.pendingConsoleCommand, std::string());
    if (redirector_.running()) {
        // A command processor started from the input line takes it as its next command.
        if (!report(redirector_.sendText(command + "\n"))) return;
    } else if (!startJob(command)) {
        // On failure the error box has been shown and the Close button stays hidden, so the window
        // waits for HALT.
        return;
    }
    view_.focusInput();
}

void ConsoleWindow::submitInput(const std::string& line) {
    view_.setCloseButtonVisible(false);
    // The whole line must be HALT, in any case; "halt now" is started as a program.
    if (toUpper(line) == "HALT") {
        view_.clearInput();
        close();
        return;
    }
    if (redirector_.running()) {
        if (!report(redirector_.sendText(line + "\n"))) return;
    } else if (!startJob(line)) {
        // A failed send or start keeps the typed text in the input, so it can be corrected.
        return;
    }
    view_.clearInput();
}

void ConsoleWindow::endOfInput() { report(redirector_.closeInput()); }

void ConsoleWindow::windowMoved(int x, int y) {
    // Moves reported while the window is hidden do not replace the stored position.
    if (!view_.isShown()) return;
    workbench_.RedirectXScreenPos = x;
    workbench_.RedirectYScreenPos = y;
}

bool ConsoleWindow::startJob(const std::string& commandLine) {
    // start() is only tried once the command line was accepted. Either failure is shown, and
    // nothing is marked as running.
    if (!report(redirector_.setCommandLine(commandLine)) || !report(redirector_.start())) return false;
    jobStart_ = std::chrono::steady_clock::now();
    setRunNote("");
    // Taking the file leaves the job state empty, so the next job counts as a compile only if it
    // sets the file again.
    jobCompiledFile_ = std::exchange(workbench_.jobs.compiledFile, std::string());
    view_.setJobRunning(true);
    return true;
}

bool ConsoleWindow::report(const Failure& failure) {
    if (!failure) return true;
    services_.ui.showMessage({MessageKind::Error, *failure, MessageButtons::Ok, MessagePlacement::ScreenCentre});
    return false;
}

void ConsoleWindow::jobEnded() {
    setRunNote("");
    view_.setJobRunning(false);
    view_.setCloseButtonVisible(true);
    JobEnd end {redirector_.lastExit(),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - jobStart_).count(),
                 std::exchange(jobCompiledFile_, std::string())};
    // The callback is asked before the failure line is added. Only a callback that is set and
    // answers true keeps the window.
    bool keepOpen = onJobEnd && onJobEnd(end);
    // A job that failed stays in sight with its output and says how it
    // ended, whatever the close-when-done flag says.
    std::string failed = jobEndText(end.exit, workbench_.uiStrings);
    if (!failed.empty()) {
        appendLine("");
        appendLine(failed);
    }
    // When unattended, neither a failure nor onJobEnd keeps the window. Otherwise the clean-up
    // runs, but the window stays with its output. For example, exit status 1 stays open even with
    // closeWhenDone_ set.
    if ((keepOpen || !failed.empty()) && !unattended_) {
        endOfJobRoutine();
        return;
    }
    // With neither flag set, nothing runs, so compileBusy stays set until the user closes the
    // window.
    if (workbench_.AlwaysShowRedirectScreen) endOfJobRoutine();
    else if (closeWhenDone_) close();
}

void ConsoleWindow::noteCompileRun(std::size_t firstLine) {
    for (std::size_t i = firstLine; i < output_.lineCount(); ++i) {
        std::string_view line = output_.line(i);
        if (!line.starts_with("Run ")) continue;
        // A line that stops inside the text gives no note yet and is read again once it is
        // complete. "Run 2 of at most 5: paper.toc changed" gives "Run 2 of at most 5".
        if (std::optional<std::string> note = compileRunNote(line)) setRunNote(*note);
    }
}

void ConsoleWindow::setRunNote(const std::string& note) {
    // Repeated notes, such as the "" at each start and end, reach the view only when they change.
    if (note == runNote_) return;
    runNote_ = note;
    view_.setRunNote(note);
}

void ConsoleWindow::endOfJobRoutine() {
    Workbench& w = workbench_;
    // Clearing the flag lets the next compile start even when the window stays open.
    w.jobs.compileBusy = false;
    view_.endModal();
    ConsoleGeometry geometry = view_.geometry();
    w.RedirectXScreenPos = geometry.x;
    w.RedirectYScreenPos = geometry.y;
    w.jobs.pendingConsoleCommand.clear();
    if (redirector_.running()) {
        redirector_.discard();
        view_.setJobRunning(false);
    }
    // Only when the window stays open is the dialog that started the job brought back.
    if (w.AlwaysShowRedirectScreen && w.jobs.originatingDialog != kNoOriginatingDialog && bringToFront)
        bringToFront(w.jobs.originatingDialog);
}

// At the stored position, moved up and left as far as needed to stay on the screen.
void ConsoleWindow::placeOnScreen() {
    ScreenSize screen = services_.desktop.screenSize();
    ConsoleGeometry geometry = view_.geometry();
    // For example, stored x 2000 on a 1024 screen with a 600-wide window gives min(2000, 424) =
    // 424. A window wider than the screen makes the limit negative, and max() puts it at 0.
    int x = std::max(0, std::min(workbench_.RedirectXScreenPos, screen.width - geometry.width));
    int y = std::max(0, std::min(workbench_.RedirectYScreenPos, screen.height - geometry.height));
    view_.moveTo(x, y);
}

void ConsoleWindow::scaleWindow() {
    ScreenSize screen = services_.desktop.screenSize();
    // Window numbers count from 1; the factor table counts from 0.
    const ScreenFactor& factor = workbench_.screenFactors[kConsoleWindowNumber - 1];
    // With the tests' factor of 800/1024 on a 1024-wide screen, the window comes out at its design
    // width of 600.
    view_.resizeTo(scaledWindowLength(factor.x, kConsoleDesignWidth, screen.width, defaults::DesignScreenWidth),
                   scaledWindowLength(factor.y, kConsoleDesignHeight, screen.height, defaults::DesignScreenHeight));
}

void ConsoleWindow::storeSizeRatios() {
    ScreenSize screen = services_.desktop.screenSize();
    ConsoleGeometry geometry = view_.geometry();
    // This is the inverse of scaleWindow(): 768 wide on a 1024 screen gives (768/1024)/(600/800) =
    // 1.0.
    auto x = windowSizeFactor(geometry.width, kConsoleDesignWidth, screen.width, defaults::DesignScreenWidth);
    auto y = windowSizeFactor(geometry.height, kConsoleDesignHeight, screen.height, defaults::DesignScreenHeight);
    // If either ratio cannot be derived, both stored factors stay as they were.
    if (!x || !y) return;
    workbench_.screenFactors[kConsoleWindowNumber - 1] = {*x, *y};
}

}  // namespace orvo
