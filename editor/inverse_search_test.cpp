/*
 * Checks the parser against accepted and rejected texts, checks that a place survives the trip to
 * text and back, and checks that the topic forwards only valid texts to its callback.
 */
#include "editor/inverse_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvo {
namespace {

TEST(InverseSearchTest, ATextNamesAnAbsoluteFileAndALine) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<SourceLine> place;
    };
    // The file is taken verbatim, quotes and blanks included. Nine digits exceed the limit of
    // seven, and a third line is refused.
    const Case cases[] = {
        {"file and line", "/docs/ch1.tex\n12", SourceLine {"/docs/ch1.tex", 12}},
        {"blanks and quotes stay", "/my docs/it's \"one\".tex\n3\n", SourceLine {"/my docs/it's \"one\".tex", 3}},
        {"blanks around the number", "/d/a.tex\n 7 ", SourceLine {"/d/a.tex", 7}},
        {"a relative file", "ch1.tex\n12", std::nullopt},
        {"no line", "/docs/ch1.tex", std::nullopt},
        {"line zero", "/docs/ch1.tex\n0", std::nullopt},
        {"a word for a line", "/docs/ch1.tex\ntwelve", std::nullopt},
        {"a negative line", "/docs/ch1.tex\n-3", std::nullopt},
        {"too many digits", "/docs/ch1.tex\n123456789", std::nullopt},
        {"a third line", "/docs/ch1.tex\n12\n/other.tex", std::nullopt},
        {"a carriage return in the name", "/docs/ch1.tex\r\n12", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(sourceLineOf(c.text), c.place) << c.name;
}

TEST(InverseSearchTest, APlaceMakesATextThatGivesItBack) {
    // A name with blanks and "%s" comes back unchanged, since the text adds no quoting.
    SourceLine place {"/my docs/%s chapter.tex", 120};
    ASSERT_TRUE(inverseSearchText(place).has_value());
    EXPECT_EQ(sourceLineOf(*inverseSearchText(place)), place);
    EXPECT_FALSE(inverseSearchText({"/a\nb.tex", 1}).has_value());
    EXPECT_FALSE(inverseSearchText({"a.tex", 1}).has_value());
    EXPECT_FALSE(inverseSearchText({"/a.tex", 0}).has_value());
}

TEST(InverseSearchTest, TheTopicOpensOnlyTheTextsThatNameAPlace) {
    std::vector<SourceLine> opened;
    InverseSearchTopic topic([&](const SourceLine& place) { opened.push_back(place); });
    topic.execute("/docs/paper.tex\n4");
    // This text holds no line break, so it is ignored, as is the empty text.
    topic.execute("%LINE:4");
    topic.execute("");
    EXPECT_EQ(opened, (std::vector<SourceLine> {{"/docs/paper.tex", 4}}));
}

}  // namespace
}  // namespace orvo
