/*
 * Turns the gathered figures and the quoted files into the report's lines, and builds the
 * diagnostic script's command. reportDisks chooses which disks the report covers, and
 * reportedConfigFile chooses which configuration file it quotes. reportLines then lays out, in a
 * fixed order, the mail template, the figures, the configuration block it is handed, and the
 * version lines. fileBlock renders any quoted file. The size and drive-type texts are shared with
 * the system information window.
 */
#include "setup/support_report_text.h"

#include <cstdio>

#include "core/command_words.h"
#include "core/text_decoding.h"
#include "core/workbench.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

const char* const kMailTemplate[] = {
    "", "Dear Orvo support,", "", "Type your problem/bug here:", "", "Met vriendelijke groet/Greetings,", "",
    "<your name>", "",
};

// A disk without figures maps to the empty key, so two folders whose disks are both unknown count
// as one disk.
std::string diskKey(const std::optional<DiskFigures>& disk) { return disk ? disk->mountPoint : std::string(); }

void addDiskLines(std::vector<std::string>& lines, const ReportFacts::Disk& disk) {
    const std::string place = disk.figures ? disk.figures->mountPoint : disk.folder;
    const std::string device = disk.figures ? disk.figures->device : std::string();
    // freeBytes is in bytes and is divided down to kilobytes below, before it is formatted.
    const std::optional<std::uint64_t> free = disk.figures ? disk.figures->freeBytes : std::nullopt;
    lines.push_back("Free diskspace on " + place + ": (" + device + " ) " +
                    (free ? megabytesText(*free / 1024) : std::string("unknown")));
    lines.push_back("Drive type " + place + ": " +
                    driveTypeText(disk.figures ? disk.figures->kind : DriveKind::Unknown));
}

// Unlike the disk lines, an unknown memory figure drops its line entirely instead of reading
// "unknown".
void addMemoryLine(std::vector<std::string>& lines, const char* name, std::optional<std::uint64_t> kilobytes) {
    if (kilobytes) lines.push_back(name + megabytesText(*kilobytes));
}

std::string versionText(const std::string& line) { return line.empty() ? "(did not run)" : line; }

}  // namespace

std::vector<ReportFacts::Disk> reportDisks(const Workbench& w, const SystemInfo& system) {
    // The TeX folder's disk always comes first, so the result is never empty.
    std::vector<ReportFacts::Disk> disks {{w.OwnTeXTreeDir, system.disk(w.OwnTeXTreeDir)}};
    std::optional<DiskFigures> programDisk = system.disk(w.OrvoBTMDir);
    // The program folder's disk is added only when its key differs. /home for both folders gives
    // one entry. /home and /opt give two. A known /home against an unknown program disk also gives
    // two.
    if (diskKey(programDisk) != diskKey(disks.front().figures)) disks.push_back({w.OrvoBTMDir, programDisk});
    return disks;
}

std::string reportedConfigFile(const Workbench& w, const FileSystem& files) {
    const std::string name = w.iniName.empty() ? "ORVO.INI" : w.iniName;
    // The ini folder is checked first. The program-folder path is returned without checking that
    // the file exists, and fileBlock later reports it as missing if it is absent.
    if (files.fileExists(w.iniDir + name)) return w.iniDir + name;
    return w.OrvoBTMDir + name;
}

std::vector<std::string> reportLines(const ReportFacts& facts, const std::vector<std::string>& configBlock) {
    std::vector<std::string> lines {"Mail this memo to " + std::string(kSupportMailAddress)};
    lines.insert(lines.end(), std::begin(kMailTemplate), std::end(kMailTemplate));
    lines.push_back("I use : " + facts.mainWindowCaption);
    const SystemRelease& r = facts.release;
    lines.push_back("System: " + r.system + " version " + r.release + " (" + r.version + ")");
    lines.push_back("ORVO.EXE resides in: " + facts.programFolder);
    // An empty code set leaves the line out.
    if (!facts.codeSet.empty()) lines.push_back("Code page: " + facts.codeSet);
    lines.push_back("Screen resolution: " + std::to_string(facts.screen.width) + " x " +
                    std::to_string(facts.screen.height));
    for (const ReportFacts::Disk& disk : facts.disks) addDiskLines(lines, disk);
    addMemoryLine(lines, "Total physical memory: ", facts.memory.totalKb);
    addMemoryLine(lines, "Free  physical memory: ", facts.memory.availableKb);
    addMemoryLine(lines, "Page file: ", facts.memory.swapTotalKb);
    addMemoryLine(lines, "Page file available: ", facts.memory.swapFreeKb);
    const ProcessorFigures& cpu = facts.processor;
    // The model appears in parentheses only when it is known.
    lines.push_back("Processor: " + cpu.architecture + (cpu.model.empty() ? "" : " (" + cpu.model + ")"));
    lines.insert(lines.end(), configBlock.begin(), configBlock.end());
    lines.insert(lines.end(), {"", "Programs:", "========="});
    lines.push_back("tex --version: " + versionText(facts.versions.tex));
    lines.push_back("kpsewhich --version: " + versionText(facts.versions.kpsewhich));
    lines.push_back("Qt version: " + versionText(facts.versions.qt));
    return lines;
}

std::vector<std::string> fileBlock(const std::string& path, const FileSystem& files) {
    const std::string heading = path + " file:";
    // The underline is as long as the heading, which is the path's length plus six.
    std::vector<std::string> lines {"", heading, std::string(heading.size(), '-')};
    FileRead read = files.read(path);
    if (!read.ok()) {
        // A missing file and an unreadable one get different messages.
        lines.push_back(read.missing() ? "File does not exist!" : "File cannot be read!");
        return lines;
    }
    // The content passes through textAsUtf8 with the "WESTERN" name. The tests show single-byte
    // text coming out as UTF-8, and show that a CRLF or a final newline adds no extra line.
    std::vector<std::string> content = splitTextLines(textAsUtf8(read.content, "WESTERN"));
    // An empty file still yields one empty line below the dashes.
    if (content.empty()) content.emplace_back();
    lines.insert(lines.end(), content.begin(), content.end());
    return lines;
}

std::string diagnosticScriptCommand(const Workbench& w) {
    // The script path is quoted only when it needs to be, but the folder is always quoted. This
    // keeps spaces, quotes and ampersands inside one argument.
    return quoteWordIfNeeded(w.OrvoBTMDir + "DEBUG.BTM") + " " + quoteWord(w.OwnTeXTreeDir);
}

std::string driveTypeText(DriveKind kind) {
    switch (kind) {
        case DriveKind::Removable: return "Floppy drive";
        case DriveKind::Fixed: return "Fixed hard disk";
        case DriveKind::Remote: return "Remote/network disk";
        case DriveKind::Disc: return "CD-rom drive";
        case DriveKind::RamDisk: return "RAM disk";
        case DriveKind::Unknown: break;
    }
    // Unknown, and any value outside the listed kinds, reads "unknown".
    return "unknown";
}

std::string megabytesText(std::uint64_t kilobytes) {
    char text[64];
    // The text shows kilobytes divided by 1024 with two decimals, so 1536 gives "1.50 Mb".
    std::snprintf(text, sizeof text, "%.2f Mb", double(kilobytes) / 1024.0);
    return text;
}

}  // namespace orvo
