#pragma once
// What a format's compile leaves beside the main file, a DVI or a PDF file,
// and which previewers show which.
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

struct Workbench;

enum class OutputKind { Dvi, Pdf };

// From the format's command (`FormatName`, "&web2cbin/pdflatex -synctex=1"):
// the PDF engines (pdflatex, lualatex, pdftex, luatex, xelatex, xetex) make a
// PDF, every other one a DVI file; an "-output-format=" option overrides.
OutputKind formatOutputKind(std::string_view formatCommand);
// ".DVI" or ".PDF".
std::string outputExtension(OutputKind kind);
// The main file's output under the chosen format: its folder and base name
// with the extension of the format's kind.
std::string outputFileName(const Workbench& workbench);

// The extension a display text names at its end ("Evince (.pdf)" gives
// ".PDF"), upper-cased; none when it names none.
std::optional<std::string> namedExtension(std::string_view displayText);
// A previewer whose display text names ".pdf" shows PDF files; every other
// one (".dvi", ".ps", none) belongs to the DVI chain, as it always did.
OutputKind previewerKind(std::string_view displayText);

}  // namespace orvo
