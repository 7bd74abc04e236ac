/*
 * A scripted SpellingDictionary for tests. check records every word asked and answers wrong, with
 * the listed suggestions, only for words in wrong. add records the word and erases it from wrong,
 * so a later check finds it right.
 */
#pragma once
// A dictionary for tests: every word is right except the listed ones.
#include <map>
#include <string>
#include <vector>

#include "editor/orvospell/spelling_dictionary.h"

namespace orvo {

class FakeSpellingDictionary : public SpellingDictionary {
public:
    std::map<std::string, std::vector<std::string>> wrong;  // word -> suggestions
    std::vector<std::string> asked;
    std::vector<std::string> added;
    // Either flag makes the matching call fail and makes problem return a text, so tests can drive
    // the error paths.
    bool failChecks = false;
    bool failAdds = false;

    std::optional<WordVerdict> check(const std::string& word) override {
        asked.push_back(word);
        if (failChecks) return std::nullopt;
        auto found = wrong.find(word);
        if (found == wrong.end()) return WordVerdict {};
        return WordVerdict {false, found->second};
    }
    bool add(const std::string& word) override {
        if (failAdds) return false;
        added.push_back(word);
        wrong.erase(word);
        return true;
    }
    std::string problem() const override { return failChecks || failAdds ? "dictionary broken" : ""; }
};

}  // namespace orvo
