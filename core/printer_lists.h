#pragma once
// The two lists the printer options offer: the paper sizes of the chosen
// printer (its PROGRAM.PAP in the list folder, else DVIPS.PAP) and the
// magnification steps (MAGSTEPS.LST), both shipped beside the option files.
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

class FileSystem;
struct Workbench;

// One paper size: the name the list shows and the text that stands for it
// in the printer options.
struct PaperSize {
    std::string name;
    std::string option;
};

// Lines in pairs, each trimmed: name, then option. A last name without its
// option gets an empty one.
std::vector<PaperSize> paperSizesFromLines(const std::vector<std::string>& lines);
// Each line trimmed, as it stands.
std::vector<std::string> magnificationsFromLines(const std::vector<std::string>& lines);

std::string paperFilePath(const Workbench& workbench, const FileSystem& files);
std::string magnificationFilePath(const Workbench& workbench);

// The lists as the dialog shows them. A file that is missing or cannot be
// read gives a list of one empty entry.
std::vector<PaperSize> readPaperSizes(const Workbench& workbench, const FileSystem& files);
std::vector<std::string> readMagnifications(const Workbench& workbench, const FileSystem& files);

// The paper option of the last size whose option occurs in `optionsText`;
// empty when none does. Sizes without an option are never found.
std::string paperOptionIn(const std::vector<PaperSize>& sizes, std::string_view optionsText);

}  // namespace orvo
