// The system's Hunspell for real, in English and German; a test whose
// dictionary is not installed (hunspell-en-us, hunspell-de-de) is skipped.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/orvospell/hunspell_dictionary.h"
#include "editor/orvospell/spell_session.h"
#include "editor/orvospell/spelling_fixture.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_piped_process.h"
#include "tests/temp_dir.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

// Looks only under /usr/share/hunspell, so a dictionary installed elsewhere still makes the tests
// skip.
bool installed(const std::string& dictionary) {
    return test::pathExists("/usr/share/hunspell/" + dictionary + ".dic");
}

// Uses the real Hunspell and file system. Each test gets a fresh temporary folder whose "spell"
// subfolder is the personal folder.
class HunspellSystemTest : public ::testing::Test {
protected:
    test::TempDir dir;
    LinuxFileSystem files;
    LinuxPipedProcessStarter starter;

    std::unique_ptr<HunspellDictionary> dictionary(const std::string& name) {
        // answerLimitMs is left at its default of 10000.
        return std::make_unique<HunspellDictionary>(HunspellSetup {"hunspell", name, dir.path() + "spell"}, starter,
                                                    files);
    }
    static Words misspelled(const SpellSession& session) {
        Words words;
        // Collects only the misspelled words, in session order, so the tests compare them without
        // their suggestions.
        for (const Misspelling& m : session.misspellings()) words.push_back(m.word);
        return words;
    }
};

TEST_F(HunspellSystemTest, FindsTheMisspelledWordsOfTheEnglishDocument) {
    if (!installed("en_US")) GTEST_SKIP() << "hunspell-en-us is not installed";
    std::string file = dir.write("paper.tex", test::kMisspelledDocument);
    auto english = dictionary("en_US");
    // The same dictionary, and so the same child, serves both sessions. Skipping comments drops
    // "wrogn", so the fixture has that word only inside comments.
    for (bool skipComments : {false, true}) {
        SpellSession session({files, *english}, skipComments);
        ASSERT_TRUE(session.open(file)) << english->problem();
        EXPECT_EQ(misspelled(session), skipComments ? Words {"smple"} : (Words {"smple", "wrogn"}));
        const Words& suggestions = session.misspellings().front().suggestions;
        EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "simple"), suggestions.end());
    }
}

TEST_F(HunspellSystemTest, AnAddedWordIsRightAlsoInTheNextSession) {
    if (!installed("en_US")) GTEST_SKIP() << "hunspell-en-us is not installed";
    auto first = dictionary("en_US");
    // Each value_or default is the one that makes the assertion fail, so a failed check cannot
    // pass as the expected verdict.
    ASSERT_FALSE(first->check("Orvoish").value_or(WordVerdict {}).right);
    ASSERT_TRUE(first->add("Orvoish")) << first->problem();
    EXPECT_TRUE(first->check("Orvoish").value_or(WordVerdict {false, {}}).right) << "at once";
    // A second dictionary starts its own child, which can know the word only from the personal
    // file.
    auto next = dictionary("en_US");
    EXPECT_TRUE(next->check("Orvoish").value_or(WordVerdict {false, {}}).right) << "from the user's file";
    EXPECT_EQ(dir.read("spell/orvospell_en_US.dic"), "Orvoish\n");
}

TEST_F(HunspellSystemTest, ChecksGermanWithItsLetters) {
    if (!installed("de_DE")) GTEST_SKIP() << "hunspell-de-de is not installed";
    auto german = dictionary("de_DE");
    EXPECT_EQ(german->check("Stra\xC3\x9F" "e"), WordVerdict {}) << german->problem();
    EXPECT_EQ(german->check("\xC3\xBC" "ber"), WordVerdict {});
    std::optional<WordVerdict> wrong = german->check("Strase");
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->right);
    EXPECT_NE(std::find(wrong->suggestions.begin(), wrong->suggestions.end(), "Stra\xC3\x9F" "e"),
              wrong->suggestions.end());
}

TEST_F(HunspellSystemTest, AMissingDictionaryIsNamed) {
    // This test has no skip. The problem names xx_XX through the "hunspell -d xx_XX:" prefix that
    // is set when the banner is missing.
    auto none = dictionary("xx_XX");
    EXPECT_EQ(none->check("word"), std::nullopt);
    EXPECT_NE(none->problem().find("xx_XX"), std::string::npos) << none->problem();
}

}  // namespace
}  // namespace orvo
