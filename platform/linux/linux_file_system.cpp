/*
 * Carries out the file system interface on the real disk with POSIX calls. Reading and replacing
 * go to readRegularFile and replaceFileAtomically; the other operations call stat, access, mkdir,
 * unlink, readdir, getcwd or chdir and turn the results into booleans, entries or FileError
 * values. Existence checks and sameFile follow links through stat, while listEntries and
 * removeFile act on a link itself.
 */
#include "platform/linux/linux_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/linux/atomic_replace.h"
#include "platform/linux/regular_file.h"

namespace orvo {
namespace {

std::string withoutTrailingSlash(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

}  // namespace

FileRead LinuxFileSystem::read(const std::string& path) const { return readRegularFile(path); }

FileWrite LinuxFileSystem::replace(const std::string& path, const std::string& content) {
    return replaceFileAtomically(path, content);
}

bool LinuxFileSystem::fileExists(const std::string& path) const {
    struct stat info {};
    // stat follows links, so a dangling link is false and a FIFO or device counts as a file.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool LinuxFileSystem::directoryExists(const std::string& path) const {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool LinuxFileSystem::directoryWritable(const std::string& path) const {
    // Creating an entry needs both write and search permission on the folder.
    return directoryExists(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool LinuxFileSystem::createDirectories(const std::string& path) {
    std::string target = withoutTrailingSlash(path);
    if (target.empty()) return false;
    // Tries each prefix ending before a slash, starting past a leading one: "/a/b/c" gives "/a",
    // "/a/b" and "/a/b/c".
    for (std::size_t at = target.find('/', 1); ; at = target.find('/', at + 1)) {
        std::string part = at == std::string::npos ? target : target.substr(0, at);
        // EEXIST is passed over at every level, even when a file holds the name; the final check
        // catches that.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (at == std::string::npos) break;
    }
    return directoryExists(target);
}

// Read and write for all as `mkdir` gives it: the user's umask decides.
FileWrite LinuxFileSystem::createDirectory(const std::string& path) {
    if (::mkdir(withoutTrailingSlash(path).c_str(), 0777) == 0) return {};
    const int error = errno;
    // A missing parent (ENOENT) is Missing; any other reason, such as EEXIST, ENOTDIR or EACCES,
    // is System with its code.
    return {FileError {error == ENOENT ? FileError::Kind::Missing : FileError::Kind::System, error}};
}

bool LinuxFileSystem::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::vector<std::string> LinuxFileSystem::listDirectory(const std::string& path) const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// The entry's own kind: a link is never followed. Where the folder does not
// say (d_type unknown), the entry itself is asked without following it.
std::vector<DirectoryEntry> LinuxFileSystem::listEntries(const std::string& path) const {
    std::vector<DirectoryEntry> entries;
    DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
    if (!dir) return entries;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            // Asked relative to the open folder without following a link; an entry that vanished
            // meanwhile is skipped.
            if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            // Anything neither link nor folder, such as a FIFO or socket, becomes File.
            type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
        }
        DirectoryEntry::Kind kind = type == DT_LNK   ? DirectoryEntry::Kind::Link
                                    : type == DT_DIR ? DirectoryEntry::Kind::Folder
                                                     : DirectoryEntry::Kind::File;
        entries.push_back({std::move(name), kind});
    }
    ::closedir(dir);
    return entries;
}

bool LinuxFileSystem::sameFile(const std::string& a, const std::string& b) const {
    struct stat first {}, second {};
    // Same device and inode, so a route through a link or through "//./" matches, and so does a
    // hard link.
    return !a.empty() && !b.empty() && ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string LinuxFileSystem::currentDirectory() const {
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer)) return {};
    std::string folder = buffer;
    // Ends with a slash so names can be appended; "/" stays as it is.
    if (folder.back() != '/') folder += '/';
    return folder;
}

bool LinuxFileSystem::setCurrentDirectory(const std::string& path) {
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

}  // namespace orvo
