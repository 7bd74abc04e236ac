/*
 * Checks CompileReport against an in-memory file system, with a view that records every result
 * line and a callback that records each listing's message count and folder.
 */
#include "actions/compile_report.h"

#include <gtest/gtest.h>

#include "core/workbench.h"
#include "platform/fake/fake_file_system.h"

namespace orvo {
namespace {

struct RecordingResultView : JobResultView {
    std::vector<std::string> lines;
    void showJobResult(const std::string& line) override { lines.push_back(line); }
};

// A log with one undefined control sequence and one undefined reference; the tests expect two
// listed messages, counted as one error, no warnings and one undefined reference.
const char* kFailedLog =
    "This is pdfTeX, Version 3.141592653-2.6-1.40.24 (TeX Live 2022/Debian) (preloaded format=latex)\n"
    "(./paper.tex\n"
    "(\"./sub dir/part.tex\"\n"
    "! Undefined control sequence.\n"
    "l.7 \\foo\n"
    "\n"
    ")\n"
    "LaTeX Warning: Reference `x' on page 1 undefined on input line 9.\n"
    "[1] )\n"
    "Output written on paper.dvi (1 page, 300 bytes).\n";

class CompileReportTest : public ::testing::Test {
protected:
    Workbench workbench;
    FakeFileSystem files;
    RecordingResultView view;
    std::vector<std::pair<std::size_t, std::string>> listed;  // messages and folder
    CompileReport report {workbench, {files, view, [this](const TexLogSummary& summary, const std::string& folder) {
                                          listed.emplace_back(summary.messages.size(), folder);
                                      }}};
};

TEST_F(CompileReportTest, ACompileWithErrorsListsThemShowsItsResultAndKeepsTheConsoleOpen) {
    files.addFile("/my docs/PAPER.LOG", kFailedLog);  // found in any case
    // The log is stored as PAPER.LOG yet found for paper.tex, and its error makes jobEnded return
    // true; the listed folder keeps its trailing separator.
    EXPECT_TRUE(report.jobEnded({{1, 0}, 0.8, "/my docs/paper.tex"}));
    EXPECT_EQ(listed, (std::vector<std::pair<std::size_t, std::string>> {{2, "/my docs/"}}));
    EXPECT_EQ(view.lines,
              std::vector<std::string> {"paper.tex: 1 page, 1 error, 0 warnings, 1 undefined reference \u2014 0.8 s"});
}

TEST_F(CompileReportTest, ACleanCompileClosesAsBeforeAndABlockCompileReadsTheBlocksLog) {
    // The block file and its log differ only in the case of their names; a log without errors lets
    // the console close.
    files.addFile("/docs/_DUMP_.log", "(./_DUMP_.TEX [1] )\nOutput written on _DUMP_.dvi (1 page, 3 bytes).\n");
    EXPECT_FALSE(report.jobEnded({{0, 0}, 1.0, "/docs/_DUMP_.TEX"}));
    EXPECT_EQ(view.lines, std::vector<std::string> {"_DUMP_.TEX: 1 page, 0 errors, 0 warnings \u2014 1.0 s"});
}

TEST_F(CompileReportTest, OtherJobsAndCompilesWithoutALogChangeNothingButTheResult) {
    // An empty compiled file leaves the view untouched: no line at all is recorded.
    EXPECT_FALSE(report.jobEnded({{0, 0}, 1.0, ""}));
    EXPECT_TRUE(view.lines.empty()) << "a BibTeX run is no compile";
    // A compile whose log is missing shows an empty result line and lists nothing.
    EXPECT_FALSE(report.jobEnded({{127, 0}, 0.1, "/docs/paper.tex"}));
    EXPECT_EQ(view.lines, std::vector<std::string> {""}) << "the last compile's result no longer holds";
    EXPECT_TRUE(listed.empty());
}

}  // namespace
}  // namespace orvo
