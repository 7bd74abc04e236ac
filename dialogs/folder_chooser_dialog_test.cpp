// The folder chooser's logic: its caption, what Accept and Abort give the
// caller, the pending folder, and roots that follow the mounts.
#include "dialogs/folder_chooser_dialog.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_mount_monitor.h"
#include "platform/fake/fake_mount_table.h"

namespace orvo {
namespace {

// Keeps the last caption, roots and selection shown, collects every folder reported as changed,
// and counts the closes, so tests can check what reached the view.
class RecordingChooserView : public FolderChooserView {
public:
    std::string caption;
    std::vector<FolderRoot> roots;
    std::optional<FolderPlace> selection;
    std::vector<std::string> changedFolders;
    int closes = 0;

    void showCaption(const std::string& shown) override { caption = shown; }
    void showRoots(const std::vector<FolderRoot>& shown) override { roots = shown; }
    void showSelection(const FolderPlace& place) override { selection = place; }
    void showSubfoldersChanged(const std::string& folder) override { changedFolders.push_back(folder); }
    void closeWindow() override { ++closes; }
};

// The dialog sits in an optional so that it can be built in the constructor, after the directories
// exist, from fixture members that are already constructed.
struct FolderChooserFixture : ::testing::Test {
    FakeFileSystem files;
    FakeMountTable mounts;
    FakeMountMonitor monitor;
    RecordingChooserView view;
    std::optional<FolderChooserDialog> dialog;

    FolderChooserFixture() {
        // These directories give the tests a home tree and a medium's folder to select and later
        // remove.
        for (const char* folder : {"/home/u/tex/paper", "/media/u/STICK/docs"}) files.addDirectory(folder);
        dialog.emplace(view, FolderChooserServices {files, mounts, monitor, "/home/u"});
    }
};

TEST_F(FolderChooserFixture, AcceptGivesTheHighlightedFolderEndingInASlash) {
    struct Case {
        const char* selected;
        const char* chosen;
    };
    // A folder without a trailing '/' gets one, "/" stays "/", and a folder that already ends in
    // '/' is returned unchanged.
    const Case cases[] = {{"/", "/"}, {"/home/u/tex", "/home/u/tex/"}, {"/home/u/tex/paper/", "/home/u/tex/paper/"}};
    for (const Case& c : cases) {
        dialog->open("Cleaning up files ...", "/home/u/");
        dialog->selectionChanged(c.selected);
        dialog->accept();
        EXPECT_EQ(dialog->chosen(), std::optional<std::string>(c.chosen)) << c.selected;
    }
    // Each of the three accepts closes the window once.
    EXPECT_EQ(view.closes, 3);
}

TEST_F(FolderChooserFixture, AbortGivesNothing) {
    dialog->open("web2c", "/home/u/tex/");
    dialog->abort();
    EXPECT_EQ(dialog->chosen(), std::nullopt);
    EXPECT_EQ(view.closes, 1);
    // Abort also stops following the mounts.
    EXPECT_FALSE(monitor.watching()) << "a closed chooser follows no mounts";
}

TEST_F(FolderChooserFixture, OpensOnTheStartFolderOrTheNearestOneAboveIt) {
    struct Case {
        const char* start;
        const char* selected;
        FolderPlace place;
    };
    // A missing folder falls back to its nearest existing ancestor; "/" sits at root 1 with no
    // steps below; an empty or relative start falls back to the home folder, root 0.
    const Case cases[] = {
        {"/home/u/tex/paper/", "/home/u/tex/paper", {0, {"/home/u/tex", "/home/u/tex/paper"}}},
        {"/home/u/tex/gone/", "/home/u/tex", {0, {"/home/u/tex"}}},
        {"/", "/", {1, {}}},
        {"", "/home/u", {0, {}}},
        {"relative/", "/home/u", {0, {}}},
    };
    for (const Case& c : cases) {
        dialog->open("owndir", c.start);
        EXPECT_EQ(dialog->selectedFolder(), c.selected) << c.start;
        EXPECT_EQ(view.caption, c.selected) << "the caption shows the highlighted folder";
        EXPECT_EQ(view.selection, std::optional(c.place)) << c.start;
    }
    // The purpose given to open is kept as it was passed.
    EXPECT_EQ(dialog->purpose(), "owndir");
}

TEST_F(FolderChooserFixture, TheCaptionFollowsTheHighlightedFolder) {
    dialog->open("web2c", "/");
    dialog->selectionChanged("/home/u/tex");
    EXPECT_EQ(view.caption, "/home/u/tex");
    // An activation with no pending folder leaves the selection, and so the caption, as they were.
    dialog->activated();
    EXPECT_EQ(view.caption, "/home/u/tex");
}

TEST_F(FolderChooserFixture, APendingFolderIsHighlightedAtTheNextActivationOnly) {
    dialog->open("web2c", "/");
    dialog->setPendingFolder("/home/u/tex/paper");
    // setPendingFolder alone changes nothing that is shown.
    EXPECT_EQ(dialog->selectedFolder(), "/") << "not before the chooser is active";
    dialog->activated();
    EXPECT_EQ(dialog->selectedFolder(), "/home/u/tex/paper");
    EXPECT_EQ(view.caption, "/home/u/tex/paper");
    EXPECT_EQ(dialog->pendingFolder(), "");
    dialog->selectionChanged("/home/u");
    dialog->activated();
    // The pending folder was cleared at the first activation, so the second keeps the user's own
    // highlight.
    EXPECT_EQ(dialog->selectedFolder(), "/home/u") << "cleared once used";
}

TEST_F(FolderChooserFixture, AFolderMadeIsListedAndBecomesPending) {
    dialog->open("web2c", "/");
    files.addDirectory("/new one");
    dialog->folderCreated("/new one");
    // Only the parent of the new folder, here "/", is reported to the view to be listed again.
    EXPECT_EQ(view.changedFolders, std::vector<std::string> {"/"});
    EXPECT_EQ(dialog->pendingFolder(), "/new one");
    // The listing of "/" is read again: by name, "home" sorts first and "new one" last.
    EXPECT_EQ(dialog->tree().subfolders("/").front(), "/home") << "listed anew";
    EXPECT_EQ(dialog->tree().subfolders("/").back(), "/new one");
}

TEST_F(FolderChooserFixture, TheRootsFollowAMediumThatComesAndGoes) {
    dialog->open("web2c", "/home/u/");
    EXPECT_TRUE(monitor.watching());
    EXPECT_EQ(view.roots.size(), 2u);
    mounts.table.push_back({"/media/u/STICK", "vfat", "/dev/sdb1"});
    monitor.fire();
    // The point has depth 2 under /media, so it becomes a third root, a Medium placed after home
    // and "/".
    ASSERT_EQ(view.roots.size(), 3u);
    EXPECT_EQ(view.roots.back(), (FolderRoot {"/media/u/STICK", FolderRoot::Kind::Medium}));

    dialog->selectionChanged("/media/u/STICK/docs");
    mounts.table.pop_back();
    files.directories.erase("/media/u/STICK/docs");
    files.directories.erase("/media/u/STICK");
    monitor.fire();
    EXPECT_EQ(view.roots.size(), 2u);
    // When the medium is unmounted and its folders are gone, existingFolder climbs to /media/u,
    // which now lies under root 1, "/".
    EXPECT_EQ(dialog->selectedFolder(), "/media/u") << "the highlight moves up to what is still there";
    EXPECT_EQ(view.caption, "/media/u");
    EXPECT_EQ(view.selection, (std::optional<FolderPlace>(FolderPlace {1, {"/media", "/media/u"}})));
}

TEST_F(FolderChooserFixture, AChangeThatLeavesTheRootsAsTheyAreRedrawsNothing) {
    dialog->open("web2c", "/home/u/tex/");
    view.roots.clear();
    mounts.table.push_back({"/boot", "ext4", "/dev/sda2"});
    // /boot is not where media are mounted, so the roots stay the same and showRoots is not
    // called; the cleared list stays empty.
    monitor.fire();
    EXPECT_TRUE(view.roots.empty());
}

}  // namespace
}  // namespace orvo
