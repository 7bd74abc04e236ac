// The console's list of a compile's errors, warnings and bad boxes: the
// part of ConsoleWindow that fills it and answers its events.
#include "core/workbench.h"
#include "jobs/console_view.h"
#include "jobs/console_window.h"
#include "jobs/log_list_texts.h"

namespace orvo {

void ConsoleWindow::showLogMessages(const TexLogSummary& summary, const std::string& jobFolder) {
    logMessages_ = LogMessageList(summary, jobFolder);
    // The list outlives this call's caller; the editor is looked up when an entry opens.
    logMessages_.openInEditor = [this](const std::string& path, int line) {
        if (openInEditor) openInEditor(path, line);
    };
    if (logMessages_.nextError()) selectCurrentError();
    else showLogList();
}

void ConsoleWindow::clearLogMessages() {
    logMessages_ = LogMessageList();
    showLogList();
}

void ConsoleWindow::openLogEntry(int index) {
    if (index < 0 || index >= int(logMessages_.entries().size())) return;
    logMessages_.setCurrent(index);
    logMessages_.open(index);
}

void ConsoleWindow::logEntrySelected(int index) { logMessages_.setCurrent(index); }

void ConsoleWindow::logGroupToggled(LogGroup group, bool shown) {
    logMessages_.setShown(group, shown);
    showLogList();
    const int current = logMessages_.current();
    if (current >= 0 && logMessages_.shown(logMessages_.entries()[std::size_t(current)].group))
        view_.selectLogEntry(current);
}

void ConsoleWindow::nextError() {
    if (logMessages_.nextError()) selectCurrentError();
}

void ConsoleWindow::previousError() {
    if (logMessages_.previousError()) selectCurrentError();
}

// A step to an error may have switched the errors on again.
void ConsoleWindow::selectCurrentError() {
    showLogList();
    view_.showLogPage();
    view_.selectLogEntry(logMessages_.current());
}

void ConsoleWindow::showLogList() { view_.showLogMessages(logMessages_, logListTexts(workbench_.uiStrings)); }

}  // namespace orvo
