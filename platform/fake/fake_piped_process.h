/*
 * Shares one FakeChild between the test and a FakePipedProcess, guarded by its mutex: the test
 * feeds output and ends the child, while the process side blocks in poll or waitForEnd on the
 * condition variable, drains output with read and logs each call's argument. The starter makes a
 * fresh FakeChild for each successful start and keeps a shared pointer to it, so the state,
 * including the destroyed flag, outlives the process object.
 */
#pragma once
// A scripted child for redirector tests: the test feeds output, ends the
// child and looks at what the workbench did with it. Safe to use from the
// watcher thread and the test thread at once.
#include <algorithm>
#include <chrono>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/piped_process.h"

namespace orvo {

struct FakeChild {
    std::mutex mutex;
    std::condition_variable changed;
    std::string output;             // waiting to be read
    bool ended = false;
    bool outputClosed = false;
    int pollError = 0;
    int readError = 0;
    int writeError = 0;
    std::string input;              // what the workbench wrote
    bool inputClosed = false;
    bool terminated = false;
    bool reaped = false;
    ChildExit exit;                 // what reap() reports
    bool destroyed = false;
    std::vector<int> pollTimeouts;  // the time-out of each poll()
    std::vector<int> endWaits;      // the time-out of each waitForEnd()
    std::vector<std::size_t> reads; // the size asked for by each read()

    void feed(const std::string& bytes) {
        std::lock_guard lock(mutex);
        output += bytes;
        changed.notify_all();
    }
    void end(bool closeOutput = true) {
        std::lock_guard lock(mutex);
        ended = true;
        // With closeOutput false, only a poll with wakeOnEnd set wakes up.
        outputClosed = closeOutput;
        changed.notify_all();
    }
};

class FakePipedProcess : public PipedProcess {
public:
    explicit FakePipedProcess(std::shared_ptr<FakeChild> child) : child_(std::move(child)) {}
    // Marked through the shared state, so the test sees when the owner dropped the process.
    ~FakePipedProcess() override {
        std::lock_guard lock(child_->mutex);
        child_->destroyed = true;
    }

    PipeState poll(int timeoutMs, bool wakeOnEnd) override {
        std::unique_lock lock(child_->mutex);
        child_->pollTimeouts.push_back(timeoutMs);
        // Returns at once when the condition already holds; on time-out the current state is
        // reported just the same.
        child_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            return !child_->output.empty() || child_->outputClosed || (wakeOnEnd && child_->ended);
        });
        PipeState state;
        state.error = child_->pollError;
        state.waiting = child_->output.size();
        state.ended = child_->ended;
        // Output counts as closed only once every fed byte is read: after feed("ab") and end(), a
        // poll shows 2 waiting, and closed only after those are read.
        state.outputClosed = child_->outputClosed && child_->output.empty();
        return state;
    }
    bool waitForEnd(int timeoutMs) override {
        std::unique_lock lock(child_->mutex);
        child_->endWaits.push_back(timeoutMs);
        return child_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return child_->ended; });
    }
    int read(char* buffer, std::size_t count, std::size_t& got) override {
        std::lock_guard lock(child_->mutex);
        child_->reads.push_back(count);
        // A set readError is returned on each read, with got left untouched and the output kept.
        if (child_->readError) return child_->readError;
        // Hands over at most count bytes: asked for 4 with "abcdef" waiting, it gives "abcd" and
        // keeps "ef".
        got = std::min(count, child_->output.size());
        child_->output.copy(buffer, got);
        child_->output.erase(0, got);
        return 0;
    }
    int write(std::string_view bytes) override {
        std::lock_guard lock(child_->mutex);
        if (child_->writeError) return child_->writeError;
        child_->input += bytes;
        return 0;
    }
    void closeInput() override {
        std::lock_guard lock(child_->mutex);
        child_->inputClosed = true;
    }
    void terminate() override {
        std::lock_guard lock(child_->mutex);
        child_->terminated = true;
        // Ends the child and closes its output at once, waking every waiter.
        child_->ended = true;
        child_->outputClosed = true;
        child_->changed.notify_all();
    }
    ChildExit reap() override {
        std::lock_guard lock(child_->mutex);
        child_->reaped = true;
        return child_->exit;
    }

private:
    std::shared_ptr<FakeChild> child_;
};

// Starts fake children and records every start; a start fails while
// `failStep`/`failError` are set.
class FakePipedProcessStarter : public PipedProcessStarter {
public:
    std::vector<PipedProcessStart> starts;
    std::vector<std::shared_ptr<FakeChild>> children;
    int failError = 0;
    PipedStartStep failStep = PipedStartStep::Process;

    PipedStartResult start(const PipedProcessStart& request) override {
        starts.push_back(request);
        PipedStartResult result;
        // A non-zero failError gives no child and no process; failStep is only reported then.
        if (failError) {
            result.failedStep = failStep;
            result.error = failError;
            return result;
        }
        children.push_back(std::make_shared<FakeChild>());
        result.process = std::make_unique<FakePipedProcess>(children.back());
        return result;
    }
    // Needs at least one successful start, as children.back() on an empty vector is undefined.
    FakeChild& last() { return *children.back(); }
};

}  // namespace orvo
