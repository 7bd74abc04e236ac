#pragma once
// The words of a TeX file that a spelling check reads: the running text,
// without control sequences, math and the arguments that are names rather
// than text (labels, references, citations, packages, files, environments).
// Arguments of other commands are text: "\textbf{word}" gives "word".
// Comments are text too unless they are skipped; "\%" starts none.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

struct TexWord {
    std::string word;
    int line = 1;             // counted from 1, by LF
    std::size_t offset = 0;   // of its first byte in the file
    bool operator==(const TexWord&) const = default;
};

// A word is a run of letters (ASCII, or any byte of a UTF-8 sequence) with
// apostrophes between letters; a run that touches a digit ("2nd", "a4") is
// no word. Unclosed math or arguments end at the end of the file.
std::vector<TexWord> texWords(std::string_view text, bool skipComments);

}  // namespace orvo
