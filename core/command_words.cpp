/*
 * Splits a command line into words with a small state machine over blanks, double quotes and the
 * two-character escape \", and builds text that splits back into given words. splitCommandLine and
 * splitProgramPart follow the same quoting rules. quoteWord, quoteWordIfNeeded and joinedWords
 * produce text that splitCommandLine turns back into the same words.
 */
#include "core/command_words.h"

#include "core/text.h"

namespace orvo {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;  // a quote pair alone still makes a (possibly empty) word
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Only a backslash directly before a quote is an escape: the quote joins the word and is
        // skipped, so it neither opens nor closes a quoted stretch.
        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
            word += '"';
            inWord = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (isSeparator(c) && !quoted) {
            // A blank right after an empty pair such as "" still pushes an empty word, because the
            // quotes set inWord.
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

CommandLineParts splitProgramPart(std::string_view line) {
    std::string_view text = line;
    while (!text.empty() && isSeparator(text.front())) text.remove_prefix(1);
    bool quoted = false;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        char c = text[end];
        // Skipping the escaped quote keeps it from toggling quoted; the program part keeps its
        // quotes and backslashes as written.
        if (c == '\\' && end + 1 < text.size() && text[end + 1] == '"') ++end;
        else if (c == '"') quoted = !quoted;
        else if (isSeparator(c) && !quoted) break;
    }
    return {std::string(text.substr(0, end)), trim(text.substr(end))};
}

std::string quoteWord(std::string_view word) {
    std::size_t bodyEnd = word.find_last_not_of('\\') + 1;  // npos + 1 == 0: all backslashes
    std::string quoted = "\"";
    for (char c : word.substr(0, bodyEnd)) {
        if (c == '"') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    quoted += word.substr(bodyEnd);
    return quoted;
}

std::string quoteWordIfNeeded(std::string_view word) {
    // An empty word must be quoted, since writing nothing would split back as no word at all.
    if (!word.empty() && word.find_first_of(" \t\"") == std::string_view::npos) return std::string(word);
    return quoteWord(word);
}

std::string joinedWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line += ' ';
        line += quoteWordIfNeeded(word);
    }
    return line;
}

}  // namespace orvo
