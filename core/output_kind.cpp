/*
 * Tells DVI from PDF output: formatOutputKind reads the format command's program name and output
 * options, outputFileName joins the result with the main file, and namedExtension reads the
 * bracketed extension a previewer's display text ends with.
 */
#include "core/output_kind.h"

#include <array>

#include "core/command_words.h"
#include "core/path_names.h"
#include "core/text.h"
#include "core/workbench.h"

namespace orvo {
namespace {

constexpr std::array<std::string_view, 6> kPdfEngines = {"pdflatex", "lualatex", "pdftex", "luatex", "xelatex", "xetex"};

}  // namespace

OutputKind formatOutputKind(std::string_view formatCommand) {
    std::vector<std::string> words = splitCommandLine(formatCommand);
    // With no program to name, the result is DVI.
    if (words.empty()) return OutputKind::Dvi;
    // "&web2cbin/pdflatex", "/usr/bin/pdftex.exe": the program's own name.
    std::string program = toLower(baseName(fileNameOf(words.front())));
    OutputKind kind = OutputKind::Dvi;
    for (std::string_view engine : kPdfEngines) {
        if (program == engine) kind = OutputKind::Pdf;
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string option = toLower(words[i]);
        // A "--" option loses one dash so both spellings match; the loop never breaks, so the last
        // -output-format option wins.
        if (option.starts_with("--")) option.erase(0, 1);
        if (option == "-output-format=dvi") kind = OutputKind::Dvi;
        if (option == "-output-format=pdf") kind = OutputKind::Pdf;
    }
    return kind;
}

std::string outputExtension(OutputKind kind) { return kind == OutputKind::Pdf ? ".PDF" : ".DVI"; }

std::string outputFileName(const Workbench& w) {
    return w.mainPath + baseName(w.MainFileName) + outputExtension(formatOutputKind(w.FormatName));
}

std::optional<std::string> namedExtension(std::string_view displayText) {
    const std::string trimmed = trim(displayText);
    std::string_view shown = trimmed;
    std::size_t open = shown.rfind("(.");
    if (!shown.ends_with(')') || open == std::string_view::npos) return std::nullopt;
    // The text runs from after "(" to before ")": "Evince (.pdf)" has size 13 and "(." at 7,
    // giving substr(8, 4) = ".pdf".
    std::string_view named = shown.substr(open + 1, shown.size() - open - 2);
    // It must be longer than the dot alone, so "(.)" names nothing.
    bool oneWord = named.size() > 1 && named.find_first_of(" /") == std::string_view::npos;
    if (!oneWord) return std::nullopt;
    return toUpper(named);
}

OutputKind previewerKind(std::string_view displayText) {
    return namedExtension(displayText) == ".PDF" ? OutputKind::Pdf : OutputKind::Dvi;
}

}  // namespace orvo
