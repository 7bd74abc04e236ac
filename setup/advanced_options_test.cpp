/*
 * These tests drive AdvancedOptions against a fake file system, user interaction, desktop and main
 * window. A recording view keeps what each view call last showed. The fixture writes ConfigFile
 * once from its workbench, and that text becomes the baseline `before`. changed() compares the
 * baseline with the current file, so a test can check exactly which keys Apply wrote. The tests
 * cover opening, applying, a failed write, abort, autoscaled fonts, list round trips and the three
 * choosers.
 */
#include "setup/advanced_options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/config_changes.h"
#include "core/config_file.h"
#include "core/config_writer.h"
#include "core/ini_document.h"
#include "core/workbench.h"
#include "editor/editor_profile_service.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_user_interaction.h"
#include "tests/advanced_options_rig.h"
#include "tests/fake_main_window_view.h"

namespace orvo {
namespace {

using Names = std::vector<std::string>;

// The file the fixture writes and the tests read back, diff and count writes to.
constexpr const char* kIni = "/home/u/.config/orvo/ORVO.INI";

// Most controls keep only the latest value shown. Folders are appended on every call and
// closeWindow is counted, so a test can check that a cancelled choice showed nothing and that the
// window closed once.
struct RecordingView : AdvancedOptionsView {
    AdvancedPage page;
    Names languages;
    int language = -1;
    Names editors;
    int editor = -1;
    std::string startEditorWith;
    bool autoSaveShown = false;
    WorkingFont fonts[3];
    bool fontsEnabled = true;
    std::vector<std::pair<AdvancedField, std::string>> folders;
    int closed = 0;

    void showPage(const AdvancedPage& shown) override { page = shown; }
    void showLanguages(const Names& names, int selected) override {
        languages = names;
        language = selected;
    }
    void showEditors(const Names& names, int selected) override {
        editors = names;
        editor = selected;
    }
    void showStartEditorWith(const std::string& program) override { startEditorWith = program; }
    void showAutoSave(bool shown) override { autoSaveShown = shown; }
    void showFont(AdvancedFont which, const WorkingFont& font) override { fonts[int(which)] = font; }
    void enableFonts(bool enabled) override { fontsEnabled = enabled; }
    void showFolder(AdvancedField which, const std::string& folder) override { folders.emplace_back(which, folder); }
    void closeWindow() override { ++closed; }
};

// A set-up workbench whose ConfigFile holds what it holds, with two editors.
class AdvancedOptionsTest : public ::testing::Test {
protected:
    // Emacs is active with a save command, so the auto-save field shows. The file holds two editor
    // sections; Vim's has an empty save command.
    AdvancedOptionsTest() {
        test::setUpAdvancedOptionsWorkbench(workbench, "/home/u/.config/orvo/");
        Workbench& w = workbench;
        w.activeEditorSection = "Editor:Emacs_US";
        w.editor.Editor = "emacs";
        w.editor.DDEEditSaveCommand = "SaveAll";
        w.editor.AutoSave = 10;
        files.addDirectory("/home/u/.config/orvo");
        files.addFile(kIni, "[Editor:Emacs_US]\nEditor=emacs\nDDEEditSaveCommand=SaveAll\n"
                            "[Editor:Vim_US]\nEditor=vim\nRunInTerminal=1\nStartEditorWithProgram=\nDDEEditSaveCommand=\n");
        // This first write makes the baseline hold every key the workbench writes, so that
        // changed() lists only what a test alters.
        writeConfiguration(workbench, {files, ui, desktop.screen, std::nullopt, sections});
        before = fileText();
    }

    std::string fileText() const { return files.read(kIni).content; }
    // Keys are named "Section/Key", as the expected lists show.
    Names changed() const { return changedKeys(IniDocument(before), IniDocument(fileText())); }

    // A fresh AdvancedOptions is built on each call, so a loop may reopen. The chooser records
    // "purpose start" and returns chosenFolder, and each reload is counted. The messages are given
    // in AdvancedText order, so "Everything" stands for All files in the filter.
    AdvancedOptions& open() {
        options = std::make_unique<AdvancedOptions>(
            workbench, view,
            AdvancedOptionsServices {files, environment, ui, desktop, mainWindow, sections,
                                     [this](const std::string& purpose, const std::string& start) {
                                         folderRequests.push_back(purpose + " " + start);
                                         return chosenFolder;
                                     },
                                     [this] { ++reloads; }});
        options->open({"Choose the editor's starter", "Everything", "Programs"});
        return *options;
    }

    Workbench workbench;
    FakeFileSystem files;
    FakeEnvironment environment;
    FakeUserInteraction ui;
    FakeDesktop desktop;
    FakeMainWindowView mainWindow;
    EditorProfileSection profileSection;
    // The one section writer every ConfigFile pass of these tests writes.
    const ConfigSectionWriter* sectionList[1] = {&profileSection};
    std::span<const ConfigSectionWriter* const> sections {sectionList};
    RecordingView view;
    std::unique_ptr<AdvancedOptions> options;
    std::string before;
    Names folderRequests;
    std::optional<std::string> chosenFolder;
    int reloads = 0;
};

// Language 0 and editor 0 are the matches for the workbench's language code and the active section
// "Editor:Emacs_US".
TEST_F(AdvancedOptionsTest, OpensWithEveryControlFromTheWorkbench) {
    open();
    EXPECT_TRUE(view.page.flag(AdvancedFlag::ShowOnTaskBar));
    EXPECT_FALSE(view.page.flag(AdvancedFlag::CompileUseBTM));
    EXPECT_EQ(view.page.field(AdvancedField::BlockMarker), "\\begin{document}");
    EXPECT_EQ(view.page.field(AdvancedField::OrvoSelectionsOptionsDir), "/opt/orvo/");
    EXPECT_EQ(view.page.lists[int(AdvancedList::Kill)], "xdvi;gv;evince");
    EXPECT_EQ(view.languages, (Names {"English", "Deutsch"}));
    EXPECT_EQ(view.language, 0);
    EXPECT_EQ(view.editors, (Names {"Emacs", "Vim"}));
    EXPECT_EQ(view.editor, 0);
    EXPECT_EQ(fontFieldText(view.fonts[int(AdvancedFont::Console)]), "DejaVu Sans Mono; 10 pt.");
    EXPECT_TRUE(view.fontsEnabled);
    EXPECT_TRUE(view.autoSaveShown) << "Emacs takes a save command";
}

// Nine setters produce ten keys because the Console font writes both RedirectFont and
// RedirectFontSize. AutoSave lands in the active editor's section. Language index 1 gives the code
// "DE".
TEST_F(AdvancedOptionsTest, ApplyWritesExactlyTheChangedKeysThenReloadsAndCloses) {
    AdvancedOptions& o = open();
    o.setFlag(AdvancedFlag::CompileUseBTM, true);
    o.setFlag(AdvancedFlag::ShowOnTaskBar, false);
    o.setField(AdvancedField::MainExtension, "LTX");
    o.setField(AdvancedField::EndBlockMarker, "%end");
    o.setFont(AdvancedFont::Console, {"Liberation Mono", 12});
    o.setList(AdvancedList::Kill, {"xdvi", "okular"});
    o.setLanguage(1);
    o.setMaxCompileRuns(3);
    o.setAutoSave(5);
    EXPECT_EQ(fileText(), before) << "nothing is written before Apply";
    o.apply();
    Names got = changed();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Names {"Editor:Emacs_US/AutoSave", "Options/MaxCompileRuns", "System/MainExtension",
                           "UserChoice/CompileUseBTM", "UserChoice/EndBlockMarker", "UserChoice/KillProcesses",
                           "UserChoice/OrvoLanguage", "UserChoice/RedirectFont", "UserChoice/RedirectFontSize",
                           "UserChoice/ShowOnTaskBar"}));
    IniDocument written(fileText());
    EXPECT_EQ(written.readString("UserChoice", "KillProcesses", ""), "xdvi;okular");
    EXPECT_EQ(written.readString("UserChoice", "RedirectFont", ""), "Liberation Mono");
    EXPECT_EQ(written.readString("UserChoice", "OrvoLanguage", ""), "DE");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(view.closed, 1);
}

// The workbench keeps the applied values without a reload, the failure shows as a single message,
// and the window still closes.
TEST_F(AdvancedOptionsTest, AFileThatCannotBeWrittenIsReportedAndNotLoadedBackOverTheNewValues) {
    AdvancedOptions& o = open();
    o.setField(AdvancedField::MainExtension, "LTX");
    files.failWrites = true;
    o.apply();
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(workbench.MainExtension, "LTX") << "the workbench keeps what was applied";
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Orvo couldn't write the INI file /home/u/.config/orvo/ORVO.INI");
    EXPECT_EQ(view.closed, 1);
}

// Only the fixture's write is counted. Each value checked is the workbench's value from before
// open, apart from AlwaysDevirtualize.
TEST_F(AdvancedOptionsTest, AbortWritesNothingAndKeepsOnlyTheControlsThatActAtOnce) {
    AdvancedOptions& o = open();
    o.setFlag(AdvancedFlag::CompileUseBTM, true);
    o.setField(AdvancedField::MainExtension, "LTX");
    o.setFont(AdvancedFont::Menus, {"Liberation Sans", 11});
    o.setList(AdvancedList::Delete, {});
    o.setLanguage(1);
    o.setFlag(AdvancedFlag::AlwaysDevirtualize, true);
    o.abort();
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(files.writesTo(kIni), 1) << "only the fixture's own write";
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(view.closed, 1);
    EXPECT_FALSE(workbench.CompileUseBTM);
    EXPECT_EQ(workbench.MainExtension, "TEX");
    EXPECT_EQ(workbench.ScreenFont, "DejaVu Sans");
    EXPECT_EQ(workbench.DelFiles, "*.BAK");
    EXPECT_EQ(workbench.OrvoLanguage, "US");
    EXPECT_TRUE(workbench.AlwaysDevirtualize) << "\"Replace virtual fonts\" acts at once";
}

// The Speedbar font is dropped while scaling, so apply writes back the unchanged "DejaVu Sans", 9.
// Unticking the box enables the font fields again.
TEST_F(AdvancedOptionsTest, AutoscaledFontsCannotBeChangedAndKeepTheirSizes) {
    AdvancedOptions& o = open();
    o.setFlag(AdvancedFlag::ScaleFonts, true);
    EXPECT_TRUE(workbench.ScaleFonts) << "acts at once";
    EXPECT_FALSE(view.fontsEnabled);
    o.setFont(AdvancedFont::Speedbar, {"Liberation Sans", 14});
    o.apply();
    EXPECT_EQ(workbench.SpeedbarFont, "DejaVu Sans");
    EXPECT_EQ(workbench.SpeedbarFontSize, 9);
    o.setFlag(AdvancedFlag::ScaleFonts, false);
    EXPECT_TRUE(view.fontsEnabled);
}

// Each case must round-trip both ways. "a;;b" keeps its empty entry, and spaces and quotes pass
// unchanged.
TEST(AdvancedListsTest, AListIsEditedAsOneLinePerEntry) {
    struct Case {
        std::string list;
        Names lines;
    } cases[] = {
        {"a;b;c", {"a", "b", "c"}},
        {"*.BAK", {"*.BAK"}},
        {"", {}},
        {"a;;b", {"a", "", "b"}},
        {"x y;\"q\"", {"x y", "\"q\""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listLines(c.list), c.lines) << c.list;
        EXPECT_EQ(joinedList(c.lines), c.list) << c.list;
    }
}

// The "<absent>" default would show if the key were removed; clearing must leave the key present
// but empty.
TEST_F(AdvancedOptionsTest, ClearingAListGivesAnEmptyList) {
    AdvancedOptions& o = open();
    o.setList(AdvancedList::Cleanup, {});
    o.apply();
    EXPECT_EQ(IniDocument(fileText()).readString("UserChoice", "CleanupFiles", "<absent>"), "");
}

// Each case resets the program and the scripted chooser answer. A cancel leaves the field cleared;
// a pick, here one with a space, is taken whole. The chooser starts in Web2cBINDir.
TEST_F(AdvancedOptionsTest, StartEditorWithIsClearedAndTakesTheProgramChosenAtOnce) {
    struct Case {
        std::optional<std::string> chosen;
        std::string expected;
    } cases[] = {{std::nullopt, ""}, {std::string("/usr/local/bin/latex helper"), "/usr/local/bin/latex helper"}};
    for (const Case& c : cases) {
        workbench.editor.StartEditorWithProgram = "/old/macro";
        ui.fileDialogs.clear();
        ui.chosenFiles = {c.chosen};
        AdvancedOptions& o = open();
        o.browseStartEditorWith();
        EXPECT_EQ(workbench.editor.StartEditorWithProgram, c.expected);
        EXPECT_EQ(view.startEditorWith, c.expected);
        ASSERT_EQ(ui.fileDialogs.size(), 1u);
        EXPECT_EQ(ui.fileDialogs[0].title, "Choose the editor's starter");
        EXPECT_EQ(ui.fileDialogs[0].startFolder, "/usr/bin/");
        EXPECT_EQ(ui.fileDialogs[0].filter, "Programs (*)|*|Everything (*.*)|*.*");
        o.abort();
        EXPECT_EQ(workbench.editor.StartEditorWithProgram, c.expected) << "acts at once, Abort or not";
    }
}

// Vim's profile brings RunInTerminal and an empty save command, which hides auto-save. Going back
// to Emacs shows it again, and the main window's editor choice follows.
TEST_F(AdvancedOptionsTest, ChoosingAnEditorLoadsItsProfileAtOnce) {
    AdvancedOptions& o = open();
    o.chooseEditor("Vim");
    EXPECT_EQ(workbench.activeEditorSection, "Editor:Vim_US");
    EXPECT_EQ(workbench.editor.Editor, "vim");
    EXPECT_TRUE(workbench.editor.RunInTerminal);
    EXPECT_EQ(mainWindow.choices[ChoiceField::Editor], "Vim");
    EXPECT_EQ(view.startEditorWith, "");
    EXPECT_FALSE(view.autoSaveShown) << "an editor that takes no save command saves nothing on a timer";
    o.chooseEditor("Emacs");
    EXPECT_EQ(workbench.editor.Editor, "emacs");
    EXPECT_TRUE(view.autoSaveShown);
}

// For each folder field, a cancelled choice first records its purpose and start folder. A made
// choice then sets the field. Only the three made choices reach the view, and apply takes the last
// one over.
TEST_F(AdvancedOptionsTest, FolderFieldsAskTheFolderChooserForTheirPurpose) {
    struct Case {
        AdvancedField field;
        std::string request;
    } cases[] = {
        {AdvancedField::ManualPageDir, "advanced1 /usr/share/doc/"},
        {AdvancedField::HelpFilesDir, "advanced2 /usr/share/doc/"},
        {AdvancedField::OrvoSelectionsOptionsDir, "advanced3 /opt/orvo/"},
    };
    AdvancedOptions& o = open();
    for (const Case& c : cases) {
        folderRequests.clear();
        chosenFolder = std::nullopt;
        o.browseFolder(c.field);
        EXPECT_EQ(folderRequests, Names {c.request});
        chosenFolder = "/srv/lists dir/";
        o.browseFolder(c.field);
        EXPECT_EQ(o.page().field(c.field), "/srv/lists dir/");
    }
    EXPECT_EQ(view.folders.size(), 3u) << "a cancelled choice shows nothing";
    o.apply();
    EXPECT_EQ(workbench.OrvoSelectionsOptionsDir, "/srv/lists dir/");
}

}  // namespace
}  // namespace orvo
