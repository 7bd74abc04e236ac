#pragma once
// The folders the folder chooser offers. At the root stand what a Linux user
// takes for drives: the home folder, the file system's root "/" and each
// mounted medium (a stick or disc under /media, /run/media or /mnt). Below
// each folder its subfolders, read from the file system when first asked for.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mount_table.h"

namespace orvo {

class FileSystem;

struct FolderRoot {
    enum class Kind { Home, FileSystem, Medium, Disc };
    std::string folder;  // as the tree holds folders (see treeFolder)
    Kind kind = Kind::FileSystem;

    bool operator==(const FolderRoot&) const = default;
};

// The way from a root down to a folder: the root's index and each folder
// below it in turn, the folder itself last (none for a root).
struct FolderPlace {
    std::size_t root = 0;
    std::vector<std::string> below;

    bool operator==(const FolderPlace&) const = default;
};

// A folder as the tree holds and shows it: "/" for the root, otherwise
// without a trailing '/'.
std::string treeFolder(std::string_view folder);
// A folder as a value of the workbench: ending in '/'.
std::string folderValue(std::string_view folder);
// The folder above, as the tree holds it; empty for a relative name.
std::string parentFolder(std::string_view folder);
// The last name of a folder ("/" for the root).
std::string folderName(std::string_view folder);

// The roots for a home folder and these mounts: the home folder (when it is
// not "/" itself), "/", then the media mounted where desktops mount them, in
// the order of their paths.
std::vector<FolderRoot> folderRoots(const std::string& home, const std::vector<Mount>& mounts);

class FolderTree {
public:
    FolderTree(const FileSystem& files, const MountTable& mounts, std::string home);

    const std::vector<FolderRoot>& roots() const { return roots_; }
    // The mount table anew; true when the roots changed.
    bool reloadRoots();

    // The subfolders of `folder` (full paths, links to folders among them),
    // sorted by name without regard to case. Hidden folders are left out,
    // except those on the way to a folder that was placed. Read at the first
    // ask and kept until forgotten.
    const std::vector<std::string>& subfolders(const std::string& folder);
    // The subfolders of `folder` are read again at the next ask.
    void forget(const std::string& folder);

    // Where an absolute folder stands below the root that holds it most
    // closely; a hidden folder on the way is listed from now on. Nothing for a
    // relative folder.
    std::optional<FolderPlace> placeOf(const std::string& folder);
    // The folder itself when it exists, else the nearest existing one above it.
    std::string existingFolder(const std::string& folder) const;

private:
    const FileSystem& files_;
    const MountTable& mounts_;
    std::string home_;
    std::vector<FolderRoot> roots_;
    std::map<std::string, std::vector<std::string>> subfolders_;
    std::set<std::string> revealed_;
};

}  // namespace orvo
