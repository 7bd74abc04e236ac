/*
 * Checks how a hint text splits into lines and where the hint window goes around horizontal and
 * vertical bars, including the moves above the bar and back from the screen's right edge.
 */
#include "shell/speedbar_hint_window.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

// The lone-CR case shows that only the first break splits, and the empty hint still gives one
// line.
TEST(SpeedbarHintWindowTest, AHintHasOneLineOrTwoSplitAtTheFirstBreak) {
    struct Case {
        std::string hint;
        std::vector<std::string> lines;
    } cases[] = {
        {"Compile with format: LaTeX", {"Compile with format: LaTeX"}},
        {"Print: dvips =>\nlpr", {"Print: dvips =>", "lpr"}},
        {"Print: dvips =>\r\nlpr", {"Print: dvips =>", "lpr"}},
        {"a\rb\nc", {"a", "b\nc"}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(hintLines(c.hint), c.lines) << c.hint;
}

// All cases use 15-pixel lines and a widest line of 94, or 194 in the last case. For the first
// case, the width is 94 + 6 = 100 and the place is (140 + 4, 50 + 24 + 4).
TEST(SpeedbarHintWindowTest, TheHintStandsBesideTheButtonAndStaysOnTheScreen) {
    const ScreenRect screen {0, 0, 1024, 768};
    struct Case {
        const char* what;
        HintPlaceRequest request;
        ScreenRect expected;
    } cases[] = {
        {"below a horizontal bar",
         {false, {100, 50, 236, 24}, {140, 51, 20, 22}, screen, 94, 15, 1},
         {144, 78, 100, 17}},
        {"above a horizontal bar at the bottom",
         {false, {100, 744, 236, 24}, {140, 745, 20, 22}, screen, 94, 15, 2},
         {144, 708, 100, 32}},
        {"right of a vertical bar",
         {true, {0, 32, 22, 244}, {1, 55, 20, 22}, screen, 94, 15, 1},
         {26, 59, 100, 17}},
        {"a vertical bar's last button near the bottom",
         {true, {0, 524, 22, 244}, {1, 745, 20, 22}, screen, 94, 15, 2},
         {26, 713, 100, 32}},
        {"a vertical bar at the right edge: the hint ends at it",
         {true, {1002, 32, 22, 244}, {1003, 55, 20, 22}, screen, 94, 15, 1},
         {924, 59, 100, 17}},
        {"a horizontal bar's last button at the right edge",
         {false, {788, 32, 236, 24}, {1000, 33, 20, 22}, screen, 194, 15, 1},
         {824, 60, 200, 17}},
    };
    // In the second case, 768 + 4 + 32 would pass the bottom, so y becomes 744 - 32 - 4 = 708. In
    // the vertical right-edge case x becomes 1024 - 100 = 924.
    for (const Case& c : cases) EXPECT_EQ(hintWindowPlace(c.request), c.expected) << c.what;
}

}  // namespace
}  // namespace orvo
