// "New folder": the folder it shows, the folder it makes and what the
// chooser does with it, and every folder that cannot be made.
#include "dialogs/new_folder_dialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "dialogs/folder_chooser_dialog.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_mount_monitor.h"
#include "platform/fake/fake_mount_table.h"
#include "platform/fake/fake_user_interaction.h"

namespace orvo {
namespace {

// Only the last selection shown is kept, because that is what OK's highlighting is checked
// against. The other chooser callbacks do nothing.
class NullChooserView : public FolderChooserView {
public:
    std::optional<FolderPlace> selection;
    void showCaption(const std::string&) override {}
    void showRoots(const std::vector<FolderRoot>&) override {}
    void showSelection(const FolderPlace& place) override { selection = place; }
    void showSubfoldersChanged(const std::string&) override {}
    void closeWindow() override {}
};

// Counts the dialog's closeWindow calls so each test can tell whether the dialog closed.
class RecordingNewFolderView : public NewFolderView {
public:
    int closes = 0;
    void closeWindow() override { ++closes; }
};

struct NewFolderFixture : ::testing::Test {
    FakeFileSystem files;
    FakeMountTable mounts;
    FakeMountMonitor monitor;
    FakeUserInteraction ui;
    std::vector<std::string> uiStrings;
    NullChooserView chooserView;
    FolderChooserDialog chooser {chooserView, {files, mounts, monitor, "/home/u"}};
    RecordingNewFolderView view;

    NewFolderFixture() { files.addDirectory("/home/u/tex"); }
    // The chooser must be opened on the folder first, because the dialog takes its current folder
    // from the chooser's selection when it is built.
    NewFolderDialog dialogOn(const std::string& folder) {
        chooser.open("web2c", folder);
        return NewFolderDialog(chooser, view, {files, ui, uiStrings});
    }
};

TEST_F(NewFolderFixture, TheCurrentFolderIsTheHighlightedOneEndingInASlash) {
    // The root keeps a single slash, while any other folder gets one added.
    EXPECT_EQ(dialogOn("/").currentFolder(), "/");
    EXPECT_EQ(dialogOn("/home/u/tex").currentFolder(), "/home/u/tex/");
}

TEST_F(NewFolderFixture, OkMakesTheFolderAndTheChooserHighlightsIt) {
    struct Case {
        const char* in;
        const char* name;
        const char* made;
        FolderPlace place;
    };
    // The second name holds blanks, quotes, a semicolon and "$(": the folder is made under exactly
    // that name, with nothing run or altered.
    const Case cases[] = {
        {"/", "texmf", "/texmf", {1, {"/texmf"}}},
        {"/home/u/tex", "a b$(touch X);'c", "/home/u/tex/a b$(touch X);'c", {0, {"/home/u/tex", "/home/u/tex/a b$(touch X);'c"}}},
    };
    for (const Case& c : cases) {
        NewFolderDialog dialog = dialogOn(c.in);
        view.closes = 0;
        EXPECT_TRUE(dialog.ok(c.name)) << c.name;
        EXPECT_TRUE(files.directoryExists(c.made)) << c.made;
        EXPECT_EQ(view.closes, 1);
        // OK activates the chooser again, which then selects the new folder and has no pending
        // folder left.
        EXPECT_EQ(chooser.selectedFolder(), c.made) << "the chooser was activated again";
        EXPECT_EQ(chooserView.selection, std::optional(c.place));
        EXPECT_EQ(chooser.pendingFolder(), "");
    }
    // No message box appeared for either successful name.
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(NewFolderFixture, AnEmptyNameOnlyCloses) {
    NewFolderDialog dialog = dialogOn("/home/u/tex");
    const std::set<std::string> before = files.directories;
    EXPECT_TRUE(dialog.ok(""));
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(files.directories, before);
    EXPECT_EQ(chooser.selectedFolder(), "/home/u/tex");
}

// Each reason shows up in the box as "...the folder <in>/<name>: <reason>.". System failures give
// strerror's words, and bad names give the dialog's own wording. "taken" fails with EEXIST
// although writes are allowed, and "a/b", "two\nlines" and ".." are refused before the file system
// is asked.
TEST_F(NewFolderFixture, AFolderThatCannotBeMadeIsReportedAndTheDialogStays) {
    files.addDirectory("/home/u/tex/taken");
    files.addDirectory("/locked");
    struct Case {
        const char* in;
        const char* name;
        bool writesFail;
        std::string reason;
    };
    const Case cases[] = {
        {"/home/u/tex", "taken", false, std::strerror(EEXIST)},
        {"/home/u/tex", "a/b", false, "a folder name cannot contain \"/\""},
        {"/home/u/tex", "two\nlines", false, "a folder name cannot contain a line break"},
        {"/home/u/tex", "..", false, "\"..\" names a folder that is always there"},
        {"/locked", "new", true, std::strerror(EACCES)},
    };
    for (const Case& c : cases) {
        NewFolderDialog dialog = dialogOn(c.in);
        files.failWrites = c.writesFail;
        // The write error is set on every pass, but it only matters for the case with failWrites
        // on.
        files.writeError = {FileError::Kind::System, EACCES};
        ui.shown.clear();
        view.closes = 0;
        const std::set<std::string> before = files.directories;
        EXPECT_FALSE(dialog.ok(c.name)) << c.name;
        EXPECT_EQ(view.closes, 0) << "the dialog stays with the name";
        // A failed OK makes no folder and leaves the chooser's selection where it was.
        EXPECT_EQ(files.directories, before);
        ASSERT_EQ(ui.shown.size(), 1u) << c.name;
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(ui.shown[0].text, "Orvo couldn't create the folder " + std::string(c.in) + "/" + c.name + ": " +
                                        c.reason + ".");
        EXPECT_EQ(chooser.selectedFolder(), c.in);
    }
}

// Cancel closes the dialog without making any folder.
TEST_F(NewFolderFixture, CancelCloses) {
    NewFolderDialog dialog = dialogOn("/home/u/tex");
    const std::set<std::string> before = files.directories;
    dialog.cancel();
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(files.directories, before);
}

}  // namespace
}  // namespace orvo
