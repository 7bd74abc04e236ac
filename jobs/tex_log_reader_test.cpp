/*
 * Each test feeds a log to readTexLog and compares the messages it returns with the expected ones:
 * the kind's name, the file, the line range written as linesOf writes it, and a prefix of the
 * text. The first test takes its cases from the corpus directories, each holding doc.log and
 * expected.tsv. The others use logs written inline: fixtures for files named in odd ways and for
 * text that looks like a message, an error's context and logLine, the page count and output file,
 * the bounds on messages and text, and the round trip between kinds and their names.
 */
#include "jobs/tex_log_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tex_log_corpus.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;

using test::fileBytes;
using test::texLogCorpus;

// Splits a row at its tabs, then pads or cuts the result to four fields, so field[3] can always be
// read; "pages\tpaper.pdf\t12" gives "pages", "paper.pdf", "12" and an empty fourth field.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    fields.resize(4);
    return fields;
}

// "7" or "10-12", as expected.tsv writes a message's lines.
std::string linesOf(const TexLogMessage& message) {
    std::string lines = std::to_string(message.line);
    if (message.lastLine != message.line) lines += "-" + std::to_string(message.lastLine);
    return lines;
}

// Each case's expected.tsv lists every message of its log in order (kind,
// file, lines, the start of the text) and a "pages" row with the output
// file and the page count, so a message too many fails as well as one
// missing or misplaced.
TEST(TexLogReader, ReadsEveryMessageOfTheCorpusLogs) {
    // Counts the corpus directories, so that the check at the end fails when the corpus is empty
    // or not found instead of passing with nothing read.
    int cases = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(texLogCorpus())) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++cases;
        std::istringstream expected(fileBytes(entry.path() / "expected.tsv"));
        // Read with the default options, so TeX's lines are taken as broken at 79 bytes.
        const TexLogSummary summary = readTexLog(fileBytes(entry.path() / "doc.log"));
        std::size_t index = 0;
        bool pagesListed = false;
        for (std::string row; std::getline(expected, row);) {
            // Blank rows and rows starting with '#' are not rows of the case.
            if (row.empty() || row.starts_with('#')) continue;
            const std::vector<std::string> field = fieldsOf(row);
            // A "pages" row may stand anywhere in the file; it is checked against the summary and
            // does not use up a message. std::stoi throws on an empty or non-numeric count, and an
            // unset page count compares unequal to any number.
            if (field[0] == "pages") {
                pagesListed = true;
                EXPECT_EQ(summary.outputFile, field[1]);
                EXPECT_EQ(summary.pages, std::stoi(field[2]));
                continue;
            }
            // ASSERT_LT returns from the whole test body, so a missing message also skips the
            // corpus cases not yet read.
            ASSERT_LT(index, summary.messages.size()) << "missing: " << row;
            const TexLogMessage& message = summary.messages[index++];
            SCOPED_TRACE(row);
            EXPECT_EQ(texLogKindName(message.kind), field[0]);
            EXPECT_EQ(message.file, field[1]);
            EXPECT_EQ(linesOf(message), field[2]);
            // Only a prefix of the text is compared; an empty fourth field matches any text.
            EXPECT_TRUE(message.text.starts_with(field[3])) << message.text;
        }
        EXPECT_TRUE(pagesListed);
        // Catches messages beyond the ones listed, which the row-by-row loop alone would let
        // through.
        EXPECT_EQ(index, summary.messages.size()) << "more messages than expected";
    }
    EXPECT_GE(cases, 10);
}

// Each message row holds four strings in the order expected.tsv uses; expectMessages indexes all
// four.
struct Fixture {
    const char* name;
    std::string log;
    std::vector<std::vector<std::string>> messages;  // kind, file, lines, text start
};

void expectMessages(const Fixture& fixture, const TexLogSummary& summary) {
    SCOPED_TRACE(fixture.name);
    // On a count mismatch ASSERT_EQ returns from expectMessages only, so the caller goes on with
    // the next fixture.
    ASSERT_EQ(summary.messages.size(), fixture.messages.size());
    for (std::size_t i = 0; i < fixture.messages.size(); ++i) {
        const TexLogMessage& message = summary.messages[i];
        const std::vector<std::string>& expected = fixture.messages[i];
        EXPECT_EQ(texLogKindName(message.kind), expected[0]) << i;
        EXPECT_EQ(message.file, expected[1]) << i;
        EXPECT_EQ(linesOf(message), expected[2]) << i;
        EXPECT_TRUE(message.text.starts_with(expected[3])) << i << ": " << message.text;
    }
}

// `line` broken as TeX writes it: after every 79 bytes.
std::string brokenAt79(std::string_view line) {
    // A 100-byte line gives its first 79 bytes, an LF and the last 21. There is no trailing LF, so
    // callers add their own; the width matches the reader's default maxPrintLine, which joins the
    // pieces again.
    std::string broken;
    for (std::size_t at = 0; at < line.size(); at += 79) {
        if (at > 0) broken += '\n';
        broken.append(line.substr(at, 79));
    }
    return broken;
}

const std::string kLongName = "./folder-with-a-name-long-enough-to-reach-the-end-of-the-line/and-then-some.tex";

TEST(TexLogReader, KeepsTrackOfFilesWhereTextLooksLikeThem) {
    // Each log ends with the lines that close its last message, so a message's end is tested along
    // with its start.
    const Fixture fixtures[] = {
        {"a name wrapped at 79 characters",
         brokenAt79("(" + kLongName) + "\n! Undefined control sequence.\nl.2 \\x\n\n",
         {{"error", kLongName, "2", "Undefined control sequence."}}},
        {"a quoted name with blanks",
         "(\"./sub dir/part.tex\"\nLaTeX Warning: Reference `x' on page 1 undefined on input line 3.\n\n",
         {{"reference", "./sub dir/part.tex", "3", "LaTeX Warning: Reference `x'"}}},
        {"a parenthesis in a warning does not open",
         "(./doc.tex\nPackage p Warning: Odd (really\n(p)                odd on input line 4.\n\n"
         "(./b.tex)\nNo file doc.bbl.\n",
         {{"warning", "./doc.tex", "4", "Package p Warning: Odd (really odd on input line 4."},
          {"missing-file", "./doc.tex", "0", "No file doc.bbl."}}},
        {"a box's text with a bang and a parenthesis is the box's",
         "(./doc.tex\n\nOverfull \\hbox (3.0pt too wide) in paragraph at lines 10--12\n"
         "[]\\OT1/cmr/m/n/10 Wow! (An open\n! Not an error\n []\n\n"
         "LaTeX Warning: Citation `k' on page 2 undefined on input line 13.\n\n",
         {{"badbox", "./doc.tex", "10-12", "Overfull \\hbox (3.0pt too wide)"},
          {"reference", "./doc.tex", "13", "LaTeX Warning: Citation `k'"}}},
        {"an error's context and help are its own",
         "(./doc.tex\n! Missing $ inserted.\n<inserted text> \n                $\nl.7 a (b\n          _c\n"
         "I've inserted (a begin-math\n\n(./c.tex\n! Emergency stop.\n<*> doc.tex\n\n*** (job aborted)\n",
         {{"error", "./doc.tex", "7", "Missing $ inserted."}, {"error", "./c.tex", "0", "Emergency stop."}}},
        {"a runaway argument's text",
         "(./doc.tex\nRunaway argument?\n{A text (with a parenthesis\n! Paragraph ended before \\textbf was complete.\n"
         "<to be read again> \n                   \\par \nl.9 \n    \nI suspect.\n\n(./x.tex)\nNo file doc.toc.\n",
         {{"error", "./doc.tex", "9", "Paragraph ended before \\textbf was complete."},
          {"missing-file", "./doc.tex", "0", "No file doc.toc."}}},
        {"a missing parenthesis character",
         "(./doc.tex (./chap.tex\nMissing character: There is no ) (U+0029) in font nullfont!\nNo file chap.toc.\n",
         {{"missing-file", "./chap.tex", "0", "No file chap.toc."}}},
        {"an expl3 error framed by \"!\" lines",
         "(./doc.tex\n! Package orvo Error: The first line\n! (orvo)              and the second.\n! \n"
         "! For immediate help type H <return>.\n!...............................................\n\n"
         "l.5 \\msg_error:nn{orvo}{x}\n                          \n",
         {{"error", "./doc.tex", "5", "Package orvo Error: The first line and the second."}}},
        {"file:line: errors name their file",
         "(./doc.tex\n./doc.tex:3: LaTeX Error: File `x.sty' not found.\n\nType X to quit.\n"
         "\"./my doc.tex\":8: Undefined control sequence.\nl.8 \\y\n\n",
         {{"missing-file", "./doc.tex", "3", "LaTeX Error: File `x.sty' not found."},
          {"error", "./my doc.tex", "8", "Undefined control sequence."}}},
        {"LaTeX3 and unused-option warnings go on below",
         "(./doc.tex\nLaTeX3 Warning: Something odd\n               below on input line 2.\n\n"
         "LaTeX Warning: Unused global option(s):\n    [foo].\n\n",
         {{"warning", "./doc.tex", "2", "LaTeX3 Warning: Something odd below on input line 2."},
          {"warning", "./doc.tex", "0", "LaTeX Warning: Unused global option(s): [foo]."}}},
        {"rerun requests of packages",
         "(./doc.tex\nPackage natbib Warning: There were undefined citations.\n\n"
         "Package biblatex Warning: Please (re)run Biber on the file:\n(biblatex)                doc\n\n",
         {{"reference", "./doc.tex", "0", "Package natbib Warning: There were undefined citations."},
          {"rerun", "./doc.tex", "0", "Package biblatex Warning: Please (re)run Biber on the file: doc"}}},
    };
    // Every fixture is read with the default options.
    for (const Fixture& fixture : fixtures) expectMessages(fixture, readTexLog(fixture.log));
}

TEST(TexLogReader, KeepsAnErrorsWhereAndABoxsText) {
    const TexLogSummary summary = readTexLog(
        "(./doc.tex\n! Undefined control sequence.\nl.3 An \\undefinedmacro\n                       here.\nHelp.\n\n"
        "Overfull \\hbox (1.0pt too wide) detected at line 4\n\\OT1/cmr/m/n/10 Wow!\n []\n\n");
    ASSERT_EQ(summary.messages.size(), 2u);
    EXPECT_EQ(summary.messages[0].context, "l.3 An \\undefinedmacro\n                       here.");
    EXPECT_EQ(summary.messages[0].logLine, 2);
    EXPECT_EQ(summary.messages[1].context, "\\OT1/cmr/m/n/10 Wow!\n []");
    EXPECT_EQ(summary.messages[1].logLine, 7);
}

TEST(TexLogReader, ReadsThePageCountAndTheOutputFile) {
    struct Case {
        std::string log;
        std::optional<int> pages;
        std::string outputFile;
    };
    // The last case stops on an emergency stop with no result line, so the page count stays unset
    // rather than 0.
    const Case cases[] = {
        {"Output written on paper.dvi (12 pages, 3456 bytes).\n", 12, "paper.dvi"},
        {"Output written on paper.pdf (1 page, 16443 bytes).\n", 1, "paper.pdf"},
        {"Output written on \"my paper.pdf\" (3 pages, 100 bytes).\n", 3, "my paper.pdf"},
        {brokenAt79("Output written on /tmp/a-long-folder-name-that-pushes-the-line-past-its-limit/paper.pdf "
                    "(2 pages, 9 bytes).") + "\n",
         2, "/tmp/a-long-folder-name-that-pushes-the-line-past-its-limit/paper.pdf"},
        {"No pages of output.\n", 0, ""},
        {"!  ==> Fatal error occurred, no output PDF file produced!\n", 0, ""},
        {"(./doc.tex\n! Emergency stop.\n", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        TexLogSummary summary = readTexLog(c.log);
        EXPECT_EQ(summary.pages, c.pages) << c.log;
        EXPECT_EQ(summary.outputFile, c.outputFile) << c.log;
    }
}

TEST(TexLogReader, KeepsItsBoundsOnAnyLog) {
    std::string log;
    // 10005 missing-file lines and one warning make 10006 messages. The list keeps 10000 of them
    // and counts the other 6, and the warning with the overlong package name is among those
    // dropped.
    for (std::size_t i = 0; i < kMaxTexLogMessages + 5; ++i) log += "No file x.aux.\n";
    log += "Package " + std::string(3 * kMaxTexLogText, 'p') + " Warning: long\n\n";
    TexLogSummary summary = readTexLog(log);
    EXPECT_EQ(summary.messages.size(), kMaxTexLogMessages);
    EXPECT_EQ(summary.droppedMessages, 6u);

    // A 16 MiB error text is cut to kMaxTexLogText bytes, and the "l.2" line after it still gives
    // the error its line.
    summary = readTexLog("! " + std::string(16 << 20, 'x') + "\nl.2\n");
    ASSERT_EQ(summary.messages.size(), 1u);
    EXPECT_EQ(summary.messages[0].text.size(), kMaxTexLogText);
    EXPECT_EQ(summary.messages[0].line, 2);
}

TEST(TexLogReader, NamesEveryKind) {
    // Goes through every enumerator from 0 to kTexLogKindCount - 1 and checks that the name of
    // each maps back to it.
    for (int i = 0; i < kTexLogKindCount; ++i) {
        TexLogKind kind = TexLogKind(i);
        EXPECT_EQ(texLogKindNamed(texLogKindName(kind)), kind);
    }
    EXPECT_EQ(texLogKindNamed("nothing"), std::nullopt);
}

}  // namespace
}  // namespace orvo
