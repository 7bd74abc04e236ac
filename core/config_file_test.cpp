/*
 * Exercises ConfigFile against a fake file system and a fake user interface. An unreadable file is
 * never replaced and is reported, and a missing file is written. A pass is written once, and a
 * write failure is logged and shown on request. keepsConfigFile matches only the unreadable path.
 */
#include "core/config_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/workbench.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"

namespace orvo {
namespace {

constexpr const char* kPath = "/home/u/.config/orvo/ORVO.INI";
constexpr const char* kContent = "[UserChoice]\nOwnTeXTreeDir=/home/u/texfiles/\n";

class ConfigFileTest : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeUserInteraction ui;
    Workbench w;

    // Creates the config directory and points the workbench at kPath, so configFilePath(w) equals
    // kPath.
    ConfigFileTest() {
        files.addDirectory("/home/u/.config/orvo");
        w.iniDir = "/home/u/.config/orvo/";
        w.iniName = "ORVO.INI";
    }
};

TEST_F(ConfigFileTest, AFileThatIsThereButCannotBeReadIsNeverReplaced) {
    struct Case {
        const char* name;
        FileError error;
        const char* reason;
    };
    // Each case pairs a FileError with the reason text the reports are expected to spell out.
    const Case cases[] = {
        {"no permission", {FileError::Kind::System, EACCES}, "Permission denied"},
        {"a FIFO", {FileError::Kind::NotRegularFile, 0}, "not a regular file"},
        {"an I/O error", {FileError::Kind::System, EIO}, "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file system per case keeps write counts and content separate from the other
        // cases.
        FakeFileSystem files;
        files.addFile(kPath, kContent);
        files.unreadable[kPath] = c.error;
        ConfigFile config(files, kPath);
        ASSERT_TRUE(config.readError());
        EXPECT_EQ(config.text(key::OwnTeXTreeDir, "none"), "none") << "read as a file without keys";
        // Changing a key before saving checks that even a modified document is not written over
        // the unreadable file.
        config.setText(key::OwnTeXTreeDir, "/defaults/");
        EXPECT_FALSE(config.save());
        // Both the absence of any write and the unchanged content are checked.
        EXPECT_EQ(files.writesTo(kPath), 0);
        EXPECT_EQ(files.files.at(kPath), kContent);

        FakeUserInteraction ui;
        reportUnreadableConfigFile(config, w.uiStrings, ui);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(ui.shown[0].text, std::string("Orvo couldn't read the INI file ") + kPath + ": " + c.reason +
                                        ". Orvo starts with its default settings and leaves the file as it is.");
        // The log line carries the reason too, apart from the box.
        EXPECT_EQ(ui.logged, std::vector<std::string> {std::string("couldn't read ") + kPath + ": " + c.reason});
    }
}

TEST_F(ConfigFileTest, AMissingFileIsNoReadErrorAndIsWritten) {
    ConfigFile config(files, kPath);
    EXPECT_FALSE(config.readError());
    reportUnreadableConfigFile(config, w.uiStrings, ui);
    EXPECT_TRUE(ui.shown.empty());
    config.setText(key::OwnTeXTreeDir, "/home/u/texfiles/");
    EXPECT_TRUE(config.save());
    // The written text equals kContent exactly: a section header line followed by the key line.
    EXPECT_EQ(files.files.at(kPath), kContent);
}

TEST_F(ConfigFileTest, APassIsWrittenOnceHoweverOftenItIsSaved) {
    ConfigFile config(files, kPath);
    EXPECT_FALSE(config.saveAttempted());
    EXPECT_TRUE(config.save());
    // A change made after the first save is not written by the second save.
    config.setText(key::OwnTeXTreeDir, "/later/");
    EXPECT_TRUE(config.save());
    EXPECT_TRUE(config.saveAttempted());
    EXPECT_EQ(files.writesTo(kPath), 1);

    // Writes fail while failWrites is set. The second save still returns false after writes work
    // again, and the count stays at the one earlier success.
    files.failWrites = true;
    ConfigFile failing(files, kPath);
    EXPECT_FALSE(failing.save());
    files.failWrites = false;
    EXPECT_FALSE(failing.save()) << "the outcome of the one write";
    EXPECT_EQ(files.writesTo(kPath), 1);
}

TEST_F(ConfigFileTest, AFailedWriteIsLoggedAlwaysAndShownWhenAskedFor) {
    files.failWrites = true;
    ConfigFile config(files, kPath);
    ASSERT_FALSE(config.save());
    for (bool show : {false, true}) {
        FakeUserInteraction ui;
        w.ShowINIErrors = show;
        reportConfigWriteFailure(config, w, ui);
        // The fake's failed write reports no space left on device, and the log line must carry
        // that reason.
        EXPECT_EQ(ui.logged, std::vector<std::string> {std::string("couldn't write ") + kPath +
                                                        ": No space left on device"});
        // Whether a box appears depends only on ShowINIErrors.
        EXPECT_EQ(ui.shown.size(), show ? 1u : 0u);
    }
}

TEST_F(ConfigFileTest, OnlyTheFileStartUpCouldNotReadIsKept) {
    EXPECT_FALSE(keepsConfigFile(w));
    w.unreadableConfigFile = kPath;
    EXPECT_TRUE(keepsConfigFile(w));
    // Moving iniDir changes configFilePath, so the recorded unreadable path no longer matches.
    w.iniDir = "/elsewhere/";
    EXPECT_FALSE(keepsConfigFile(w)) << "a first run writes its new file elsewhere";
}

}  // namespace
}  // namespace orvo
