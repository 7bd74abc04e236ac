/*
 * Checks TexLogLines by collecting every returned line with its starting log line and comparing it
 * with the expected list, at a limit of 10 unless given.
 */
#include "jobs/tex_log_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

struct Line {
    std::string text;
    int logLine;
    bool operator==(const Line&) const = default;
};

// Lets gtest print a Line as "logLine:text" in failure messages.
void PrintTo(const Line& line, std::ostream* out) { *out << line.logLine << ":" << testing::PrintToString(line.text); }

std::vector<Line> linesOf(const std::string& log, std::size_t maxPrintLine = 10) {
    TexLogLines lines(log, maxPrintLine);
    std::vector<Line> found;
    std::string_view line;
    while (lines.next(line)) found.push_back({std::string(line), lines.firstLogLine()});
    return found;
}

TEST(TexLogLines, JoinsTheLinesTeXBrokeAtTheLimit) {
    struct Case {
        const char* name;
        std::string log;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"short lines stay", "a\nbb\n", {{"a", 1}, {"bb", 2}}},
        {"a full line goes on", "0123456789\nabc\nd", {{"0123456789abc", 1}, {"d", 3}}},
        {"over several lines", "0123456789\n0123456789\nx\n", {{"01234567890123456789x", 1}}},
        {"an end right at the limit takes its empty line", "0123456789\n\nnext\n", {{"0123456789", 1}, {"next", 3}}},
        {"a second empty line stays", "0123456789\n\n\nnext", {{"0123456789", 1}, {"", 3}, {"next", 4}}},
        {"the last line at the limit", "0123456789", {{"0123456789", 1}}},
        {"CR LF", "ab\r\n0123456789\r\nc\r\n", {{"ab", 1}, {"0123456789c", 2}}},
        {"statistics are not broken",
         "Here is how much of TeX's memory you used:\n 123456789\nNo pages\n",
         {{"Here is how much of TeX's memory you used:", 1}, {" 123456789", 2}, {"No pages", 3}}},
        {"joining again after the statistics", "PDF statistics:\nabcdefghij\nk", {{"PDF statistics:", 1}, {"abcdefghijk", 2}}},
        {"an empty log", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.log), c.lines) << c.name;
}

TEST(TexLogLines, ATinyLimitIsRaised) {
    // With the limit raised from 3 to 10, "abc" is shorter than the limit and is not joined with
    // "d".
    EXPECT_EQ(linesOf("abc\nd", 3), (std::vector<Line> {{"abc", 1}, {"d", 2}}));
}

}  // namespace
}  // namespace orvo
