// The system information's readers on texts as the kernel and the TeX
// programs write them, and damaged ones; the service on this machine.
#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_mount_table.h"
#include "platform/fake/fake_program_output.h"
#include "platform/linux/linux_system_info.h"
#include "platform/linux/system_info_text.h"

namespace orvo {
namespace {

// Only the four named fields are taken. MemFree, Buffers and the unit-less HugePages_Total are
// ignored. The figures are total, available, swap total and swap free.
TEST(MemInfo, ReadsTheFourFiguresInKilobytes) {
    const char* kernel =
        "MemTotal:       16314544 kB\n"
        "MemFree:         1022300 kB\n"
        "MemAvailable:    9876543 kB\n"
        "Buffers:          123456 kB\n"
        "SwapCached:          256 kB\n"
        "SwapTotal:       2097148 kB\n"
        "SwapFree:        2000000 kB\n"
        "HugePages_Total:       0\n";
    EXPECT_EQ(parseMemInfo(kernel), (MemoryFigures {16314544, 9876543, 2097148, 2000000}));
}

TEST(MemInfo, LeavesAFigureUnknownWhenItsLineIsMissingOrDamaged) {
    struct Case {
        const char* why;
        const char* text;
        MemoryFigures figures;
    };
    // "no unit, CR" accepts a bare number once the carriage return is trimmed. "-5" has no leading
    // digit and "12x" leaves "x" as the unit. The 23-digit number overflows 64 bits. A line
    // without a colon is skipped, yet a later line is still read.
    const Case cases[] = {
        {"empty", "", {}},
        {"no swap", "MemTotal: 100 kB\nMemAvailable: 50 kB\n", {100, 50, {}, {}}},
        {"no unit, CR line ends", "MemTotal: 100\r\nSwapFree: 7\r\n", {100, {}, {}, 7}},
        {"not a number", "MemTotal: many kB\nMemAvailable: -5 kB\nSwapTotal: 12x kB\n", {}},
        {"other unit", "MemTotal: 100 MB\n", {}},
        {"too large", "MemTotal: 99999999999999999999999 kB\n", {}},
        {"no colon", "MemTotal 100 kB\nSwapTotal: 3 kB\n", {{}, {}, 3, {}}},
        {"the first line of a name counts", "MemTotal: 1 kB\nMemTotal: 2 kB\n", {1, {}, {}, {}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseMemInfo(c.text), c.figures) << c.why;
}

TEST(CpuInfo, TakesTheFirstProcessorsModelName) {
    struct Case {
        const char* why;
        const char* text;
        const char* model;
    };
    // On x86 the second processor's model is never reached, because the walk stops at the first
    // non-empty one.
    const Case cases[] = {
        {"x86",
         "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel\t\t: 142\n"
         "model name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n\n"
         "processor\t: 1\nmodel name\t: Second CPU\n",
         "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"},
        {"arm", "Processor\t: ARMv7 Processor rev 4 (v7l)\nBogoMIPS\t: 38.40\n", "ARMv7 Processor rev 4 (v7l)"},
        {"mips", "system type\t\t: X\ncpu model\t\t: MIPS 24Kc V7.4\n", "MIPS 24Kc V7.4"},
        {"none", "processor\t: 0\nBogoMIPS\t: 50.00\n", ""},
        {"an empty model is none", "model name\t:\nmodel name\t: Later\n", "Later"},
        {"control characters dropped", "model name\t: A\x01\x1b""B\n", "AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(cpuModelName(c.text), c.model) << c.why;
}

TEST(ProgramVersionLine, IsTheFirstLineShownAsOneLine) {
    struct Case {
        const char* why;
        std::string output;
        std::string line;
    };
    const Case cases[] = {
        {"tex",
         "TeX 3.141592653 (TeX Live 2022/Debian)\nkpathsea version 6.3.4\nCopyright 2022 D.E. Knuth.\n",
         "TeX 3.141592653 (TeX Live 2022/Debian)"},
        {"no line break, blanks", "  kpathsea version 6.3.4  ", "kpathsea version 6.3.4"},
        {"CR LF", "Version 1\r\nmore", "Version 1"},
        {"empty", "", ""},
        {"escape sequences dropped", "\x1b[1mBold\x1b[0m\n", "[1mBold[0m"},
        {"long", std::string(300, 'x'), std::string(200, 'x')},
        // 199 ASCII bytes, then two-byte characters: the cut falls before one.
        {"long UTF-8", std::string(199, 'x') + "\xc3\xa4\xc3\xa4", std::string(199, 'x') + "\xc3\xa4"},
    };
    for (const Case& c : cases) EXPECT_EQ(firstOutputLine(c.output), c.line) << c.why;
}

TEST(DriveKind, FollowsTheFileSystemTypeAndTheDevice) {
    struct Case {
        const char* type;
        bool blockDevice;
        bool removable;
        DriveKind kind;
    };
    // iso9660 with removable true is still Disc, because the type is checked before the device.
    // overlay and proc are not device nodes and are Unknown.
    const Case cases[] = {
        {"iso9660", true, true, DriveKind::Disc},     {"udf", true, false, DriveKind::Disc},
        {"nfs4", false, false, DriveKind::Remote},    {"cifs", false, false, DriveKind::Remote},
        {"smb3", false, false, DriveKind::Remote},    {"fuse.sshfs", false, false, DriveKind::Remote},
        {"tmpfs", false, false, DriveKind::RamDisk},  {"ramfs", false, false, DriveKind::RamDisk},
        {"vfat", true, true, DriveKind::Removable},   {"ext4", true, false, DriveKind::Fixed},
        {"overlay", false, false, DriveKind::Unknown}, {"proc", false, false, DriveKind::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(driveKindOf(c.type, c.blockDevice, c.removable), c.kind) << c.type;
}

// uname, /proc, the locale and statvfs come from the real machine, while mounts, the desktop and
// program output are fakes.
TEST(LinuxSystemInfo, GathersThisMachinesFigures) {
    FakeMountTable mounts;
    // Each entry is mount point, type and source. /tmp's source "tmpfs" is not under /dev/.
    mounts.table = {{"/", "ext4", "/dev/sda1"}, {"/tmp", "tmpfs", "tmpfs"}};
    FakeDesktop desktop;
    FakeProgramOutput programs;
    programs.answers["tex --version"] = "TeX 3.14 (TeX Live 2022)\nmore\n";
    LinuxSystemInfo info(mounts, desktop, programs, "6.4.2");

    SystemRelease release = info.release();
    EXPECT_EQ(release.system, "Linux");
    EXPECT_FALSE(release.machine.empty());
    EXPECT_TRUE(info.memory().totalKb.has_value());
    EXPECT_EQ(info.processor().architecture, release.machine);
    EXPECT_FALSE(info.codeSet().empty());

    // The kind comes from the fake table's type, so it is RamDisk whatever this machine mounts on
    // /tmp. The free space comes from the real statvfs.
    std::optional<DiskFigures> tmp = info.disk("/tmp");
    ASSERT_TRUE(tmp);
    EXPECT_EQ(tmp->mountPoint, "/tmp");
    EXPECT_EQ(tmp->kind, DriveKind::RamDisk);
    EXPECT_TRUE(tmp->freeBytes.has_value());
    // No figures are expected for a relative folder.
    EXPECT_FALSE(info.disk("relative/folder"));

    ProgramVersions versions = info.programVersions();
    EXPECT_EQ(versions.tex, "TeX 3.14 (TeX Live 2022)");
    // The fake has no answer for kpsewhich, so its line is empty, yet the run is still recorded in
    // calls.
    EXPECT_EQ(versions.kpsewhich, "");  // did not run
    EXPECT_EQ(versions.qt, "6.4.2");
    EXPECT_EQ(programs.calls, (std::vector<std::string> {"tex --version", "kpsewhich --version"}));
}

}  // namespace
}  // namespace orvo
