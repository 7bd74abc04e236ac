#pragma once
// Inverse search: a click in the previewer opens the editor at the source
// line under it. The viewer runs the shipped helper `orvo-inverse FILE LINE
// [SERVICE]`, which executes "FILE", a line break and "LINE" on the running
// workbench's topic "inverse"; the workbench opens the file at that line
// through the active profile's `TeXEdit` template.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dde.h"

namespace orvo {

inline constexpr const char* kInverseSearchTopic = "inverse";
// The helper beside the workbench that the previewers call back.
inline constexpr const char* kInverseSearchHelper = "orvo-inverse";

struct SourceLine {
    std::string file;  // absolute
    int line = 0;      // from 1

    bool operator==(const SourceLine&) const = default;
};

// A line number as a text gives it: digits (at most seven) with blanks
// around them, from 1. Nothing for anything else.
std::optional<int> sourceLineNumber(std::string_view text);

// The text for the topic; nothing when the file holds a line break, is not
// absolute, or the line is below 1.
std::optional<std::string> inverseSearchText(const SourceLine& place);
// The place a text names: an absolute file on the first line and a line
// number of at most seven digits on the second. Nothing for anything else.
std::optional<SourceLine> sourceLineOf(std::string_view text);

class InverseSearchTopic : public DdeTopic {
public:
    // `open` opens the editor at the place; texts that name none are
    // acknowledged and ignored.
    explicit InverseSearchTopic(std::function<void(const SourceLine&)> open) : open_(std::move(open)) {}

    void execute(const std::string& text) override;

private:
    std::function<void(const SourceLine&)> open_;
};

}  // namespace orvo
