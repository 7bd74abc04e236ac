/*
 * Keeps the file being checked, its text and its misspellings. open() reads the file, splits it
 * into TeX words and asks the dictionary about each word not yet asked, caching the answer in
 * verdicts_ across files. replace() writes one occurrence back and shifts the offsets of the rest,
 * while ignore() and add() drop every occurrence of the word. Each action clears problem_ first,
 * and fail() records a new one.
 */
#include "editor/orvospell/spell_session.h"

#include <algorithm>

#include "core/file_errors.h"
#include "editor/orvospell/tex_words.h"
#include "editor/orvospell/word_replacement.h"

namespace orvo {

SpellSession::SpellSession(SpellSessionServices services, bool skipComments)
    : services_(services), skipComments_(skipComments) {}

// Returns false so callers can record a problem and return in one statement.
bool SpellSession::fail(SpellProblem::Kind kind, std::string detail) {
    problem_ = {kind, std::move(detail)};
    return false;
}

// State is reset before reading, so after a failure the list is empty and file() still names the
// failed path; ignored_ and verdicts_ are kept.
bool SpellSession::open(const std::string& path) {
    file_ = path;
    content_.clear();
    misspellings_.clear();
    problem_ = {};
    FileRead read = services_.files.read(path);
    if (read.missing()) return fail(SpellProblem::Kind::FileMissing, path);
    if (!read.ok()) return fail(SpellProblem::Kind::FileUnreadable, path + ": " + fileErrorText(*read.error));
    content_ = std::move(read.content);
    for (TexWord& word : texWords(content_, skipComments_)) {
        if (ignored_.count(word.word)) continue;
        auto known = verdicts_.find(word.word);
        if (known == verdicts_.end()) {
            std::optional<WordVerdict> verdict = services_.dictionary.check(word.word);
            // Stops at the first failed lookup, and the words found before it stay listed.
            if (!verdict) return fail(SpellProblem::Kind::DictionaryFailed, services_.dictionary.problem());
            known = verdicts_.emplace(word.word, std::move(*verdict)).first;
        }
        // Every occurrence becomes its own entry, with the cached suggestions copied in.
        if (!known->second.right)
            misspellings_.push_back({std::move(word.word), word.line, word.offset, known->second.suggestions});
    }
    return true;
}

bool SpellSession::replace(std::size_t index, const std::string& replacement) {
    if (index >= misspellings_.size()) return false;
    problem_ = {};
    if (replacement.empty() || replacement.find_first_of("\r\n") != std::string::npos)
        return fail(SpellProblem::Kind::BadReplacement, replacement);
    // The editor may have saved the file since it was read: then the places
    // held are no longer sure, and the file is checked again instead.
    FileRead now = services_.files.read(file_);
    // A failed read counts as a change too and leads to the same reopen.
    if (!now.ok() || now.content != content_) {
        // The copy also serves as the FileChanged detail after open() has run.
        std::string path = file_;
        open(path);
        // If the reopen itself failed, its own problem stands instead.
        if (problem_.kind == SpellProblem::Kind::None) problem_ = {SpellProblem::Kind::FileChanged, path};
        return false;
    }
    Misspelling& target = misspellings_[index];
    std::optional<std::string> changed = replaceWordAt(content_, target.offset, target.word, replacement);
    if (!changed) return fail(SpellProblem::Kind::FileChanged, file_);
    FileWrite written = services_.files.replace(file_, *changed);
    if (!written.ok()) return fail(SpellProblem::Kind::WriteFailed, file_ + ": " + fileErrorText(*written.error));
    content_ = std::move(*changed);
    // Offset and shift are taken before the erase, which invalidates target.
    std::size_t after = target.offset;
    // Replacing "smple" (5 bytes) with "sample" (6) gives a shift of +1, so every entry starting
    // after the word moves one byte later, while earlier ones keep their offsets.
    auto shift = static_cast<std::ptrdiff_t>(replacement.size()) - static_cast<std::ptrdiff_t>(target.word.size());
    misspellings_.erase(misspellings_.begin() + static_cast<std::ptrdiff_t>(index));
    for (Misspelling& m : misspellings_)
        if (m.offset > after) m.offset = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m.offset) + shift);
    return true;
}

void SpellSession::dropWord(const std::string& word) {
    // Removes every occurrence of the word, not only the one at the index.
    std::erase_if(misspellings_, [&word](const Misspelling& m) { return m.word == word; });
}

void SpellSession::ignore(std::size_t index) {
    if (index >= misspellings_.size()) return;
    problem_ = {};
    std::string word = misspellings_[index].word;
    ignored_.insert(word);
    dropWord(word);
}

bool SpellSession::add(std::size_t index) {
    if (index >= misspellings_.size()) return false;
    problem_ = {};
    std::string word = misspellings_[index].word;
    if (!services_.dictionary.add(word)) return fail(SpellProblem::Kind::AddFailed, services_.dictionary.problem());
    // The cached verdict is replaced, so later checks of the word do not reuse the earlier answer.
    verdicts_[word] = WordVerdict {};
    dropWord(word);
    return true;
}

}  // namespace orvo
