#pragma once
// Hunspell as a persistent child in its pipe mode:
//   hunspell -a -i utf-8 -d DICTIONARY -p PERSONAL
// Each word goes to it as a line of its own ("^" keeps a word from being
// read as one of its commands); its answer ends with an empty line. The
// child is started at the first question and again after it has died.
//
// Hunspell writes the personal dictionary only when the file already
// exists, and not crash-safely, so an added word goes into the file here,
// in one crash-safe step, and to the running child as "*WORD".
#include <memory>
#include <string>
#include <vector>

#include "editor/orvospell/spelling_dictionary.h"
#include "platform/file_system.h"
#include "platform/piped_process.h"

namespace orvo {

struct HunspellSetup {
    std::string program = "hunspell";
    std::string dictionary;        // "en_US"
    std::string personalFolder;    // UserSpellDirectory, with or without '/'
    int answerLimitMs = 10000;     // longest wait for one answer
};

class HunspellDictionary : public SpellingDictionary {
public:
    HunspellDictionary(HunspellSetup setup, PipedProcessStarter& starter, FileSystem& files);
    ~HunspellDictionary() override;

    std::optional<WordVerdict> check(const std::string& word) override;
    bool add(const std::string& word) override;
    std::string problem() const override { return problem_; }

    // The user's own dictionary for this language: PERSONAL + "/orvospell_" + DICTIONARY + ".dic".
    std::string personalFile() const;
    // The command line the child is started with.
    std::vector<std::string> commandLine() const;

private:
    bool ensureStarted();
    void stop(const std::string& why);
    // The lines up to the empty line that ends an answer.
    std::optional<std::vector<std::string>> answer();
    std::optional<std::string> readLine();

    HunspellSetup setup_;
    PipedProcessStarter& starter_;
    FileSystem& files_;
    std::unique_ptr<PipedProcess> child_;
    std::string pending_;  // read, not yet taken as lines
    std::string problem_;
};

}  // namespace orvo
