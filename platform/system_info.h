#pragma once
// Facts about the machine the support report names: the system and its
// release, memory and swap, the processor, the disk holding a folder, the
// screen, the locale's character set and the versions of the TeX programs
// and of Qt.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/desktop.h"

namespace orvo {

// As uname(2) gives it.
struct SystemRelease {
    std::string system;   // "Linux"
    std::string release;  // "6.1.0-18-amd64"
    std::string version;  // "#1 SMP PREEMPT_DYNAMIC Debian ..."
    std::string machine;  // "x86_64"
};

// In kilobytes, as /proc/meminfo counts them; nothing for a figure it lacks.
struct MemoryFigures {
    std::optional<std::uint64_t> totalKb;
    std::optional<std::uint64_t> availableKb;
    std::optional<std::uint64_t> swapTotalKb;
    std::optional<std::uint64_t> swapFreeKb;

    bool operator==(const MemoryFigures&) const = default;
};

struct ProcessorFigures {
    std::string architecture;  // the machine: "x86_64"
    std::string model;         // "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", or empty
};

enum class DriveKind { Removable, Fixed, Remote, Disc, RamDisk, Unknown };

// The mount holding a folder.
struct DiskFigures {
    std::string mountPoint;
    std::string device;  // the mount's source, named where a volume label would be
    DriveKind kind = DriveKind::Unknown;
    std::optional<std::uint64_t> freeBytes;
};

struct ProgramVersions {
    std::string tex;        // first line of `tex --version`, empty when it did not run
    std::string kpsewhich;  // first line of `kpsewhich --version`
    std::string qt;         // the Qt library the program runs with
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual SystemRelease release() const = 0;
    virtual MemoryFigures memory() const = 0;
    virtual ProcessorFigures processor() const = 0;
    // Nothing when no mount holds `folder` (a relative path, no mount table).
    virtual std::optional<DiskFigures> disk(const std::string& folder) const = 0;
    virtual ScreenSize screenSize() const = 0;
    // The locale's character set: "UTF-8", "ANSI_X3.4-1968" ...
    virtual std::string codeSet() const = 0;
    // Runs the TeX programs: it may take a moment.
    virtual ProgramVersions programVersions() const = 0;
};

}  // namespace orvo
