/*
 * Checks dictionaryFor with a table of cases: list values in either case and with blanks,
 * dictionary-shaped names taken as they are, and rejected inputs, a path among them, that fall
 * back to en_US as not known.
 */
#include "editor/orvospell/dictionary_names.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(DictionaryNames, MapsTheSpellingListsValues) {
    struct Case {
        const char* value;
        const char* dictionary;
        bool known;
    };
    const Case cases[] = {
        {"US", "en_US", true},  {"UK", "en_GB", true},  {"DE", "de_DE", true}, {"de", "de_DE", true},
        {" CH ", "de_CH", true}, {"BR", "pt_BR", true}, {"CZ", "cs_CZ", true}, {"NO", "nb_NO", true},
        {"en_AU", "en_AU", true}, {"hsb_DE", "hsb_DE", true},
        {"", "en_US", false},    {"XX", "en_US", false}, {"en_", "en_US", false}, {"../../x_yy", "en_US", false},
    };
    for (const Case& c : cases) {
        DictionaryChoice choice = dictionaryFor(c.value);
        // The input is streamed after each expectation so that a failing row names its case.
        EXPECT_EQ(choice.name, c.dictionary) << c.value;
        EXPECT_EQ(choice.known, c.known) << c.value;
    }
}

}  // namespace
}  // namespace orvo
