/*
 * Keeps each choice button's translated hint text and builds its shown hint by appending the
 * workbench's present choice to that text. It also picks the picture's message, still or while
 * moving.
 */
#include "shell/speedbar_hints.h"

#include "core/startup.h"
#include "core/text.h"
#include "core/workbench.h"

namespace orvo {

// Only these five buttons name a choice; all other buttons keep their translated hint as it is.
bool SpeedbarHints::carriesChoice(SpeedbarButton button) {
    switch (button) {
        case SpeedbarButton::MainFile:
        case SpeedbarButton::Compile:
        case SpeedbarButton::Preview:
        case SpeedbarButton::Print:
        case SpeedbarButton::SpellCheck: return true;
        default: return false;
    }
}

void SpeedbarHints::take(SpeedbarButton button, const std::string& present) {
    // A filled hint holds ":", and a button that shows no hint of its own
    // (the icon bar's) has none: neither is the language's text.
    if (!carriesChoice(button) || present.find(':') != std::string::npos || trim(present).empty()) return;
    stored_[std::size_t(button)] = trim(present);
}

std::optional<std::string> SpeedbarHints::hint(SpeedbarButton button, const Workbench& w) const {
    if (!carriesChoice(button)) return std::nullopt;
    const std::string& stored = stored_[std::size_t(button)];
    // With nothing stored, the hint is the bare choice with no ": " prefix.
    std::string text = stored.empty() ? std::string() : stored + ": ";
    switch (button) {
        case SpeedbarButton::MainFile:
            // No main file leaves only the prefix; a current file is added after " + ", even when
            // no main file is set.
            text += w.MainFileName.empty() ? std::string() : w.mainPath + w.MainFileName;
            if (!w.CurrentFileName.empty()) text += " + " + w.CurrentFileName;
            break;
        case SpeedbarButton::Compile: text += w.Format; break;
        case SpeedbarButton::Preview: text += w.ViewerTXT; break;
        case SpeedbarButton::SpellCheck: text += w.SpellLanguageText; break;
        case SpeedbarButton::Print:
            // The break puts the destination on a second line, which hintLines splits off: "dvips
            // =>" and "lpr".
            text += w.PrinterTXT + " =>" + kHintLineBreak + w.PrinterPortTXT;
            break;
        default: break;
    }
    return text;
}

// While moving, the hint uses message 49, otherwise message 48; each has an English fallback.
std::string pictureHint(const Workbench& workbench, bool moving) {
    if (moving)
        return Startup::messageText(workbench, kPictureMovingHintMessage, "Moving: right-click again to put the speedbar down");
    return Startup::messageText(workbench, kPictureHintMessage, "Click: help menu. Right-click: move the speedbar");
}

}  // namespace orvo
