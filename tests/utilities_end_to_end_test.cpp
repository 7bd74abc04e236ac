// The "Utilities" page as a user works it: the staged program on a private
// X server, driven by its keys. Its entries come from a list of this test's
// own (the list folder is a copy of the shipped one), the main document
// lives in a folder whose name holds blanks, quotes and a command, and
// xdg-open is a recording stand-in first on PATH.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "core/text_decoding.h"
#include "tests/desktop_session.h"
#include "tests/orvo_process.h"
#include "tests/private_x_server.h"
#include "tests/temp_dir.h"
#include "tests/wait_until.h"

namespace orvo::test {
namespace {

constexpr int kTimeoutMs = 30000;

// The entries of the test's utilities list, in order.
enum Entry { ManualEntry, FolderEntry, CleanupEntry, RunEntry, kEntryCount };

class UtilitiesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server.running()) GTEST_SKIP() << "no Xvfb";
        installRecordingOpener(home, record);
        copyShippedLists();
        home.write(kDocuments + "paper.tex", "\\documentclass{article}\\begin{document}x\\end{document}\n");
        home.write(kDocuments + "manual.pdf", "%PDF-1.4\n");
        // A quote inside a list value's double quotes belongs to the name.
        home.write("lists/US_UTILS.LST", "Manual\n\"" + documents() + "manual.pdf\"\n"
                                         "Open folder of main file\nxdg-open &mainpath\n"
                                         "Clean up auxiliary files\n&cleanup\n"
                                         "Run a program\n&run\n");
        config = home.write(".config/orvo/ORVO.INI",
                            "[System]\nWeb2cDir=/usr/share/texlive/\nWeb2cBINDir=/usr/bin/\nOrvoSelectionsOptionsDir=" +
                                home.path() + "lists/\n[UserChoice]\nOwnTeXTreeDir=" + home.path() +
                                "\nMainFileName=" + documents() + "paper.tex\nCleanupFiles=*.aux;*.log\n"
                                "DelFiles=*.nothing\nOrvoLanguage=US\n");
    }

    void copyShippedLists() {
        namespace fs = std::filesystem;
        fs::create_directories(home.path() + "lists");
        for (const fs::directory_entry& entry : fs::directory_iterator(stageFolder())) {
            std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".SCR" || extension == ".LST" || extension == ".OPT" ||
                                            extension == ".PAP"))
                fs::copy_file(entry.path(), home.path() + "lists/" + entry.path().filename().string());
        }
    }

    std::string documents() const { return home.path() + kDocuments; }
    std::vector<std::string> opened() const {
        return pathExists(record) ? splitTextLines(home.read("opened")) : std::vector<std::string>();
    }

    // Starts Orvo and moves to its "Utilities" page.
    void startOnUtilitiesPage() {
        orvo = std::make_unique<OrvoProcess>(std::vector<std::string>(), desktopSessionEnvironment(home, server.display()));
        ASSERT_TRUE(orvo->waitForOutput("orvo-shown", kTimeoutMs)) << orvo->output();
        ASSERT_TRUE(keys.focusWindow("Orvo", kTimeoutMs));
        ASSERT_TRUE(keys.press("Tab", KeyModifier::Control));  // "Output"
        ASSERT_TRUE(keys.press("Tab", KeyModifier::Control));  // "Utilities"
    }

    // Runs an entry as the keyboard does: the list's mnemonic, the entry
    // selected, Enter. End first, so the entry is always reached by a move,
    // which selects it.
    void runEntry(Entry entry) {
        ASSERT_TRUE(keys.focusWindow("Orvo", kTimeoutMs));
        ASSERT_TRUE(keys.press("u", KeyModifier::Alt));
        ASSERT_TRUE(keys.press("Home"));
        ASSERT_TRUE(keys.press("End"));
        ASSERT_TRUE(keys.pressRepeated("Up", kEntryCount - 1 - entry));
        ASSERT_TRUE(keys.press("Return"));
    }

    void quit() {
        orvo->signal(SIGTERM);
        EXPECT_EQ(orvo->waitForExit(kTimeoutMs), 0) << orvo->output();
    }

    static inline const std::string kDocuments = "a b$(touch X);'c/";
    PrivateXServer server;
    XKeyboard keys {server.display()};
    TempDir home;
    const std::string record = home.path() + "opened";
    std::string config;
    std::unique_ptr<OrvoProcess> orvo;
};

TEST_F(UtilitiesEndToEnd, EntriesNamingADocumentOrAFolderOpenThemThroughTheDesktopAsOneArgumentEach) {
    startOnUtilitiesPage();
    runEntry(ManualEntry);
    ASSERT_TRUE(waitUntil([&] { return opened().size() >= 1; }, kTimeoutMs)) << orvo->output();
    runEntry(FolderEntry);
    ASSERT_TRUE(waitUntil([&] { return opened().size() >= 2; }, kTimeoutMs)) << orvo->output();
    EXPECT_EQ(opened(), (std::vector<std::string> {documents() + "manual.pdf", documents()}));
    quit();
    EXPECT_FALSE(pathExists(documents() + "X"));
    EXPECT_FALSE(pathExists(currentFolder() + "X"));
}

TEST_F(UtilitiesEndToEnd, CleanUpThroughItsWindowDeletesExactlyTheFilesOfTheTickedMasks) {
    const std::vector<std::string> deleted = {"paper.aux", "paper.log", "other.aux", "UPPER.LOG"};
    const std::vector<std::string> kept = {"paper.tex", "paper.dvi", "paper.aux.bak", "notes.txt", "sub/deep.aux"};
    for (const std::string& name : deleted) home.write(kDocuments + name, "x");
    for (const std::string& name : kept) home.write(kDocuments + name, "x");

    startOnUtilitiesPage();
    runEntry(CleanupEntry);
    // The window opens on the main folder with both masks unticked; Space
    // ticks the entry in focus, Enter presses OK.
    ASSERT_TRUE(keys.focusWindow("Clean up files", kTimeoutMs)) << orvo->output();
    ASSERT_TRUE(keys.press("space"));
    ASSERT_TRUE(keys.press("Down"));
    ASSERT_TRUE(keys.press("space"));
    ASSERT_TRUE(keys.press("Return"));
    ASSERT_TRUE(waitUntil([&] { return !pathExists(documents() + "UPPER.LOG"); }, kTimeoutMs)) << orvo->output();
    quit();

    for (const std::string& name : deleted) EXPECT_FALSE(pathExists(documents() + name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(pathExists(documents() + name)) << name;
    EXPECT_FALSE(pathExists(documents() + "X"));
    EXPECT_FALSE(pathExists(currentFolder() + "X"));
}

TEST_F(UtilitiesEndToEnd, TerminationWithTheCleanupAndRunDialogsOpenSavesEverything) {
    startOnUtilitiesPage();
    runEntry(CleanupEntry);
    ASSERT_TRUE(keys.focusWindow("Clean up files", kTimeoutMs)) << orvo->output();
    runEntry(RunEntry);
    ASSERT_TRUE(keys.focusWindow("Run", kTimeoutMs)) << orvo->output();
    ASSERT_TRUE(keys.press("x"));  // a half-typed line is the user's to lose

    quit();
    std::string written = home.read(".config/orvo/ORVO.INI");
    for (const std::string& line :
         {"MainFileName=" + documents() + "paper.tex", std::string("CleanupFiles=*.aux;*.log"),
          "OrvoSelectionsOptionsDir=" + home.path() + "lists/", std::string("[Screens]")}) {
        EXPECT_NE(written.find(line + "\n"), std::string::npos) << line << "\n" << written;
    }
    EXPECT_TRUE(pathExists(documents() + "paper.ORVOPAR"));
    EXPECT_TRUE(pathExists(documents() + "paper.tex"));
}

}  // namespace
}  // namespace orvo::test
