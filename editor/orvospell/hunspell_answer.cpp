/*
 * Turns Hunspell pipe-mode output into verdicts. parseHunspellLine classifies one line by its
 * first character, and verdictOf folds the lines answering one word into a single verdict.
 */
#include "editor/orvospell/hunspell_answer.h"

#include "core/text.h"

namespace orvo {

std::optional<WordVerdict> parseHunspellLine(std::string_view line) {
    // The carriage return is dropped first, so a line holding only "\r" counts as empty and gives
    // no verdict.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return std::nullopt;
    switch (line.front()) {
    case '*':
    case '+':
    case '-':
        return WordVerdict {};
    case '#':
        return WordVerdict {false, {}};
    case '&': {
        WordVerdict verdict {false, {}};
        std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) return verdict;
        for (const std::string& suggestion : split(line.substr(colon + 2), ',')) {
            std::string word = trim(suggestion);
            if (!word.empty()) verdict.suggestions.push_back(word);
        }
        return verdict;
    }
    default:
        return std::nullopt;
    }
}

std::optional<WordVerdict> verdictOf(const std::vector<std::string>& lines) {
    std::optional<WordVerdict> result;
    for (const std::string& line : lines) {
        std::optional<WordVerdict> verdict = parseHunspellLine(line);
        if (!verdict) continue;
        // The first verdict is kept as it is. Later right lines never undo a wrong one, and each
        // later wrong line appends its suggestions: "& ab ...: abc" then "& cd ...: cde" give
        // wrong with abc, cde.
        if (!result) {
            result = std::move(verdict);
        } else if (!verdict->right) {
            result->right = false;
            result->suggestions.insert(result->suggestions.end(), verdict->suggestions.begin(),
                                       verdict->suggestions.end());
        }
    }
    return result;
}

}  // namespace orvo
