/*
 * Maps a console entry to its Tform16 text; a negative entry skips the lookup and returns the
 * fallback.
 */
#include "jobs/console_messages.h"

#include "core/ui_text_index.h"

namespace orvo {

std::string consoleMessage(const std::vector<std::string>& uiStrings, int entry, const char* fallback) {
    return entry < 0 ? std::string(fallback) : windowMessage("Tform16", uiStrings, std::size_t(entry), fallback);
}

}  // namespace orvo
