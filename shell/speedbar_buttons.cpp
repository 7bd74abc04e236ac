/*
 * Maps each speedbar button to the full window's control it runs, so a press can go through the
 * same logic as that window. Menu and Quit map to no control because the speedbar handles them
 * itself.
 */
#include "shell/speedbar_buttons.h"

namespace orvo {

// Menu and Quit break out of the switch and reach the nullopt return, as any value outside the
// enumeration would.
std::optional<MainControl> mainControlOf(SpeedbarButton button) {
    switch (button) {
        case SpeedbarButton::MainFile: return MainControl::MainFile;
        case SpeedbarButton::Edit: return MainControl::Edit;
        case SpeedbarButton::Compile: return MainControl::Compile;
        case SpeedbarButton::Preview: return MainControl::Preview;
        case SpeedbarButton::Print: return MainControl::Print;
        case SpeedbarButton::LogFile: return MainControl::LogFile;
        case SpeedbarButton::Utilities: return MainControl::Utilities;
        case SpeedbarButton::SpellCheck: return MainControl::SpellCheck;
        case SpeedbarButton::Menu:
        case SpeedbarButton::Quit: break;
    }
    return std::nullopt;
}

}  // namespace orvo
