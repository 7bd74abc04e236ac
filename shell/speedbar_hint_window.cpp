/*
 * Splits a hint into at most two lines and computes where its window goes beside the hovered
 * button, moving it above the bar near the bottom and back from the right edge.
 */
#include "shell/speedbar_hint_window.h"

#include <algorithm>

namespace orvo {

std::vector<std::string> hintLines(const std::string& hint) {
    std::size_t cut = hint.find_first_of("\r\n");
    if (cut == std::string::npos) return {hint};
    std::size_t next = cut + 1;
    // A CR LF pair is one break.
    if (hint[cut] == '\r' && next < hint.size() && hint[next] == '\n') ++next;
    return {hint.substr(0, cut), hint.substr(next)};
}

ScreenRect hintWindowPlace(const HintPlaceRequest& r) {
    ScreenRect hint;
    hint.width = std::max(0, r.widestLine) + 6;
    // Width and height get 6 and 2 pixels beyond the text. Negative sizes count as 0 and fewer
    // than one line counts as one.
    hint.height = std::max(0, r.lineHeight) * std::max(1, r.lines) + 2;
    if (r.verticalBar) {
        hint.x = r.window.right() + 4;
        hint.y = r.button.y + 4;
        // Next to a vertical bar, the fallback puts the hint's bottom at the button's top.
        if (hint.bottom() > r.screen.bottom()) hint.y = r.button.y - hint.height;
    } else {
        hint.x = r.button.x + 4;
        hint.y = r.window.bottom() + 4;
        // For a horizontal bar the hint moves above the whole window, keeping the same 4-pixel
        // gap.
        if (hint.bottom() > r.screen.bottom()) hint.y = r.window.y - hint.height - 4;
    }
    // Only the right edge is checked; the x is moved so the hint ends exactly there.
    if (hint.right() > r.screen.right()) hint.x = r.screen.right() - hint.width;
    return hint;
}

}  // namespace orvo
