/*
 * Builds the folder chooser's model from the file system and the mount table. The free functions
 * convert folders between the tree's form (no trailing '/') and the workbench's form (trailing
 * '/'), and pick the roots from the home folder and the mounts. FolderTree holds those roots, a
 * cache of subfolder listings keyed by tree form, and the set of hidden folders that placeOf has
 * revealed. reloadRoots drops the whole cache whenever the roots change. placeOf forgets the
 * parent's cached listing when it reveals a hidden folder, so the next subfolders call reads that
 * listing again.
 */
#include "dialogs/folder_tree.h"

#include <algorithm>

#include "core/path_names.h"
#include "core/text.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

// Where desktops and users mount media, and how many folders deep below it
// a mount point may lie: /media/STICK or /media/USER/STICK, /run/media/USER/
// STICK, /mnt or /mnt/DISK. Deeper mounts belong to some program, not to the
// user.
struct MediaFolder {
    std::string_view folder;
    // Both depths count the '/' characters after the media folder, so a point is a medium only
    // when its depth lies in minDepth..maxDepth inclusive.
    std::size_t minDepth;
    std::size_t maxDepth;
};
// For example, "/media/u/STICK" leaves the rest "/u/STICK" with depth 2, which fits {"/media", 1,
// 2}; "/mnt" leaves an empty rest with depth 0, which fits {"/mnt", 0, 1}.
constexpr MediaFolder kMediaFolders[] = {{"/media", 1, 2}, {"/run/media", 2, 2}, {"/mnt", 0, 1}};

bool isMediumMountPoint(std::string_view point) {
    for (const MediaFolder& media : kMediaFolders) {
        if (!startsWith(point, media.folder)) continue;
        std::string_view rest = point.substr(media.folder.size());
        // The rest must be empty or begin with '/', so "/mediathek" does not count as lying under
        // "/media".
        if (!rest.empty() && rest.front() != '/') continue;
        const std::size_t depth = std::size_t(std::count(rest.begin(), rest.end(), '/'));
        if (depth >= media.minDepth && depth <= media.maxDepth) return true;
    }
    return false;
}

// Whether `folder` is `above` or lies below it.
bool liesIn(std::string_view folder, std::string_view above) {
    // The root holds every absolute folder; an empty or relative one lies in nothing.
    if (above == "/") return !folder.empty() && folder.front() == '/';
    // The character after the prefix must be '/', so "/home/user2" does not lie in "/home/u".
    return startsWith(folder, above) && (folder.size() == above.size() || folder[above.size()] == '/');
}

std::string childOf(const std::string& folder, const std::string& name) {
    // Under the root the name is joined without a second '/', giving "/tex" rather than "//tex".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

bool byName(const std::string& a, const std::string& b) {
    const std::string lowerA = toLower(folderName(a));
    const std::string lowerB = toLower(folderName(b));
    // Names are compared in lower case; names that differ only in case fall back to a byte
    // comparison of the full paths, so the order stays fixed.
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

}  // namespace

// Strips every trailing '/' but keeps a lone "/": "/a//" becomes "/a"; an empty string stays
// empty.
std::string treeFolder(std::string_view folder) {
    std::string tree(folder);
    while (tree.size() > 1 && tree.back() == '/') tree.pop_back();
    return tree;
}

std::string folderValue(std::string_view folder) {
    std::string value(folder);
    // An empty folder becomes "/"; a value that already ends in '/' is kept as it is, even with
    // doubled slashes.
    if (value.empty() || value.back() != '/') value += '/';
    return value;
}

// The trailing slashes are stripped first, so "/a/b/" gives "/a" rather than "/a/b".
std::string parentFolder(std::string_view folder) { return treeFolder(folderOf(treeFolder(folder))); }

std::string folderName(std::string_view folder) {
    const std::string tree = treeFolder(folder);
    if (tree == "/") return tree;
    // The text after the last '/'; for "/tex" that is "tex".
    return tree.substr(tree.rfind('/') + 1);
}

std::vector<FolderRoot> folderRoots(const std::string& home, const std::vector<Mount>& mounts) {
    std::vector<FolderRoot> roots;
    const std::string homeFolder = treeFolder(home);
    // The home folder becomes a root only when it is absolute and not "/" itself; otherwise "/"
    // alone covers it.
    if (!homeFolder.empty() && homeFolder.front() == '/' && homeFolder != "/")
        roots.push_back({homeFolder, FolderRoot::Kind::Home});
    roots.push_back({"/", FolderRoot::Kind::FileSystem});
    std::vector<FolderRoot> media;
    for (const Mount& mount : mounts) {
        const std::string point = treeFolder(mount.mountPoint);
        // A mount point that equals the home folder stays a Home root and never also appears as a
        // medium.
        if (!isMediumMountPoint(point) || point == homeFolder) continue;
        const auto kind = isDiscFileSystem(mount.type) ? FolderRoot::Kind::Disc : FolderRoot::Kind::Medium;
        // A mount over an earlier one at the same point is what is seen there.
        auto same = std::find_if(media.begin(), media.end(), [&](const FolderRoot& r) { return r.folder == point; });
        // A later mount at the same point replaces only the kind, so one entry remains, for
        // example vfat then iso9660 at /media/u/X gives a single Disc.
        if (same != media.end()) same->kind = kind;
        else media.push_back({point, kind});
    }
    // Media are ordered by the byte order of their paths and come after home and "/", so the
    // roots' indices stay stable while the media stay the same.
    std::sort(media.begin(), media.end(), [](const FolderRoot& a, const FolderRoot& b) { return a.folder < b.folder; });
    roots.insert(roots.end(), media.begin(), media.end());
    return roots;
}

FolderTree::FolderTree(const FileSystem& files, const MountTable& mounts, std::string home)
    : files_(files), mounts_(mounts), home_(std::move(home)) {
    reloadRoots();
}

bool FolderTree::reloadRoots() {
    std::vector<FolderRoot> roots = folderRoots(home_, mounts_.mounts());
    // When the roots are unchanged, the cached listings are kept and the caller is told there is
    // nothing to redraw.
    if (roots == roots_) return false;
    roots_ = std::move(roots);
    // What was mounted at a folder before is not what is there now.
    subfolders_.clear();
    return true;
}

const std::vector<std::string>& FolderTree::subfolders(const std::string& folder) {
    const std::string parent = treeFolder(folder);
    auto known = subfolders_.find(parent);
    // The key is in tree form, so "/home/u" and "/home/u/" share one listing and one read.
    if (known != subfolders_.end()) return known->second;
    std::vector<std::string> children;
    for (const DirectoryEntry& entry : files_.listEntries(parent)) {
        const std::string child = childOf(parent, entry.name);
        // A hidden entry is listed only after placeOf has revealed its full path.
        if (entry.hidden() && !revealed_.count(child)) continue;
        const bool folderLike = entry.kind == DirectoryEntry::Kind::Folder ||
                                (entry.kind == DirectoryEntry::Kind::Link && files_.directoryExists(child));
        if (folderLike) children.push_back(child);
    }
    std::sort(children.begin(), children.end(), byName);
    // The returned reference lives in the map until forget or reloadRoots erases that entry.
    return subfolders_[parent] = std::move(children);
}

void FolderTree::forget(const std::string& folder) { subfolders_.erase(treeFolder(folder)); }

std::optional<FolderPlace> FolderTree::placeOf(const std::string& folder) {
    const std::string target = treeFolder(folder);
    if (target.empty() || target.front() != '/') return std::nullopt;
    std::optional<std::size_t> closest;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        // Of all the roots that hold the folder, the one with the longest path wins, so
        // "/home/u/x" goes under the home root rather than under "/".
        if (liesIn(target, roots_[i].folder) && (!closest || roots_[i].folder.size() > roots_[*closest].folder.size()))
            closest = i;
    }
    if (!closest) return std::nullopt;
    FolderPlace place {*closest, {}};
    // The walk climbs from the target to the chosen root; inserting each step at the front leaves
    // `below` ordered from the root downwards.
    for (std::string at = target; at != roots_[*closest].folder; at = parentFolder(at)) {
        place.below.insert(place.below.begin(), at);
        // The first time a hidden folder on the way is revealed, its parent's cached listing is
        // dropped so the next read includes it.
        if (folderName(at).front() == '.' && revealed_.insert(at).second) forget(parentFolder(at));
    }
    return place;
}

std::string FolderTree::existingFolder(const std::string& folder) const {
    std::string at = treeFolder(folder);
    while (!at.empty() && at != "/" && !files_.directoryExists(at)) at = parentFolder(at);
    return at.empty() ? "/" : at;
}

}  // namespace orvo
