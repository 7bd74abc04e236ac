/*
 * Recognizes the script's rerun line by moving a view past "Run ", a number, " of at most ", a
 * number, then requiring ':'. Each taker consumes text only when it matches.
 */
#include "jobs/compile_run_line.h"

namespace orvo {
namespace {

constexpr std::size_t kMostDigits = 4;

// Takes a number of 1 to kMostDigits digits from the front of `text`.
bool takeNumber(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // A line with no digits here, or with five or more as in "12345", is rejected rather than cut.
    if (digits == 0 || digits > kMostDigits) return false;
    text.remove_prefix(digits);
    return true;
}

bool takeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

}  // namespace

std::optional<std::string> compileRunNote(std::string_view line) {
    std::string_view rest = line;
    if (!takeText(rest, "Run ") || !takeNumber(rest) || !takeText(rest, " of at most ") || !takeNumber(rest) ||
        !rest.starts_with(':'))
        return std::nullopt;
    // The note is the prefix consumed so far, so the colon and everything after it stay out.
    return std::string(line.substr(0, line.size() - rest.size()));
}

}  // namespace orvo
