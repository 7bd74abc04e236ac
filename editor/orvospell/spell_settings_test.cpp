/*
 * Table-driven tests for readSpellSettings and writeSpellPosition over a fresh FakeFileSystem per
 * case, with "/opt/orvo/" as the program folder. Reading checks every fallback of the directory
 * and the position. Writing checks the exact bytes afterwards, and the cases where nothing may be
 * written.
 */
#include "editor/orvospell/spell_settings.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

constexpr const char* kConfig = "/home/u/ORVO.INI";

TEST(SpellSettings, ReadsTheSpellCheckersKeysWithTheirFallbacks) {
    struct Case {
        const char* name;
        const char* ini;
        bool skipComments;
        const char* directory;
        std::optional<int> left;
        std::optional<int> top;
    };
    // In the first case "0x10" reads as 16 and a negative edge is accepted. In "no position at
    // all" SpellPosY is no number, so SpellPosX=7 is dropped as well. OrvoSelectionsOptionsDir
    // wins over OrvoBTMDir.
    const Case cases[] = {
        {"all its own keys",
         "[UserChoice]\nSkipCommentsInSpellCheck=1\n[OrvoSpell]\nUserSpellDirectory=/home/u/spell\n"
         "SpellPosX=-5\nSpellPosY=0x10\n[Options]\nXScreenPos=1\nYScreenPos=2\n",
         true, "/home/u/spell/", -5, 16},
        {"the main window's position", "[Options]\nXScreenPos=30\nYScreenPos=40\n", false, "/opt/orvo/SPELL/", 30,
         40},
        {"one of each", "[OrvoSpell]\nSpellPosX=7\n[Options]\nYScreenPos=8\n", false, "/opt/orvo/SPELL/", 7, 8},
        {"no position at all", "[OrvoSpell]\nSpellPosX=7\nSpellPosY=nine\n", false, "/opt/orvo/SPELL/", {}, {}},
        {"the list folder", "[System]\nOrvoBTMDir=/srv/orvo\nOrvoSelectionsOptionsDir=/srv/lists/\n", false,
         "/srv/lists/SPELL/", {}, {}},
        {"the batch folder", "[System]\nOrvoBTMDir=/srv/orvo\n", false, "/srv/orvo/SPELL/", {}, {}},
        {"an empty folder", "[OrvoSpell]\nUserSpellDirectory=\n", false, "/opt/orvo/SPELL/", {}, {}},
        {"comments checked", "[UserChoice]\nSkipCommentsInSpellCheck=0\n", false, "/opt/orvo/SPELL/", {}, {}},
        {"no file", nullptr, false, "/opt/orvo/SPELL/", {}, {}},
    };
    for (const Case& c : cases) {
        FakeFileSystem files;
        if (c.ini) files.files[kConfig] = c.ini;
        // For "no file" the ConfigFile names a path that does not exist, and every value must come
        // out as its default.
        SpellSettings settings = readSpellSettings(ConfigFile(files, kConfig), "/opt/orvo/");
        EXPECT_EQ(settings.skipComments, c.skipComments) << c.name;
        EXPECT_EQ(settings.userSpellDirectory, c.directory) << c.name;
        EXPECT_EQ(settings.left, c.left) << c.name;
        EXPECT_EQ(settings.top, c.top) << c.name;
    }
}

TEST(SpellSettings, WritesThePositionBackChangingNothingElse) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // First case: both keys are rewritten where they stand and in file order, " = " becomes "=",
    // and CR LF, the comment and the UTF-8 value are kept. Second case: a last line without a line
    // break gets one before the new section.
    const Case cases[] = {
        {"keys replaced in place, CR LF kept",
         "; mine\r\n[OrvoSpell]\r\nSpellPosY = 3\r\nUserSpellDirectory=/s/\r\nSpellPosX=1\r\n[Options]\r\nX=\xC3\xA4\r\n",
         "; mine\r\n[OrvoSpell]\r\nSpellPosY=-20\r\nUserSpellDirectory=/s/\r\nSpellPosX=10\r\n[Options]\r\nX=\xC3\xA4\r\n"},
        {"section added at the end", "[System]\nA=1", "[System]\nA=1\n[OrvoSpell]\nSpellPosX=10\nSpellPosY=-20\n"},
    };
    for (const Case& c : cases) {
        FakeFileSystem files;
        files.addDirectory("/home/u");
        files.files[kConfig] = c.before;
        EXPECT_EQ(writeSpellPosition(files, kConfig, 10, -20), std::nullopt) << c.name;
        EXPECT_EQ(files.files[kConfig], c.after) << c.name;
    }
}

TEST(SpellSettings, APositionIsNotWrittenWhereNothingMayBeLost) {
    FakeFileSystem files;
    // No directory and no file exist, so the result must be a missing-file error and nothing
    // created.
    std::optional<FileError> missing = writeSpellPosition(files, kConfig, 1, 2);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->missing());
    EXPECT_FALSE(files.fileExists(kConfig)) << "a missing ConfigFile is not created";

    files.addDirectory("/home/u");
    files.files[kConfig] = "[System]\n";
    // The file exists but reads fail, so an error is expected and the bytes stay as they were.
    files.unreadable[kConfig] = {FileError::Kind::System, EACCES};
    EXPECT_TRUE(writeSpellPosition(files, kConfig, 1, 2));
    EXPECT_EQ(files.files[kConfig], "[System]\n") << "an unreadable ConfigFile is left alone";

    files.unreadable.clear();
    // The fake is expected to fail writes with ENOSPC, and the old content must survive the
    // failure.
    files.failWrites = true;
    std::optional<FileError> failed = writeSpellPosition(files, kConfig, 1, 2);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, ENOSPC);
    EXPECT_EQ(files.files[kConfig], "[System]\n");
}

}  // namespace
}  // namespace orvo
