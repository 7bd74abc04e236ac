#pragma once
// The texts of the console's list of errors and warnings in the interface
// language: the group buttons, which carry their counts, and the column
// headings. They are console message entries, after the job-end lines.
#include <array>
#include <string>
#include <vector>

#include "jobs/log_message_list.h"

namespace orvo {

// "Errors ($s)", "Warnings ($s)", "Bad boxes ($s)", then "File", "Line",
// "Message".
inline constexpr int kLogGroupMessages = 2;
inline constexpr int kLogFileColumnMessage = 5;
inline constexpr int kLogLineColumnMessage = 6;
inline constexpr int kLogTextColumnMessage = 7;

struct LogListTexts {
    // Templates whose "$s" takes the group's count.
    std::array<std::string, kLogGroupCount> groups {"Errors ($s)", "Warnings ($s)", "Bad boxes ($s)"};
    std::string fileColumn = "File";
    std::string lineColumn = "Line";
    std::string textColumn = "Message";
};

LogListTexts logListTexts(const std::vector<std::string>& uiStrings);
// "Errors (3)".
std::string logGroupButtonText(const LogListTexts& texts, LogGroup group, int count);

}  // namespace orvo
