#pragma once
// The "Screen options" group of the main window's "Options" page and its
// "Apply": the interface language, "Stay on top", the full window or the
// speedbar in one of ten layouts with text or icons, the fonts fixed or
// scaled with the screen, and the window's task-bar button.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvo {

class Desktop;
class MainWindowShell;
class MainWindowView;
class TaskBar;
struct ScreenSize;
struct Workbench;

// What the group's controls say; the language is the main window's own choice.
struct ScreenChoice {
    bool stayOnTop = false;
    bool speedbar = false;
    int layout = 0;  // SpeedbarLayout, 0 to 9
    bool icons = false;
};

class ScreenOptionsView {
public:
    virtual ~ScreenOptionsView() = default;
    virtual ScreenChoice screenChoice() const = 0;
    // The group's controls as the workbench holds them: "Speedbar" ticked or
    // not, and with it the layout list (`layouts`, `layout` selected) and
    // the "Text"/"Icons" pair; without it those are hidden.
    virtual void showScreenChoice(const ScreenChoice& choice, const std::vector<std::string>& layouts) = 0;
    // The window system's handle of the main window, for its task-bar button.
    virtual std::uint64_t mainWindowHandle() const = 0;
};

struct ScreenOptionsServices {
    MainWindowShell& shell;
    TaskBar& taskBar;
    Desktop& desktop;
};

// The main window's layout names, MessageTexts entries 36 to 45: position i
// is SpeedbarLayout i.
inline constexpr int kFirstLayoutMessage = 36;
inline constexpr int kLayoutCount = 10;
std::vector<std::string> speedbarLayoutNames(const Workbench& workbench);

// The layout flags (`Verticalbar`, `SpeedbarLeft`, `SpeedbarTop`,
// `UserSpeedbarPosition`) of a SpeedbarLayout; a number outside 0 to 9 counts as 0.
void setSpeedbarLayoutFlags(Workbench& workbench, int layout);

// With `ScaleFonts` the main window's font grows with the screen as the
// window does: the smaller of its width and height over the designed
// 800 by 600 screen. Without it, 1.
double screenFontFactor(bool scaleFonts, ScreenSize screen);

class ScreenOptions {
public:
    ScreenOptions(Workbench& workbench, MainWindowView& window, ScreenOptionsView& view,
                  ScreenOptionsServices services);

    // The language part of Apply: the language selected in the main window's
    // choice, applied when it differs from the one applied last.
    std::function<void()> applyLanguage;

    // The "Apply" button.
    void apply();
    // The controls as the workbench holds them: when the "Options" page
    // opens, and at start-up.
    void showControls();
    // "Speedbar" ticked or unticked: the layout list starts at layout 0.
    void speedbarTicked(bool ticked);
    void layoutChosen(int layout);
    // The task-bar button as `ShowOnTaskBar` says: after Apply, when the
    // window becomes active, is shown from the tray or restored.
    void showTaskBarButton();
    // The fonts of the main window and the chooser as `ScaleFonts` says.
    void applyFontScaling();

private:
    void showInterfaceLanguage();
    void showChoiceControls();

    Workbench& workbench_;
    MainWindowView& window_;
    ScreenOptionsView& view_;
    ScreenOptionsServices services_;
    // The scaling mode last applied; none before the first.
    int appliedScaleFonts_ = -1;
    bool buttonHidden_ = false;
};

}  // namespace orvo
