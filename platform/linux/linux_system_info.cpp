/*
 * Gathers this machine's figures for the report from uname(2), /proc files, the injected mount
 * table, statvfs(3), the locale and two programs run through ProgramOutput, while the text parsing
 * is left to system_info_text. Each method reads its sources afresh on every call. When a source
 * fails, the method returns an empty or partly filled value instead of an error. The mount table,
 * desktop and program runner are held by reference, so they must outlive this object.
 */
#include "platform/linux/linux_system_info.h"

#include <langinfo.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <utility>

#include "platform/linux/regular_file.h"
#include "platform/linux/system_info_text.h"
#include "platform/mount_table.h"
#include "platform/program_output.h"

namespace orvo {
namespace {

// /proc files are small; a larger one is not what we expect to read.
constexpr std::size_t kProcFileLimit = 1 << 20;

// A program that gives no output (an empty optional) yields an empty string; otherwise
// firstOutputLine trims the first line, drops control characters and cuts it to at most 200 bytes.
std::string firstLineOf(ProgramOutput& programs, std::vector<std::string> argv) {
    std::optional<std::string> output = programs.run(argv);
    return output ? firstOutputLine(*output) : std::string();
}

// "/dev/sdb1" is removable when its disk says so; a partition's disk is the
// folder above it in /sys/class/block.
bool removableDevice(const std::string& device) {
    // Only a node directly under /dev/ is looked up: "/dev/mapper/x" has a slash in its name and
    // is not removable here.
    const std::string prefix = "/dev/";
    if (device.compare(0, prefix.size(), prefix) != 0) return false;
    std::string name = device.substr(prefix.size());
    if (name.empty() || name.find('/') != std::string::npos) return false;
    // For "/dev/sda" the first file holds the flag; for a partition such as "/dev/sdb1" the second
    // one reads the disk's flag in the folder above.
    for (const std::string& flag : {"/sys/class/block/" + name + "/removable",
                                    "/sys/class/block/" + name + "/../removable"}) {
        FileRead read = readRegularFile(flag, 16);
        // The first file that can be read decides, and only a leading '1' means removable.
        if (read.ok()) return !read.content.empty() && read.content[0] == '1';
    }
    return false;
}

}  // namespace

LinuxSystemInfo::LinuxSystemInfo(const MountTable& mounts, const Desktop& desktop, ProgramOutput& programs,
                                 std::string qtVersion)
    : mounts_(mounts), desktop_(desktop), programs_(programs), qtVersion_(std::move(qtVersion)) {}

SystemRelease LinuxSystemInfo::release() const {
    struct utsname names {};
    // If uname fails, every field of the release is empty.
    if (::uname(&names) != 0) return {};
    return {names.sysname, names.release, names.version, names.machine};
}

MemoryFigures LinuxSystemInfo::memory() const {
    FileRead read = readRegularFile("/proc/meminfo", kProcFileLimit);
    return read.ok() ? parseMemInfo(read.content) : MemoryFigures {};
}

ProcessorFigures LinuxSystemInfo::processor() const {
    FileRead read = readRegularFile("/proc/cpuinfo", kProcFileLimit);
    // The architecture is uname's machine field, so this runs uname once more through release().
    return {release().machine, read.ok() ? cpuModelName(read.content) : std::string()};
}

std::optional<DiskFigures> LinuxSystemInfo::disk(const std::string& folder) const {
    std::optional<Mount> mount = mountHolding(mounts_.mounts(), folder);
    if (!mount) return std::nullopt;
    DiskFigures figures;
    figures.mountPoint = mount->mountPoint;
    figures.device = mount->source;
    // A source such as "tmpfs" is not a device node, so its removable flag is never read.
    bool blockDevice = mount->source.rfind("/dev/", 0) == 0;
    figures.kind = driveKindOf(mount->type, blockDevice, blockDevice && removableDevice(mount->source));
    struct statvfs space {};
    // The space open to unprivileged users is available blocks times fragment size, computed in 64
    // bits: 1000 blocks of 4096 bytes give 4096000. If statvfs fails, freeBytes stays unset.
    if (::statvfs(folder.c_str(), &space) == 0) figures.freeBytes = std::uint64_t(space.f_bavail) * space.f_frsize;
    return figures;
}

ScreenSize LinuxSystemInfo::screenSize() const { return desktop_.screenSize(); }

std::string LinuxSystemInfo::codeSet() const {
    const char* set = ::nl_langinfo(CODESET);
    return set ? set : "";
}

ProgramVersions LinuxSystemInfo::programVersions() const {
    return {firstLineOf(programs_, {"tex", "--version"}), firstLineOf(programs_, {"kpsewhich", "--version"}),
            qtVersion_};
}

}  // namespace orvo
