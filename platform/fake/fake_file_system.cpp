/*
 * Keeps a whole file tree in the class's public maps and sets: contents, folders, links,
 * unreadable entries and undeletable paths. Adding a file or link also registers its missing
 * ancestor folders. Existence checks and sameFile follow links for up to eight steps, while read,
 * replace and removeFile look only at the path given. Writes check failWrites first, and each
 * success is counted in writeCount and writtenPaths.
 */
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

// Strips trailing slashes but keeps a lone root: "/a//" becomes "/a", "//" becomes "/", and ""
// stays empty.
std::string normalFolder(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Cuts at the last slash: "/a/b" gives "/a", "/a" and "/" give "/", and a name without a slash
// gives "", which ends the folder walk.
std::string parentOf(const std::string& path) {
    std::size_t at = path.rfind('/');
    if (at == std::string::npos) return {};
    return at == 0 ? "/" : path.substr(0, at);
}

}  // namespace

void FakeFileSystem::addFile(const std::string& path, const std::string& content) {
    files[path] = content;
    addDirectory(parentOf(path));
}

void FakeFileSystem::addDirectory(const std::string& path) {
    // Walks up and stops at the first folder already stored or at an empty parent; for "a/b" it
    // adds "a/b", then "a".
    for (std::string p = normalFolder(path); !p.empty() && !directories.count(p); p = parentOf(p)) {
        directories.insert(p);
    }
}

void FakeFileSystem::addLink(const std::string& path, const std::string& target) {
    links[path] = target;
    addDirectory(parentOf(path));
}

FileRead FakeFileSystem::read(const std::string& path) const {
    // An unreadable entry wins over stored content, so a file without permission keeps failing
    // reads after a write.
    if (auto it = unreadable.find(path); it != unreadable.end()) return {{}, it->second};
    if (auto it = files.find(path); it != files.end()) return {it->second, std::nullopt};
    if (directoryExists(path)) return {{}, FileError {FileError::Kind::NotRegularFile, 0}};
    return {{}, FileError {FileError::Kind::Missing, ENOENT}};
}

FileWrite FakeFileSystem::replace(const std::string& path, const std::string& content) {
    if (failWrites) return {writeError};
    if (!directoryExists(parentOf(path))) return {FileError {FileError::Kind::Missing, ENOENT}};
    auto it = unreadable.find(path);
    // A FIFO or device entry refuses the write; a permission entry lets the content be stored, but
    // reads still fail.
    if (directoryExists(path) || (it != unreadable.end() && it->second.kind == FileError::Kind::NotRegularFile))
        return {FileError {FileError::Kind::NotRegularFile, 0}};
    ++writeCount;
    writtenPaths.push_back(path);
    files[path] = content;
    return {};
}

int FakeFileSystem::writesTo(const std::string& path) const {
    int count = 0;
    for (const std::string& written : writtenPaths) count += written == path;
    return count;
}

// Follows a link as stat() does: a link to a file is a file here.
bool FakeFileSystem::fileExists(const std::string& path) const {
    std::string target = path;
    // A loop such as a -> b -> a stops after eight steps and checks whichever path it reached.
    for (int step = 0; step < 8 && links.count(target); ++step) target = links.at(target);
    return files.count(target) > 0 || unreadable.count(target) > 0;
}

// Follows a link as stat() does: a link to a folder is a folder here.
bool FakeFileSystem::directoryExists(const std::string& path) const {
    std::string folder = normalFolder(path);
    for (int step = 0; step < 8 && links.count(folder); ++step) folder = normalFolder(links.at(folder));
    return !folder.empty() && directories.count(folder) > 0;
}

bool FakeFileSystem::directoryWritable(const std::string& path) const {
    if (!directoryExists(path) || failWrites) return false;
    for (const std::string& folder : readOnlyDirectories) {
        if (normalFolder(folder) == normalFolder(path)) return false;
    }
    return true;
}

bool FakeFileSystem::createDirectories(const std::string& path) {
    if (failWrites || path.empty()) return false;
    addDirectory(path);
    return true;
}

FileWrite FakeFileSystem::createDirectory(const std::string& path) {
    if (failWrites) return {writeError};
    const std::string folder = normalFolder(path);
    if (!directoryExists(parentOf(folder))) return {FileError {FileError::Kind::Missing, ENOENT}};
    // Any folder, file, unreadable entry or link already at the name, even a dangling link, gives
    // System with EEXIST.
    if (directoryExists(folder) || fileExists(folder) || links.count(folder))
        return {FileError {FileError::Kind::System, EEXIST}};
    directories.insert(folder);
    return {};
}

bool FakeFileSystem::removeFile(const std::string& path) {
    if (undeletable.count(path)) return false;
    // Erases the file entry of exactly this path, or else its link entry; true only when one was
    // erased.
    return files.erase(path) > 0 || links.erase(path) > 0;
}

std::vector<std::string> FakeFileSystem::listDirectory(const std::string& path) const {
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : listEntries(path)) names.push_back(entry.name);
    return names;
}

std::vector<DirectoryEntry> FakeFileSystem::listEntries(const std::string& path) const {
    std::string folder = normalFolder(path);
    // The root's prefix is "/" itself; "/a" gets "/a/", so only paths one level below match.
    std::string prefix = folder == "/" ? "/" : folder + "/";
    std::vector<DirectoryEntry> entries;
    auto inFolder = [&prefix](const std::string& file) {
        return file.compare(0, prefix.size(), prefix) == 0 && file.find('/', prefix.size()) == std::string::npos;
    };
    auto add = [&](const std::string& file, DirectoryEntry::Kind kind) {
        if (inFolder(file)) entries.push_back({file.substr(prefix.size()), kind});
    };
    for (const auto& [file, content] : files) add(file, DirectoryEntry::Kind::File);
    for (const auto& [file, error] : unreadable) {
        // Paths that also have content were listed above; this keeps each unreadable file to one
        // entry.
        if (!files.count(file)) add(file, DirectoryEntry::Kind::File);
    }
    for (const auto& [link, target] : links) add(link, DirectoryEntry::Kind::Link);
    for (const std::string& dir : directories) {
        // Excluded because the root "/" would otherwise match its own prefix and be listed with an
        // empty name.
        if (dir != folder) add(dir, DirectoryEntry::Kind::Folder);
    }
    return entries;
}

// Links are followed as far as they lead (a few steps: a loop leads nowhere);
// a link's target is an absolute path here.
bool FakeFileSystem::sameFile(const std::string& a, const std::string& b) const {
    auto resolved = [this](std::string path) {
        for (int step = 0; step < 8 && links.count(path); ++step) path = links.at(path);
        return path;
    };
    std::string first = resolved(a);
    // Both sides must reach the same string, and it must exist as content or a folder; "/a" and
    // "/a/" differ here.
    return first == resolved(b) && (files.count(first) > 0 || directoryExists(first));
}

std::string FakeFileSystem::currentDirectory() const {
    return current == "/" ? current : current + "/";
}

bool FakeFileSystem::setCurrentDirectory(const std::string& path) {
    if (!directoryExists(path)) return false;
    current = normalFolder(path);
    return true;
}

}  // namespace orvo
