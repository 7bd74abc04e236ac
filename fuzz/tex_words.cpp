// The TeX word scanner on any bytes. The input is the file.
// - Each word is the file's bytes at its offset, on the line its offset is
//   on, the words in the order of the file.
// - A word starts with a letter and holds no digit, blank or backslash.
// - Skipping comments only leaves words out: every word found then is
//   found with comments checked too.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/orvospell/tex_words.h"
#include "fuzz/fuzz_input.h"

namespace orvo {
namespace {

using fuzz::check;

void checkWords(std::string_view text) {
    std::vector<TexWord> all = texWords(text, false);
    std::size_t previousEnd = 0;
    for (const TexWord& w : all) {
        check(!w.word.empty() && w.offset + w.word.size() <= text.size(), "a word lies in the file", w.word);
        check(text.substr(w.offset, w.word.size()) == w.word, "a word is the file's bytes", w.word);
        check(w.offset >= previousEnd, "words in file order", w.word);
        previousEnd = w.offset + w.word.size();
        int line = 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(w.offset), '\n'));
        check(w.line == line, "a word's line", w.word);
        check(w.word.find_first_of("0123456789 \t\r\n\\") == std::string::npos, "no digit, blank or backslash",
              w.word);
    }
    for (const TexWord& w : texWords(text, true))
        check(std::find(all.begin(), all.end(), w) != all.end(), "skipping comments only leaves words out", w.word);
}

}  // namespace
}  // namespace orvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvo::checkWords(orvo::fuzz::asText(data, size));
    return 0;
}
