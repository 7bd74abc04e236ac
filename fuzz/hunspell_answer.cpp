// Hunspell's pipe-mode answers on any bytes, read line by line and through
// the dictionary's pipe from a child that writes the input and ends.
// - A suggestion is never empty and has no blanks around it.
// - A line that starts with "&" or "#" makes the word wrong.
// - Whatever the child writes, a check ends (with a verdict or none), and
//   a banner followed by a complete answer gives a verdict.
#include <memory>
#include <string>
#include <vector>

#include "core/text.h"
#include "editor/orvospell/hunspell_answer.h"
#include "editor/orvospell/hunspell_dictionary.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_piped_process.h"

namespace orvo {
namespace {

using fuzz::check;

// Each child has written the input and ended.
class WritingStarter : public FakePipedProcessStarter {
public:
    std::string output;
    PipedStartResult start(const PipedProcessStart& request) override {
        PipedStartResult result = FakePipedProcessStarter::start(request);
        children.back()->feed(output);
        children.back()->end();
        return result;
    }
};

void checkLines(const std::string& text) {
    std::vector<std::string> lines = split(text, '\n');
    std::optional<WordVerdict> verdict = verdictOf(lines);
    bool saysWrong = false;
    for (const std::string& line : lines) saysWrong |= !line.empty() && (line[0] == '&' || line[0] == '#');
    if (saysWrong) check(verdict && !verdict->right, "a wrong line makes the word wrong", text);
    if (!verdict) return;
    for (const std::string& s : verdict->suggestions)
        check(!s.empty() && s == trim(s), "a suggestion has no blanks around it", s);
}

void checkPipe(const std::string& text) {
    WritingStarter starter;
    FakeFileSystem files;
    starter.output = text;
    HunspellDictionary dictionary({"hunspell", "en_US", "/s", 50}, starter, files);
    std::optional<WordVerdict> verdict = dictionary.check("word");
    if (startsWith(text, "@(#)") && text.find("\n\n") != std::string::npos &&
        text.find('\n') < text.find("\n\n"))
        check(verdict.has_value(), "a complete answer gives a verdict", text);
    if (!verdict) check(!dictionary.problem().empty(), "no verdict says why", text);
}

}  // namespace
}  // namespace orvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(orvo::fuzz::asText(data, size));
    orvo::checkLines(text);
    orvo::checkPipe(text);
    return 0;
}
