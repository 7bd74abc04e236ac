#include "jobs/console_messages.h"

#include "core/text.h"
#include "core/ui_text_index.h"

namespace orvo {

std::string consoleMessage(const std::vector<std::string>& uiStrings, int entry, const char* fallback) {
    std::vector<std::string> messages = windowMessages("Tform16", uiStrings);
    if (entry < 0 || entry >= int(messages.size()) || trim(messages[std::size_t(entry)]).empty()) return fallback;
    return messages[std::size_t(entry)];
}

}  // namespace orvo
