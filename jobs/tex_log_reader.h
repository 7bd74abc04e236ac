#pragma once
// The reader of TeX's .log files: the errors, warnings, bad boxes, undefined
// references, rerun requests and missing files a run reports, each with the
// file TeX was reading and the line, for a short list the user can jump
// from; and the facts a result line needs (pages, output file). One pass
// over the log; any input gives a bounded result.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

enum class TexLogKind : std::uint8_t {
    Error,               // "! ..." and file:line: errors
    Warning,             // LaTeX, package, class and font warnings
    BadBox,              // overfull and underfull boxes
    UndefinedReference,  // undefined references and citations, and their summary
    Rerun,               // a warning asking for another run
    MissingFile,         // "No file x.aux." and a file TeX could not find
};
inline constexpr int kTexLogKindCount = 6;

// "error", "warning", "badbox", "reference", "rerun", "missing-file".
std::string_view texLogKindName(TexLogKind kind);
std::optional<TexLogKind> texLogKindNamed(std::string_view name);

// What a list keeps at most: more messages are counted, not kept, and a
// text, context or file name stops at its limit.
inline constexpr std::size_t kMaxTexLogMessages = 10000;
inline constexpr std::size_t kMaxTexLogText = 2048;
inline constexpr std::size_t kMaxTexFileName = 1024;

struct TexLogMessage {
    TexLogKind kind = TexLogKind::Error;
    // One line: continuation lines joined with a blank, without their
    // "(package)" prefix. An error's text follows its "! ".
    std::string text;
    // The file TeX was reading, as the log names it ("./sub dir/part.tex");
    // empty before the first file.
    std::string file;
    // Lines of that file, 0 when the log gives none; a box's range runs from
    // line to lastLine, every other message has lastLine == line.
    int line = 0;
    int lastLine = 0;
    // An error's "l.N" line and the line below it (where TeX stopped
    // reading); a box's text lines. Lines separated by LF.
    std::string context;
    // Where the message starts in the log, counted from 1.
    int logLine = 0;
};

struct TexLogSummary {
    std::vector<TexLogMessage> messages;
    // Messages past kMaxTexLogMessages.
    std::size_t droppedMessages = 0;
    // From "Output written on paper.pdf (12 pages, 3456 bytes)."; 0 after
    // "No pages of output." or a fatal error; unset when the log says neither.
    std::optional<int> pages;
    std::string outputFile;
};

struct TexLogOptions {
    // TeX breaks the lines it writes at this many bytes (texmf.cnf's
    // max_print_line); a smaller value is raised to 10.
    std::size_t maxPrintLine = 79;
};

TexLogSummary readTexLog(std::string_view log, const TexLogOptions& options = {});

}  // namespace orvo
