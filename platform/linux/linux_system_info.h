#pragma once
#include "platform/system_info.h"

namespace orvo {

class MountTable;
class ProgramOutput;

// The system information of this machine: uname(2), /proc/meminfo,
// /proc/cpuinfo, the mount table, statvfs(3), the locale, `tex --version`
// and `kpsewhich --version`. The screen comes from the desktop and the Qt
// version from the Qt side, which alone may ask Qt.
class LinuxSystemInfo : public SystemInfo {
public:
    LinuxSystemInfo(const MountTable& mounts, const Desktop& desktop, ProgramOutput& programs, std::string qtVersion);

    SystemRelease release() const override;
    MemoryFigures memory() const override;
    ProcessorFigures processor() const override;
    std::optional<DiskFigures> disk(const std::string& folder) const override;
    ScreenSize screenSize() const override;
    std::string codeSet() const override;
    ProgramVersions programVersions() const override;

private:
    const MountTable& mounts_;
    const Desktop& desktop_;
    ProgramOutput& programs_;
    std::string qtVersion_;
};

}  // namespace orvo
