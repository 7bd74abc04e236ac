/*
 * Checks LogMessageList against corpus logs read by readTexLog and against hand-made summaries.
 * The tests cover group counts and order, paths resolved against the job folder, the filters,
 * wrap-around error stepping and open's calls to the editor.
 */
#include "jobs/log_message_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/tex_log_corpus.h"

namespace orvo {
namespace {

// One row per entry, as "kind path:line", so that order, path and line are compared together.
std::vector<std::string> describe(const LogMessageList& list) {
    std::vector<std::string> rows;
    for (const LogEntry& entry : list.entries())
        rows.push_back(std::string(texLogKindName(entry.kind)) + " " + entry.path + ":" + std::to_string(entry.line));
    return rows;
}

LogMessageList corpusList(const std::string& name, const std::string& jobFolder = "/docs/") {
    return LogMessageList(readTexLog(test::corpusLog(name)), jobFolder);
}

// lastLine is set to the same line, so the message points at a single line.
TexLogMessage message(TexLogKind kind, std::string file, int line, std::string text = "text") {
    TexLogMessage m;
    m.kind = kind;
    m.file = std::move(file);
    m.line = line;
    m.lastLine = line;
    m.text = std::move(text);
    return m;
}

// Three errors among other messages: errors are entries 0 to 2.
LogMessageList threeErrors() {
    TexLogSummary summary;
    summary.messages = {message(TexLogKind::Warning, "./a.tex", 1), message(TexLogKind::Error, "./a.tex", 2),
                        message(TexLogKind::BadBox, "./a.tex", 3), message(TexLogKind::Error, "./b.tex", 4),
                        message(TexLogKind::Error, "./c.tex", 5)};
    // The entries become the errors a.tex:2, b.tex:4 and c.tex:5 at 0 to 2, the warning at 3 and
    // the bad box at 4, which the stepping cases rely on.
    return LogMessageList(summary, "/docs/");
}

TEST(LogMessageList, GroupsErrorsWarningsAndBoxesEachInTheLogsOrder) {
    struct Case {
        const char* corpus;
        std::vector<int> counts;  // errors, warnings, bad boxes
        std::vector<std::string> first;
    };
    const Case cases[] = {
        // A warning and a missing file come before the error in the log.
        {"three_line_warning", {1, 3, 0},
         {"error /docs/doc.tex:7", "warning /docs/orvonote.cls:4", "missing-file /docs/doc.tex:0",
          "warning /docs/doc.tex:5"}},
        {"references", {0, 7, 0},
         {"missing-file /docs/doc.tex:0", "reference /docs/doc.tex:5", "reference /docs/doc.tex:5",
          "reference /docs/doc.tex:6", "reference /docs/doc.tex:0", "rerun /docs/doc.tex:0"}},
        {"boxes", {0, 1, 9}, {"missing-file /docs/doc.tex:0", "badbox /docs/doc.tex:4", "badbox /docs/doc.tex:7"}},
        {"nested_input", {2, 1, 0},
         {"error /docs/sub dir/inner.tex:3", "error /docs/sub dir/inner.tex:5", "missing-file /docs/doc.tex:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corpus);
        LogMessageList list = corpusList(c.corpus);
        EXPECT_EQ((std::vector<int> {list.count(LogGroup::Errors), list.count(LogGroup::Warnings),
                                     list.count(LogGroup::BadBoxes)}),
                  c.counts);
        std::vector<std::string> rows = describe(list);
        ASSERT_GE(rows.size(), c.first.size());
        // Only the leading rows are compared, so each case names just the first entries.
        rows.resize(c.first.size());
        EXPECT_EQ(rows, c.first);
        // Every entry's group must agree with logGroupOf for its kind.
        for (const LogEntry& entry : list.entries()) EXPECT_EQ(entry.group, logGroupOf(entry.kind));
        EXPECT_EQ(list.current(), -1);
    }
}

TEST(LogMessageList, TakesTheLogsFileNamesRelativeToTheJobsFolder) {
    struct Case {
        const char* name;
        const char* folder;
        const char* path;
    };
    const Case cases[] = {
        {"./sub dir/part.tex", "/docs/", "/docs/sub dir/part.tex"},
        {"./doc.tex", "/my docs/thesis 2/", "/my docs/thesis 2/doc.tex"},
        {"chapter.tex", "/docs/", "/docs/chapter.tex"},
        {"../common/macros.tex", "/docs/thesis/", "/docs/common/macros.tex"},
        {"/usr/share/texmf/tex/latex/base/article.cls", "/docs/", "/usr/share/texmf/tex/latex/base/article.cls"},
        {"", "/docs/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(logFilePath(c.name, c.folder), c.path);
    }
    // A job folder with blanks is kept as it stands in the resolved path.
    EXPECT_EQ(corpusList("file_line_error", "/home/u/my thesis/").entries()[0].path,
              "/home/u/my thesis/sub dir/inner.tex");
}

TEST(LogMessageList, FiltersHideAGroupUntilSwitchedOnAgain) {
    LogMessageList list = corpusList("three_line_warning");
    for (int group = 0; group < kLogGroupCount; ++group) EXPECT_TRUE(list.shown(LogGroup(group)));
    EXPECT_EQ(list.shownEntries(), (std::vector<int> {0, 1, 2, 3}));
    list.setShown(LogGroup::Warnings, false);
    // Indices still point into the full list, so hiding the warnings leaves the error at 0.
    EXPECT_EQ(list.shownEntries(), (std::vector<int> {0}));
    list.setShown(LogGroup::Errors, false);
    EXPECT_TRUE(list.shownEntries().empty());
    EXPECT_EQ(list.count(LogGroup::Warnings), 3) << "a hidden group is still counted";
    list.setShown(LogGroup::Warnings, true);
    // With errors hidden and warnings shown again, only the three warnings remain, at 1 to 3.
    EXPECT_EQ(list.shownEntries(), (std::vector<int> {1, 2, 3}));
}

TEST(LogMessageList, NextAndPreviousErrorWrapAroundTheErrors) {
    struct Case {
        const char* name;
        int from;
        bool forward;
        int to;
    };
    // Indices 3 and 4 are a warning and a bad box, outside the error range, so stepping from them
    // starts at the first or last error.
    const Case cases[] = {
        {"next from none is the first", -1, true, 0},
        {"previous from none is the last", -1, false, 2},
        {"next", 0, true, 1},
        {"next after the last wraps", 2, true, 0},
        {"previous before the first wraps", 0, false, 2},
        {"next from a warning is the first", 3, true, 0},
        {"previous from a box is the last", 4, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogMessageList list = threeErrors();
        list.setCurrent(c.from);
        EXPECT_TRUE(c.forward ? list.nextError() : list.previousError());
        EXPECT_EQ(list.current(), c.to);
        EXPECT_EQ(list.entries()[std::size_t(list.current())].group, LogGroup::Errors);
    }
}

TEST(LogMessageList, StepsToAHiddenErrorShowErrorsAgain) {
    LogMessageList list = threeErrors();
    list.setShown(LogGroup::Errors, false);
    ASSERT_TRUE(list.nextError());
    EXPECT_TRUE(list.shown(LogGroup::Errors));
}

TEST(LogMessageList, WithoutErrorsNextAndPreviousDoNothing) {
    // The boxes corpus has no errors. setCurrent(1) takes in that list but leaves -1 in the empty
    // one, and either way stepping changes nothing.
    for (LogMessageList list : {corpusList("boxes"), LogMessageList()}) {
        list.setCurrent(1);
        const int before = list.current();
        EXPECT_FALSE(list.nextError());
        EXPECT_FALSE(list.previousError());
        EXPECT_EQ(list.current(), before);
    }
    LogMessageList list = threeErrors();
    // An index past the end leaves no current entry.
    list.setCurrent(99);
    EXPECT_EQ(list.current(), -1);
}

TEST(LogMessageList, OpenCallsTheEditorWithPathAndLineUnlessThereIsNoFile) {
    TexLogSummary summary;
    summary.messages = {message(TexLogKind::Error, "./sub dir/part.tex", 12),
                        message(TexLogKind::Warning, "", 3), message(TexLogKind::BadBox, "./doc.tex", 0)};
    LogMessageList list(summary, "/docs/");
    // No editor function is set yet, so nothing can be recorded.
    list.open(0);  // no function given: nothing happens
    std::vector<std::pair<std::string, int>> opened;
    list.openInEditor = [&](const std::string& path, int line) { opened.emplace_back(path, line); };
    for (int index : {0, 1, 2, -1, 3}) list.open(index);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>> {{"/docs/sub dir/part.tex", 12}, {"/docs/doc.tex", 0}}));
}

}  // namespace
}  // namespace orvo
