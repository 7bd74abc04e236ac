// The folder tree's model: its roots from the home folder and the mount
// table, and the subfolders of each folder, sorted and read when first asked.
#include "dialogs/folder_tree.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_mount_table.h"

namespace orvo {
namespace {

using Kind = FolderRoot::Kind;

// Four system mounts come with every case; none of them lies where media are mounted.
TEST(FolderRoots, AreTheHomeFolderTheRootAndTheMountedMedia) {
    const std::vector<Mount> system {{"/", "ext4", "/dev/sda1"},
                                     {"/proc", "proc", "proc"},
                                     {"/boot", "ext4", "/dev/sda2"},
                                     {"/home/u", "ext4", "/dev/sda3"}};
    // Puts the system mounts before the mounts a case adds.
    auto with = [&system](std::vector<Mount> more) {
        more.insert(more.begin(), system.begin(), system.end());
        return more;
    };
    struct Case {
        const char* what;
        std::string home;
        std::vector<Mount> mounts;
        std::vector<FolderRoot> roots;
    };
    // Each case names the rule it checks; the order of the expected roots is home, "/", then media
    // by path.
    const Case cases[] = {
        {"no media", "/home/u/", system, {{"/home/u", Kind::Home}, {"/", Kind::FileSystem}}},
        {"media where desktops and users mount them, in path order",
         "/home/u",
         with({{"/run/media/u/DISC", "iso9660", "/dev/sr0"},
               {"/media/u/STICK", "vfat", "/dev/sdb1"},
               {"/mnt", "ext4", "/dev/sdc1"},
               {"/mnt/backup", "ext4", "/dev/sdd1"},
               {"/media/cdrom0", "udf", "/dev/sr1"}}),
         {{"/home/u", Kind::Home},
          {"/", Kind::FileSystem},
          {"/media/cdrom0", Kind::Disc},
          {"/media/u/STICK", Kind::Medium},
          {"/mnt", Kind::Medium},
          {"/mnt/backup", Kind::Medium},
          {"/run/media/u/DISC", Kind::Disc}}},
        {"mounts of programs and of the system are no media",
         "/home/u",
         with({{"/mnt/sandbox/env/v1/python", "overlay", "none"},
               {"/run/media/u", "tmpfs", "tmpfs"},
               {"/media/u/STICK/inner/deeper", "ext4", "/dev/sde1"},
               {"/mediathek", "ext4", "/dev/sdf1"},
               {"/run/user/1000", "tmpfs", "tmpfs"}}),
         {{"/home/u", Kind::Home}, {"/", Kind::FileSystem}}},
        {"a medium mounted over another one is the one seen there",
         "/home/u",
         with({{"/media/u/X", "vfat", "/dev/sdb1"}, {"/media/u/X/", "iso9660", "/dev/sr0"}}),
         {{"/home/u", Kind::Home}, {"/", Kind::FileSystem}, {"/media/u/X", Kind::Disc}}},
        {"a home folder that is the root or unknown", "/", system, {{"/", Kind::FileSystem}}},
        {"no home folder", "", system, {{"/", Kind::FileSystem}}},
        {"a home folder on a medium's path is only the home folder",
         "/mnt",
         with({{"/mnt", "ext4", "/dev/sdc1"}}),
         {{"/mnt", Kind::Home}, {"/", Kind::FileSystem}}},
    };
    // Each case is compared as a whole list, so both the kinds and the order count.
    for (const Case& c : cases) EXPECT_EQ(folderRoots(c.home, c.mounts), c.roots) << c.what;
}

TEST(FolderValues, EndInASlashAndTheTreeHoldsThemWithout) {
    struct Case {
        const char* folder;
        const char* tree;
        const char* value;
        const char* parent;
        const char* name;
    };
    // Trailing slashes are stripped for the tree form but kept as they stand for the value form;
    // both the parent and the name of "/" are "/".
    const Case cases[] = {
        {"/", "/", "/", "/", "/"},
        {"/home/u/tex", "/home/u/tex", "/home/u/tex/", "/home/u", "tex"},
        {"/home/u/tex//", "/home/u/tex", "/home/u/tex//", "/home/u", "tex"},
        {"/tex", "/tex", "/tex/", "/", "tex"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(treeFolder(c.folder), c.tree) << c.folder;
        EXPECT_EQ(folderValue(c.folder), c.value) << c.folder;
        EXPECT_EQ(parentFolder(c.folder), c.parent) << c.folder;
        EXPECT_EQ(folderName(c.folder), c.name) << c.folder;
    }
}

// Counts the folder listings, to see when the tree reads.
class CountingFileSystem : public FakeFileSystem {
public:
    // Mutable because listEntries is const; each call counts one read of a folder.
    mutable int listings = 0;
    std::vector<DirectoryEntry> listEntries(const std::string& path) const override {
        ++listings;
        return FakeFileSystem::listEntries(path);
    }
};

struct FolderTreeFixture : ::testing::Test {
    CountingFileSystem files;
    FakeMountTable mounts;
    FolderTree tree {files, mounts, "/home/u"};

    // The home folder mixes plain folders, a file, a hidden folder, and links to a folder, to
    // nothing and to a file.
    void SetUp() override {
        files.addFile("/home/u/notes.txt");
        for (const char* folder : {"/home/u/tex/b", "/home/u/Texmf", "/home/u/archive", "/home/u/.config/orvo",
                                   "/home/u/Zeta", "/elsewhere/docs"})
            files.addDirectory(folder);
        files.addLink("/home/u/linked", "/elsewhere/docs");
        files.addLink("/home/u/dangling", "/nowhere");
        files.addLink("/home/u/to-file", "/home/u/notes.txt");
    }
};

TEST_F(FolderTreeFixture, SubfoldersAreSortedWithoutRegardToCaseAndHiddenOnesLeftOut) {
    // Only the link to a directory is listed; "tex" sorts before "Texmf" because comparison
    // ignores case, and ".config" is hidden.
    EXPECT_EQ(tree.subfolders("/home/u/"), (std::vector<std::string> {"/home/u/archive", "/home/u/linked",
                                                                      "/home/u/tex", "/home/u/Texmf", "/home/u/Zeta"}));
    EXPECT_EQ(tree.subfolders("/home/u/tex"), (std::vector<std::string> {"/home/u/tex/b"}));
    // Parent folders made by addDirectory appear as subfolders of "/".
    EXPECT_EQ(tree.subfolders("/"), (std::vector<std::string> {"/elsewhere", "/home"}));
    // A folder that does not exist lists no subfolders.
    EXPECT_TRUE(tree.subfolders("/home/u/missing").empty());
}

TEST_F(FolderTreeFixture, SubfoldersAreReadAtTheFirstAskAndAgainOnlyWhenForgotten) {
    // Building the tree and its roots reads no listing.
    EXPECT_EQ(files.listings, 0) << "the roots read no folder";
    tree.subfolders("/home/u");
    tree.subfolders("/home/u/");
    EXPECT_EQ(files.listings, 1);
    files.addDirectory("/home/u/new");
    // The new folder stays unseen while the cached listing of five is kept.
    EXPECT_EQ(tree.subfolders("/home/u").size(), 5u) << "kept as read";
    tree.forget("/home/u/");
    // After forget, a second read finds six subfolders.
    EXPECT_EQ(tree.subfolders("/home/u").size(), 6u);
    EXPECT_EQ(files.listings, 2);
}

TEST_F(FolderTreeFixture, AFolderIsPlacedBelowTheRootThatHoldsItMostClosely) {
    mounts.table.push_back({"/media/u/STICK", "vfat", "/dev/sdb1"});
    ASSERT_TRUE(tree.reloadRoots());
    struct Case {
        std::string folder;
        std::optional<FolderPlace> place;
    };
    // Roots are 0 home, 1 "/", 2 the stick; "/home/user2" is not inside "/home/u", so it falls
    // under "/" with both steps listed.
    const Case cases[] = {
        {"/home/u/tex/b/", FolderPlace {0, {"/home/u/tex", "/home/u/tex/b"}}},
        {"/home/u", FolderPlace {0, {}}},
        {"/home/user2", FolderPlace {1, {"/home", "/home/user2"}}},
        {"/", FolderPlace {1, {}}},
        {"/media/u/STICK/x", FolderPlace {2, {"/media/u/STICK/x"}}},
        {"relative/x", std::nullopt},
        {"", std::nullopt},
    };
    // Relative and empty folders have no place in the tree.
    for (const Case& c : cases) EXPECT_EQ(tree.placeOf(c.folder), c.place) << c.folder;
}

TEST_F(FolderTreeFixture, AHiddenFolderOnTheWayToAPlacedFolderIsListed) {
    // The listing is cached first, so the check also covers placeOf dropping that cached listing.
    tree.subfolders("/home/u");
    ASSERT_TRUE(tree.placeOf("/home/u/.config/orvo"));
    // ".config" sorts first because '.' comes before the letters.
    EXPECT_EQ(tree.subfolders("/home/u").front(), "/home/u/.config");
}

TEST_F(FolderTreeFixture, TheNearestExistingFolderStandsForOneThatIsGone) {
    EXPECT_EQ(tree.existingFolder("/home/u/tex/"), "/home/u/tex");
    // Each missing level is climbed in turn until /home/u/tex is reached.
    EXPECT_EQ(tree.existingFolder("/home/u/tex/gone/deeper/"), "/home/u/tex");
    // A missing folder right under the root falls back to "/".
    EXPECT_EQ(tree.existingFolder("/gone"), "/");
}

TEST_F(FolderTreeFixture, TheRootsFollowTheMountTable) {
    // Reloading with the same mounts reports no change.
    EXPECT_FALSE(tree.reloadRoots()) << "nothing changed";
    mounts.table.push_back({"/media/u/STICK", "vfat", "/dev/sdb1"});
    EXPECT_TRUE(tree.reloadRoots());
    EXPECT_EQ(tree.roots().back(), (FolderRoot {"/media/u/STICK", Kind::Medium}));
    mounts.table.pop_back();
    // Removing the medium changes the roots again, leaving home and "/".
    EXPECT_TRUE(tree.reloadRoots());
    EXPECT_EQ(tree.roots().size(), 2u);
}

}  // namespace
}  // namespace orvo
