/*
 * Tests with tables of cases which text behind "(" texFileNameAt reads as a file name, how
 * TexFileStack's current() and depth() follow files through nested and stray parentheses across
 * lines, and that very deep nesting is counted but keeps at most kMaxKept names.
 */
#include "jobs/tex_file_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

TEST(TexFileStack, ReadsTheFileNameBehindAnOpeningParenthesis) {
    struct Case {
        std::string text;  // what follows the "("
        std::string name;  // empty: no file
    };
    // A name without a path prefix ends at its first blank, so "see README.md here" yields
    // nothing, and a dot followed by a digit, as in "12.3pt", starts no extension.
    const Case cases[] = {
        {"./chap1.tex", "./chap1.tex"},
        {"/usr/share/texlive/texmf-dist/tex/latex/base/size10.clo", "/usr/share/texlive/texmf-dist/tex/latex/base/size10.clo"},
        {"./doc.aux) )", "./doc.aux"},
        {"./sub dir/part.tex (./sub dir/inner.tex", "./sub dir/part.tex"},
        {"\"./sub dir/part.tex\" more", "./sub dir/part.tex"},
        {"\"unclosed quote", "unclosed quote"},
        {"article.cls", "article.cls"},
        {"./v1.2/notes.tex", "./v1.2/notes.tex"},
        {"/usr/bin/no-extension and text", "/usr/bin/no-extension"},
        {"see the transcript file for additional information)", ""},
        {"e.g., `\\hobx')", ""},
        {"12.3pt too wide)", ""},
        {"see README.md here)", ""},
        {"hyperref)   text", ""},
        {"", ""},
        {" ./x.tex", ""},
        {"\"\"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(texFileNameAt(c.text).name, c.name) << c.text;
}

TEST(TexFileStack, FollowsFilesThroughBalancedParentheses) {
    struct Case {
        std::vector<std::string> lines;
        std::string current;
        std::size_t depth;
    };
    // "(twice)" raises the depth and closes again without changing the file; the surplus closes in
    // "))))" fall on an empty stack and are ignored; in the last case the text's ")" pops the file
    // itself, leaving no current file.
    const Case cases[] = {
        {{"(./doc.tex", "(./chap.tex"}, "./chap.tex", 2},
        {{"(./doc.tex", "(./chap.tex)"}, "./doc.tex", 1},
        {{"(./doc.tex (./a.sty) (./b.sty"}, "./b.sty", 2},
        {{"(./doc.tex", "(see the transcript (twice) here"}, "./doc.tex", 2},
        {{"(./doc.tex", "[1{/var/lib/texmf/fonts/map/pdftex/updmap/pdftex.map}] [2] <./image.png>"}, "./doc.tex", 1},
        {{"(./doc.tex ))))", "(./late.tex"}, "./late.tex", 1},
        {{"(./doc.tex", "please be patient.)"}, "", 0},
    };
    for (const Case& c : cases) {
        TexFileStack stack;
        for (const std::string& line : c.lines) stack.scan(line);
        EXPECT_EQ(stack.current(), c.current) << testing::PrintToString(c.lines);
        EXPECT_EQ(stack.depth(), c.depth) << testing::PrintToString(c.lines);
    }
}

// 100,000 opens keep at most kMaxKept names; closing them all comes back
// to the file outside them.
TEST(TexFileStack, DeepNestingIsCountedNotKept) {
    TexFileStack stack;
    stack.scan("(./doc.tex");
    std::string opens;
    for (int i = 0; i < 100000; ++i) opens += "(./x.tex ";
    stack.scan(opens);
    // One outer file and 100,000 opens give depth 100001, of which 1000 entries are kept and the
    // remaining 99,001 only counted.
    EXPECT_EQ(stack.depth(), 100001u);
    EXPECT_EQ(stack.kept(), TexFileStack::kMaxKept);
    // The innermost kept entry is the 999th "./x.tex", so current() still names a file although
    // the deeper names were dropped.
    EXPECT_EQ(stack.current(), "./x.tex");
    stack.scan(std::string(100000, ')'));
    // The 100,000 closes first use up the 99,001 counted opens, then pop the 999 kept x.tex
    // entries, leaving doc.tex.
    EXPECT_EQ(stack.current(), "./doc.tex");
    EXPECT_EQ(stack.depth(), 1u);
}

}  // namespace
}  // namespace orvo
