#pragma once
// The speedbar's own hint window, for the icon bar whose buttons carry no
// hints: its size from the text and its place beside the button. Once shown
// it closes after the hint timer; no other hint opens before that.
#include <string>
#include <vector>

#include "shell/speedbar_geometry.h"

namespace orvo {

inline constexpr int kHintTimerMs = 500;

// One line, or two split at the first line break.
std::vector<std::string> hintLines(const std::string& hint);

struct HintPlaceRequest {
    bool verticalBar = false;
    ScreenRect window;  // the speedbar on the screen
    ScreenRect button;  // the button under the mouse, on the screen
    ScreenRect screen;  // the area the hint must stay in
    int widestLine = 0;  // in pixels
    int lineHeight = 0;
    int lines = 1;
};

// The hint window on the screen: the wider line plus 6 by the lines' height
// plus 2, right of a vertical bar or below a horizontal one, above when it
// would reach past the screen's bottom, and ending at the right edge.
ScreenRect hintWindowPlace(const HintPlaceRequest& request);

}  // namespace orvo
