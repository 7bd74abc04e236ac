/*
 * Turns a child's exit into the line shown under a failed job. Success gives nothing; otherwise
 * the signal or the exit status is filled into its console message entry, with the English text
 * passed as the default.
 */
#include "jobs/job_end_text.h"

#include "core/one_value_template.h"
#include "jobs/console_messages.h"

namespace orvo {

std::string jobEndText(const ChildExit& exit, const std::vector<std::string>& uiStrings) {
    if (exit.succeeded()) return {};
    // A nonzero signal wins over the status, so a job ended by a signal reports the signal and not
    // its status.
    if (exit.signal != 0) {
        return fillOneValueTemplate(consoleMessage(uiStrings, kJobSignalMessage, "The job was ended by signal $s."),
                                    std::to_string(exit.signal));
    }
    return fillOneValueTemplate(consoleMessage(uiStrings, kJobExitStatusMessage, "The job ended with exit status $s."),
                                std::to_string(exit.status));
}

}  // namespace orvo
