/*
 * Takes a support dialog through its life. opening drops the main window's stay-on-top style and
 * computes the dialog's place and size. activated marks the dialog as the open one, and confirmed
 * restores the style. closing stores the size factors, returns the open dialog number to the main
 * window, and puts the style back as the workbench configures it.
 */
#include "setup/support_window_frame.h"

#include "core/job_state.h"
#include "core/main_window_shell.h"
#include "core/main_window_view.h"
#include "core/utility_dialogs.h"
#include "core/workbench.h"

namespace orvo {

SupportWindowFrame::SupportWindowFrame(SupportWindowContext context, DialogDesign design)
    : context_(context), design_(design) {}

DialogGeometry SupportWindowFrame::opening() {
    if (context_.mainWindow.stayOnTop()) context_.mainWindow.setStayOnTop(false);
    return openingGeometry(context_.workbench, design_, context_.desktop.screenSize());
}

DialogGeometry SupportWindowFrame::opening(int width, int height) {
    if (context_.mainWindow.stayOnTop()) context_.mainWindow.setStayOnTop(false);
    return openingGeometry(context_.workbench, width, height, context_.desktop.screenSize());
}

void SupportWindowFrame::activated() { context_.dialogs.setOpenDialogNumber(design_.number); }

void SupportWindowFrame::confirmed() { restoreStayOnTop(context_.workbench, context_.mainWindow, context_.shell); }

void SupportWindowFrame::closing(int width, int height) {
    storeSizeFactors(context_.workbench, design_, width, height, context_.desktop.screenSize());
    context_.dialogs.setOpenDialogNumber(kMainWindowNumber);
    if (context_.workbench.StayOnTop) context_.mainWindow.setStayOnTop(true);
}

}  // namespace orvo
