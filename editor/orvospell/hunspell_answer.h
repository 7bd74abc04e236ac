#pragma once
// Hunspell's answers in its pipe mode ("hunspell -a"): one line per word
// sent, then an empty line.
//   "*"                       the word is right
//   "+ ROOT", "-"             right, by affix or as a compound
//   "& WORD N OFFSET: S1, S2" wrong, with suggestions
//   "# WORD OFFSET"           wrong, without suggestions
// Other lines (its banner "@(#) ...", an error) say nothing about a word.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

struct WordVerdict {
    bool right = true;
    std::vector<std::string> suggestions;  // in Hunspell's order, without blanks around them
    bool operator==(const WordVerdict&) const = default;
};

// The verdict of one answer line; nothing for a line that is no verdict.
std::optional<WordVerdict> parseHunspellLine(std::string_view line);

// The verdict on a word from the lines of its answer: wrong when any line
// says so (a word Hunspell splits gets a line per part), with the
// suggestions of all of them; right when at least one line says so and none
// says wrong; nothing when no line is a verdict.
std::optional<WordVerdict> verdictOf(const std::vector<std::string>& lines);

}  // namespace orvo
