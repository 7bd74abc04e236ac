/*
 * Runs boxes with the main window's stay-on-top style dropped, through a StayOnTopPause that lives
 * exactly as long as the box, and refuses file names that cannot be stored one to a line.
 */
#include "core/main_window_messages.h"

#include "core/box_texts.h"
#include "core/main_window_view.h"

namespace orvo {

// restore_ records whether the window had the style, so the destructor sets back only what was
// dropped.
StayOnTopPause::StayOnTopPause(MainWindowView& view) : view_(view), restore_(view.stayOnTop()) {
    if (restore_) view_.setStayOnTop(false);
}

StayOnTopPause::~StayOnTopPause() {
    if (restore_) view_.setStayOnTop(true);
}

MessageAnswer showOverMainWindow(MainWindowView& view, UserInteraction& ui, const Message& message) {
    StayOnTopPause pause(view);
    return ui.showMessage(message);
}

bool refuseUnkeepableFileName(MainWindowView& view, UserInteraction& ui, const std::vector<std::string>& uiStrings,
                              const std::string& path) {
    // Any name without CR or LF returns false without showing a box.
    if (path.find_first_of("\r\n") == std::string::npos) return false;
    // The name stands on lines of its own between the two texts.
    showOverMainWindow(view, ui,
                       {MessageKind::Warning,
                        boxText(uiStrings, BoxText::FileNameBefore) + "\n" + path + "\n" +
                            boxText(uiStrings, BoxText::FileNameAfter),
                        MessageButtons::Ok, MessagePlacement::MainWindowCentre});
    return true;
}

}  // namespace orvo
