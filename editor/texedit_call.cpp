/*
 * Fills a TeXEdit template's words after splitting it, then starts the joined, quoted words
 * directly.
 */
#include "editor/texedit_call.h"

#include "core/command_words.h"
#include "jobs/launcher.h"

namespace orvo {

std::vector<std::string> teXEditArguments(std::string_view teXEdit, const std::string& file, int line) {
    const std::string number = std::to_string(line);
    std::vector<std::string> words = splitCommandLine(teXEdit);
    for (std::string& word : words) {
        std::string filled;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // The scan runs left to right, so "%%s" keeps its first "%" and fills the second: with
            // file "/f" it becomes "%/f". A final "%" has no letter after it and stays.
            if (word[i] == '%' && i + 1 < word.size() && (word[i + 1] == 's' || word[i + 1] == 'd')) {
                filled += word[i + 1] == 's' ? file : number;
                ++i;
            } else {
                filled += word[i];
            }
        }
        word = std::move(filled);
    }
    return words;
}

void openAtLine(std::string_view teXEdit, Launcher& launcher, const std::string& file, int line) {
    // Joined with each word quoted: the start splits it back unchanged.
    std::vector<std::string> words = teXEditArguments(teXEdit, file, line);
    // An empty or blank template starts nothing.
    if (!words.empty()) launcher.startDirect(joinedWords(words), false);
}

}  // namespace orvo
