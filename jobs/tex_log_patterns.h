#pragma once
// The shapes of the lines a TeX log's messages start with, recognised one
// line at a time. Each answers "not this shape" with an empty optional.
#include <optional>
#include <string_view>

namespace orvo {

// "l.12 \foo" (where TeX stopped reading): 12.
std::optional<int> texErrorLineOf(std::string_view line);

// "./sub dir/part.tex:3: Undefined control sequence." as TeX writes errors
// with -file-line-error.
struct TexFileLineError {
    std::string_view file;
    int line = 0;
    std::string_view text;
};
std::optional<TexFileLineError> texFileLineErrorOf(std::string_view line);

// "LaTeX Warning: ...", "LaTeX Font Warning: ...", "Package foo Warning:
// ...", "Class foo Warning: ...", "LaTeX3 Warning: ...": what follows the
// "Warning: ".
std::optional<std::string_view> texWarningBodyOf(std::string_view line);

// "Overfull \hbox (12.3pt too wide) in paragraph at lines 10--12": 10 and
// 12; "... detected at line 7": 7 and 7; "... while \output is active": 0.
struct TexLineRange {
    int first = 0;
    int last = 0;
};
std::optional<TexLineRange> texBadBoxOf(std::string_view line);

// "Output written on paper.pdf (12 pages, 3456 bytes).": the file and 12.
struct TexOutputWritten {
    std::string_view file;
    int pages = 0;
};
std::optional<TexOutputWritten> texOutputWrittenOf(std::string_view line);

// A continuation line of a message without its "(foo)" prefix and the
// blanks that line it up.
std::string_view texContinuationText(std::string_view line);

// N of the last "on input line N" in `text`, 0 when none.
int texInputLineOf(std::string_view text);

// The decimal number at the start of `text` and its digits; a number past
// what an int holds stops growing, so any digits give a valid line.
struct TexNumber {
    int value = 0;
    std::size_t digits = 0;
};
TexNumber texNumberAt(std::string_view text);

}  // namespace orvo
