/*
 * Splits a TeX log into logical lines by joining the lines TeX broke at max_print_line, and counts
 * physical lines so that each returned line knows where it started.
 */
#include "jobs/tex_log_lines.h"

#include <algorithm>
#include <cstring>

namespace orvo {

TexLogLines::TexLogLines(std::string_view log, std::size_t maxPrintLine)
    : rest_(log), maxPrintLine_(std::max<std::size_t>(maxPrintLine, 10)) {}

std::string_view TexLogLines::nextPhysical() {
    const void* lf = std::memchr(rest_.data(), '\n', rest_.size());
    std::size_t end = lf ? std::size_t(static_cast<const char*>(lf) - rest_.data()) : rest_.size();
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(lf ? end + 1 : end);
    // The CR of a CR LF is dropped before the length check, so a full line ending in CR LF still
    // counts as broken.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++logLinesRead_;
    return line;
}

bool TexLogLines::next(std::string_view& line) {
    if (rest_.empty()) return false;
    firstLogLine_ = logLinesRead_ + 1;
    line = nextPhysical();
    // The statistics' lines are indented below their heading.
    if (line.starts_with("Here is how much of ") || line.starts_with("PDF statistics:")) {
        inStatistics_ = true;
    } else if (!line.starts_with(' ')) {
        inStatistics_ = false;
    }
    // A line is joined only when it is exactly the limit long, more log follows and it is not part
    // of the statistics.
    if (line.size() != maxPrintLine_ || rest_.empty() || inStatistics_) return true;
    // Joined in a buffer of its own only when a line really goes on.
    joined_.assign(line);
    while (!rest_.empty()) {
        std::string_view piece = nextPhysical();
        joined_.append(piece);
        // A shorter piece, including the empty line TeX writes after a break at the very end, ends
        // the logical line.
        if (piece.size() != maxPrintLine_) break;
    }
    line = joined_;
    return true;
}

}  // namespace orvo
