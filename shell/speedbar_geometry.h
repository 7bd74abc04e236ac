#pragma once
// Where the speedbar stands and how big it is: the ten layouts, the sizes of
// its buttons and picture, and the place in a corner of the screen's
// available area or at the user's own position, kept on the screen.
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
inline constexpr int kSpeedbarButtonCount = 10;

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

// One button of the bar; with icons it is fixed, with text the view gives
// what its captions need.
struct ButtonSize {
    int width = 0;
    int height = 0;
};

inline constexpr ButtonSize kIconButtonSize {20, 22};
inline constexpr int kIconPictureWidth = 35;
inline constexpr ButtonSize kTextButtonSize {60, 21};

struct SpeedbarShapeRequest {
    SpeedbarPlacement placement;
    bool icons = false;
    ButtonSize button;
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
    ButtonSize button;
};

SpeedbarShape speedbarShape(const SpeedbarShapeRequest& request);

// `window` moved back into `available` where it reaches past an edge; a
// window larger than the area keeps its left and top edge inside it.
ScreenRect keptInside(ScreenRect window, const ScreenRect& available);

}  // namespace orvo
