/*
 * Turns a TexLogSummary into a grouped list with absolute paths, then keeps the filters and a
 * current index over it. The constructor counts each group, then makes one pass over the messages
 * per group. That way entries are grouped in LogGroup order and keep the log's order within a
 * group, which puts the errors first. stepError relies on this, treating indices 0 to
 * count(Errors) - 1 as the errors. open hands an entry's path and line to openInEditor.
 */
#include "jobs/log_message_list.h"

#include <filesystem>

namespace orvo {

LogGroup logGroupOf(TexLogKind kind) {
    if (kind == TexLogKind::Error) return LogGroup::Errors;
    if (kind == TexLogKind::BadBox) return LogGroup::BadBoxes;
    return LogGroup::Warnings;
}

std::string logFilePath(const std::string& logName, const std::string& jobFolder) {
    if (logName.empty()) return {};
    std::filesystem::path name(logName);
    // lexically_normal resolves "./" and "../" by text alone, without looking at the disk.
    // Example: "../common/macros.tex" in "/docs/thesis/" becomes "/docs/common/macros.tex".
    if (name.is_absolute()) return name.lexically_normal().string();
    return (std::filesystem::path(jobFolder) / name).lexically_normal().string();
}

LogMessageList::LogMessageList(const TexLogSummary& summary, const std::string& jobFolder) {
    for (const TexLogMessage& message : summary.messages) ++counts_[std::size_t(logGroupOf(message.kind))];
    entries_.reserve(summary.messages.size());
    for (int group = 0; group < kLogGroupCount; ++group) {
        for (const TexLogMessage& message : summary.messages) {
            if (int(logGroupOf(message.kind)) != group) continue;
            entries_.push_back({LogGroup(group), message.kind, message.text, logFilePath(message.file, jobFolder),
                                message.line});
        }
    }
}

std::vector<int> LogMessageList::shownEntries() const {
    std::vector<int> indices;
    for (int i = 0; i < int(entries_.size()); ++i)
        if (shown(entries_[std::size_t(i)].group)) indices.push_back(i);
    return indices;
}

void LogMessageList::setCurrent(int index) { current_ = index >= 0 && index < int(entries_.size()) ? index : -1; }

bool LogMessageList::nextError() { return stepError(1); }

bool LogMessageList::previousError() { return stepError(-1); }

bool LogMessageList::stepError(int step) {
    const int errors = count(LogGroup::Errors);
    if (errors == 0) return false;
    // A current index outside the error range (none, a warning or a bad box) jumps to the first or
    // last error. Adding `errors` keeps the sum non-negative when stepping back: from 0 of 3
    // errors, (0 - 1 + 3) % 3 = 2; from 2 forward, (2 + 1 + 3) % 3 = 0.
    if (current_ < 0 || current_ >= errors) current_ = step > 0 ? 0 : errors - 1;
    else current_ = (current_ + step + errors) % errors;
    // Errors are switched back on, so the entry just reached is among the shown ones.
    setShown(LogGroup::Errors, true);
    return true;
}

void LogMessageList::open(int index) const {
    if (index < 0 || index >= int(entries_.size()) || !openInEditor) return;
    const LogEntry& entry = entries_[std::size_t(index)];
    if (!entry.path.empty()) openInEditor(entry.path, entry.line);
}

}  // namespace orvo
