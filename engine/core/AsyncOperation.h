#pragma once
// Work that finishes in a later frame: asynchronous resource loads, byte requests. Each pending
// operation is advanced once per frame, at the start of the frame (PlayerLoop.h), until it is
// done; so an operation is never done in the frame that made it, and one made during frame N is
// done at the earliest when frame N+1 begins. Callers keep a std::shared_ptr to the operation
// and poll isDone(); a routine can wait with WaitUntil on it.
//
// progress() is exactly 1 once the operation is done and 0 before: the engine's operations do
// their work in one step, so there is nothing in between to report.

#include <memory>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }

    // The per-frame step: advances every operation that was pending when the step began.
    static void AdvancePending();
    // Drops every pending operation unfinished (between tests, at shutdown).
    static void ClearPending();

protected:
    AsyncOperation() = default;

    // Queues the operation for the next per-frame step.
    static void Track(std::shared_ptr<AsyncOperation> operation);

    // One step of the work; calls Finish() when there is nothing left to do.
    virtual void Advance() = 0;
    void Finish() { done_ = true; }

private:
    bool done_ = false;
};

}  // namespace engine
