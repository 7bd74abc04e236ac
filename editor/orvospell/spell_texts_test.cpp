/*
 * Tests the spell-checker's texts: completeness of both languages, choosing the language from a
 * code, filling "$1", and the wording of each SpellProblem kind.
 */
#include "editor/orvospell/spell_texts.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(SpellTexts, EveryTextInBothLanguages) {
    // Walks every id below Count. Both languages must be non-empty and different, and they must
    // agree on having "$1" so filling works the same in either.
    for (int i = 0; i < int(SpellText::Count); ++i) {
        auto id = SpellText(i);
        std::string english = spellText(SpellLanguage::English, id);
        std::string german = spellText(SpellLanguage::German, id);
        EXPECT_FALSE(english.empty()) << i;
        EXPECT_FALSE(german.empty()) << i;
        EXPECT_NE(english, german) << i;
        EXPECT_EQ(english.find("$1") == std::string::npos, german.find("$1") == std::string::npos) << i;
    }
}

TEST(SpellTexts, ChoosesTheLanguageAndFillsTheValue) {
    EXPECT_EQ(spellLanguage("DE"), SpellLanguage::German);
    EXPECT_EQ(spellLanguage(" de"), SpellLanguage::German);
    EXPECT_EQ(spellLanguage("US"), SpellLanguage::English);
    EXPECT_EQ(spellLanguage(""), SpellLanguage::English);
    EXPECT_EQ(spellLanguage("DEU"), SpellLanguage::English);
    // The value's own "$1" must not be filled again.
    EXPECT_EQ(spellText(SpellLanguage::German, SpellText::WindowTitle, "a $1.tex"), "Rechtschreibung: a $1.tex")
        << "a value is put in once";
}

TEST(SpellTexts, NamesEachProblemWithItsDetail) {
    using Kind = SpellProblem::Kind;
    // Every kind with a detail must show it in both languages. BadReplacement has a text without a
    // detail, and a default problem gives none.
    for (Kind kind : {Kind::FileMissing, Kind::FileUnreadable, Kind::DictionaryFailed, Kind::FileChanged,
                      Kind::WriteFailed, Kind::AddFailed}) {
        for (SpellLanguage language : {SpellLanguage::English, SpellLanguage::German})
            EXPECT_NE(problemText(language, {kind, "/d/x.tex"}).find("/d/x.tex"), std::string::npos) << int(kind);
    }
    EXPECT_FALSE(problemText(SpellLanguage::English, {Kind::BadReplacement, ""}).empty());
    EXPECT_EQ(problemText(SpellLanguage::English, {}), "");
}

}  // namespace
}  // namespace orvo
