/*
 * Checks each chooser number's picture, including an unknown number, and checks that the ten
 * speedbar positions get ten distinct shipped pictures.
 */
#include "actions/action_icons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvo {
namespace {

TEST(ActionIcons, EachChooserShowsThePictureOfWhatItChooses) {
    struct Case {
        int chooserIcon;
        ActionIcon icon;
    };
    const Case cases[] = {
        {3, ActionIcon::Utilities},      {4, ActionIcon::SpellLanguage}, {5, ActionIcon::BibTeXEditor},
        {8, ActionIcon::PrinterType},    {9, ActionIcon::Format},        {10, ActionIcon::Previewer},
        {11, ActionIcon::PrintDestination}, {16, ActionIcon::Editor},    {99, ActionIcon::LogFile},
    };
    for (const Case& c : cases) EXPECT_EQ(chooserIconOf(c.chooserIcon), c.icon) << c.chooserIcon;
}

// The speedbar's buttons take their pictures by position; no two share one.
TEST(ActionIcons, TheSpeedbarButtonsHaveTenDifferentPictures) {
    std::set<std::string> shipped;
    // ActionIcon(n) relies on the enum's first ten members being the speedbar buttons in order. A
    // set holding fewer than ten names means two buttons share a picture.
    for (int n = 0; n < kSpeedbarButtonCount; ++n) shipped.insert(iconNamesOf(ActionIcon(n)).shipped);
    EXPECT_EQ(shipped.size(), std::size_t(kSpeedbarButtonCount));
}

}  // namespace
}  // namespace orvo
