#include "shell/screen_options.h"

#include <algorithm>

#include "core/config_defaults.h"
#include "core/main_window_position.h"
#include "core/main_window_shell.h"
#include "core/main_window_view.h"
#include "core/window_scale.h"
#include "core/workbench.h"
#include "platform/desktop.h"
#include "platform/task_bar.h"

namespace orvo {
namespace {

// Layouts 1 to 4 and 6 to 9 in order: left-top, left-bottom, right-top, right-bottom.
struct Corner {
    bool left;
    bool top;
};
constexpr Corner kCorners[] = {{true, true}, {true, false}, {false, true}, {false, false}};

}  // namespace

std::vector<std::string> speedbarLayoutNames(const Workbench& workbench) {
    auto first = workbench.messageTexts.begin() + kFirstLayoutMessage;
    return {first, first + kLayoutCount};
}

void setSpeedbarLayoutFlags(Workbench& w, int layout) {
    if (layout < 0 || layout >= kLayoutCount) layout = 0;
    w.Verticalbar = layout >= kLayoutCount / 2;
    int place = layout % (kLayoutCount / 2);
    w.UserSpeedbarPosition = place == 0;
    if (place == 0) return;
    w.SpeedbarLeft = kCorners[place - 1].left;
    w.SpeedbarTop = kCorners[place - 1].top;
}

double screenFontFactor(bool scaleFonts, ScreenSize screen) {
    if (!scaleFonts || screen.width <= 0 || screen.height <= 0) return 1.0;
    return std::min(double(screen.width) / defaults::DesignScreenWidth,
                    double(screen.height) / defaults::DesignScreenHeight);
}

ScreenOptions::ScreenOptions(Workbench& workbench, MainWindowView& window, ScreenOptionsView& view,
                             ScreenOptionsServices services)
    : workbench_(workbench), window_(window), view_(view), services_(std::move(services)) {}

void ScreenOptions::apply() {
    Workbench& w = workbench_;
    ScreenChoice choice = view_.screenChoice();
    applyFontScaling();
    recordMainWindowPosition(w, window_);
    w.SpeedbarImages = choice.icons;
    if (applyLanguage) applyLanguage();
    if (choice.speedbar) {
        // The window manager draws the caption: there is no gradient to switch off.
        w.Menubar = true;
        w.UserSpeedbarPosition = false;
        w.speedbarLayout = std::clamp(choice.layout, 0, kLayoutCount - 1);
        setSpeedbarLayoutFlags(w, w.speedbarLayout);
        window_.setSpeedbarMode(true, w.Verticalbar);
        services_.shell.applyScreenLayout();
    }
    services_.shell.buildHints();
    showInterfaceLanguage();
    // The style changes only when the box asks for another: each change
    // re-maps the window.
    window_.setStayOnTop(choice.stayOnTop);
    w.StayOnTop = choice.stayOnTop;
    showTaskBarButton();
    if (!w.Menubar) services_.shell.reapplyLayout();
    services_.shell.buildHints();
    // The layout names follow a new language.
    showChoiceControls();
}

void ScreenOptions::applyFontScaling() {
    Workbench& w = workbench_;
    int mode = w.ScaleFonts ? 1 : 0;
    if (w.ScaleFonts && mode == appliedScaleFonts_) return;
    appliedScaleFonts_ = mode;
    w.fontFactor = screenFontFactor(w.ScaleFonts, services_.desktop.screenSize());
    window_.setScreenFont(w.ScreenFont, scaledFontSize(w.ScreenFontSize, w.fontFactor));
}

// The applied language selected, or the first when its code is not offered.
void ScreenOptions::showInterfaceLanguage() {
    LanguageChoice choice = workbench_.languageChoice;
    if (choice.entries.empty()) return;
    auto found = std::find_if(choice.entries.begin(), choice.entries.end(),
                              [this](const LanguageEntry& entry) { return entry.code == workbench_.appliedLanguage; });
    choice.selected = found == choice.entries.end() ? 0 : int(found - choice.entries.begin());
    window_.showLanguageChoice(choice);
}

void ScreenOptions::showControls() {
    showInterfaceLanguage();
    showChoiceControls();
}

void ScreenOptions::showChoiceControls() {
    const Workbench& w = workbench_;
    view_.showScreenChoice({w.StayOnTop, w.Menubar, w.speedbarLayout, w.SpeedbarImages}, speedbarLayoutNames(w));
}

void ScreenOptions::speedbarTicked(bool ticked) {
    Workbench& w = workbench_;
    if (ticked) w.speedbarLayout = 0;
    ScreenChoice choice = view_.screenChoice();
    view_.showScreenChoice({choice.stayOnTop, ticked, 0, w.SpeedbarImages}, speedbarLayoutNames(w));
}

void ScreenOptions::layoutChosen(int layout) {
    if (layout >= 0 && layout < kLayoutCount) workbench_.speedbarLayout = layout;
}

// A window is listed from the start; the window manager forgets the state
// whenever the window is taken off the screen, so a hidden button is hidden
// anew each time.
void ScreenOptions::showTaskBarButton() {
    bool listed = workbench_.ShowOnTaskBar;
    if (listed && !buttonHidden_) return;
    services_.taskBar.setListed(view_.mainWindowHandle(), listed);
    buttonHidden_ = !listed;
}

}  // namespace orvo
