/*
 * Table tests for the Hunspell answer parser. They cover each kind of line on its own, CRLF
 * endings, blank and doubled commas in suggestion lists, banners and error messages. They then
 * cover whole answers for one word, joined into a single verdict.
 */
#include "editor/orvospell/hunspell_answer.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using Words = std::vector<std::string>;

TEST(HunspellAnswer, ReadsEachKindOfLine) {
    struct Case {
        const char* line;
        std::optional<WordVerdict> verdict;
    };
    // The "& odd" row shows that empty and blank entries between commas are dropped, and "& cut"
    // shows that an '&' line without ": " still reads as wrong, with no suggestions.
    const Case cases[] = {
        {"*", WordVerdict {}},
        {"+ walk", WordVerdict {}},
        {"-", WordVerdict {}},
        {"& helo 3 1: hole, help, he lo", WordVerdict {false, {"hole", "help", "he lo"}}},
        {"& Strase 2 1: Stra\xC3\x9F" "e, Trasse\r", WordVerdict {false, {"Stra\xC3\x9F" "e", "Trasse"}}},
        {"& odd 2 1: a,, b ,", WordVerdict {false, {"a", "b"}}},
        {"& cut", WordVerdict {false, {}}},
        {"# xqzt 1", WordVerdict {false, {}}},
        {"@(#) International Ispell Version 3.2.06 (but really Hunspell 1.7.1)", std::nullopt},
        {"Can't open affix or dictionary files for dictionary named \"xx\".", std::nullopt},
        {"", std::nullopt},
        {"\r", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseHunspellLine(c.line), c.verdict) << c.line;
}

// What Hunspell 1.7 answered for the words, as captured.
TEST(HunspellAnswer, JoinsTheLinesOfOneWord) {
    struct Case {
        const char* name;
        Words lines;
        std::optional<WordVerdict> verdict;
    };
    // The split rows show that one wrong part makes the whole word wrong, and that the suggestions
    // of every wrong part are kept in order.
    const Case cases[] = {
        {"right", {"*"}, WordVerdict {}},
        {"wrong", {"& colour 3 1: color, co lour, co-lour"}, WordVerdict {false, {"color", "co lour", "co-lour"}}},
        {"split, one part wrong", {"*", "# zzq 6"}, WordVerdict {false, {}}},
        {"split, both wrong", {"& ab 1 1: abc", "& cd 1 4: cde"}, WordVerdict {false, {"abc", "cde"}}},
        {"banner before", {"@(#) Hunspell", "*"}, WordVerdict {}},
        {"no verdict", {"Can't open affix"}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(verdictOf(c.lines), c.verdict) << c.name;
}

}  // namespace
}  // namespace orvo
