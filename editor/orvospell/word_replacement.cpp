/*
 * Checks that the bytes at the offset still spell the word, then splices the replacement between
 * the untouched prefix and suffix.
 */
#include "editor/orvospell/word_replacement.h"

namespace orvo {

std::optional<std::string> replaceWordAt(std::string_view text, std::size_t offset, std::string_view word,
                                         std::string_view replacement) {
    // Keeps substr from throwing past the end.
    if (offset > text.size() || text.substr(offset, word.size()) != word) return std::nullopt;
    std::string result;
    result.reserve(text.size() - word.size() + replacement.size());
    result.append(text.substr(0, offset)).append(replacement).append(text.substr(offset + word.size()));
    return result;
}

}  // namespace orvo
