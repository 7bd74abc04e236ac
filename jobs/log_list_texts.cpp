/*
 * Reads the console's log-list texts from the UI-string lines. Each one starts from the English
 * default in LogListTexts and is replaced by its console message entry. The group entries are
 * consecutive from kLogGroupMessages, in LogGroup order, and each carries a "$s" that takes the
 * group's count.
 */
#include "jobs/log_list_texts.h"

#include "core/one_value_template.h"
#include "jobs/console_messages.h"

namespace orvo {

LogListTexts logListTexts(const std::vector<std::string>& uiStrings) {
    LogListTexts texts;
    for (int group = 0; group < kLogGroupCount; ++group) {
        std::string& text = texts.groups[std::size_t(group)];
        // The English default already in the array is passed as the fallback. Example: Warnings,
        // group 1, reads entry 3.
        text = consoleMessage(uiStrings, kLogGroupMessages + group, text.c_str());
    }
    texts.fileColumn = consoleMessage(uiStrings, kLogFileColumnMessage, texts.fileColumn.c_str());
    texts.lineColumn = consoleMessage(uiStrings, kLogLineColumnMessage, texts.lineColumn.c_str());
    texts.textColumn = consoleMessage(uiStrings, kLogTextColumnMessage, texts.textColumn.c_str());
    return texts;
}

std::string logGroupButtonText(const LogListTexts& texts, LogGroup group, int count) {
    return fillOneValueTemplate(texts.groups[std::size_t(group)], std::to_string(count));
}

}  // namespace orvo
