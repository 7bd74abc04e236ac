/*
 * Drives HunspellDictionary against fake children whose output is scripted in advance, and against
 * a fake file system. The tests check the command line, the word-by-word exchange on one child and
 * the problem text for each way the child can fail. They also check the personal-file writes of
 * add.
 */
#include "editor/orvospell/hunspell_dictionary.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_piped_process.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

constexpr const char* kBanner = "@(#) International Ispell Version 3.2.06 (but really Hunspell 1.7.1)\n";

// Each child it starts has written `script` already.
class ScriptedStarter : public FakePipedProcessStarter {
public:
    // The nth child started is fed scripts[n-1]; any child beyond the list gets nothing.
    std::vector<std::string> scripts;
    // When set, each child ends right after its script, so reads in the failure cases see an end
    // instead of waiting for the deadline.
    bool endAfterScript = false;
    PipedStartResult start(const PipedProcessStart& request) override {
        PipedStartResult result = FakePipedProcessStarter::start(request);
        if (result.process && children.size() <= scripts.size()) children.back()->feed(scripts[children.size() - 1]);
        if (result.process && endAfterScript) children.back()->end();
        return result;
    }
};

class HunspellDictionaryTest : public ::testing::Test {
protected:
    ScriptedStarter starter;
    FakeFileSystem files;
    // The 2000 ms answer limit bounds each read, and the folder with a space shows that the -p
    // path stays one argument.
    HunspellDictionary dictionary {{"hunspell", "en_US", "/home/u/my spell", 2000}, starter, files};
    // The fake children never end by themselves: the dictionary waits for
    // that when it closes.
    ~HunspellDictionaryTest() override {
        for (auto& child : starter.children) child->end();
    }
};

TEST_F(HunspellDictionaryTest, StartsHunspellInPipeModeWithTheUsersDictionary) {
    starter.scripts = {kBanner};
    EXPECT_EQ(dictionary.commandLine(), (Words {"hunspell", "-a", "-i", "utf-8", "-d", "en_US", "-p",
                                                "/home/u/my spell/orvospell_en_US.dic"}));
    HunspellDictionary noFolder({"hunspell", "de_DE", "", 2000}, starter, files);
    EXPECT_EQ(noFolder.commandLine(), (Words {"hunspell", "-a", "-i", "utf-8", "-d", "de_DE"}));
}

TEST_F(HunspellDictionaryTest, AsksWordByWordAndReadsTheAnswers) {
    // One script holds all three answers back to back. The third word gets two lines, "*" and "#
    // zqx 1", as for a word Hunspell splits, and these join to wrong.
    starter.scripts = {std::string(kBanner) + "& helo 2 1: hole, hello\n\n*\n\n*\n# zqx 1\n\n"};
    EXPECT_EQ(dictionary.check("helo"), (WordVerdict {false, {"hole", "hello"}}));
    EXPECT_EQ(dictionary.check("hello"), WordVerdict {});
    EXPECT_EQ(dictionary.check("ab-zqx"), (WordVerdict {false, {}})) << "one part of two wrong";
    ASSERT_EQ(starter.starts.size(), 1u) << "one child for all words";
    // Each word reached the same child with its '^' prefix, in order.
    EXPECT_EQ(starter.last().input, "^helo\n^hello\n^ab-zqx\n");
    EXPECT_EQ(dictionary.problem(), "");
}

TEST_F(HunspellDictionaryTest, SaysWhyHunspellCannotCheck) {
    struct Case {
        const char* name;
        std::string script;  // then the child ends
        int startError;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"no dictionary", "Can't open affix or dictionary files for dictionary named \"en_US\".\n", 0,
         "hunspell -d en_US: Can't open affix or dictionary files"},
        {"silent end", "", 0, "hunspell -d en_US: no answer"},
        {"not installed", "", ENOENT, "hunspell: No such file or directory"},
        {"ends in the middle of an answer", std::string(kBanner) + "& helo 2 1: hole", 0, "hunspell: no answer"},
    };
    for (const Case& c : cases) {
        ScriptedStarter starter;
        // Two scripts: one for the first start and one for the restart after the failure.
        starter.scripts = {c.script, c.script};
        starter.failError = c.startError;
        HunspellDictionary dictionary({"hunspell", "en_US", "/s", 2000}, starter, files);
        // Set after construction, which works because a child is started only at the first check.
        starter.endAfterScript = true;
        EXPECT_EQ(dictionary.check("helo"), std::nullopt) << c.name;
        // rfind at 0 checks only that the problem starts with the expected text, so the rest of
        // Hunspell's message may vary.
        EXPECT_EQ(dictionary.problem().rfind(c.problem, 0), 0u) << c.name << ": " << dictionary.problem();
        dictionary.check("again");
        EXPECT_EQ(starter.starts.size(), 2u) << c.name << ": a dead child is started again";
    }
}

TEST_F(HunspellDictionaryTest, AddWritesTheUsersDictionaryAndTellsTheRunningChild) {
    starter.scripts = {std::string(kBanner) + "*\n\n"};
    ASSERT_TRUE(dictionary.check("hello"));
    // The existing file lacks a final line break, so add must supply one before appending.
    files.files["/home/u/my spell/orvospell_en_US.dic"] = "Orvo";
    ASSERT_TRUE(dictionary.add("Knuthian"));
    ASSERT_TRUE(dictionary.add("Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_EQ(files.files["/home/u/my spell/orvospell_en_US.dic"], "Orvo\nKnuthian\nGr\xC3\xBC\xC3\x9F" "e\n");
    // Added words reach the running child as '*' lines after the earlier question.
    EXPECT_EQ(starter.last().input, "^hello\n*Knuthian\n*Gr\xC3\xBC\xC3\x9F" "e\n");

    files.unreadable["/home/u/my spell/orvospell_en_US.dic"] = {FileError::Kind::NotRegularFile, 0};
    EXPECT_FALSE(dictionary.add("other"));
    EXPECT_EQ(dictionary.problem(), "/home/u/my spell/orvospell_en_US.dic: not a regular file");
    // With writes failing, the folder cannot be created either, so the problem names the folder,
    // not the file.
    files.failWrites = true;
    EXPECT_FALSE(dictionary.add("other"));
    EXPECT_EQ(dictionary.problem(), "cannot create /home/u/my spell");
}

TEST_F(HunspellDictionaryTest, AddCreatesTheFolderAndTheFile) {
    ASSERT_TRUE(dictionary.add("Orvo"));
    EXPECT_TRUE(files.directoryExists("/home/u/my spell"));
    EXPECT_EQ(files.files["/home/u/my spell/orvospell_en_US.dic"], "Orvo\n");
    EXPECT_TRUE(starter.starts.empty()) << "the next start reads the file";
}

}  // namespace
}  // namespace orvo
