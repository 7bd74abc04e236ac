#pragma once
// Starting programs as processes of their own, without a command processor.
// argv[0] is looked up in PATH. A started program reads nothing from
// standard input, writes to the workbench's standard output and error, and
// gets no other descriptor of the workbench; it inherits the workbench's
// environment and current folder at the moment of the start.
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// A started process the workbench may wait for.
struct ProcessHandle {
    long id = -1;
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts a process that lives on by itself: nobody waits for it and it
    // leaves nothing behind when it ends. False when it could not be started
    // (no such program, not executable, no resources).
    virtual bool startDetached(const std::vector<std::string>& argv) = 0;
    // Starts a process whose end waitForEnd() can wait for; nothing when it
    // could not be started.
    virtual std::optional<ProcessHandle> start(const std::vector<std::string>& argv) = 0;
    // Waits at most `timeoutMs` for the process to end. True once it has
    // ended; the handle is spent then.
    virtual bool waitForEnd(ProcessHandle process, int timeoutMs) = 0;
    // Starts a process that lives on by itself, as startDetached() does,
    // whose end endStatus() tells without waiting for it; nothing when it
    // could not be started. It is collected when it ends, asked about or not.
    virtual std::optional<ProcessHandle> startWatched(const std::vector<std::string>& argv) = 0;
    // The exit status of a watched process once it has ended (128 + the
    // signal's number when a signal ended it); nothing while it runs. Told
    // once: the handle is spent then.
    virtual std::optional<int> endStatus(ProcessHandle process) = 0;
    // No more questions about a watched process.
    virtual void stopWatching(ProcessHandle process) = 0;
};

}  // namespace orvo
