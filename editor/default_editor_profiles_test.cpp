/*
 * Tests the first-run profile writer against a fake file system, environment, user interaction and
 * main window view. The fixture's INI file already chooses Editor:MED and holds a gedit section
 * with an old Editor value and a key of the user's own. PATH lists /usr/local/bin before /usr/bin,
 * and gedit and geany sit in /usr/bin. Each test may add programs or links, runs one pass, and
 * reads back what was saved.
 */
#include "editor/default_editor_profiles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/config_file.h"
#include "core/ini_document.h"
#include "core/workbench.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/fake_main_window_view.h"

namespace orvo {
namespace {

class DefaultEditorProfilesTest : public ::testing::Test {
protected:
    Workbench w;
    FakeFileSystem files;
    FakeEnvironment environment;
    FakeUserInteraction ui;
    FakeMainWindowView view;

    DefaultEditorProfilesTest() {
        w.iniDir = "/conf/";
        w.iniName = "ORVO.INI";
        w.OrvoLanguage = "US";
        w.programDir = "/opt/orvo/";
        w.activeEditorSection = "Editor:MED";
        // The stale gedit section shows that a known key is replaced while the user's Mine key
        // stays.
        files.addFile("/conf/ORVO.INI", "[UserChoice]\nEditorSection=Editor:MED\n[Editor:gedit_US]\nEditor=old\nMine=1\n");
        environment.variables["PATH"] = "/usr/local/bin:/usr/bin";
        files.addFile("/usr/bin/gedit");
        files.addFile("/usr/bin/geany");
    }
    // Parses the fake file's saved text afresh, so checks see only what reached the file.
    IniDocument config() const { return IniDocument(files.files.at("/conf/ORVO.INI")); }
    // A first run's pass over the file as it stands.
    bool writeProfiles() {
        // A new ConfigFile for each pass reads the file as it stands at that moment.
        ConfigFile pass(files, "/conf/ORVO.INI");
        return writeDefaultEditorProfiles(w, pass, {files, environment, ui, view});
    }
};

// With emacs also on the PATH, it comes before gedit and geany and becomes the choice.
TEST_F(DefaultEditorProfilesTest, EveryEditorOnThePathGetsAProfileAndTheBestBecomesActive) {
    files.addFile("/usr/local/bin/emacs");
    ASSERT_TRUE(writeProfiles());
    IniDocument ini = config();
    EXPECT_EQ(ini.readString("Editor:Emacs_US", "Editor", ""), "/usr/local/bin/emacs -l /opt/orvo/orvo-dde.el");
    EXPECT_EQ(ini.readString("Editor:Emacs_US", "TeXEdit", ""),
              "/usr/local/bin/emacsclient --alternate-editor=emacs +%d \"%s\"");
    EXPECT_EQ(ini.readString("Editor:Emacs_US", "DDEEditChanged", ""), "Changed");
    EXPECT_EQ(ini.readString("Editor:gedit_US", "Editor", ""), "/usr/bin/gedit") << "replaces what was there";
    EXPECT_EQ(ini.readString("Editor:gedit_US", "Mine", ""), "1");
    EXPECT_EQ(ini.readString("Editor:gedit_US", "TeXEdit", ""), "/usr/bin/gedit +%d \"%s\"");
    EXPECT_EQ(ini.readString("Editor:Geany_US", "TeXEdit", ""), "/usr/bin/geany --line=%d \"%s\"");
    // The default x tells an absent key from a present empty one: geany gets an empty save
    // command.
    EXPECT_EQ(ini.readString("Editor:Geany_US", "DDEEditSaveCommand", "x"), "");
    EXPECT_FALSE(ini.hasSection("Editor:Kate_US"));
    // The choice is the section name without its _US suffix; the loaded section keeps the suffix.
    EXPECT_EQ(ini.readString("UserChoice", "EditorSection", ""), "Editor:Emacs");

    // Loading the chosen profile also reaches the editor settings, the TEXEDIT variable and the
    // view's editor choice.
    EXPECT_EQ(w.activeEditorSection, "Editor:Emacs_US");
    EXPECT_EQ(w.editor.DDEEditSaveCommand, "SaveAll");
    EXPECT_EQ(environment.variables["TEXEDIT"], "/usr/local/bin/emacsclient --alternate-editor=emacs +%d \"%s\"");
    EXPECT_EQ(view.choices[ChoiceField::Editor], "Emacs");
}

// gedit and geany both sit in /usr/bin, and gedit, found first, is chosen.
TEST_F(DefaultEditorProfilesTest, WithoutEmacsThePlainEditorFoundFirstIsChosen) {
    ASSERT_TRUE(writeProfiles());
    EXPECT_EQ(config().readString("UserChoice", "EditorSection", ""), "Editor:gedit");
    EXPECT_EQ(w.editor.Editor, "/usr/bin/gedit");
}

TEST_F(DefaultEditorProfilesTest, TerminalEditorsRunInTheTerminalEmulatorFoundAndComeLast) {
    // Because emacs is a link to emacs-nox, emacs is found as a terminal editor.
    files.addFile("/usr/bin/emacs-nox");
    files.links["/usr/bin/emacs"] = "/usr/bin/emacs-nox";
    files.addFile("/usr/bin/vim");
    files.addFile("/usr/bin/xterm");
    ASSERT_TRUE(writeProfiles());
    IniDocument ini = config();
    EXPECT_EQ(ini.readString("Editor:Vim_US", "Editor", ""), "/usr/bin/vim");
    EXPECT_EQ(ini.readString("Editor:Vim_US", "RunInTerminal", ""), "1");
    EXPECT_EQ(ini.readString("Editor:Vim_US", "EditorClassName", "x"), "");
    // Terminal editors get the emulator's name and -e in front of their command.
    EXPECT_EQ(ini.readString("Editor:Vim_US", "TeXEdit", ""), "xterm -e /usr/bin/vim +%d \"%s\"");
    EXPECT_EQ(ini.readString("Editor:Emacs_US", "TeXEdit", ""),
              "xterm -e /usr/bin/emacsclient -t --alternate-editor=emacs +%d \"%s\"");
    EXPECT_EQ(ini.readString("Editor:Emacs_US", "RunInTerminal", ""), "1");
    // A plain editor gets no RunInTerminal key at all.
    EXPECT_EQ(ini.readString("Editor:gedit_US", "RunInTerminal", "absent"), "absent");
    // gedit is chosen over Emacs because terminal editors come last.
    EXPECT_EQ(ini.readString("UserChoice", "EditorSection", ""), "Editor:gedit");
    std::vector<std::string> sections = ini.sectionNames();
    // Gives a section's position in the file, or the count of sections when it is absent.
    auto at = [&](const std::string& name) { return std::find(sections.begin(), sections.end(), name) - sections.begin(); };
    EXPECT_LT(at("Editor:Geany_US"), at("Editor:Emacs_US"));
    EXPECT_LT(at("Editor:Emacs_US"), at("Editor:Vim_US"));
}

TEST_F(DefaultEditorProfilesTest, AFileThatCannotBeWrittenIsReported) {
    // Every write fails, so the save fails after the profiles were built in memory.
    files.failWrites = true;
    EXPECT_FALSE(writeProfiles());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Orvo couldn't write the INI file /conf/ORVO.INI");
    // The active section stays as it was, since nothing is loaded after a failed save.
    EXPECT_EQ(w.activeEditorSection, "Editor:MED");
}

}  // namespace
}  // namespace orvo
