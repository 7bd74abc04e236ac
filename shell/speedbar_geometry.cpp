/*
 * Turns a layout number into a placement and then into pixel rectangles for the window, bar,
 * picture and each button. It places the window in a corner of the available area or at the user's
 * position, then pulls it back inside that area.
 */
#include "shell/speedbar_geometry.h"

#include <algorithm>

#include "core/workbench.h"

namespace orvo {

SpeedbarPlacement placementOfLayout(int layout) {
    // Out-of-range numbers fall back to layout 0, the horizontal bar at the user's position.
    if (layout < 0 || layout >= kSpeedbarLayoutCount) layout = 0;
    SpeedbarPlacement placement;
    placement.vertical = layout >= 5;
    // Layouts 0 and 5 give corner 0, the user position. For corners 1..4, 1 and 2 are left and odd
    // numbers are top; layout 7 gives corner 2, which is left-bottom, and layout 3 gives
    // right-top.
    int corner = layout % 5;
    placement.userPosition = corner == 0;
    if (corner > 0) {
        placement.left = corner <= 2;
        placement.top = corner % 2 == 1;
    }
    return placement;
}

void setSpeedbarLayoutFlags(Workbench& w) {
    SpeedbarPlacement placement = placementOfLayout(w.speedbarLayout);
    w.Verticalbar = placement.vertical;
    w.UserSpeedbarPosition = placement.userPosition;
    // A user position leaves the corner flags as they were.
    if (placement.userPosition) return;
    w.SpeedbarLeft = placement.left;
    w.SpeedbarTop = placement.top;
}

SpeedbarButtons uniformButtons(ButtonSize size) {
    SpeedbarButtons buttons;
    buttons.widths.fill(size.width);
    buttons.height = size.height;
    return buttons;
}

SpeedbarShape speedbarShape(const SpeedbarShapeRequest& request) {
    SpeedbarShape shape;
    shape.vertical = request.placement.vertical;
    shape.icons = request.icons;
    // A zero or negative height still yields one-pixel buttons.
    const int bh = std::max(1, request.buttons.height);
    if (shape.vertical) {
        // The picture on top, the ten buttons below it, all as wide as the widest.
        int bw = 1;
        for (int width : request.buttons.widths) bw = std::max(bw, width);
        for (int i = 0; i < kSpeedbarButtonCount; ++i) shape.buttons[std::size_t(i)] = {0, i * bh, bw, bh};
        // The vertical picture sits at the frame's inner corner and the bar starts one button
        // height below it. With 60 by 21 text buttons the bar is 210 high and the window is 62 by
        // 233.
        shape.picture = {1, 1, bw, bh};
        shape.bar = {1, 1 + bh, bw, kSpeedbarButtonCount * bh};
        shape.window.width = bw + 2;
        shape.window.height = shape.bar.height + shape.picture.height + 2;
    } else {
        // The ten buttons, then the picture; with icons the picture is wider
        // than a button and the window one pixel narrower than the sum.
        int buttons = 0;
        for (int i = 0; i < kSpeedbarButtonCount; ++i) {
            int width = std::max(1, request.buttons.widths[std::size_t(i)]);
            shape.buttons[std::size_t(i)] = {buttons, 0, width, bh};
            buttons += width;
        }
        int pictureWidth = request.icons ? kIconPictureWidth : kTextButtonSize.width;
        // Ten 20-pixel icons plus the 35-pixel picture plus the 2-pixel frame, minus 1, give 236.
        // The picture takes what is left after the buttons: 236 - 2 - 200 = 34.
        shape.window.width = buttons + pictureWidth + 2 - (request.icons ? 1 : 0);
        shape.window.height = bh + 2;
        shape.bar = {1, 1, shape.window.width - 2, bh};
        shape.picture = {1 + buttons, 1, shape.window.width - 2 - buttons, bh};
    }
    const ScreenRect& area = request.available;
    const SpeedbarPlacement& place = request.placement;
    if (place.userPosition) {
        shape.window.x = request.userX;
        shape.window.y = request.userY;
    } else {
        // Right and bottom corners subtract the window's size from the area's far edge, so a
        // window of 662 in a 1024-wide area starts at 362.
        shape.window.x = place.left ? area.x : area.right() - shape.window.width;
        shape.window.y = place.top ? area.y : area.bottom() - shape.window.height;
    }
    // Corner placements already fit unless the window is larger than the area; user positions may
    // lie anywhere.
    shape.window = keptInside(shape.window, area);
    return shape;
}

ScreenRect keptInside(ScreenRect window, const ScreenRect& available) {
    // An unknown (empty) area leaves the window where it was asked to be.
    if (available.width <= 0 || available.height <= 0) return window;
    // In 64 bits: a position from a damaged ConfigFile may be near int's end.
    auto kept = [](int position, int length, int areaStart, int areaLength) {
        long long end = (long long)areaStart + areaLength;
        long long start = position;
        // A window that ends past the area's far edge moves back against it. An x of INT_MAX with
        // width 236 in 0..1024 becomes 788.
        if (start + length > end) start = end - length;
        // Clamping to the start last keeps the left or top edge inside when the window is larger
        // than the area.
        return int(std::max<long long>(start, areaStart));
    };
    window.x = kept(window.x, window.width, available.x, available.width);
    window.y = kept(window.y, window.height, available.y, available.height);
    return window;
}

}  // namespace orvo
