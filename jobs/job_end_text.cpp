#include "jobs/job_end_text.h"

#include "core/one_value_template.h"
#include "core/text.h"
#include "core/ui_text_index.h"

namespace orvo {
namespace {

std::string consoleMessage(const std::vector<std::string>& uiStrings, int entry, const char* fallback) {
    std::vector<std::string> messages = windowMessages("Tform16", uiStrings);
    if (entry >= int(messages.size()) || trim(messages[std::size_t(entry)]).empty()) return fallback;
    return messages[std::size_t(entry)];
}

}  // namespace

std::string jobEndText(const ChildExit& exit, const std::vector<std::string>& uiStrings) {
    if (exit.succeeded()) return {};
    if (exit.signal != 0) {
        return fillOneValueTemplate(consoleMessage(uiStrings, kJobSignalMessage, "The job was ended by signal $s."),
                                    std::to_string(exit.signal));
    }
    return fillOneValueTemplate(consoleMessage(uiStrings, kJobExitStatusMessage, "The job ended with exit status $s."),
                                std::to_string(exit.status));
}

}  // namespace orvo
