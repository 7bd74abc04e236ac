#pragma once
// The steps the support report and the About box take as they open, become
// active, are confirmed with OK and close: placed at the main window's saved
// position, the main window's stay-on-top style given up while they are
// open, the open dialog number, and the report's size factors kept.
#include "core/dialog_placement.h"

namespace orvo {

class MainWindowShell;
class MainWindowView;
class UtilityDialogs;
struct Workbench;

struct SupportWindowContext {
    Workbench& workbench;
    MainWindowView& mainWindow;
    MainWindowShell& shell;
    UtilityDialogs& dialogs;
    const Desktop& desktop;
};

// The support report's dialog number: its `Screens` pair, and the open
// dialog number while it is active.
inline constexpr int kSupportReportNumber = 17;
// The About box's open dialog number; it owns no `Screens` pair.
inline constexpr int kAboutBoxNumber = 0;

class SupportWindowFrame {
public:
    SupportWindowFrame(SupportWindowContext context, DialogDesign design);

    DialogGeometry opening();
    // A window that keeps a size of its own.
    DialogGeometry opening(int width, int height);
    void activated();
    // OK: the main window gets its stay-on-top style back and its layout anew.
    void confirmed();
    // The window closes at this size.
    void closing(int width, int height);

    SupportWindowContext& context() { return context_; }

private:
    SupportWindowContext context_;
    DialogDesign design_;
};

}  // namespace orvo
