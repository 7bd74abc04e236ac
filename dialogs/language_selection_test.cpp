// "Select languages": moves keep each name beside its pattern file.
#include "dialogs/language_selection.h"

#include <functional>

#include <gtest/gtest.h>

namespace orvo {
namespace {

// Keeps the last lists shown and counts calls, so a test can compare them with the selection's own
// lists.
struct RecordingView : LanguageSelectionView {
    std::vector<std::string> available, selected;
    int shown = 0;
    void showLanguages(const std::vector<std::string>& a, const std::vector<std::string>& s) override {
        available = a;
        selected = s;
        ++shown;
    }
};

class LanguageSelectionTest : public ::testing::Test {
protected:
    LanguageSelectionTest() {
        // Each pattern file is the name plus ".tex", which expectPairsKept relies on. add shows
        // nothing here because no view is attached yet, and attach then shows all three lists.
        for (const char* name : {"dutch", "english", "german"}) selection.add({name, std::string(name) + ".tex"});
        selection.attach(&view);
    }
    std::vector<std::string> selectedNames() const {
        std::vector<std::string> names;
        for (const HyphenLanguage& each : selection.selected()) names.push_back(each.display);
        return names;
    }
    // Every name has its own pattern file beside it.
    void expectPairsKept() const {
        for (const auto* list : {&selection.available(), &selection.selected()})
            for (const HyphenLanguage& each : *list) EXPECT_EQ(each.patternFile, each.display + ".tex");
        // Equal lengths show that the last move also reached showLanguages.
        EXPECT_EQ(view.available.size(), selection.available().size());
        EXPECT_EQ(view.selected.size(), selection.selected().size());
    }
    LanguageSelection selection;
    RecordingView view;
};

TEST_F(LanguageSelectionTest, SelectTakesTheMarkedItemsFromTheLast) {
    // Positions move from the last one, each to the end of the selected list, so 2, 1, 0 gives
    // german, english, dutch.
    selection.selectMarked({0, 1, 2});
    EXPECT_EQ(selectedNames(), (std::vector<std::string> {"german", "english", "dutch"}));
    EXPECT_TRUE(selection.available().empty());
    expectPairsKept();
}

// After each move the available list shifts up, so position 0 twice takes two different languages.
TEST_F(LanguageSelectionTest, DoubleClicksAppendInTheirOrder) {
    selection.selectCurrent(0);  // dutch
    selection.selectCurrent(0);  // english, now first
    EXPECT_EQ(selectedNames(), (std::vector<std::string> {"dutch", "english"}));
    EXPECT_EQ(view.selected, selectedNames());
    EXPECT_EQ(view.available, (std::vector<std::string> {"german"}));
    expectPairsKept();
}

TEST_F(LanguageSelectionTest, MovesBackAndForthKeepThePairs) {
    // Trace: {2,0} selects german, then dutch. removeCurrent(1) returns dutch to [english, dutch],
    // and selectCurrent(1) takes it again. removeMarked({0}) returns german, leaving only dutch
    // selected.
    selection.selectMarked({2, 0});
    selection.removeCurrent(1);  // dutch back
    selection.selectCurrent(1);  // dutch again, after english
    selection.removeMarked({0});
    EXPECT_EQ(selectedNames(), (std::vector<std::string> {"dutch"}));
    EXPECT_EQ(view.available, (std::vector<std::string> {"english", "german"}));
    expectPairsKept();
}

TEST_F(LanguageSelectionTest, NothingMarkedOrNoCurrentItemChangesNothing) {
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"select with nothing marked", [this] { selection.selectMarked({}); }},
        {"double click without a current item", [this] { selection.selectCurrent(-1); }},
        {"a position past the end", [this] { selection.selectMarked({3, 7}); }},
        {"remove from an empty list", [this] { selection.removeCurrent(0); }},
    };
    // The acts run one after another on the same fixture, so any act that moved something would
    // also break the checks of the cases after it.
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(selection.available().size(), 3u) << c.name;
        EXPECT_TRUE(selection.selected().empty()) << c.name;
    }
}

}  // namespace
}  // namespace orvo
