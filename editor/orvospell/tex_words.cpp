/*
 * Finds the words of LaTeX source that a spell-checker should check, each with its line and byte
 * offset. A Scanner walks the text once. run() hands each position to a handler chosen by its
 * first byte, and each handler moves pos_ past what it owns, such as commands, arguments that name
 * things, math, verbatim text, listed environments and comments. Lines are counted only in step().
 * Checked comments are scanned by a second Scanner limited to the comment's line, so words keep
 * offsets into the whole text.
 */
#include "editor/orvospell/tex_words.h"

#include <algorithm>
#include <array>

namespace orvo {
namespace {

// required counts braced arguments to skip. Bracketed optional arguments before and between them
// are skipped too.
struct Arguments {
    std::string_view name;
    int required;  // the optional ones before and between them go as well
};

// Commands whose arguments name things: never text.
constexpr std::array kNameArguments = std::to_array<Arguments>({
    {"label", 1}, {"ref", 1}, {"eqref", 1}, {"pageref", 1}, {"autoref", 1}, {"cref", 1}, {"Cref", 1},
    {"nameref", 1}, {"cite", 1}, {"citep", 1}, {"citet", 1}, {"nocite", 1}, {"citeauthor", 1},
    {"citeyear", 1}, {"parencite", 1}, {"textcite", 1}, {"autocite", 1}, {"bibitem", 1},
    {"usepackage", 1}, {"RequirePackage", 1}, {"documentclass", 1}, {"input", 1}, {"include", 1},
    {"includeonly", 1}, {"includegraphics", 1}, {"bibliography", 1}, {"bibliographystyle", 1},
    {"addbibresource", 1}, {"url", 1}, {"href", 1}, {"pagestyle", 1}, {"thispagestyle", 1},
    {"pagenumbering", 1}, {"newcommand", 1}, {"renewcommand", 1}, {"providecommand", 1},
    {"newenvironment", 1}, {"renewenvironment", 1}, {"newtheorem", 1}, {"setlength", 2},
    {"addtolength", 2}, {"setcounter", 2}, {"addtocounter", 2}, {"vspace", 1}, {"hspace", 1},
    {"color", 1}, {"textcolor", 1}, {"colorbox", 1}, {"fontsize", 2}, {"hyphenation", 1}, {"end", 1},
});

// Environments whose body is no text: math, verbatim text, drawings.
constexpr std::array kSkippedEnvironments = std::to_array<std::string_view>({
    "equation", "equation*", "align", "align*", "alignat", "alignat*", "gather", "gather*", "multline",
    "multline*", "flalign", "flalign*", "eqnarray", "eqnarray*", "math", "displaymath", "verbatim",
    "verbatim*", "Verbatim", "lstlisting", "minted", "comment", "tikzpicture", "picture",
});

// Environments with arguments after their name that are no text (column
// layouts, widths); the optional placement of floats goes with them.
constexpr std::array kEnvironmentArguments = std::to_array<Arguments>({
    {"tabular", 1}, {"tabular*", 2}, {"tabularx", 2}, {"array", 1}, {"minipage", 1}, {"figure", 0},
    {"figure*", 0}, {"table", 0}, {"table*", 0}, {"thebibliography", 1}, {"multicols", 1}, {"wrapfigure", 2},
});

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Every byte from 0x80 up counts as a letter, so the bytes of a UTF-8 character such as "ü" stay
// inside their word.
bool isLetter(char c) { return isAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Table>
const Arguments* argumentsOf(const Table& table, std::string_view name) {
    // A linear search through the table, by exact and case-sensitive name.
    auto found = std::find_if(table.begin(), table.end(), [name](const Arguments& a) { return a.name == name; });
    return found == table.end() ? nullptr : &*found;
}

class Scanner {
public:
    Scanner(std::string_view text, bool skipComments) : text_(text), skipComments_(skipComments) {}

    std::vector<TexWord> run() {
        while (pos_ < text_.size()) {
            // The backslash comes first, so "\%" and "\$" are never taken for a comment or math.
            // Inside a comment, a '%' is plain text.
            char c = text_[pos_];
            if (c == '\\') controlSequence();
            else if (c == '$') dollarMath();
            else if (c == '%' && !inComment_) comment();
            else if (isLetter(c) || isDigit(c)) word();
            else step();
        }
        // Moves the words out, so a Scanner is run once.
        return std::move(words_);
    }

private:
    // substr stops at the text's end, so a tail shorter than s compares unequal.
    bool at(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    // Gives '\0' past the end, so callers can look ahead without bounds checks.
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }

    void step() {
        // The only place lines are counted. Moves made with ++pos_ pass over letters or blanks
        // only, never a '\n'.
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }
    void skipTo(std::size_t end) {
        while (pos_ < end && pos_ < text_.size()) step();
    }
    // Up to and past `closing`; a backslash takes the character after it
    // along, so "\$" closes nothing.
    void skipPast(std::string_view closing) {
        // Without a closing string the scan runs to the end: an unclosed "$" hides the rest of the
        // text.
        while (pos_ < text_.size() && !at(closing)) {
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) step();
            step();
        }
        skipTo(pos_ + closing.size());
    }

    // A comment ends at its line's end, whatever it holds: math or a group
    // opened in it closes there, checked or not.
    void comment() {
        // find gives npos on the last line, and min turns that into the text's size.
        std::size_t end = std::min(text_.find('\n', pos_), text_.size());
        if (!skipComments_) {
            // The inner scanner sees the text only up to the line's end, so nothing in the comment
            // can run past it. It starts after the '%' with the outer line, so offsets and lines
            // stay those of the whole text.
            Scanner inner(text_.substr(0, end), false);
            inner.pos_ = pos_ + 1;
            inner.line_ = line_;
            inner.inComment_ = true;
            for (TexWord& word : inner.run()) words_.push_back(std::move(word));
        }
        // Stops on the '\n' itself, which run() then steps over and counts.
        pos_ = end;
    }

    // A word is letters and digits, with an apostrophe allowed between two letters, as in "don't".
    // A token holding any digit, such as "x2" or "100", is not listed.
    void word() {
        std::size_t start = pos_;
        bool digit = false;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (isLetter(c)) ++pos_;
            else if (isDigit(c)) digit = true, ++pos_;
            else if (c == '\'' && pos_ > start && isLetter(text_[pos_ - 1]) && isLetter(peek(1))) ++pos_;
            else break;
        }
        // The entry's offset is the byte index of the word's first byte in the whole text.
        if (!digit) words_.push_back({std::string(text_.substr(start, pos_ - start)), line_, start});
    }

    void dollarMath() {
        // "$$" opens display math, closed by the next "$$"; a single "$" is closed by the next
        // "$".
        if (peek(1) == '$') {
            skipTo(pos_ + 2);
            skipPast("$$");
        } else {
            step();
            skipPast("$");
        }
    }

    void controlSequence() {
        char next = peek(1);
        // "\(" and "\[" open math that ends at the matching "\)" or "\]".
        if (next == '(' || next == '[') {
            skipTo(pos_ + 2);
            skipPast(next == '(' ? "\\)" : "\\]");
            return;
        }
        // A backslash at the very end gives '\0' here, and skipTo stops at the text's size.
        if (!isAsciiLetter(next)) {  // a control symbol: "\%", "\\", "\$" ...
            skipTo(pos_ + 2);
            return;
        }
        // A command's name is ASCII letters and is never a word. A trailing '*' goes with it, as
        // in "\section*".
        std::size_t start = ++pos_;
        while (pos_ < text_.size() && isAsciiLetter(text_[pos_])) ++pos_;
        std::string_view name = text_.substr(start, pos_ - start);
        if (peek() == '*') ++pos_;
        // Arguments of commands not listed are read as text, so \textbf{smple} yields "smple".
        // \end is in kNameArguments, so an environment's closing name is never a word.
        if (name == "verb") verbatim();
        else if (name == "begin") environment();
        else if (const Arguments* arguments = argumentsOf(kNameArguments, name)) skipArguments(arguments->required);
    }

    void verbatim() {
        // The next byte is the delimiter, and the skip ends after its next occurrence. It never
        // passes the line's end: "\verb|a" without a closing '|' skips to the '\n' and leaves it.
        if (pos_ >= text_.size()) return;
        char delimiter = text_[pos_];
        step();
        if (delimiter == '\n') return;  // a line break delimits nothing
        std::size_t end = text_.find(delimiter, pos_);
        std::size_t lineEnd = text_.find('\n', pos_);
        skipTo(std::min(end == std::string_view::npos ? text_.size() : end + 1, lineEnd));
    }

    void environment() {
        // Anything but a '{' after \begin and its blanks leaves the text to be scanned as usual.
        skipBlanks();
        if (peek() != '{') return;
        std::size_t nameStart = pos_ + 1;
        skipGroup('{', '}');
        // pos_ is just past the closing brace, so the name lies between nameStart and pos_ - 1.
        std::string_view name = text_.substr(nameStart, pos_ - 1 - nameStart);
        if (std::find(kSkippedEnvironments.begin(), kSkippedEnvironments.end(), name) != kSkippedEnvironments.end()) {
            std::string end = "\\end{" + std::string(name) + "}";
            std::size_t at = text_.find(end, pos_);
            // The body runs to the first literal "\end{name}", so a nested environment of the same
            // name ends it early. Without that string, the rest of the text is skipped.
            skipTo(at == std::string_view::npos ? text_.size() : at + end.size());
        } else if (const Arguments* arguments = argumentsOf(kEnvironmentArguments, name)) {
            skipArguments(arguments->required);
        }
    }

    // Blanks and at most one line break, as TeX reads between arguments.
    void skipBlanks() {
        bool lineBreak = false;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            // '\r' moves with ++pos_ because it never starts a line. A second '\n', a paragraph
            // break, ends the arguments.
            if (c == ' ' || c == '\t' || c == '\r') ++pos_;
            else if (c == '\n' && !lineBreak) lineBreak = true, step();
            else break;
        }
    }

    // Any number of bracketed groups are skipped, but braced ones only while some are still
    // required. \cite[p.~5]{knuth} loses both groups, and \setlength{\parindent}{0pt} loses both
    // braced ones.
    void skipArguments(int required) {
        for (;;) {
            std::size_t before = pos_;
            int lineBefore = line_;
            skipBlanks();
            if (peek() == '[') {
                skipGroup('[', ']');
            } else if (peek() == '{' && required > 0) {
                skipGroup('{', '}');
                --required;
            } else {
                pos_ = before;  // the blanks belong to the text
                line_ = lineBefore;
                return;
            }
        }
    }

    // From an opening bracket past its match; "\{" and the like are no brackets.
    void skipGroup(char open, char close) {
        // Depth counts only this bracket pair. A backslash is stepped over here, and the escaped
        // byte at the shared step below, so "\{" never counts. Without a match the scan runs to
        // the end.
        int depth = 0;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\\') {
                step();
            } else if (c == open) {
                ++depth;
            } else if (c == close && --depth == 0) {
                step();
                return;
            }
            if (pos_ < text_.size()) step();
        }
    }

    std::string_view text_;
    bool skipComments_;
    bool inComment_ = false;  // a '%' in a comment is its text
    // A byte index into the whole text, in an inner comment scanner too.
    std::size_t pos_ = 0;
    // Counts from 1, as the session's misspellings report lines.
    int line_ = 1;
    std::vector<TexWord> words_;
};

}  // namespace

// Every call scans afresh with its own Scanner, and nothing is kept between calls.
std::vector<TexWord> texWords(std::string_view text, bool skipComments) { return Scanner(text, skipComments).run(); }

}  // namespace orvo
