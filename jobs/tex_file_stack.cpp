#include "jobs/tex_file_stack.h"

#include <algorithm>

#include "jobs/tex_log_reader.h"

namespace orvo {
namespace {

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A name that says it is a path; only such a name may hold blanks, which
// TeX writes unquoted for names its kpathsea found ("(./sub dir/part.tex").
bool startsAsPath(std::string_view text) {
    return text.starts_with('/') || text.starts_with("./") || text.starts_with("../") || text.starts_with("~/");
}

// The length of an extension (".tex", ".sty", ".def") starting at `text`,
// which ends a file name: a dot, a letter, up to seven more letters or
// digits, then the end, a blank, a parenthesis or a quote. 0 when none.
std::size_t extensionAt(std::string_view text) {
    if (text.size() < 2 || text[0] != '.' || !isLetter(text[1])) return 0;
    std::size_t end = 2;
    while (end < text.size() && isAlnum(text[end])) {
        if (++end > 9) return 0;
    }
    if (end == text.size()) return end;
    char after = text[end];
    return after == ' ' || after == '(' || after == ')' || after == '"' ? end : 0;
}

}  // namespace

TexFileName texFileNameAt(std::string_view text) {
    // Every search stays within the longest name kept and before the next
    // parenthesis, so that a line of many parentheses costs one pass.
    text = text.substr(0, kMaxTexFileName + 2);
    if (text.starts_with('"')) {
        std::size_t close = text.find('"', 1);
        std::size_t end = close == std::string_view::npos ? text.size() : close;
        if (end == 1) return {};
        return {text.substr(1, end - 1), close == std::string_view::npos ? end : end + 1};
    }
    // A name runs at most to the next parenthesis or the end of the line.
    std::size_t span = std::min(text.find_first_of("()"), text.size());
    if (span == 0 || text[0] == ' ') return {};
    const bool path = startsAsPath(text);
    const std::size_t firstBlank = std::min(text.substr(0, span).find(' '), span);
    const std::size_t limit = path ? span : firstBlank;
    for (std::size_t at = 1; at < limit; ++at) {
        if (text[at] != '.') continue;
        if (std::size_t extension = extensionAt(text.substr(at, limit - at))) {
            return {text.substr(0, at + extension), at + extension};
        }
    }
    // A path without an extension ends at its first blank.
    if (path) return {text.substr(0, firstBlank), firstBlank};
    return {};
}

void TexFileStack::scan(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        char c = line[at];
        if (c == ')') {
            close();
        } else if (c == '(') {
            TexFileName file = texFileNameAt(line.substr(at + 1));
            open(file.name);
            at += file.length;
        }
    }
}

std::string_view TexFileStack::current() const {
    if (entries_.empty() || entries_.back().innermostFile == kNoFile) return {};
    return entries_[entries_.back().innermostFile].name;
}

void TexFileStack::open(std::string_view name) {
    if (uncounted_ > 0 || entries_.size() >= kMaxKept) {
        ++uncounted_;
        return;
    }
    std::uint32_t innermost = entries_.empty() ? kNoFile : entries_.back().innermostFile;
    if (!name.empty()) innermost = std::uint32_t(entries_.size());
    entries_.push_back({std::string(name.substr(0, kMaxTexFileName)), innermost});
}

// A close without an open (text, or a log cut at its start) closes nothing.
void TexFileStack::close() {
    if (uncounted_ > 0) {
        --uncounted_;
    } else if (!entries_.empty()) {
        entries_.pop_back();
    }
}

}  // namespace orvo
