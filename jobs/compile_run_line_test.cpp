/*
 * Table of lines run through compileRunNote: the rerun line gives the text before its colon, even
 * with nothing after it. Near misses give nothing: a missing colon, a leading blank, a number
 * spelled out, absent or too long, or another line.
 */
#include "jobs/compile_run_line.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(CompileRunLineTest, OnlyTheScriptsRerunLineNamesARun) {
    struct Case {
        const char* line;
        std::optional<std::string> note;
    };
    // The case ending right at ':' shows that an empty reason still names a run.
    const Case cases[] = {
        {"Run 2 of at most 5: paper.toc changed", "Run 2 of at most 5"},
        {"Run 12 of at most 20: the log asks for it", "Run 12 of at most 20"},
        {"Run 2 of at most 5:", "Run 2 of at most 5"},
        {"Run 2 of at most 5 paper.toc changed", std::nullopt},
        {" Run 2 of at most 5: indented", std::nullopt},
        {"Run two of at most 5: x", std::nullopt},
        {"Run 12345 of at most 5: x", std::nullopt},
        {"Run  of at most 5: x", std::nullopt},
        {"Rerun to get cross-references right.", std::nullopt},
        {"Run", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(compileRunNote(c.line), c.note) << c.line;
}

}  // namespace
}  // namespace orvo
