// The TeX log reader on any bytes, read at TeX's usual line width and at a
// narrow one that joins many lines.
// - Every message has a valid kind, a line that is 0 or positive with its
//   range in order, and starts on a line that the log has.
// - Texts, contexts and file names keep their limits; texts and file names
//   stay one line; the list keeps its bound.
// - The file stack keeps at most its bound of names however the
//   parentheses nest, and its innermost file keeps the name limit.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_input.h"
#include "jobs/tex_file_stack.h"
#include "jobs/tex_log_reader.h"

namespace orvo {
namespace {

using fuzz::check;

int logLineCount(std::string_view log) {
    if (log.empty()) return 0;
    auto breaks = std::count(log.begin(), log.end(), '\n');
    return int(breaks) + (log.back() == '\n' ? 0 : 1);
}

void checkSummary(const TexLogSummary& summary, std::string_view log) {
    const int logLines = logLineCount(log);
    check(summary.messages.size() <= kMaxTexLogMessages, "the list keeps its bound");
    check(!summary.pages || *summary.pages >= 0, "a page count is not negative");
    check(summary.outputFile.size() <= kMaxTexFileName, "the output file keeps the name limit");
    for (const TexLogMessage& message : summary.messages) {
        check(int(message.kind) >= 0 && int(message.kind) < kTexLogKindCount, "a kind is valid");
        check(message.line >= 0 && message.lastLine >= message.line, "lines are 0 or positive and in order",
              message.text);
        check(message.logLine >= 1 && message.logLine <= logLines, "a message starts on a line of the log",
              message.text);
        check(message.text.size() <= kMaxTexLogText, "a text keeps its limit");
        check(message.context.size() <= kMaxTexLogText, "a context keeps its limit");
        check(message.file.size() <= kMaxTexFileName, "a file name keeps its limit");
        check(message.text.find('\n') == std::string::npos, "a text is one line", message.text);
        check(message.file.find('\n') == std::string::npos, "a file name is one line", message.file);
    }
}

void checkFileStack(std::string_view log) {
    TexFileStack stack;
    while (!log.empty()) {
        std::size_t end = std::min(log.find('\n'), log.size());
        stack.scan(log.substr(0, end));
        log.remove_prefix(std::min(end + 1, log.size()));
        check(stack.kept() <= TexFileStack::kMaxKept, "the stack keeps its bound");
        check(stack.current().size() <= kMaxTexFileName, "the innermost file keeps the name limit");
    }
}

}  // namespace
}  // namespace orvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    const std::string_view log = fuzz::asText(data, size);
    checkSummary(readTexLog(log), log);
    checkSummary(readTexLog(log, {.maxPrintLine = 10}), log);
    checkFileStack(log);
    return 0;
}
