/*
 * Recognizes single TeX log lines: the "l.N" line of an error, file:line:error messages, LaTeX,
 * package and class warnings, overfull and underfull box reports, the "Output written on" summary
 * and "on input line N" tails. Each returns nothing when the line does not match. All numbers pass
 * through texNumberAt, which stops at kLargestLine instead of overflowing.
 */
#include "jobs/tex_log_patterns.h"

#include <cstring>

namespace orvo {
namespace {

// Upper bound of parsed numbers; longer digit runs stay at this value.
constexpr int kLargestLine = 999999999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "Package NAME Warning: " or "Class NAME Warning: ": the length of the
// whole prefix, or 0.
std::size_t namedWarningPrefix(std::string_view line) {
    // The name starts after "Package " (8 bytes) or "Class " (6); 0 also means no match.
    std::size_t nameStart = line.starts_with("Package ") ? 8 : line.starts_with("Class ") ? 6 : 0;
    if (nameStart == 0) return 0;
    std::size_t nameEnd = line.find(' ', nameStart);
    // An empty name, as in "Package  Warning: ", is rejected.
    if (nameEnd == std::string_view::npos || nameEnd == nameStart) return 0;
    constexpr std::string_view kWarning = " Warning: ";
    return line.substr(nameEnd).starts_with(kWarning) ? nameEnd + kWarning.size() : 0;
}

// The extension that ends a file name given with -file-line-error.
bool endsWithExtension(std::string_view name) {
    std::size_t dot = name.rfind('.');
    // The extension must have 1 to 8 characters: name.size() - dot counts the dot, so 9 allows
    // eight.
    if (dot == std::string_view::npos || dot + 1 >= name.size() || name.size() - dot > 9) return false;
    for (std::size_t at = dot + 1; at < name.size(); ++at) {
        char c = name[at];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c))) return false;
    }
    // An extension starting with a digit is refused, so a name such as "v1.2" does not end in one.
    return !isDigit(name[dot + 1]);
}

}  // namespace

TexNumber texNumberAt(std::string_view text) {
    TexNumber number;
    while (number.digits < text.size() && isDigit(text[number.digits])) {
        int digit = text[number.digits] - '0';
        // The check keeps value * 10 + digit within kLargestLine before multiplying: 99999999 and
        // the digit 9 give 999999999 exactly, and any further digit leaves it there while digits
        // keeps counting.
        number.value = number.value > (kLargestLine - digit) / 10 ? kLargestLine : number.value * 10 + digit;
        ++number.digits;
    }
    return number;
}

std::optional<int> texErrorLineOf(std::string_view line) {
    if (!line.starts_with("l.")) return std::nullopt;
    TexNumber number = texNumberAt(line.substr(2));
    if (number.digits == 0) return std::nullopt;
    std::size_t end = 2 + number.digits;
    // The number must end the line or be followed by a blank, so "l.12x" is no error line.
    if (end < line.size() && line[end] != ' ') return std::nullopt;
    return number.value;
}

std::optional<TexFileLineError> texFileLineErrorOf(std::string_view line) {
    if (line.empty() || line[0] == ' ') return std::nullopt;
    // The first ":N: " whose left side is a file name with its extension.
    for (std::size_t colon = line.find(':'); colon != std::string_view::npos; colon = line.find(':', colon + 1)) {
        TexNumber number = texNumberAt(line.substr(colon + 1));
        std::size_t after = colon + 1 + number.digits;
        if (number.digits == 0 || !line.substr(after).starts_with(": ")) continue;
        std::string_view file = line.substr(0, colon);
        // A name quoted because it holds blanks is taken without its quotes.
        if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
        if (!endsWithExtension(file)) return std::nullopt;
        return TexFileLineError {file, number.value, line.substr(after + 2)};
    }
    return std::nullopt;
}

std::optional<std::string_view> texWarningBodyOf(std::string_view line) {
    for (std::string_view prefix : {"LaTeX Warning: ", "LaTeX Font Warning: ", "LaTeX3 Warning: "}) {
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    }
    if (std::size_t prefix = namedWarningPrefix(line)) return line.substr(prefix);
    return std::nullopt;
}

std::optional<TexLineRange> texBadBoxOf(std::string_view line) {
    if (!line.starts_with("Overfull \\") && !line.starts_with("Underfull \\")) return std::nullopt;
    // Both prefixes end in the line's first backslash, so the box kind starts right behind it.
    std::string_view box = line.substr(line.find('\\') + 1);
    if (!box.starts_with("hbox (") && !box.starts_with("vbox (")) return std::nullopt;
    if (std::size_t at = line.find(" at lines "); at != std::string_view::npos) {
        std::string_view range = line.substr(at + 10);
        TexNumber first = texNumberAt(range);
        TexNumber last = first;
        if (range.substr(first.digits).starts_with("--")) last = texNumberAt(range.substr(first.digits + 2));
        if (last.digits == 0 || last.value < first.value) last = first;
        return TexLineRange {first.value, last.value};
    }
    if (std::size_t at = line.find(" at line "); at != std::string_view::npos) {
        int first = texNumberAt(line.substr(at + 9)).value;
        return TexLineRange {first, first};
    }
    // A box report with neither form still matches, with a default range.
    return TexLineRange {};
}

std::optional<TexOutputWritten> texOutputWrittenOf(std::string_view line) {
    constexpr std::string_view kPrefix = "Output written on ";
    if (!line.starts_with(kPrefix)) return std::nullopt;
    // The last " (" is taken, so a file name holding " (" still parses: "Output written on a
    // (1).pdf (3 pages, 100 bytes)." gives "a (1).pdf" and 3 pages.
    std::size_t open = line.rfind(" (");
    if (open == std::string_view::npos || open < kPrefix.size()) return std::nullopt;
    TexNumber pages = texNumberAt(line.substr(open + 2));
    if (pages.digits == 0 || !line.substr(open + 2 + pages.digits).starts_with(" page")) return std::nullopt;
    std::string_view file = line.substr(kPrefix.size(), open - kPrefix.size());
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
    return TexOutputWritten {file, pages.value};
}

std::string_view texContinuationText(std::string_view line) {
    // A leading parenthesized name with no blank inside, such as "(hyperref)", is dropped with the
    // blanks after it: "(hyperref)    text" gives "text".
    if (line.starts_with('(')) {
        std::size_t close = line.find(')');
        std::size_t blank = line.find(' ');
        if (close != std::string_view::npos && close < blank) line.remove_prefix(close + 1);
    }
    std::size_t text = line.find_first_not_of(' ');
    return text == std::string_view::npos ? std::string_view() : line.substr(text);
}

int texInputLineOf(std::string_view text) {
    constexpr std::string_view kMark = "on input line ";
    std::size_t at = text.rfind(kMark);
    return at == std::string_view::npos ? 0 : texNumberAt(text.substr(at + kMark.size())).value;
}

}  // namespace orvo
