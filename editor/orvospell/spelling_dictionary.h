#pragma once
// The dictionary a spelling check asks: HunspellDictionary on this system,
// a word list in tests.
#include <optional>
#include <string>

#include "editor/orvospell/hunspell_answer.h"

namespace orvo {

class SpellingDictionary {
public:
    virtual ~SpellingDictionary() = default;
    // Whether the word is right, with suggestions when it is not; nothing
    // when the dictionary did not answer (see problem()).
    virtual std::optional<WordVerdict> check(const std::string& word) = 0;
    // From now on the word is right, in this session and, through the
    // user's own dictionary file, in the next ones. False when the file
    // could not be written (see problem()).
    virtual bool add(const std::string& word) = 0;
    // What went wrong last, for the user; empty when nothing did.
    virtual std::string problem() const = 0;
};

}  // namespace orvo
