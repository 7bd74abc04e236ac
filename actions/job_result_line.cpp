/*
 * Builds the one-line compile summary. countLogMessages tallies the log's messages by kind;
 * jobResultLine then joins the file name, the page count, errors, warnings and (if any) undefined
 * references, followed by an em dash and the time in tenths of a second. Each word is looked up by
 * entry in the "JobResult" messages of the UI strings, with the English table as fallback, so
 * singular and plural forms, the seconds template and the decimal mark all follow the language.
 */
#include "actions/job_result_line.h"

#include <cmath>

#include "core/one_value_template.h"
#include "core/text.h"
#include "core/ui_text_index.h"

namespace orvo {
namespace {

// The "JobResult" message entries.
enum Entry {
    // The order must match kEnglish and the order of the "JobResult" lines, because the entry
    // value indexes both.
    OnePage,
    Pages,
    NoPages,
    OneError,
    Errors,
    OneWarning,
    Warnings,
    OneReference,
    References,
    Seconds,
    DecimalMark,
    kEntryCount
};

constexpr const char* kEnglish[kEntryCount] = {
    "1 page",    "$s pages",    "no pages of output", "1 error",         "$s errors",
    "1 warning", "$s warnings", "1 undefined reference", "$s undefined references", "$s s",
    ".",
};

class Words {
public:
    explicit Words(const std::vector<std::string>& uiStrings) : uiStrings_(uiStrings) {}

    std::string text(Entry entry) const {
        return windowMessage("JobResult", uiStrings_, std::size_t(entry), kEnglish[std::size_t(entry)]);
    }
    // Only a count of exactly 1 takes the singular entry. Any other count, 0 included, fills the
    // plural template: 0 gives "0 errors".
    std::string counted(int count, Entry one, Entry many) const {
        return count == 1 ? text(one) : fillOneValueTemplate(text(many), std::to_string(count));
    }
    // Tenths of a second, with the language's decimal mark.
    std::string seconds(double value) const {
        // Negative times clamp to 0. lround rounds to whole tenths: 1.44 gives 14, written "1.4";
        // 61.96 gives 620, written "62.0". The decimal mark is trimmed, so a padded entry still
        // gives "1,4".
        long tenths = std::lround(std::max(0.0, value) * 10);
        std::string number = std::to_string(tenths / 10) + trim(text(DecimalMark)) + std::to_string(tenths % 10);
        return fillOneValueTemplate(text(Seconds), number);
    }

private:
    // Holds a reference to the caller's vector, so a Words object must not outlive it; here it
    // lives only inside jobResultLine.
    const std::vector<std::string>& uiStrings_;
};

}  // namespace

LogCounts countLogMessages(const TexLogSummary& summary) {
    LogCounts counts;
    for (const TexLogMessage& message : summary.messages) {
        switch (message.kind) {
            case TexLogKind::Error: ++counts.errors; break;
            case TexLogKind::Warning:
            case TexLogKind::Rerun:
            case TexLogKind::MissingFile: ++counts.warnings; break;
            case TexLogKind::UndefinedReference:
                if (message.line > 0) ++counts.undefinedReferences;
                break;
            case TexLogKind::BadBox: ++counts.badBoxes; break;
        }
    }
    return counts;
}

std::string jobResultLine(std::string_view fileName, const TexLogSummary& summary, double seconds,
                          const std::vector<std::string>& uiStrings) {
    Words words(uiStrings);
    LogCounts counts = countLogMessages(summary);
    std::string line = std::string(fileName) + ": ";
    // With no page count (the log ended before its output line) the page part and its comma are
    // left out; a count of 0 shows the no-pages text.
    if (summary.pages) {
        line += *summary.pages == 0 ? words.text(NoPages) : words.counted(*summary.pages, OnePage, Pages);
        line += ", ";
    }
    line += words.counted(counts.errors, OneError, Errors) + ", " + words.counted(counts.warnings, OneWarning, Warnings);
    // Errors and warnings always appear, even as zero, but references appear only when at least
    // one was counted.
    if (counts.undefinedReferences > 0)
        line += ", " + words.counted(counts.undefinedReferences, OneReference, References);
    return line + " \u2014 " + words.seconds(seconds);
}

}  // namespace orvo
