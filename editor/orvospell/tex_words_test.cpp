/*
 * Checks texWords against a shared misspelled document, a table of TeX constructs, comment
 * handling, and the line and byte offset of each word. wordsOf keeps only the words, so most cases
 * compare plain lists; only the last test compares whole TexWord values.
 */
#include "editor/orvospell/tex_words.h"

#include <gtest/gtest.h>

#include "editor/orvospell/spelling_fixture.h"

namespace orvo {
namespace {

using Words = std::vector<std::string>;

Words wordsOf(std::string_view text, bool skipComments) {
    Words words;
    for (const TexWord& w : texWords(text, skipComments)) words.push_back(w.word);
    return words;
}

TEST(TexWords, ReadsTheRunningTextOfTheDocument) {
    const Words text = {"Introduction", "This", "is", "a", "smple", "document", "about", "spelling"};
    const Words rest = {"See", "and", "for", "the", "details", "all", "of", "them", "The", "formula", "is", "math"};
    // The comment's three words sit between text and rest, so the two expected lists differ by
    // exactly those words.
    Words withComments = text;
    withComments.insert(withComments.end(), {"a", "wrogn", "remark"});
    withComments.insert(withComments.end(), rest.begin(), rest.end());
    Words withoutComments = text;
    withoutComments.insert(withoutComments.end(), rest.begin(), rest.end());
    EXPECT_EQ(wordsOf(test::kMisspelledDocument, false), withComments);
    EXPECT_EQ(wordsOf(test::kMisspelledDocument, true), withoutComments);
}

TEST(TexWords, LeavesOutControlSequencesNamesAndMath) {
    struct Case {
        const char* name;
        const char* text;
        Words words;
    };
    // Every case reads comments. A name command's optional argument goes with it, as "[p.~3]"
    // does, while a text command's, "[short]", stays text. A blank before the brace, as in "\\ref
    // {b}", still makes an argument. Apostrophes stay only between letters: "'quoted'" loses both
    // of its apostrophes and "it's'" loses its last.
    const Case cases[] = {
        {"text arguments stay", "\\textbf{bold} \\emph{shown} \\section[short]{long}", {"bold", "shown", "short", "long"}},
        {"name arguments go", "\\label{a} \\ref{b} \\cite[p.~3]{c,d} \\input{e} \\usepackage[f]{g} x",
         {"x"}},
        {"arguments across a line break", "\\includegraphics[width=3cm]\n{pic} after", {"after"}},
        {"text after a name command", "\\label{a}word \\ref {b} next", {"word", "next"}},
        {"two name arguments", "\\setlength{\\parindent}{2em} text", {"text"}},
        {"environments", "\\begin{itemize}\\item one\\end{itemize} \\begin{tabular}{lcr}cell\\end{tabular}",
         {"one", "cell"}},
        {"float placement", "\\begin{figure}[htbp] caption", {"caption"}},
        {"inline math", "a $b c$ d \\(e\\) f", {"a", "d", "f"}},
        {"display math", "a $$b$$ c \\[d \\\\ e\\] f", {"a", "c", "f"}},
        {"math environments", "a\\begin{align*}b\\end{align*}c \\begin{eqnarray}d\\end{eqnarray} e", {"a", "c", "e"}},
        {"escaped dollar is no math", "costs \\$5 and \\$ more", {"costs", "and", "more"}},
        {"dollar escaped inside math", "$a\\$b$ c", {"c"}},
        {"verbatim", "\\verb|xyz| \\verb*+a b+ w \\begin{verbatim}q\\end{verbatim} v", {"w", "v"}},
        {"control symbols", "\\\\ \\& \\_ \\{x\\}", {"x"}},
        {"digits make no word", "a4paper 2nd 100 x1", {}},
        {"apostrophes inside words", "don't 'quoted' it's'", {"don't", "quoted", "it's"}},
        {"UTF-8 letters", "Stra\xC3\x9F" "e \xC3\x9C" "bel", {"Stra\xC3\x9F" "e", "\xC3\x9C" "bel"}},
        {"unclosed math and groups end at the end", "a $b c", {"a"}},
        {"unclosed name argument", "a \\label{b c", {"a"}},
        {"unclosed math environment", "a \\begin{equation} b", {"a"}},
        {"a lone backslash at the end", "a \\", {"a"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(wordsOf(c.text, false), c.words) << c.name;
}

TEST(TexWords, AnEscapedPercentStartsNoComment) {
    struct Case {
        const char* name;
        const char* text;
        Words words;
    };
    // In "a \\\\% b" the two backslashes are one escaped backslash, so the "%" after them starts a
    // comment.
    const Case cases[] = {
        {"comment skipped", "one % two\nthree", {"one", "three"}},
        {"escaped percent", "ten \\% less\nmore", {"ten", "less", "more"}},
        {"escaped backslash, then a comment", "a \\\\% b\nc", {"a", "c"}},
        {"comment at the end without line break", "a %b", {"a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(wordsOf(c.text, true), c.words) << c.name;
    EXPECT_EQ(wordsOf("one % two", false), (Words {"one", "two"})) << "comments checked";
    // The "$" in the comment opens math only until the comment's line ends. "c" is text again, and
    // its "$" opens math that runs to the end of the file and takes "d".
    EXPECT_EQ(wordsOf("a % b $ x\nc$ d", false), (Words {"a", "b", "c"})) << "math opened in a comment ends with it";
    EXPECT_EQ(wordsOf("a % b $ x\nc$ d", true), (Words {"a", "c"}));
}

TEST(TexWords, GivesLinesAndByteOffsets) {
    std::string text = "\\label{x}\r\n% r\xC3\xA9sum\xC3\xA9\r\n$m$ word\r\n\\[\n\\]\nlast";
    std::vector<TexWord> expected = {
        {"r\xC3\xA9sum\xC3\xA9", 2, 13},
        {"word", 3, 27},
        {"last", 6, 39},
    };
    EXPECT_EQ(texWords(text, false), expected);
    EXPECT_EQ(texWords("\\verb\nnext", false), (std::vector<TexWord> {{"next", 2, 6}}))
        << "a line break after \\verb is counted";
}

}  // namespace
}  // namespace orvo
