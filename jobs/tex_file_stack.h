#pragma once
// The files TeX has open, followed through the parentheses of its log: "("
// with a file name behind it opens that file ("(./chap1.tex", or quoted
// when the name holds blanks: `("./sub dir/part.tex"`), any other "(" a
// parenthesis of text, and ")" closes the innermost of either, so that
// balanced text in parentheses leaves the files as they were.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

class TexFileStack {
public:
    // Parentheses kept with their names at most; deeper ones are only
    // counted, so that any log costs little memory.
    static constexpr std::size_t kMaxKept = 1000;

    // Takes the opens and closes of one log line, in order.
    void scan(std::string_view line);
    // The innermost open file kept; empty when none.
    std::string_view current() const;
    // Open parentheses, kept or counted.
    std::size_t depth() const { return entries_.size() + uncounted_; }
    std::size_t kept() const { return entries_.size(); }

private:
    struct Entry {
        std::string name;           // empty for a parenthesis of text
        std::uint32_t innermostFile;  // index of the innermost file entry up to this one, or kNoFile
    };
    static constexpr std::uint32_t kNoFile = UINT32_MAX;

    void open(std::string_view name);
    void close();

    std::vector<Entry> entries_;
    std::size_t uncounted_ = 0;
};

// The file name that follows an opening parenthesis at the start of `text`
// (the text behind the "("), and how many bytes of `text` it takes; both
// empty or zero when what follows is no file name.
struct TexFileName {
    std::string_view name;
    std::size_t length = 0;
};
TexFileName texFileNameAt(std::string_view text);

}  // namespace orvo
