/*
 * Drives the tray icon and its menu. refresh shows the icon only when the view reports a tray host
 * and ShowOnTaskTray is set, and offers the setting exactly when a host exists. run sends each
 * command to the view, to ScreenOptions or to an action, and unset actions are skipped.
 */
#include "shell/tray_menu.h"

#include "core/workbench.h"
#include "shell/screen_options.h"

namespace orvo {

TrayMenu::TrayMenu(const Workbench& workbench, TrayView& view, ScreenOptions& screenOptions, TrayActions actions)
    : workbench_(workbench), view_(view), screenOptions_(screenOptions), actions_(std::move(actions)) {}

void TrayMenu::refresh() {
    bool available = view_.hostAvailable();
    view_.offerSetting(available);
    view_.setIconShown(available && workbench_.ShowOnTaskTray);
}

void TrayMenu::run(TrayCommand command) {
    switch (command) {
        case TrayCommand::Show:
            view_.showMainWindow();
            // ScreenOptions re-applies the task-bar button, so a restored window stays off the
            // task bar when ShowOnTaskBar is off.
            screenOptions_.showTaskBarButton();
            return;
        case TrayCommand::Hide: view_.minimiseMainWindow(); return;
        case TrayCommand::Help:
            if (actions_.help) actions_.help(kTrayHelpContext);
            return;
        case TrayCommand::Debug:
            if (actions_.debug) actions_.debug();
            return;
        case TrayCommand::Quit:
            if (actions_.quit) actions_.quit();
            return;
    }
}

void TrayMenu::windowStateChanged() { screenOptions_.showTaskBarButton(); }

}  // namespace orvo
