#pragma once
// The short list of what a compile reported, as the console shows it: the
// log's messages in three groups (errors, warnings, bad boxes), each group
// counted and switchable, every entry with the absolute file and line it
// points to; a current entry that "next/previous error" moves through the
// errors, and "open" hands an entry's place to the editor.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "jobs/tex_log_reader.h"

namespace orvo {

enum class LogGroup : std::uint8_t { Errors, Warnings, BadBoxes };
inline constexpr int kLogGroupCount = 3;

// Errors for errors, bad boxes for boxes; every other kind is a warning.
LogGroup logGroupOf(TexLogKind kind);

struct LogEntry {
    LogGroup group = LogGroup::Errors;
    TexLogKind kind = TexLogKind::Error;
    std::string text;
    // Absolute; empty when the log names no file.
    std::string path;
    // 0 when the log gives none.
    int line = 0;
};

// The log's name of a file, taken relative to `jobFolder` (which ends in
// '/'): "./sub dir/part.tex" in "/docs/" is "/docs/sub dir/part.tex". An
// absolute name stays; an empty name gives an empty path.
std::string logFilePath(const std::string& logName, const std::string& jobFolder);

class LogMessageList {
public:
    using OpenInEditor = std::function<void(const std::string& path, int line)>;

    LogMessageList() = default;
    LogMessageList(const TexLogSummary& summary, const std::string& jobFolder);

    // Grouped, each group in the log's order: the errors are entries
    // 0 .. count(Errors) - 1.
    const std::vector<LogEntry>& entries() const { return entries_; }
    int count(LogGroup group) const { return counts_[std::size_t(group)]; }
    bool empty() const { return entries_.empty(); }

    // The filters: every group is shown at first.
    bool shown(LogGroup group) const { return shown_[std::size_t(group)]; }
    void setShown(LogGroup group, bool shown) { shown_[std::size_t(group)] = shown; }
    // The entries the filters let through, by index into entries().
    std::vector<int> shownEntries() const;

    // -1 when there is none.
    int current() const { return current_; }
    // An index outside the list leaves no current entry.
    void setCurrent(int index);
    // The next (previous) error after (before) the current entry, wrapping
    // around; from a non-error entry, the first (last) error. Shows the
    // errors if they were filtered out. False, and nothing changes, without
    // errors.
    bool nextError();
    bool previousError();

    // Called by open(); wired to the editor.
    OpenInEditor openInEditor;
    // The entry's file at its line; an entry without a file, an index
    // outside the list or no function set does nothing.
    void open(int index) const;

private:
    bool stepError(int step);

    std::vector<LogEntry> entries_;
    std::array<int, kLogGroupCount> counts_ {};
    std::array<bool, kLogGroupCount> shown_ {true, true, true};
    int current_ = -1;
};

}  // namespace orvo
