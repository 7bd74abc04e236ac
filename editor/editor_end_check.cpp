/*
 * Watches editors that were just started and reports each that ends with a nonzero status within
 * kWindowMs. watch queues an entry and starts the repeating timer if it is idle. Each tick adds
 * kPeriodMs to every entry, drops the ended ones, lets go of any still running past the window and
 * stops the timer once none remain; only then does it show one error box per failure.
 */
#include "editor/editor_end_check.h"

#include "core/one_value_template.h"
#include "core/ui_text_index.h"
#include "core/workbench.h"
#include "platform/repeating_timer.h"
#include "platform/user_interaction.h"

namespace orvo {

EditorEndCheck::EditorEndCheck(const Workbench& workbench, ProcessLauncher& processes, RepeatingTimer& timer,
                               UserInteraction& ui)
    : workbench_(workbench), processes_(processes), timer_(timer), ui_(ui) {}

void EditorEndCheck::watch(ProcessHandle process, std::string commandLine) {
    watched_.push_back({process, std::move(commandLine), 0});
    if (!timer_.active()) timer_.start(kPeriodMs, [this] { tick(); });
}

void EditorEndCheck::tick() {
    // Taken out first: a box below lets other events run, which may watch
    // another start.
    std::vector<Watched> watched = std::move(watched_);
    watched_.clear();
    std::vector<std::pair<int, std::string>> failed;  // status, command line
    for (Watched& each : watched) {
        each.elapsedMs += kPeriodMs;
        std::optional<int> status = processes_.endStatus(each.process);
        if (status) {
            // A zero status, such as a client that hands over and ends, ends the watch without a
            // word.
            if (*status != 0) failed.emplace_back(*status, each.commandLine);
        } else if (each.elapsedMs >= kWindowMs) {
            processes_.stopWatching(each.process);
        } else {
            watched_.push_back(std::move(each));
        }
    }
    // The timer stops before any box is shown, so a watch made while a box is open starts it
    // afresh.
    if (watched_.empty()) timer_.stop();
    for (const auto& [status, commandLine] : failed) {
        std::string text = windowMessage("EditorStart", workbench_.uiStrings, 0,
                                         "The editor ended at once with exit status $s:");
        // The status sits in the message's placeholder, the command below it
        // as it stands.
        ui_.showMessage({MessageKind::Error,
                         fillOneValueTemplate(text, std::to_string(status)) + "\n" + commandLine,
                         MessageButtons::Ok, MessagePlacement::CornerAtMainWindowCorner});
    }
}

}  // namespace orvo
