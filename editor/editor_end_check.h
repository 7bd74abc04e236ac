#pragma once
// An editor that cannot run where the workbench starts it (one that needs a
// terminal, a display or a file it cannot open) often ends at once with an
// error that goes nowhere a user looks. The Edit action watches the editor
// it started for a short while and says so in a box naming the command.
#include <string>
#include <vector>

#include "platform/process_launcher.h"

namespace orvo {

class RepeatingTimer;
class UserInteraction;
struct Workbench;

class EditorEndCheck {
public:
    static constexpr int kPeriodMs = 100;
    // An end within this time counts as "at once".
    static constexpr int kWindowMs = 2000;

    EditorEndCheck(const Workbench& workbench, ProcessLauncher& processes, RepeatingTimer& timer,
                   UserInteraction& ui);

    // Watches `process`, started by `commandLine`.
    void watch(ProcessHandle process, std::string commandLine);
    void tick();

private:
    struct Watched {
        ProcessHandle process;
        std::string commandLine;
        int elapsedMs = 0;
    };

    const Workbench& workbench_;
    ProcessLauncher& processes_;
    RepeatingTimer& timer_;
    UserInteraction& ui_;
    std::vector<Watched> watched_;
};

}  // namespace orvo
