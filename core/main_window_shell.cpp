/*
 * Gives the main window its stay-on-top style back, re-laying it out only when Menubar is not set.
 */
#include "core/main_window_shell.h"

#include "core/main_window_view.h"
#include "core/workbench.h"

namespace orvo {

void restoreStayOnTop(const Workbench& workbench, MainWindowView& view, MainWindowShell& shell) {
    if (!workbench.StayOnTop) return;
    view.setStayOnTop(true);
    if (!workbench.Menubar) shell.reapplyLayout();
}

}  // namespace orvo
