#pragma once
// The one line the main window shows after a compile: "paper.tex: 12
// pages, 0 errors, 3 warnings, 2 undefined references — 1.4 s", in the
// interface language.
#include <string>
#include <string_view>
#include <vector>

#include "jobs/tex_log_reader.h"

namespace orvo {

// What a compile's log counts for the line.
struct LogCounts {
    int errors = 0;
    // Warnings, rerun requests and missing files.
    int warnings = 0;
    // Each undefined reference or citation; LaTeX's closing summary of them
    // names no input line and is not counted again.
    int undefinedReferences = 0;
    int badBoxes = 0;
};
LogCounts countLogMessages(const TexLogSummary& summary);

// `uiStrings` are the lines of the UI-string file in force; its "JobResult"
// lines give the words, English where it has none.
std::string jobResultLine(std::string_view fileName, const TexLogSummary& summary, double seconds,
                          const std::vector<std::string>& uiStrings);

}  // namespace orvo
