#pragma once
// The support report's text: the mail template, the machine's figures, the
// files it quotes, and the diagnostic script's command line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_info.h"

namespace orvo {

class FileSystem;
struct Workbench;

// Where support requests go.
inline constexpr std::string_view kSupportMailAddress = "support@orvo.example";
// What the diagnostic script writes into the folder it is given.
inline constexpr std::string_view kDumpFileName = "_DUMP_.BUG";

// The figures the report names, gathered once per report.
struct ReportFacts {
    std::string mainWindowCaption;
    std::string programFolder;  // `OrvoBTMDir`
    SystemRelease release;
    std::string codeSet;
    ScreenSize screen;
    // The disk of `OwnTeXTreeDir`, then of `OrvoBTMDir` when another mount holds it.
    struct Disk {
        std::string folder;
        std::optional<DiskFigures> figures;
    };
    std::vector<Disk> disks;
    MemoryFigures memory;
    ProcessorFigures processor;
    ProgramVersions versions;
};

// The two folders' disks as the report lists them; asks `system` once per folder.
std::vector<ReportFacts::Disk> reportDisks(const Workbench& workbench, const SystemInfo& system);

// The configuration file the report quotes: IniDir + IniName when it exists,
// else `OrvoBTMDir` + IniName ("ORVO.INI" when IniName is empty).
std::string reportedConfigFile(const Workbench& workbench, const FileSystem& files);

// From the first line through the version lines; `configBlock` goes after
// the processor line.
std::vector<std::string> reportLines(const ReportFacts& facts, const std::vector<std::string>& configBlock);

// An empty line, `path` + " file:", as many dashes as that heading, then the
// file's lines (one empty line for an empty file) or "File does not exist!".
std::vector<std::string> fileBlock(const std::string& path, const FileSystem& files);

// The diagnostic script on `OwnTeXTreeDir`: `OrvoBTMDir` + "DEBUG.BTM" and
// the folder, each one word of the command line whatever it holds.
std::string diagnosticScriptCommand(const Workbench& workbench);

std::string driveTypeText(DriveKind kind);
// Kilobytes as megabytes with two decimals and " Mb".
std::string megabytesText(std::uint64_t kilobytes);

}  // namespace orvo
