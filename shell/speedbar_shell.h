#pragma once
// The main window's two faces: the tabbed window and the speedbar in its ten
// layouts. Applies the screen options' layout, goes back to the full window
// on "Menu" with the size it had, keeps the speedbar's hints current, moves
// the bar with the mouse, and records the tabbed window's place.
#include <functional>
#include <optional>

#include "actions/actions_view.h"
#include "actions/button_press.h"
#include "actions/main_window_logic.h"
#include "core/main_window_shell.h"
#include "shell/speedbar_hints.h"

namespace orvo {

class Desktop;
class MainWindowView;
class SpeedbarView;
struct Workbench;

class SpeedbarShell : public MainWindowShell {
public:
    SpeedbarShell(Workbench& workbench, MainWindowView& window, SpeedbarView& bar, const Desktop& desktop);

    // The speedbar when `Menubar` is set, with the layout SpeedbarLayout
    // names and the look `SpeedbarImages` names; the full window otherwise.
    void applyScreenLayout() override;
    void buildHints() override;
    void reapplyLayout() override;
    void recordWindowPlace() override;
    void hideTaskBarButton() override;

    // "Menu": the full window at its recorded place with the size it had
    // before the speedbar.
    void backToFullWindow();
    // The hints from the present choices.
    void refreshHints();
    bool speedbarShown() const { return shown_; }

    // A right click on the picture at the mouse's screen position: starts or
    // stops moving, only for a bar at the user's own position.
    void toggleMoving(int mouseX, int mouseY);
    // The moving timer's tick: the bar follows the mouse and keeps its place.
    void followMouse(int mouseX, int mouseY);
    void stopMoving();
    bool moving() const { return moving_; }

    // A speedbar button released on (or keyed) with `role`: the full
    // window's control it stands for, "Menu" or "Quit".
    void press(SpeedbarButton button, ButtonRole role, MenuAnchor at);

    // The full window's controls, as its own buttons run them.
    std::function<void(MainControl, ButtonRole, MenuAnchor)> runControl;
    std::function<void()> quit;
    // The full window is back: the screen options show "Full menu".
    std::function<void()> onFullWindow;

private:
    void buildSpeedbar();

    Workbench& workbench_;
    MainWindowView& window_;
    SpeedbarView& bar_;
    const Desktop& desktop_;
    SpeedbarHints hints_;
    bool shown_ = false;
    bool moving_ = false;
    int grabX_ = 0;
    int grabY_ = 0;
    struct Size {
        int width;
        int height;
    };
    std::optional<Size> fullWindowSize_;
};

}  // namespace orvo
