/*
 * Switches the main window between the tabbed full window and the speedbar. applyScreenLayout
 * picks a face from Menubar. buildSpeedbar computes the bar's shape from the workbench's placement
 * options and button sizes, shows it and moves the window there. backToFullWindow restores the
 * place and the size saved before the bar. shown_, moving_, the grab offsets and fullWindowSize_
 * are shared by all of these, and every switch ends with refreshHints so the hints match the
 * present choices.
 */
#include "shell/speedbar_shell.h"

#include "core/config_defaults.h"
#include "core/main_window_position.h"
#include "core/main_window_view.h"
#include "core/window_scale.h"
#include "core/workbench.h"
#include "platform/desktop.h"
#include "shell/speedbar_buttons.h"
#include "shell/speedbar_geometry.h"
#include "shell/speedbar_view.h"

namespace orvo {

SpeedbarShell::SpeedbarShell(Workbench& workbench, MainWindowView& window, SpeedbarView& bar, const Desktop& desktop)
    : workbench_(workbench), window_(window), bar_(bar), desktop_(desktop) {}

void SpeedbarShell::applyScreenLayout() {
    Workbench& w = workbench_;
    if (!w.Menubar) {
        // With Menubar off, a showing bar goes back to the full window; otherwise only the full
        // window's own settings are reapplied.
        if (shown_) return backToFullWindow();
        return reapplyLayout();
    }
    // The size the full window comes back with; the speedbar's own is no
    // full-window size.
    if (!shown_) {
        // The size is taken only while the bar is hidden, so a second layout applied over a
        // showing bar keeps the 600 by 400 of the full window.
        WindowGeometry full = window_.geometry();
        fullWindowSize_ = Size {full.width, full.height};
    }
    // This runs before buildSpeedbar, which reads the placement flags Verticalbar,
    // UserSpeedbarPosition, SpeedbarLeft and SpeedbarTop from the workbench.
    setSpeedbarLayoutFlags(w);
    buildSpeedbar();
}

void SpeedbarShell::buildSpeedbar() {
    Workbench& w = workbench_;
    // A drag in progress is ended first, so the moving timer cannot move the rebuilt bar.
    stopMoving();
    window_.setSpeedbarMode(true, w.Verticalbar);
    // The captions' font decides the text buttons' widths.
    bar_.setSpeedbarFont(w.SpeedbarFont, w.SpeedbarFontSize);
    SpeedbarShapeRequest request;
    request.placement = {w.Verticalbar, w.UserSpeedbarPosition, w.SpeedbarLeft, w.SpeedbarTop};
    request.icons = w.SpeedbarImages;
    // Icon bars use one fixed size per button; text bars ask the view, which measures captions in
    // the font set just above, so that call must come first.
    request.buttons = w.SpeedbarImages ? uniformButtons(kIconButtonSize) : bar_.textButtons();
    request.userX = w.XScreenPosSpeedbar;
    request.userY = w.YScreenPosSpeedbar;
    // The corners are those of the screen the window stands on.
    WindowGeometry now = window_.geometry();
    // A user position picks the screen holding the stored point; a corner layout uses the screen
    // under the window's present place.
    request.available = w.UserSpeedbarPosition ? bar_.availableArea(w.XScreenPosSpeedbar, w.YScreenPosSpeedbar)
                                               : bar_.availableArea(now.x, now.y);
    SpeedbarShape shape = speedbarShape(request);
    bar_.showSpeedbar(shape);
    window_.moveTo(shape.window.x, shape.window.y);
    // A position moved back onto the screen is the one kept.
    if (w.UserSpeedbarPosition) {
        w.XScreenPosSpeedbar = shape.window.x;
        w.YScreenPosSpeedbar = shape.window.y;
    }
    shown_ = true;
    hideTaskBarButton();
    refreshHints();
}

void SpeedbarShell::backToFullWindow() {
    Workbench& w = workbench_;
    // Moving stops before the bar is hidden. Clearing Menubar keeps the next applyScreenLayout
    // from rebuilding the bar. Without a saved size (the bar was never built) the window is only
    // moved, not resized.
    stopMoving();
    bar_.hideSpeedbar();
    shown_ = false;
    w.Menubar = false;
    window_.setSpeedbarMode(false, false);
    window_.setResizable(true);
    window_.selectPage(MainPage::MainMenu);
    window_.moveTo(w.XScreenPos, w.YScreenPos);
    if (fullWindowSize_) window_.resizeTo(fullWindowSize_->width, fullWindowSize_->height);
    refreshHints();
    bar_.showTaskBarButton(w.ShowOnTaskBar);
    if (onFullWindow) onFullWindow();
    // With shown_ now false, this makes the window resizable and hides the task-bar button again
    // when ShowOnTaskBar is off.
    reapplyLayout();
}

void SpeedbarShell::press(SpeedbarButton button, ButtonRole role, MenuAnchor at) {
    // Buttons standing for a full-window control pass role and anchor through unchanged; the rest
    // only act on ButtonRole::Action, where Menu returns to the full window and anything else
    // calls quit if set.
    if (std::optional<MainControl> control = mainControlOf(button)) {
        if (runControl) runControl(*control, role, at);
        return;
    }
    // "Menu" and "Quit" have no alternative.
    if (role != ButtonRole::Action) return;
    if (button == SpeedbarButton::Menu) return backToFullWindow();
    if (quit) quit();
}

void SpeedbarShell::buildHints() {
    // The view's present hints become the stored texts; refreshHints then appends the choices to
    // them.
    hints_.takeStoredTexts([this](SpeedbarButton button) { return bar_.buttonHint(button); });
    refreshHints();
}

void SpeedbarShell::refreshHints() {
    for (SpeedbarButton button : kSpeedbarButtons) {
        // A button with no hint value keeps whatever text the view already has.
        if (std::optional<std::string> hint = hints_.hint(button, workbench_)) bar_.setButtonHint(button, *hint);
    }
    bar_.setPictureHint(pictureHint(workbench_, moving_));
}

// The tabbed window's layout is Qt's own and follows the window; what
// remains is that it can be resized again and its task-bar button.
void SpeedbarShell::reapplyLayout() {
    // While the bar shows, nothing is changed, so its fixed size and task-bar state stay as
    // buildSpeedbar left them.
    if (shown_) return;
    window_.setResizable(true);
    hideTaskBarButton();
}

void SpeedbarShell::recordWindowPlace() {
    Workbench& w = workbench_;
    // The bar's window place is not the full window's, so nothing is recorded while it shows or is
    // about to.
    if (shown_ || w.Menubar) return;
    recordMainWindowPosition(w, window_);
    WindowGeometry g = window_.geometry();
    ScreenSize screen = desktop_.screenSize();
    std::optional<double> x = windowSizeFactor(g.width, defaults::MainWindowWidth, screen.width, defaults::DesignScreenWidth);
    std::optional<double> y =
        windowSizeFactor(g.height, defaults::MainWindowHeight, screen.height, defaults::DesignScreenHeight);
    // Both factors must exist before either is stored; the test's 962 by 480 window on 1024 by 768
    // gives about 1.5625 for each.
    if (x && y) w.screenFactors[0] = {*x, *y};
}

void SpeedbarShell::hideTaskBarButton() {
    // This only ever hides the button; with ShowOnTaskBar set it makes no call at all.
    if (!workbench_.ShowOnTaskBar) bar_.showTaskBarButton(false);
}

void SpeedbarShell::toggleMoving(int mouseX, int mouseY) {
    // A second right click ends the move. A new move starts only for a showing bar at a user
    // position; corner layouts ignore the click.
    if (moving_) return stopMoving();
    if (!shown_ || !workbench_.UserSpeedbarPosition) return;
    WindowGeometry at = window_.geometry();
    // The mouse's offset inside the bar, for example (110, 210) on a bar at (100, 200) gives (10,
    // 10), keeps the bar from jumping to the cursor.
    grabX_ = mouseX - at.x;
    grabY_ = mouseY - at.y;
    moving_ = true;
    bar_.setPictureHint(pictureHint(workbench_, true));
    bar_.setMoving(true);
}

void SpeedbarShell::followMouse(int mouseX, int mouseY) {
    if (!moving_) return;
    Workbench& w = workbench_;
    // Each tick stores the place in the workbench, so a later rebuild uses the dragged position:
    // (300, 400) minus (10, 10) gives (290, 390).
    w.XScreenPosSpeedbar = mouseX - grabX_;
    w.YScreenPosSpeedbar = mouseY - grabY_;
    window_.moveTo(w.XScreenPosSpeedbar, w.YScreenPosSpeedbar);
}

void SpeedbarShell::stopMoving() {
    // Calling it when not moving does nothing, which lets buildSpeedbar and backToFullWindow call
    // it unconditionally.
    if (!moving_) return;
    moving_ = false;
    bar_.setPictureHint(pictureHint(workbench_, false));
    bar_.setMoving(false);
}

}  // namespace orvo
