/*
 * Builds the paper-size and magnification lists that the printer options offer. The paper file is
 * the printer's own, else the default driver's. The magnification file goes through
 * existingOrDerivedName. Both are read as language text in the workbench charset, split into lines
 * and trimmed. A failed read or an empty result becomes a list of one empty entry, so neither list
 * is ever empty. paperOptionIn maps an options text back to the size it contains.
 */
#include "core/printer_lists.h"

#include <optional>

#include "core/file_lookup.h"
#include "core/printer_option_file.h"
#include "core/text.h"
#include "core/ui_strings.h"
#include "core/workbench.h"

namespace orvo {
namespace {

constexpr const char* kMagnificationFile = "MAGSTEPS.LST";

std::optional<std::vector<std::string>> fileLines(const Workbench& w, const FileSystem& files,
                                                  const std::string& path) {
    return readLanguageTextFile(files, path, w.charsetName);
}

}  // namespace

std::vector<PaperSize> paperSizesFromLines(const std::vector<std::string>& lines) {
    std::vector<PaperSize> sizes;
    // Two lines make one size, rounded up: 5 lines give 3 sizes, the third with an empty option.
    sizes.reserve((lines.size() + 1) / 2);
    for (std::size_t i = 0; i < lines.size(); i += 2)
        sizes.push_back({trim(lines[i]), i + 1 < lines.size() ? trim(lines[i + 1]) : std::string()});
    return sizes;
}

std::vector<std::string> magnificationsFromLines(const std::vector<std::string>& lines) {
    std::vector<std::string> steps;
    steps.reserve(lines.size());
    for (const std::string& line : lines) steps.push_back(trim(line));
    return steps;
}

std::string paperFilePath(const Workbench& w, const FileSystem& files) {
    return printerDataFile(files, w.OrvoSelectionsOptionsDir, printerProgramName(w.Printer), ".PAP");
}

std::string magnificationFilePath(const Workbench& w) { return w.OrvoSelectionsOptionsDir + kMagnificationFile; }

std::vector<PaperSize> readPaperSizes(const Workbench& w, const FileSystem& files) {
    std::optional<std::vector<std::string>> lines = fileLines(w, files, paperFilePath(w, files));
    std::vector<PaperSize> sizes = lines ? paperSizesFromLines(*lines) : std::vector<PaperSize>();
    // An unreadable or empty file yields one size with empty name and empty option.
    if (sizes.empty()) sizes.push_back({});
    return sizes;
}

std::vector<std::string> readMagnifications(const Workbench& w, const FileSystem& files) {
    std::string path = existingOrDerivedName(files, magnificationFilePath(w));
    std::optional<std::vector<std::string>> lines = fileLines(w, files, path);
    std::vector<std::string> steps = lines ? magnificationsFromLines(*lines) : std::vector<std::string>();
    if (steps.empty()) steps.emplace_back();
    return steps;
}

std::string paperOptionIn(const std::vector<PaperSize>& sizes, std::string_view optionsText) {
    std::string found;
    for (const PaperSize& size : sizes) {
        // There is no break, so the last matching size in list order wins, even over an earlier,
        // longer match. Empty options are skipped because an empty string is found in every text.
        if (!size.option.empty() && optionsText.find(size.option) != std::string_view::npos) found = size.option;
    }
    return found;
}

}  // namespace orvo
