/*
 * Converts between a SourceLine and the two-line text executed on the inverse topic, checking the
 * input in both directions. The topic passes each valid place to its callback.
 */
#include "editor/inverse_search.h"

#include "core/text.h"

namespace orvo {
namespace {

// Seven digits stay below 10,000,000, so stoi stays well inside int.
constexpr std::size_t kMostLineDigits = 7;

bool holdsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::optional<int> sourceLineNumber(std::string_view text) {
    std::string digits = trim(text);
    // Trimming comes first, so blanks around the number don't count toward the seven digits.
    if (digits.empty() || digits.size() > kMostLineDigits) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    int line = std::stoi(digits);
    // All-zero digits such as "000" give 0 and are rejected.
    return line > 0 ? std::optional<int>(line) : std::nullopt;
}

std::optional<std::string> inverseSearchText(const SourceLine& place) {
    if (place.file.empty() || place.file.front() != '/' || holdsLineBreak(place.file) || place.line < 1)
        return std::nullopt;
    return place.file + "\n" + std::to_string(place.line);
}

std::optional<SourceLine> sourceLineOf(std::string_view text) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view file = text.substr(0, end);
    std::string_view rest = text.substr(end + 1);
    // One line break after the number is allowed; any further line leaves a break in rest, and the
    // text is rejected.
    if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
    // A carriage return, as in "/docs/ch1.tex\r\n12", rejects the text.
    if (file.empty() || file.front() != '/' || holdsLineBreak(file) || holdsLineBreak(rest)) return std::nullopt;
    std::optional<int> line = sourceLineNumber(rest);
    if (!line) return std::nullopt;
    return SourceLine {std::string(file), *line};
}

void InverseSearchTopic::execute(const std::string& text) {
    // Nothing happens for a text that names no place, or when the callback is empty.
    if (std::optional<SourceLine> place = sourceLineOf(text); place && open_) open_(*place);
}

}  // namespace orvo
