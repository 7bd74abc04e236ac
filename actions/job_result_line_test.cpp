/*
 * Checks jobResultLine's wording. An empty string list gives English, covering singular and
 * plural, zero and missing page counts and the reference summary. A German set placed at the
 * index's "JobResult" lines shows the words and decimal mark following the language.
 */
#include "actions/job_result_line.h"

#include <gtest/gtest.h>

#include "core/ui_text_index.h"

namespace orvo {
namespace {

// Line defaults to 3 so a message counts as having an input line; passing 0 makes an undefined
// reference the uncounted summary.
TexLogMessage message(TexLogKind kind, int line = 3) {
    TexLogMessage m;
    m.kind = kind;
    m.line = m.lastLine = line;
    return m;
}

TEST(JobResultLine, CountsPagesErrorsWarningsAndReferencesInOneLine) {
    using K = TexLogKind;
    struct Case {
        const char* name;
        std::optional<int> pages;
        std::vector<TexLogMessage> messages;
        double seconds;
        const char* line;
    };
    const Case cases[] = {
        {"a clean run", 12, {}, 1.44, "paper.tex: 12 pages, 0 errors, 0 warnings \u2014 1.4 s"},
        {"one of each, singular", 1,
         {message(K::Error), message(K::Warning), message(K::UndefinedReference)}, 0.05,
         "paper.tex: 1 page, 1 error, 1 warning, 1 undefined reference \u2014 0.1 s"},
        {"reruns and missing files are warnings; the summary of references is no reference", 3,
         {message(K::Rerun, 0), message(K::MissingFile, 0), message(K::UndefinedReference, 5),
          message(K::UndefinedReference, 6), message(K::UndefinedReference, 0), message(K::BadBox)},
         2.0, "paper.tex: 3 pages, 0 errors, 2 warnings, 2 undefined references \u2014 2.0 s"},
        {"no pages", 0, {message(K::Error), message(K::Error)}, 0.44,
         "paper.tex: no pages of output, 2 errors, 0 warnings \u2014 0.4 s"},
        {"a log that ends before its output line", std::nullopt, {message(K::Error)}, 61.96,
         "paper.tex: 1 error, 0 warnings \u2014 62.0 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexLogSummary summary;
        summary.pages = c.pages;
        summary.messages = c.messages;
        // Empty uiStrings, so every word comes from the English table.
        EXPECT_EQ(jobResultLine("paper.tex", summary, c.seconds, {}), c.line);
    }
}

TEST(JobResultLine, TakesItsWordsFromTheLanguageInForce) {
    std::vector<std::string> german(560, " ");
    const char* words[] = {"1 Seite",    "$s Seiten",    "keine Seiten ausgegeben", "1 Fehler",
                           "$s Fehler",  "1 Warnung",    "$s Warnungen",            "1 undefinierter Verweis",
                           "$s undefinierte Verweise", "$s s", ","};
    // The "JobResult" lines of the index, in entry order.
    std::vector<int> lines = windowMessageLines(uiTextIndex(), "JobResult");
    // Guards the mapping: there must be exactly one "JobResult" line per word, in entry order.
    ASSERT_EQ(lines.size(), std::size(words));
    for (std::size_t i = 0; i < lines.size(); ++i) german[std::size_t(lines[i])] = words[i];
    TexLogSummary summary;
    summary.pages = 12;
    summary.messages = {message(TexLogKind::Warning), message(TexLogKind::Warning),
                        message(TexLogKind::UndefinedReference)};
    // The "," decimal mark turns 1.44 s into "1,4 s".
    EXPECT_EQ(jobResultLine("arbeit.tex", summary, 1.44, german),
              "arbeit.tex: 12 Seiten, 0 Fehler, 2 Warnungen, 1 undefinierter Verweis \u2014 1,4 s");
}

}  // namespace
}  // namespace orvo
