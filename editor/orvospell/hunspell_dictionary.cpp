/*
 * Runs Hunspell as a long-lived child in pipe mode behind check and add. check starts the child on
 * demand and writes one '^'-prefixed word per line. It then reads lines up to the empty line that
 * ends the answer, buffering partial reads in pending_. A failed write or read stops the child and
 * records problem_, so the next check starts a fresh one. add appends the word to the personal
 * file through FileSystem and, while a child runs, also sends it as a '*' line.
 */
#include "editor/orvospell/hunspell_dictionary.h"

#include <chrono>

#include "core/error_text.h"
#include "core/file_errors.h"
#include "core/text.h"

namespace orvo {
namespace {

std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

HunspellDictionary::HunspellDictionary(HunspellSetup setup, PipedProcessStarter& starter, FileSystem& files)
    : setup_(std::move(setup)), starter_(starter), files_(files) {}

// Closing input lets Hunspell end on its own; it is terminated only when it has not ended within
// 1000 ms, and reaped either way.
HunspellDictionary::~HunspellDictionary() {
    if (!child_) return;
    child_->closeInput();
    if (!child_->waitForEnd(1000)) child_->terminate();
    child_->reap();
}

std::string HunspellDictionary::personalFile() const {
    return withSlash(setup_.personalFolder) + "orvospell_" + setup_.dictionary + ".dic";
}

std::vector<std::string> HunspellDictionary::commandLine() const {
    std::vector<std::string> argv = {setup_.program, "-a", "-i", "utf-8", "-d", setup_.dictionary};
    if (!setup_.personalFolder.empty()) argv.insert(argv.end(), {"-p", personalFile()});
    return argv;
}

void HunspellDictionary::stop(const std::string& why) {
    problem_ = why;
    // problem_ is set even when no child runs; pending_ is cleared together with the child because
    // leftover bytes belong to the old process.
    if (!child_) return;
    child_->terminate();
    child_->reap();
    child_.reset();
    pending_.clear();
}

bool HunspellDictionary::ensureStarted() {
    if (child_) return true;
    PipedStartResult started = starter_.start({commandLine(), "", std::nullopt});
    if (!started.process) {
        problem_ = setup_.program + ": " + errorText(started.error);
        return false;
    }
    child_ = std::move(started.process);
    // Its banner says it is ready; anything else is why it is not.
    std::optional<std::string> banner = readLine();
    // The first line must be the "@(#)" banner. Any other line, such as a missing-dictionary
    // message, becomes the trimmed problem text, and the child is stopped so that the next check
    // retries.
    if (!banner || !startsWith(*banner, "@(#)")) {
        std::string why = banner ? trim(*banner) : std::string("no answer");
        stop(setup_.program + " -d " + setup_.dictionary + ": " + why);
        return false;
    }
    problem_.clear();
    return true;
}

std::optional<std::string> HunspellDictionary::readLine() {
    // One deadline covers the whole line, however many reads it takes.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(setup_.answerLimitMs);
    for (;;) {
        std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        PipeState state = child_->poll(int(left.count()), true);
        if (state.error) return std::nullopt;
        if (state.waiting > 0) {
            std::string buffer(state.waiting, '\0');
            std::size_t got = 0;
            if (child_->read(buffer.data(), buffer.size(), got) != 0) return std::nullopt;
            pending_.append(buffer, 0, got);
        } else if (state.outputClosed || state.ended) {
            // What it wrote last, without a line break, is still its word.
            if (pending_.empty()) return std::nullopt;
            std::string line = std::move(pending_);
            pending_.clear();
            return line;
        }
    }
}

std::optional<std::vector<std::string>> HunspellDictionary::answer() {
    std::vector<std::string> lines;
    for (;;) {
        std::optional<std::string> line = readLine();
        if (!line) return std::nullopt;
        if (line->empty()) return lines;
        lines.push_back(std::move(*line));
    }
}

std::optional<WordVerdict> HunspellDictionary::check(const std::string& word) {
    if (!ensureStarted()) return std::nullopt;
    // Line breaks are removed from the word so that it cannot turn into two questions with two
    // answers.
    if (child_->write("^" + withoutLineBreaks(word) + "\n") != 0) {
        stop(setup_.program + ": " + "stopped reading");
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> lines = answer();
    // After a missing or cut-off answer, the position in the child's output is unknown, so the
    // child is stopped and replaced at the next check.
    if (!lines) {
        stop(setup_.program + ": " + "no answer");
        return std::nullopt;
    }
    // An answer without a verdict holds nothing Hunspell takes for a word.
    return verdictOf(*lines).value_or(WordVerdict {});
}

bool HunspellDictionary::add(const std::string& word) {
    std::string path = personalFile();
    // An empty folder also fails here, giving "cannot create " with nothing after it.
    if (setup_.personalFolder.empty() || !files_.createDirectories(setup_.personalFolder)) {
        problem_ = "cannot create " + setup_.personalFolder;
        return false;
    }
    FileRead before = files_.read(path);
    if (before.unreadable()) {
        problem_ = path + ": " + fileErrorText(*before.error);
        return false;
    }
    std::string content = before.content;
    // A last line without a break gets one, so "Orvo" plus Knuthian becomes "Orvo\nKnuthian\n".
    if (!content.empty() && content.back() != '\n') content += '\n';
    content += withoutLineBreaks(word) + "\n";
    FileWrite written = files_.replace(path, content);
    if (!written.ok()) {
        problem_ = path + ": " + fileErrorText(*written.error);
        return false;
    }
    // When the running child cannot take the word, it is stopped with an empty problem: the file
    // already holds the word, and the next start reads it.
    if (child_ && child_->write("*" + withoutLineBreaks(word) + "\n") != 0) stop("");
    problem_.clear();
    return true;
}

}  // namespace orvo
