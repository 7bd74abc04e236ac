/*
 * Runs one child at a time through a PipedProcessStarter, with a watcher thread that hands its
 * output, read failures and end back to the main thread as calls of readOutput, watchFailed and
 * finishJob. The child is held in a shared_ptr that the watcher shares. Each handler carries the
 * raw pointer of the child it was made for and does nothing once process_ points elsewhere, so a
 * late hand-over of a retired watcher cannot touch a newer job. handOverDepth_ counts the
 * hand-overs in progress, so that retireWatcher detaches a watcher that is waiting on the main
 * thread instead of joining it.
 */
#include "jobs/redirector.h"

#include "core/command_words.h"
#include "core/error_text.h"
#include "core/text.h"
#include "jobs/pipe_watcher.h"

namespace orvo {
namespace {

std::string withError(const char* text, int error) { return std::string(text) + errorText(error); }

// The prefix names the step at which starting failed; Process, and any step not listed, gets the
// process-creation text.
const char* startFailureText(PipedStartStep step) {
    switch (step) {
        case PipedStartStep::InputPipe: return "Error on STDIN pipe creation : ";
        case PipedStartStep::OutputPipe: return "Error on STDOUT pipe creation : ";
        case PipedStartStep::Process: break;
    }
    return "Error creating process : ";
}

constexpr const char* kInactiveSend = "Can't send data to an inactive process";

}  // namespace

Redirector::Redirector(PipedProcessStarter& starter, MainThread& mainThread)
    : starter_(starter), mainThread_(mainThread) {}

Redirector::~Redirector() {
    discard();
    retireWatcher();
}

Failure Redirector::setCommandLine(std::string_view text) {
    // Giving the same command line again, in any case, is accepted while running and splits it
    // anew into program and parameters.
    if (running() && !equalsIgnoringCase(text, commandLine()))
        return "Cannot change CommandLine while process is active";
    CommandLineParts parts = splitProgramPart(text);
    program_ = std::move(parts.program);
    parameters_ = std::move(parts.parameters);
    return std::nullopt;
}

std::string Redirector::commandLine() const {
    // With an empty program part, e.g. parameters "-x", the result is "-x" without a leading
    // blank.
    return program_.empty() ? parameters_ : program_ + " " + parameters_;
}

Failure Redirector::start() {
    if (running()) return "Process is already active";
    std::vector<std::string> words = splitCommandLine(commandLine());
    if (trim(commandLine()).empty() || words.empty()) return "No commandline to run";
    // A previous watcher is stopped, and the previous error and exit are cleared, so that lastExit
    // and watcherError describe only the new job.
    retireWatcher();
    watcherError_.clear();
    lastExit_ = {};
    PipedStartResult started = starter_.start({words, folder_, environment_});
    if (!started.process) return withError(startFailureText(started.failedStep), started.error);
    process_ = std::move(started.process);

    // The handlers run on the main thread only, and only until the watcher is
    // stopped; each checks that its child is still the current one.
    const PipedProcess* owner = process_.get();
    PipeWatchHandlers handlers {
        [this, owner](std::size_t waiting) { return readOutput(owner, waiting); },
        [this, owner](int error) { watchFailed(owner, error, "Error reading STDOUT pipe : "); },
        [this, owner] { finishJob(owner); },
    };
    // The thread holds its own copy of the shared_ptr, so the child's pipes outlive the reset of
    // process_ in finishJob or discard.
    watcher_ = std::jthread([process = process_, &mainThread = mainThread_, handlers](std::stop_token stop) {
        watchPipes(stop, *process, mainThread, handlers);
    });
    return std::nullopt;
}

Failure Redirector::sendText(std::string_view bytes) {
    if (!running()) return kInactiveSend;
    if (int error = process_->write(bytes)) return withError("Error writing to STDIN pipe : ", error);
    return std::nullopt;
}

Failure Redirector::closeInput() {
    if (!running()) return kInactiveSend;
    process_->closeInput();
    return std::nullopt;
}

Failure Redirector::terminate() {
    if (!running()) return "Cannot Terminate an inactive process";
    process_->terminate();
    return std::nullopt;
}

void Redirector::discard() {
    // The watcher is retired before the kill so that it cannot report this end; reap fills
    // lastExit_ here and onEnd is not called.
    if (!running()) return;
    retireWatcher();
    process_->terminate();
    lastExit_ = process_->reap();
    process_.reset();
}

bool Redirector::readOutput(const PipedProcess* owner, std::size_t waiting) {
    if (process_.get() != owner) return false;
    // The buffer grows to the amount the watcher reports as waiting and is reused across reads;
    // only the `got` bytes are passed on.
    readBuffer_.resize(waiting);
    std::size_t got = 0;
    if (int error = process_->read(readBuffer_.data(), waiting, got)) {
        watchFailed(owner, error, "Error reading STDOUT pipe : ");
        return false;
    }
    if (onData && got > 0) {
        // The count tells retireWatcher that the watcher is waiting on this hand-over, in case
        // onData discards or restarts the job.
        ++handOverDepth_;
        onData(std::string_view(readBuffer_.data(), got));
        --handOverDepth_;
    }
    return true;
}

void Redirector::watchFailed(const PipedProcess* owner, int error, const char* what) {
    if (process_.get() == owner) watcherError_ = withError(what, error);
}

void Redirector::finishJob(const PipedProcess* owner) {
    if (process_.get() != owner) return;
    // Reaped and released before onEnd, so that onEnd sees running() false and may start the next
    // job at once.
    lastExit_ = process_->reap();
    process_.reset();
    if (onEnd) {
        ++handOverDepth_;
        onEnd();
        --handOverDepth_;
    }
}

void Redirector::retireWatcher() {
    // Nothing to do when no watcher was started or it was already joined or detached.
    if (!watcher_.joinable()) return;
    watcher_.request_stop();
    // Inside one of its hand-overs the watcher waits for us: it is let go and
    // ends by itself as soon as the hand-over returns, touching only the pipes
    // it shares and never this redirector again.
    if (handOverDepth_ > 0) watcher_.detach();
    else watcher_.join();
}

}  // namespace orvo
