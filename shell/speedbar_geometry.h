#pragma once
// Where the speedbar stands and how big it is: the ten layouts, the sizes of
// its buttons and picture, and the place in a corner of the screen's
// available area or at the user's own position, kept on the screen.
#include <array>

#include "actions/action_icons.h"

namespace orvo {

struct Workbench;

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const ScreenRect&) const = default;
};

inline constexpr int kSpeedbarLayoutCount = 10;

// Layout 0..9: horizontal 0..4, vertical 5..9; 0 and 5 at the user's
// position, the others in the corners left-top, left-bottom, right-top,
// right-bottom.
struct SpeedbarPlacement {
    bool vertical = false;
    bool userPosition = false;
    bool left = true;
    bool top = true;
};

// A number outside 0..9 (a hand-edited ConfigFile) counts as layout 0.
SpeedbarPlacement placementOfLayout(int layout);

// Sets `Verticalbar`, `UserSpeedbarPosition`, `SpeedbarLeft` and
// `SpeedbarTop` from SpeedbarLayout, as the speedbar face is chosen.
void setSpeedbarLayoutFlags(Workbench& workbench);

struct ButtonSize {
    int width = 0;
    int height = 0;
};

inline constexpr ButtonSize kIconButtonSize {20, 22};
inline constexpr int kIconPictureWidth = 35;
// The designed text button, and the picture beside the text bar.
inline constexpr ButtonSize kTextButtonSize {60, 21};

// The buttons in the bar's order: with icons all alike, with text each as
// wide as its caption needs (the vertical bar takes the widest for all).
struct SpeedbarButtons {
    std::array<int, kSpeedbarButtonCount> widths {};
    int height = 0;
};

SpeedbarButtons uniformButtons(ButtonSize size);

struct SpeedbarShapeRequest {
    SpeedbarPlacement placement;
    bool icons = false;
    SpeedbarButtons buttons;
    // The user's position (`XScreenPosSpeedbar`, `YScreenPosSpeedbar`).
    int userX = 0;
    int userY = 0;
    // The part of the screen that windows may cover (without panels).
    ScreenRect available;
};

// The window on the screen; the bar and the picture inside it. The window
// has a one-pixel frame around them.
struct SpeedbarShape {
    bool vertical = false;
    bool icons = false;
    ScreenRect window;
    ScreenRect bar;
    ScreenRect picture;
    // Each button within the bar.
    std::array<ScreenRect, kSpeedbarButtonCount> buttons {};
};

SpeedbarShape speedbarShape(const SpeedbarShapeRequest& request);

// `window` moved back into `available` where it reaches past an edge; a
// window larger than the area keeps its left and top edge inside it.
ScreenRect keptInside(ScreenRect window, const ScreenRect& available);

}  // namespace orvo
