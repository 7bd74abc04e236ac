/*
 * Starts programs for the workbench in three ways and follows their end. start() puts the child in
 * a new process group and leaves the waiting to waitForEnd(), which reaps with WNOHANG and sleeps
 * on a pidfd or in short steps between tries. startDetached() starts a detached child in a new
 * session and keeps nothing of it. startWatched() notes the pid in a mutex-guarded map and leaves
 * the waiting to a detached thread that stores the exit code. endStatus() hands that code out
 * once, and stopWatching() gives up interest in it.
 */
#include "platform/linux/linux_process_launcher.h"

#include "platform/linux/linux_child_start.h"
#include "platform/linux/linux_clock.h"

#include <map>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace orvo {
namespace {

// Both kinds of start: input /dev/null, output and errors the workbench's,
// its environment and folder; startChild() resets the signals and passes no
// other descriptor on.
ChildOptions directStart(const std::vector<std::string>& argv) {
    ChildOptions options;
    options.argv = argv;
    options.input = ChildStream::null();
    return options;
}

}  // namespace

// Held through a shared_ptr that each watching thread copies, so the map outlives a launcher
// destroyed while children still run.
struct LinuxProcessLauncher::Watches {
    struct Watch {
        bool ended = false;
        int status = 0;
        // An entry is erased exactly once: by endStatus after the end, by stopWatching if the
        // child has ended, or by the thread if stopWatching came first.
        bool asked = true;  // someone may still ask for the end
    };
    std::mutex mutex;
    std::map<pid_t, Watch> byPid;
};

LinuxProcessLauncher::LinuxProcessLauncher() : watches_(std::make_shared<Watches>()) {}
LinuxProcessLauncher::~LinuxProcessLauncher() = default;

bool LinuxProcessLauncher::startDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    ChildOptions options = directStart(argv);
    options.detach = true;
    options.newSession = true;
    return bool(startChild(options));
}

std::optional<ProcessHandle> LinuxProcessLauncher::start(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return std::nullopt;
    ChildOptions options = directStart(argv);
    options.newProcessGroup = true;
    ChildStart child = startChild(options);
    if (!child) return std::nullopt;
    return ProcessHandle {long(child.pid)};
}

bool LinuxProcessLauncher::waitForEnd(ProcessHandle process, int timeoutMs) {
    pid_t pid = pid_t(process.id);
    // A non-positive id counts as ended; it must never reach waitChild, where such values would
    // not name one child.
    if (pid <= 0) return true;
    int status = 0;
    // A descriptor that becomes readable when the process ends; without
    // one (older kernels) the state is polled.
    int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    long long start = monotonicMs();
    while (true) {
        pid_t done = waitChild(pid, &status, WNOHANG);
        // An error, such as a child already reaped elsewhere, is reported as ended.
        if (done == pid || done < 0) break;  // ended, or not ours to wait for any more
        long long elapsed = monotonicMs() - start;
        if (elapsed >= timeoutMs) {
            if (pidFd >= 0) ::close(pidFd);
            return false;
        }
        // What remains of the limit, e.g. a limit of 100 ms with 30 elapsed gives a 70 ms slice.
        int slice = int(timeoutMs - elapsed);
        if (pidFd >= 0) {
            pollfd p {pidFd, POLLIN, 0};
            ::poll(&p, 1, slice);
        } else {
            timespec pause {0, 20 * 1000000L};
            // Without a pidfd each pause is 20 ms, or the slice if shorter, e.g. a 7 ms slice
            // sleeps 7 ms.
            if (slice < 20) pause.tv_nsec = slice * 1000000L;
            ::nanosleep(&pause, nullptr);
        }
    }
    if (pidFd >= 0) ::close(pidFd);
    return true;
}

std::optional<ProcessHandle> LinuxProcessLauncher::startWatched(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return std::nullopt;
    ChildOptions options = directStart(argv);
    options.newSession = true;
    ChildStart child = startChild(options);
    if (!child) return std::nullopt;
    {
        // Noted before its thread can see it end.
        std::lock_guard<std::mutex> lock(watches_->mutex);
        // The entry exists before the thread starts, so its lookup always finds it.
        watches_->byPid[child.pid] = {};
    }
    std::thread([watches = watches_, pid = child.pid] {
        int status = 0;
        pid_t done = waitChild(pid, &status, 0);
        // A child killed by SIGTERM (15) gives 143; a failed wait gives 0.
        int code = done != pid ? 0 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::lock_guard<std::mutex> lock(watches->mutex);
        auto watch = watches->byPid.find(pid);
        if (watch == watches->byPid.end()) return;
        // After stopWatching nobody will ask for the status, so the thread removes the entry
        // itself.
        if (!watch->second.asked) {
            watches->byPid.erase(watch);
            return;
        }
        watch->second.ended = true;
        watch->second.status = code;
    }).detach();
    return ProcessHandle {long(child.pid)};
}

std::optional<int> LinuxProcessLauncher::endStatus(ProcessHandle process) {
    std::lock_guard<std::mutex> lock(watches_->mutex);
    auto watch = watches_->byPid.find(pid_t(process.id));
    // Unknown or still running gives nullopt; a status is handed out only once.
    if (watch == watches_->byPid.end() || !watch->second.ended) return std::nullopt;
    int status = watch->second.status;
    watches_->byPid.erase(watch);
    return status;
}

void LinuxProcessLauncher::stopWatching(ProcessHandle process) {
    std::lock_guard<std::mutex> lock(watches_->mutex);
    auto watch = watches_->byPid.find(pid_t(process.id));
    if (watch == watches_->byPid.end()) return;
    // An ended entry goes at once; a running one is flagged so its thread drops it.
    if (watch->second.ended) watches_->byPid.erase(watch);
    else watch->second.asked = false;
}

}  // namespace orvo
