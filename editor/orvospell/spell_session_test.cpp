/*
 * Tests SpellSession against the fixture's FakeFileSystem and FakeSpellingDictionary. Each test
 * puts a file's bytes into the fake, opens it through a session and checks four things: the listed
 * misspellings, the bytes left on disk, the words the dictionary was asked and the problem the
 * session reports. Sessions are built over the fixture's two fakes, so what a test changes in them
 * between calls, such as file bytes or failure flags, is what the session meets on its next call.
 */
#include "editor/orvospell/spell_session.h"

#include <gtest/gtest.h>

#include "editor/orvospell/fake_spelling_dictionary.h"
#include "editor/orvospell/spelling_fixture.h"
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

using Kind = SpellProblem::Kind;
using Words = std::vector<std::string>;

constexpr const char* kFile = "/doc/paper.tex";

class SpellSessionTest : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeSpellingDictionary dictionary;

    SpellSessionTest() {
        files.addDirectory("/doc");
        // Maps each word the fake treats as misspelled to the suggestions it gives. "mispeled" has
        // none, so a word can be wrong without any suggestion.
        dictionary.wrong = {{"smple", {"simple", "sample"}}, {"wrogn", {"wrong"}}, {"mispeled", {}}};
    }

    // Keeps only the word of each entry, in the session's order, so a whole list can be compared
    // with one vector.
    static Words words(const SpellSession& session) {
        Words listed;
        for (const Misspelling& m : session.misspellings()) listed.push_back(m.word);
        return listed;
    }
};

TEST_F(SpellSessionTest, ListsTheMisspelledWordsOfTheText) {
    files.files[kFile] = test::kMisspelledDocument;
    // Checks the same document both ways. With comments checked, "wrogn" from the fixture's
    // comment joins the list. "mispeled" sits in math and is expected in neither run.
    for (bool skipComments : {false, true}) {
        SpellSession session({files, dictionary}, skipComments);
        ASSERT_TRUE(session.open(kFile));
        EXPECT_EQ(words(session), skipComments ? Words {"smple"} : (Words {"smple", "wrogn"})) << skipComments;
        // Lines count from 1, and "smple" is on the fixture's fifth line.
        EXPECT_EQ(session.misspellings().front().line, 5);
        EXPECT_EQ(session.misspellings().front().suggestions, (Words {"simple", "sample"}));
    }
}

TEST_F(SpellSessionTest, AsksTheDictionaryOnceAWord) {
    files.files[kFile] = "the cat and the cat";
    SpellSession session({files, dictionary}, false);
    ASSERT_TRUE(session.open(kFile));
    ASSERT_TRUE(session.open(kFile));
    // Two opens of a text that repeats words must still ask each distinct word once, in first-seen
    // order, so answers are kept across opens.
    EXPECT_EQ(dictionary.asked, (Words {"the", "cat", "and"}));
}

TEST_F(SpellSessionTest, ReplaceChangesExactlyThatWordsBytes) {
    // Mixes UTF-8 letters, CR LF line ends, a three-byte euro sign and a lone 0xFF byte. A replace
    // must keep all of these byte for byte.
    const std::string before = "Gr\xC3\xBC\xC3\x9F" "e smple\r\nsmple \xE2\x82\xAC wrogn\r\n\xFF end";
    files.files[kFile] = before;
    SpellSession session({files, dictionary}, false);
    ASSERT_TRUE(session.open(kFile));
    ASSERT_EQ(words(session), (Words {"smple", "smple", "wrogn"}));
    ASSERT_TRUE(session.replace(1, "simplest"));  // the second "smple" only
    EXPECT_EQ(files.files[kFile], "Gr\xC3\xBC\xC3\x9F" "e smple\r\nsimplest \xE2\x82\xAC wrogn\r\n\xFF end");
    ASSERT_EQ(words(session), (Words {"smple", "wrogn"}));
    // After the first replace the list holds two entries, so index 1 is now "wrogn". Its byte
    // offset moved by 3 because "simplest" has 8 bytes against the 5 of "smple", and this replace
    // succeeds only if the session moved it.
    ASSERT_TRUE(session.replace(1, "wrong")) << "the later word's place moved with the longer word";
    ASSERT_TRUE(session.replace(0, "a"));
    EXPECT_EQ(files.files[kFile], "Gr\xC3\xBC\xC3\x9F" "e a\r\nsimplest \xE2\x82\xAC wrong\r\n\xFF end");
    EXPECT_TRUE(session.misspellings().empty());
    // Three replaces succeeded, and each is expected to save the file once.
    EXPECT_EQ(files.writeCount, 3);
}

TEST_F(SpellSessionTest, AReplaceThatCannotBeDoneLosesNothing) {
    // Each case is a replace that must fail with the given kind. Afterwards the file on disk, the
    // list and the word's offset of 4 (the bytes of "one ") must all be as before.
    struct Case {
        const char* name;
        const char* replacement;
        bool failWrites;
        bool editorSaved;
        Kind problem;
    };
    const Case cases[] = {
        {"empty replacement", "", false, false, Kind::BadReplacement},
        {"two lines", "a\nb", false, false, Kind::BadReplacement},
        {"write fails", "simple", true, false, Kind::WriteFailed},
        {"the editor saved meanwhile", "simple", false, true, Kind::FileChanged},
    };
    for (const Case& c : cases) {
        files.files[kFile] = "one smple two\n";
        files.failWrites = c.failWrites;
        SpellSession session({files, dictionary}, false);
        ASSERT_TRUE(session.open(kFile));
        // Changing the fake's bytes after open stands for the editor saving the file. "new smple"
        // also puts the word at offset 4, so the checks below hold for this case after the recheck
        // too.
        if (c.editorSaved) files.files[kFile] = "new smple\n";
        // Taken after any such change, so the check below shows that the failed replace wrote
        // nothing.
        const std::string onDisk = files.files[kFile];
        EXPECT_FALSE(session.replace(0, c.replacement)) << c.name;
        EXPECT_EQ(session.problem().kind, c.problem) << c.name;
        EXPECT_EQ(files.files[kFile], onDisk) << c.name;
        ASSERT_EQ(words(session), Words {"smple"}) << c.name;
        EXPECT_EQ(session.misspellings().front().offset, 4u) << c.name;
    }
}

TEST_F(SpellSessionTest, IgnoreHoldsForTheSessionAndAddForGood) {
    files.files[kFile] = "smple wrogn smple wrogn";
    files.files["/doc/other.tex"] = "smple wrogn";
    SpellSession session({files, dictionary}, false);
    ASSERT_TRUE(session.open(kFile));
    // Index 0 is the first "smple". Ignoring it removes both places of that word, so index 0
    // becomes the first "wrogn".
    session.ignore(0);
    EXPECT_EQ(words(session), (Words {"wrogn", "wrogn"})) << "every place of the word";
    ASSERT_TRUE(session.add(0));
    EXPECT_TRUE(session.misspellings().empty());
    EXPECT_EQ(dictionary.added, Words {"wrogn"});
    // other.tex holds both words: "smple" was ignored and "wrogn" added, so neither may show up in
    // the new file.
    ASSERT_TRUE(session.open("/doc/other.tex"));
    EXPECT_TRUE(session.misspellings().empty()) << "in the next file too";
    EXPECT_EQ(files.files[kFile], "smple wrogn smple wrogn") << "the file is not touched";
}

TEST_F(SpellSessionTest, TellsWhatWentWrong) {
    files.files["/doc/a.tex"] = "smple";
    // The fake fails reads of this existing path with EACCES. The session must therefore report an
    // unreadable file rather than a missing one, with the system's message in the detail.
    files.unreadable["/doc/locked.tex"] = {FileError::Kind::System, EACCES};
    files.files["/doc/locked.tex"] = "x";
    SpellSession session({files, dictionary}, false);
    EXPECT_FALSE(session.open("/doc/none.tex"));
    EXPECT_EQ(session.problem().kind, Kind::FileMissing);
    EXPECT_FALSE(session.open("/doc/locked.tex"));
    EXPECT_EQ(session.problem().kind, Kind::FileUnreadable);
    EXPECT_NE(session.problem().detail.find("Permission denied"), std::string::npos) << session.problem().detail;

    ASSERT_TRUE(session.open("/doc/a.tex"));
    dictionary.failAdds = true;
    EXPECT_FALSE(session.add(0));
    EXPECT_EQ(session.problem().kind, Kind::AddFailed);
    EXPECT_EQ(words(session), Words {"smple"}) << "a word that was not added stays";

    dictionary.failChecks = true;
    // The text holds words not asked before, so the failing dictionary is really consulted, and
    // its problem() text becomes the detail.
    files.files["/doc/b.tex"] = "fresh words";
    EXPECT_FALSE(session.open("/doc/b.tex"));
    EXPECT_EQ(session.problem().kind, Kind::DictionaryFailed);
    EXPECT_EQ(session.problem().detail, "dictionary broken");
}

}  // namespace
}  // namespace orvo
