#pragma once
#include <memory>

#include "platform/process_launcher.h"

namespace orvo {

// Every start goes through startChild() (linux_child_start.h). Waited-for
// processes are its direct children, reaped by waitForEnd(). Detached ones
// are started through a short-lived intermediate child that is reaped at
// once (its `detach`), so the program becomes a child of init and never
// lingers as a zombie of the workbench. Both run in a process group of their
// own (detached ones in a session of their own), so a Ctrl+C meant for the
// workbench's terminal does not reach them; signal dispositions and the
// signal mask are reset to the defaults.
//
// A watched process is a child in a session of its own, collected by a
// small thread of its own that does nothing but wait for its end and note
// the status; so it never stays a zombie, whether anybody asks or not.
class LinuxProcessLauncher : public ProcessLauncher {
public:
    LinuxProcessLauncher();
    ~LinuxProcessLauncher() override;

    bool startDetached(const std::vector<std::string>& argv) override;
    std::optional<ProcessHandle> start(const std::vector<std::string>& argv) override;
    bool waitForEnd(ProcessHandle process, int timeoutMs) override;
    std::optional<ProcessHandle> startWatched(const std::vector<std::string>& argv) override;
    std::optional<int> endStatus(ProcessHandle process) override;
    void stopWatching(ProcessHandle process) override;

private:
    struct Watches;
    // Shared with the waiting threads, which may outlive the launcher.
    std::shared_ptr<Watches> watches_;
};

}  // namespace orvo
