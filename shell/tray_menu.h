#pragma once
// The workbench's icon in the desktop's system tray and its menu: "Show",
// "Hide", "Help", "Debug", "Quit". The icon is there while
// `ShowOnTaskTray` is set and the desktop has a tray to hold it; without one
// the setting is offered as unavailable and nothing else changes.
#include <functional>

namespace orvo {

class ScreenOptions;
struct Workbench;

enum class TrayCommand { Show, Hide, Help, Debug, Quit };

// Help's context for the tray's "Help".
inline constexpr int kTrayHelpContext = 10;

class TrayView {
public:
    virtual ~TrayView() = default;
    // The desktop has a system tray (a tray host).
    virtual bool hostAvailable() const = 0;
    virtual void setIconShown(bool shown) = 0;
    // The "Show on tasktray" setting: offered, or shown as unavailable.
    virtual void offerSetting(bool available) = 0;
    // The main window back on the screen and in front, or minimised.
    virtual void showMainWindow() = 0;
    virtual void minimiseMainWindow() = 0;
};

struct TrayActions {
    std::function<void(int)> help;
    std::function<void()> debug;
    std::function<void()> quit;
};

class TrayMenu {
public:
    TrayMenu(const Workbench& workbench, TrayView& view, ScreenOptions& screenOptions, TrayActions actions);

    // The icon as `ShowOnTaskTray` says: at start-up and when the setting changes.
    void refresh();
    // A menu entry was chosen; a double click on the icon is "Show".
    void run(TrayCommand command);
    // The main window was minimised or restored.
    void windowStateChanged();

private:
    const Workbench& workbench_;
    TrayView& view_;
    ScreenOptions& screenOptions_;
    TrayActions actions_;
};

}  // namespace orvo
