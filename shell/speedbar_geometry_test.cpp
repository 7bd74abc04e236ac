/*
 * Checks the speedbar's geometry on a 1024 by 768 screen whose available area starts below a
 * 32-pixel panel. It covers every layout with text and icon buttons, the rectangles inside the
 * frame, buttons of varying width, pulling user positions back onto the area, and the flags each
 * layout writes to the workbench.
 */
#include "shell/speedbar_geometry.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/workbench.h"

namespace orvo {
namespace {

struct LayoutCase {
    int layout;
    bool icons;
    ScreenRect expected;
};

// A 1024 by 768 screen with a 32-pixel panel at the top: corners are those
// of the area below it. The user's position is (100, 200).
constexpr ScreenRect kArea {0, 32, 1024, 736};

// Bottom corners end at 768, the area's bottom. The text bar at layout 2 starts at 768 - 23 = 745,
// and at layout 3 it starts at 1024 - 662 = 362.
TEST(SpeedbarGeometryTest, EveryLayoutStandsInItsCornerOrAtTheUserPosition) {
    // Text buttons 60 by 21: horizontal 10 * 60 + 60 + 2 by 23, vertical
    // 62 by 11 * 21 + 2. Icon buttons 20 by 22: horizontal 10 * 20 + 35 + 1
    // by 24, vertical 22 by 11 * 22 + 2.
    const LayoutCase cases[] = {
        {0, false, {100, 200, 662, 23}},  {1, false, {0, 32, 662, 23}},     {2, false, {0, 745, 662, 23}},
        {3, false, {362, 32, 662, 23}},   {4, false, {362, 745, 662, 23}},  {5, false, {100, 200, 62, 233}},
        {6, false, {0, 32, 62, 233}},     {7, false, {0, 535, 62, 233}},    {8, false, {962, 32, 62, 233}},
        {9, false, {962, 535, 62, 233}},  {0, true, {100, 200, 236, 24}},   {1, true, {0, 32, 236, 24}},
        {2, true, {0, 744, 236, 24}},     {3, true, {788, 32, 236, 24}},    {4, true, {788, 744, 236, 24}},
        {5, true, {100, 200, 22, 244}},   {6, true, {0, 32, 22, 244}},      {7, true, {0, 524, 22, 244}},
        {8, true, {1002, 32, 22, 244}},   {9, true, {1002, 524, 22, 244}},
    };
    for (const LayoutCase& c : cases) {
        SpeedbarShapeRequest request;
        request.placement = placementOfLayout(c.layout);
        request.icons = c.icons;
        // Every case gets ten equal buttons of the designed size for its kind.
        request.buttons = uniformButtons(c.icons ? kIconButtonSize : kTextButtonSize);
        request.userX = 100;
        request.userY = 200;
        request.available = kArea;
        SpeedbarShape shape = speedbarShape(request);
        // The label names the layout and the button kind when a window differs.
        EXPECT_EQ(shape.window, c.expected) << "layout " << c.layout << (c.icons ? " icons" : " text");
        EXPECT_EQ(shape.vertical, c.layout >= 5) << c.layout;
    }
}

// The default request is layout 0 with the user position at (0, 0). Only the inner rectangles are
// checked here, not the window's place.
TEST(SpeedbarGeometryTest, TheBarAndThePictureFillTheWindowInsideItsFrame) {
    SpeedbarShapeRequest request;
    request.buttons = uniformButtons(kIconButtonSize);
    request.icons = true;
    request.available = kArea;
    SpeedbarShape horizontal = speedbarShape(request);
    // The bar spans the whole inside, 236 - 2 wide. The picture starts after the ten 20-pixel
    // buttons plus the frame, at 201.
    EXPECT_EQ(horizontal.bar, (ScreenRect {1, 1, 234, 22}));
    EXPECT_EQ(horizontal.picture, (ScreenRect {201, 1, 34, 22}));

    request.placement = placementOfLayout(6);
    request.icons = false;
    request.buttons = uniformButtons(kTextButtonSize);
    SpeedbarShape vertical = speedbarShape(request);
    EXPECT_EQ(vertical.picture, (ScreenRect {1, 1, 60, 21}));
    // The bar starts one button height (21) below the picture's top of 1, at 22, and holds ten
    // 21-pixel buttons.
    EXPECT_EQ(vertical.bar, (ScreenRect {1, 22, 60, 210}));
    // Button rectangles are relative to the bar: the tenth starts at 9 * 21 = 189.
    EXPECT_EQ(vertical.buttons[9], (ScreenRect {0, 189, 60, 21}));
}

TEST(SpeedbarGeometryTest, TextButtonsAreAsWideAsTheirCaptions) {
    SpeedbarShapeRequest request;
    request.placement = placementOfLayout(1);
    // The widths sum to 660. The third button starts at 80 + 60 = 140, and the widest is 90.
    request.buttons.widths = {80, 60, 70, 60, 60, 60, 60, 90, 60, 60};
    request.buttons.height = 25;
    request.available = kArea;
    SpeedbarShape horizontal = speedbarShape(request);
    // Without icons the picture is a text button's 60 wide and nothing is subtracted: 660 + 60 +
    // 2.
    EXPECT_EQ(horizontal.window, (ScreenRect {0, 32, 660 + 60 + 2, 27}));
    EXPECT_EQ(horizontal.buttons[0], (ScreenRect {0, 0, 80, 25}));
    EXPECT_EQ(horizontal.buttons[2], (ScreenRect {140, 0, 70, 25}));
    // The picture starts after the frame and the buttons at 661 and fills the rest, 722 - 2 - 660
    // = 60.
    EXPECT_EQ(horizontal.picture, (ScreenRect {661, 1, 60, 25}));
    // Vertically every button takes the widest caption's width.
    request.placement = placementOfLayout(6);
    SpeedbarShape vertical = speedbarShape(request);
    // The widest caption plus the frame gives 92. Ten buttons plus the picture, each 25 high, plus
    // the frame give the height.
    EXPECT_EQ(vertical.window, (ScreenRect {0, 32, 92, 11 * 25 + 2}));
    EXPECT_EQ(vertical.buttons[1], (ScreenRect {0, 25, 90, 25}));
}

// The icon window is 236 by 24 in the area 0..1024 by 32..768, so it can reach at most x 788 and y
// 744.
TEST(SpeedbarGeometryTest, AUserPositionOffTheScreenIsMovedBackOntoIt) {
    struct Case {
        int x;
        int y;
        int expectedX;
        int expectedY;
    } cases[] = {
        {2000, 100, 788, 100},       // past the right edge: against it
        {100, 5000, 100, 744},       // past the bottom: against it
        {-500, -500, 0, 32},         // left of and above the area: at its corner
        {900, 760, 788, 744},        // reaching past both
        {INT_MAX, INT_MAX, 788, 744},  // a damaged ConfigFile
        {INT_MIN, 300, 0, 300},
    };
    // The INT_MAX and INT_MIN cases depend on keptInside summing in 64 bits.
    for (const Case& c : cases) {
        SpeedbarShapeRequest request;
        request.placement = placementOfLayout(0);
        request.icons = true;
        request.buttons = uniformButtons(kIconButtonSize);
        request.userX = c.x;
        request.userY = c.y;
        request.available = kArea;
        SpeedbarShape shape = speedbarShape(request);
        EXPECT_EQ(shape.window.x, c.expectedX) << c.x << "," << c.y;
        EXPECT_EQ(shape.window.y, c.expectedY) << c.x << "," << c.y;
    }
}

// The area's own origin counts, not the screen's: the second screen ends at 1024 + 1280 = 2304, so
// the window goes to 2304 - 236.
TEST(SpeedbarGeometryTest, AnAreaOnASecondScreenKeepsTheBarOnThatScreen) {
    ScreenRect second {1024, 0, 1280, 1024};
    EXPECT_EQ(keptInside({3000, 10, 236, 24}, second), (ScreenRect {2068, 10, 236, 24}));
    // A window left of the area moves to its start, 1024.
    EXPECT_EQ(keptInside({0, 10, 236, 24}, second), (ScreenRect {1024, 10, 236, 24}));
    // Without a known area the window stays where it was asked to be.
    EXPECT_EQ(keptInside({3000, 10, 236, 24}, {}), (ScreenRect {3000, 10, 236, 24}));
}

// Checks the four flags each layout number writes, including an out-of-range number.
TEST(SpeedbarGeometryTest, TheLayoutSetsTheFlagsTheConfigFileKeeps) {
    struct Case {
        int layout;
        bool user, vertical, left, top;
    } cases[] = {
        {0, true, false, false, false}, {1, false, false, true, true},  {2, false, false, true, false},
        {3, false, false, false, true}, {4, false, false, false, false}, {5, true, true, false, false},
        {6, false, true, true, true},   {7, false, true, true, false},   {8, false, true, false, true},
        {9, false, true, false, false}, {42, true, false, false, false},
    };
    for (const Case& c : cases) {
        Workbench w;
        // Preset to false so the user-position layouts, which leave the corner flags alone, expect
        // false there.
        w.SpeedbarLeft = false;
        w.SpeedbarTop = false;
        // The 42 case shows an out-of-range number acting as layout 0.
        w.speedbarLayout = c.layout;
        setSpeedbarLayoutFlags(w);
        EXPECT_EQ(w.UserSpeedbarPosition, c.user) << c.layout;
        EXPECT_EQ(w.Verticalbar, c.vertical) << c.layout;
        EXPECT_EQ(w.SpeedbarLeft, c.left) << c.layout;
        EXPECT_EQ(w.SpeedbarTop, c.top) << c.layout;
    }
}

}  // namespace
}  // namespace orvo
