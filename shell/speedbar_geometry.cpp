#include "shell/speedbar_geometry.h"

#include <algorithm>

#include "core/workbench.h"

namespace orvo {

SpeedbarPlacement placementOfLayout(int layout) {
    if (layout < 0 || layout >= kSpeedbarLayoutCount) layout = 0;
    SpeedbarPlacement placement;
    placement.vertical = layout >= 5;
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

SpeedbarShape speedbarShape(const SpeedbarShapeRequest& request) {
    SpeedbarShape shape;
    shape.vertical = request.placement.vertical;
    shape.icons = request.icons;
    shape.button = request.button;
    const int bw = std::max(1, request.button.width);
    const int bh = std::max(1, request.button.height);
    shape.button = {bw, bh};
    if (shape.vertical) {
        // The picture on top, the ten buttons below it.
        shape.picture = {1, 1, bw, bh};
        shape.bar = {1, 1 + bh, bw, kSpeedbarButtonCount * bh};
        shape.window.width = bw + 2;
        shape.window.height = shape.bar.height + shape.picture.height + 2;
    } else {
        // The ten buttons, then the picture; with icons the picture is wider
        // than a button and the window one pixel narrower than the sum.
        int pictureWidth = request.icons ? kIconPictureWidth : bw;
        int buttons = kSpeedbarButtonCount * bw;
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
        shape.window.x = place.left ? area.x : area.right() - shape.window.width;
        shape.window.y = place.top ? area.y : area.bottom() - shape.window.height;
    }
    shape.window = keptInside(shape.window, area);
    return shape;
}

ScreenRect keptInside(ScreenRect window, const ScreenRect& available) {
    if (available.width <= 0 || available.height <= 0) return window;
    // In 64 bits: a position from a damaged ConfigFile may be near int's end.
    auto kept = [](int position, int length, int areaStart, int areaLength) {
        long long end = (long long)areaStart + areaLength;
        long long start = position;
        if (start + length > end) start = end - length;
        return int(std::max<long long>(start, areaStart));
    };
    window.x = kept(window.x, window.width, available.x, available.width);
    window.y = kept(window.y, window.height, available.y, available.height);
    return window;
}

}  // namespace orvo
