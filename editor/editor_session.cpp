/*
 * Owns one workbench's editor-side objects, built from the application's services. exchanges_ is
 * built before startTimer_, which holds it. The Edit action passes the end check to startEditor,
 * and restartAutoSave drives the auto-save timer.
 */
#include "editor/editor_session.h"

#include "editor/editor_startup.h"
#include "jobs/launcher.h"
#include "platform/repeating_timer.h"

namespace orvo {

EditorSession::EditorSession(Workbench& workbench, EditorSessionServices services)
    : workbench_(workbench),
      services_(services),
      exchanges_(workbench, services.exchanges),
      startTimer_(workbench, services.startTimer, services.launcher, exchanges_),
      endCheck_(workbench, services.launcher.processes(), services.endCheckTimer, services.ui) {}

void EditorSession::startEditor() { orvo::startEditor(workbench_, services_.launcher, startTimer_, &endCheck_); }

void EditorSession::restartAutoSave() {
    int period = autoSaveIntervalMs(workbench_);
    // A period of zero or less stops the timer; otherwise each tick asks the exchanges to save.
    if (period <= 0) return services_.autoSaveTimer.stop();
    services_.autoSaveTimer.start(period, [this] { exchanges_.autoSaveTick(); });
}

}  // namespace orvo
