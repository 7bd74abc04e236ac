/*
 * Reads a printer driver's option file into the workbench's switch table and finds the driver's
 * manual page. The program name comes from the Printer entry. printerDataFile locates that
 * program's file or falls back to DVIPS. Each line of the file, in upper case, is searched for
 * every switch key, and the trimmed value after "=" is stored; switch values get a trailing blank.
 * The manual page comes from the ManPage value of that new table, or else from the program's .PS
 * file, so the table must be parsed first.
 */
#include "core/printer_option_file.h"

#include "core/command_markers.h"
#include "core/command_words.h"
#include "core/file_lookup.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/workbench.h"
#include "platform/file_system.h"

namespace orvo {
namespace {

constexpr std::string_view kDefaultProgram = "DVIPS";

// Keys whose values are used as they are, not as switches.
bool storedAsRead(PrinterSwitch which) {
    // Every other value gets a blank appended in parsePrinterOptionFile.
    return which == PrinterSwitch::OutputExtension || which == PrinterSwitch::UseTeXNumbers;
}

std::string lineValue(std::string_view line) {
    // Only the first "=" splits: "KEY=a=b" gives "a=b". A line without "=" is taken whole,
    // trimmed.
    std::size_t equals = line.find('=');
    return trim(equals == std::string_view::npos ? line : line.substr(equals + 1));
}

std::string manualPage(const Workbench& w, const FileSystem& files, const std::string& program) {
    std::string named = trim(w.printerSettings.switches[PrinterSwitch::ManPage]);
    // A bare file name is looked up in ManualPageDir; a name with a folder is used as it is.
    if (!named.empty()) return folderOf(named).empty() ? w.ManualPageDir + named : named;
    return printerDataFile(files, w.ManualPageDir, program, ".PS");
}

}  // namespace

std::string printerDataFile(const FileSystem& files, const std::string& folder, const std::string& program,
                            const std::string& extension) {
    if (!program.empty()) {
        // An empty program, from an empty Printer entry, goes straight to the DVIPS file.
        if (auto found = findFileIgnoringCase(files, folder + program + extension)) return *found;
    }
    return existingOrDerivedName(files, folder + std::string(kDefaultProgram) + extension);
}

PrinterSwitchTable parsePrinterOptionFile(std::string_view text) {
    PrinterSwitchTable table;
    for (std::string line : split(text, '\n')) {
        // The CR of a CR LF ending is dropped before the line is upper-cased and its value taken.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string upper = toUpper(line);
        for (std::size_t i = 0; i < kPrinterSwitchCount; ++i) {
            // This is a substring match on every key, so a line that contains several key names
            // sets each of them, and a later line overwrites.
            if (upper.find(printerSwitchKey(PrinterSwitch(i))) == std::string::npos) continue;
            auto which = PrinterSwitch(i);
            std::string value = lineValue(line);
            table[which] = storedAsRead(which) ? value : value + " ";
        }
    }
    return table;
}

std::string printerProgramName(std::string_view printer) {
    std::string command = stripFourDosAndNoRedir(printer);
    std::vector<std::string> words = splitCommandLine(command);
    // "&4DOS dvilj4.BTM" gives the word "dvilj4.BTM", then "dvilj4". An entry with no words gives
    // an empty name.
    return words.empty() ? std::string() : baseName(fileNameOf(words.front()));
}

std::string printerOptionFilePath(const Workbench& w, const FileSystem& files) {
    return printerDataFile(files, w.OrvoSelectionsOptionsDir, printerProgramName(w.Printer), ".OPT");
}

void readPrinterOptionFile(Workbench& w, const FileSystem& files) {
    PrinterSettings& settings = w.printerSettings;
    std::optional<std::string> text = files.readFile(printerOptionFilePath(w, files));
    // A missing file reads as empty text, which replaces the old table with one in which every
    // value is empty.
    settings.switches = parsePrinterOptionFile(text.value_or(std::string()));
    // This comes after the switches are parsed because manualPage reads ManPage from the new
    // table.
    settings.manualPage = manualPage(w, files, printerProgramName(w.Printer));
}

}  // namespace orvo
