/*
 * Runs coroutines step by step from one list that owns every started run. Start claims a routine,
 * lists its run and drives it to its first wait. A co_await stores its wait in the run through
 * Record; Drive reads it when the step returns, and either enters a nested routine at once or
 * leaves the wait for a later frame. ResumeRoutines polls the waits with Ready, and
 * ResumeEndOfFrame picks out the end-of-frame ones. Finished runs stay listed until one of these
 * two steps erases them or Reset empties the list.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Never destroyed by static destruction; Reset frees the runs.
std::vector<std::shared_ptr<RoutineRun>>& Runs() {
    static auto* runs = new std::vector<std::shared_ptr<RoutineRun>>();
    return *runs;
}

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang 14 does not deduce an aggregate's arguments by itself.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

Routine::Routine(Handle handle) : frame_(std::make_shared<Frame>()) {
    frame_->handle = handle;
}

Routine::Frame::~Frame() {
    Free();
}

void Routine::Frame::Free() {
    if (handle) handle.destroy();
    // Nulled so that the destructor does not destroy the coroutine again after FreeFrames; copies
    // of the Routine share this frame and turn invalid with it.
    handle = nullptr;
}

Coroutine::operator bool() const {
    auto run = run_.lock();
    return run && !run->finished();
}

bool Coroutine::operator==(const Coroutine& other) const {
    // Compares the owners, not the pointers, so handles stay distinct after their runs are gone;
    // two empty handles are equal.
    return !run_.owner_before(other.run_) && !other.run_.owner_before(run_);
}

Routine::promise_type::Suspend Routine::promise_type::Record(RoutineWait wait) {
    if (run) run->wait_ = std::move(wait);
    return {};
}

void RoutineRun::Stop() {
    if (finished_) return;
    finished_ = true;
    // A coroutine must not be destroyed while it executes, so during a step only the flag is set
    // and Drive frees the frames afterwards.
    if (!running_) FreeFrames();
}

void RoutineRun::FreeFrames() {
    // Innermost first: an outer frame's locals may own what an inner frame still uses.
    while (!stack_.empty()) {
        stack_.back().frame_->Free();
        stack_.pop_back();
    }
    wait_ = std::monostate{};
}

bool RoutineRun::Ready(int frame, float scaledDelta, float unscaledDelta) {
    // A wait begun in frame 10 is first tested in frame 11; this also holds back runs started
    // during the current ResumeRoutines pass.
    if (finished_ || frame <= waitBegan_) return false;
    return std::visit(
        Overloaded{
            [](const std::monostate&) { return true; },
            [](const NextFrame&) { return true; },
            [](const WaitForEndOfFrame&) { return false; },
            [&](const WaitForSeconds& wait) {
                // WaitForSeconds{0.5f} with steps of 0.2 s is ready at the third check, at about
                // 0.6 s.
                waited_ += scaledDelta;
                return waited_ >= wait.seconds;
            },
            [&](const WaitForSecondsRealtime& wait) {
                waited_ += unscaledDelta;
                return waited_ >= wait.seconds;
            },
            [](const WaitUntil& wait) { return !wait.predicate || wait.predicate(); },
            [](const WaitWhile& wait) { return !wait.predicate || !wait.predicate(); },
            [](const WaitForRun& wait) {
                auto other = wait.run.lock();
                return !other || other->finished();
            },
            [](const Routine&) { return true; },
        },
        wait_);
}

void RoutineRun::Drive() {
    running_ = true;
    while (!finished_) {
        Routine::Handle step = stack_.back().frame_->handle;
        // Cleared first, so that whatever wait_ holds after the step was recorded by that step.
        wait_ = std::monostate{};
        step.resume();
        if (finished_) break;
        if (step.done()) {
            // Copied before the pop, which can destroy the frame and the promise in it.
            const std::exception_ptr failure = step.promise().failure;
            stack_.pop_back();
            if (failure) {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& error) {
                    Debug::LogException(std::string("A routine failed: ") + error.what());
                } catch (...) {
                    Debug::LogException("A routine failed.");
                }
                // A failure ends the whole run: the outer routines are not resumed and cannot
                // catch it.
                finished_ = true;
            } else if (stack_.empty()) {
                finished_ = true;
            }
            continue;  // the routine that awaited the finished one goes on at once
        }
        if (auto* nested = std::get_if<Routine>(&wait_)) {
            // Moved out first, because the assignment to wait_ destroys the object nested points
            // to.
            Routine inner = std::move(*nested);
            wait_ = std::monostate{};
            if (inner.done() || inner.frame_->claimed) {
                Debug::LogError("A routine awaited a routine that has already run.");
                continue;
            }
            inner.frame_->claimed = true;
            // Without this the inner routine's waits would not reach this run; Record drops them
            // when run is null.
            inner.frame_->handle.promise().run = this;
            stack_.push_back(std::move(inner));
            continue;
        }
        waitBegan_ = Time::frameCount();
        waited_ = 0.0f;
        break;
    }
    running_ = false;
    if (finished_) FreeFrames();
}

Coroutine RoutineScheduler::Start(Routine routine) {
    if (routine.done() || routine.frame_->claimed) {
        Debug::LogError("Cannot start a routine that is empty or has already run.");
        return {};
    }
    auto run = std::make_shared<RoutineRun>();
    routine.frame_->claimed = true;
    routine.frame_->handle.promise().run = run.get();
    run->stack_.push_back(std::move(routine));
    // Listed before the first step, so that code run by that step can already stop it by its
    // Routine.
    Runs().push_back(run);
    run->Drive();
    return Coroutine(run);
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    if (auto run = coroutine.run_.lock()) run->Stop();
}

void RoutineScheduler::Stop(const Routine& routine) {
    // By index, because freeing frames runs destructors of their locals, which may start routines
    // and grow the list.
    for (std::size_t i = 0; i < Runs().size(); ++i) {
        auto run = Runs()[i];
        if (!run->finished() && !run->stack_.empty() && run->stack_.front() == routine) run->Stop();
    }
}

std::shared_ptr<RoutineRun> RoutineScheduler::Find(const Coroutine& coroutine) {
    return coroutine.run_.lock();
}

void RoutineScheduler::ResumeRoutines() {
    auto& runs = Runs();
    const int frame = Time::frameCount();
    const float scaledDelta = Time::deltaTime();
    const float unscaledDelta = Time::unscaledDeltaTime();
    // By index: resumed routines may start others, which wait until the next frame.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The copy keeps the run alive, and the loop independent of the vector's storage, while
        // the step runs.
        auto run = runs[i];
        if (run->Ready(frame, scaledDelta, unscaledDelta)) run->Drive();
    }
    std::erase_if(runs, [](const auto& run) { return run->finished(); });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Collected beforehand, so a routine that waits for the end of the frame again is not resumed
    // twice in one step.
    std::vector<std::shared_ptr<RoutineRun>> due;
    for (const auto& run : Runs()) {
        if (!run->finished() && std::holds_alternative<WaitForEndOfFrame>(run->wait_)) {
            due.push_back(run);
        }
    }
    for (const auto& run : due) {
        // An earlier run in the list may have stopped this one.
        if (!run->finished()) run->Drive();
    }
    std::erase_if(Runs(), [](const auto& run) { return run->finished(); });
}

void RoutineScheduler::Reset() {
    // Taken out of the list first, so that a Start called while frames are freed does not alter
    // the vector being walked.
    auto runs = std::move(Runs());
    Runs().clear();
    for (const auto& run : runs) run->Stop();
}

}  // namespace engine
