#pragma once
// One spell-checker session: the file in work, its misspelled words and
// what the user does with them. Replace writes the file at once, crash-safely;
// Ignore holds for the session, for every file; Add puts the word into the
// user's own dictionary. A notice from the workbench switches to another
// file with open().
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editor/orvospell/spelling_dictionary.h"
#include "platform/file_system.h"

namespace orvo {

struct Misspelling {
    std::string word;
    int line = 1;
    std::size_t offset = 0;  // of the word's first byte in the file
    std::vector<std::string> suggestions;
};

struct SpellProblem {
    enum class Kind {
        None,
        FileMissing,        // detail: the file
        FileUnreadable,     // detail: the file and why
        DictionaryFailed,   // detail: what the dictionary said
        FileChanged,        // detail: the file; it was checked again
        WriteFailed,        // detail: the file and why
        BadReplacement,     // empty or more than one line
        AddFailed,          // detail: what went wrong
    };
    Kind kind = Kind::None;
    std::string detail;
};

struct SpellSessionServices {
    FileSystem& files;
    SpellingDictionary& dictionary;
};

class SpellSession {
public:
    SpellSession(SpellSessionServices services, bool skipComments);

    // Reads and checks `path`; the misspellings of the file before are
    // dropped. False, with problem(), when the file cannot be read or the
    // dictionary fails (the words found up to then stay listed).
    bool open(const std::string& path);
    const std::string& file() const { return file_; }
    const std::vector<Misspelling>& misspellings() const { return misspellings_; }
    const SpellProblem& problem() const { return problem_; }

    // Each acts on the misspelling at `index`, which leaves the list.
    bool replace(std::size_t index, const std::string& replacement);
    void ignore(std::size_t index);
    bool add(std::size_t index);

private:
    bool fail(SpellProblem::Kind kind, std::string detail);
    void dropWord(const std::string& word);

    SpellSessionServices services_;
    bool skipComments_;
    std::string file_;
    std::string content_;
    std::vector<Misspelling> misspellings_;
    std::set<std::string> ignored_;
    std::map<std::string, WordVerdict> verdicts_;  // asked before: a word is asked once
    SpellProblem problem_;
};

}  // namespace orvo
