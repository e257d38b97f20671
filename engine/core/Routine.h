#pragma once
// Routines: work that waits and resumes across frames, written as C++20 coroutines.
//
//   engine::Routine Blink(Ref<GameObject> target) {
//       while (target) {
//           target->SetActive(!target->activeSelf());
//           co_await engine::WaitForSeconds{0.5f};
//       }
//   }
//   behaviour->StartCoroutine(Blink(someObject));
//
// A routine runs synchronously up to its first wait when it is started. A wait begun in one frame
// is checked from the next frame on, at the routine step of the frame (after Update, before
// LateUpdate), except WaitForEndOfFrame, which resumes at the end of the frame it was begun in:
//   NextFrame{}                 the next frame
//   WaitForSeconds{t}           once the scaled time of the frames since the wait reaches t
//                               (t <= 0: the next frame)
//   WaitForSecondsRealtime{t}   the same with unscaled time, so it ignores timeScale
//   WaitUntil{pred}/WaitWhile{pred}  the first frame the predicate holds (fails)
//   co_await otherRoutine       runs the other routine nested, resuming when it ends (at once if
//                               it ends without waiting)
//   co_await coroutine          waits until a routine started elsewhere ends
// Routines stop when stopped by handle, by routine or all at once, and when their behaviour's
// object is deactivated or destroyed; a stopped routine's frames are freed at once (after the
// current step, if it stops itself). Bodies must hold Refs, not references, to engine objects.
// g++ 12 miscompiles a capturing lambda written inside a co_await expression: build the callable
// in a named variable first.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

class RoutineRun;

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
// These two have constructors on purpose: g++ 12 destroys a brace-initialised aggregate
// temporary inside a co_await expression twice, which frees a predicate that owns heap state
// (a lambda capturing a shared_ptr) a second time.
struct WaitUntil {
    WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};

class Coroutine;

// The coroutine type. Copies share one coroutine frame, so the routine object that was started
// can also name it when stopping.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;

    bool valid() const { return frame_ && frame_->handle; }
    bool done() const { return !valid() || frame_->handle.done(); }
    bool operator==(const Routine& other) const { return frame_ == other.frame_; }

private:
    friend class RoutineRun;
    friend class RoutineScheduler;

    struct Frame {
        Handle handle;
        bool claimed = false;  // started, or nested inside a running routine
        ~Frame();
        void Free();
    };
    explicit Routine(Handle handle);

    std::shared_ptr<Frame> frame_;
};

// A handle on a started routine; empty when starting failed. Tests false once it has ended.
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const;
    bool operator==(const Coroutine& other) const;

private:
    friend class RoutineScheduler;
    friend struct Routine::promise_type;
    explicit Coroutine(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}
    std::weak_ptr<RoutineRun> run_;
};

// What a suspended routine waits for.
struct WaitForRun {
    std::weak_ptr<RoutineRun> run;
};
using RoutineWait = std::variant<std::monostate, NextFrame, WaitForEndOfFrame, WaitForSeconds,
                                 WaitForSecondsRealtime, WaitUntil, WaitWhile, WaitForRun, Routine>;

struct Routine::promise_type {
    RoutineRun* run = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    // Every wait suspends and records itself; the scheduler decides when to resume.
    struct Suspend {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };
    Suspend await_transform(NextFrame wait) { return Record(wait); }
    Suspend await_transform(WaitForEndOfFrame wait) { return Record(wait); }
    Suspend await_transform(WaitForSeconds wait) { return Record(wait); }
    Suspend await_transform(WaitForSecondsRealtime wait) { return Record(wait); }
    Suspend await_transform(WaitUntil wait) { return Record(std::move(wait)); }
    Suspend await_transform(WaitWhile wait) { return Record(std::move(wait)); }
    Suspend await_transform(Routine nested) { return Record(std::move(nested)); }
    Suspend await_transform(const Coroutine& other) { return Record(WaitForRun{other.run_}); }

private:
    Suspend Record(RoutineWait wait);
};

// One started routine with the routines nested inside it, innermost last.
class RoutineRun {
public:
    bool finished() const { return finished_; }
    // Ends the run; when it is running now, its frames are freed once the current step returns.
    void Stop();

private:
    friend class RoutineScheduler;
    friend struct Routine::promise_type;

    bool Ready(int frame, float scaledDelta, float unscaledDelta);
    void Drive();
    void FreeFrames();

    std::vector<Routine> stack_;
    RoutineWait wait_;
    int waitBegan_ = 0;
    float waited_ = 0.0f;
    bool running_ = false;
    bool finished_ = false;
};

// Every started routine, resumed by the frame loop.
class RoutineScheduler {
public:
    // Runs the routine up to its first wait. An empty, finished or already started routine gives
    // an empty handle and an error line.
    static Coroutine Start(Routine routine);
    static void Stop(const Coroutine& coroutine);
    // The started run whose outermost routine is `routine`; nested routines are not found.
    static void Stop(const Routine& routine);
    static std::shared_ptr<RoutineRun> Find(const Coroutine& coroutine);

    // The routine step of the frame, and the end-of-frame step.
    static void ResumeRoutines();
    static void ResumeEndOfFrame();
    // Stops and frees every routine.
    static void Reset();
};

}  // namespace engine
