/*
 * Runs routines on a host component and steps the engine frame by frame, to pin down when each one
 * resumes and what ends it. StartCoroutine runs a routine at once up to its first wait; after that
 * it moves on inside `Step`. The routines report through pointers to a trace, a counter or a flag,
 * which must outlive them. Counts include the run at the start, so a routine that ticks every
 * frame has ticked twice after one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Coroutine;
using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;

struct Host : engine::MonoBehaviour {};

class Routines : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> trace;
};

// Records the frame it resumes on after each wait.
Routine WaitThenNote(std::vector<std::string>* trace, float seconds) {
    trace->push_back("begin@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{seconds};
    trace->push_back("end@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, RunsSynchronouslyToItsFirstWait) {
    host->StartCoroutine(WaitThenNote(&trace, 1.0f));
    EXPECT_EQ(trace, std::vector<std::string>{"begin@0"});
}

TEST_F(Routines, ScaledWaitResumesOnTheFrameTheSumFirstReachesIt) {
    // 0.05 s at 1/64 s per frame: 3/64 < 0.05 <= 4/64, so four frames after the start.
    struct Case {
        float seconds;
        int resumeFrame;
    };
    // A wait of 0 still takes one frame. 1/64 is exact in binary, so 0.5 s is reached after
    // exactly 32 frames, without rounding.
    for (const Case& c : {Case{0.05f, 4}, Case{0.0f, 1}, Case{1.0f / 64.0f, 1}, Case{0.5f, 32}}) {
        // Each pass needs the frame count back at 0 and a new host. These calls come on top of
        // gtest's own, so SetUp runs twice before the first pass and TearDown twice after the
        // last.
        SetUp();
        trace.clear();
        host->StartCoroutine(WaitThenNote(&trace, c.seconds));
        Step(c.resumeFrame - 1);
        EXPECT_EQ(trace.size(), 1u) << c.seconds;
        Step();
        EXPECT_EQ(trace.back(), "end@" + std::to_string(c.resumeFrame)) << c.seconds;
        TearDown();
    }
}

Routine RealtimeWait(bool* done) {
    co_await WaitForSecondsRealtime{0.05f};
    *done = true;
}

TEST_F(Routines, RealtimeWaitIgnoresTimeScaleAndScaledWaitHonoursIt) {
    bool realDone = false;
    host->StartCoroutine(RealtimeWait(&realDone));
    host->StartCoroutine(WaitThenNote(&trace, 0.05f));
    // Set once both waits have begun: the realtime one still ends within four frames, while the
    // scaled one gains nothing until the scale is 1 again and then needs its full four.
    Time::SetTimeScale(0.0f);
    Step(4);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(trace.size(), 1u);
    Time::SetTimeScale(1.0f);
    Step(4);
    EXPECT_EQ(trace.size(), 2u);
}

Routine Inner(std::vector<std::string>* trace, bool waits) {
    trace->push_back("inner");
    if (waits) co_await NextFrame{};
    trace->push_back("inner-done@" + std::to_string(Time::frameCount()));
}

Routine Outer(std::vector<std::string>* trace, bool innerWaits) {
    trace->push_back("outer");
    co_await Inner(trace, innerWaits);
    trace->push_back("outer-done@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, NestedRoutineResumesItsCallerWhenItEnds) {
    host->StartCoroutine(Outer(&trace, false));
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner", "inner-done@0", "outer-done@0"}));
    trace.clear();
    // The inner routine resumes in frame 1 and the outer goes on in that same frame: returning to
    // the caller costs no extra frame.
    host->StartCoroutine(Outer(&trace, true));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner", "inner-done@1", "outer-done@1"}));
}

Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

TEST_F(Routines, StopByHandleByRoutineAndAll) {
    int a = 0, b = 0, c = 0;
    Coroutine first = host->StartCoroutine(Forever(&a));
    // Kept in a variable because the routine itself, not a handle, is what stops it below.
    Routine second = Forever(&b);
    host->StartCoroutine(second);
    host->StartCoroutine(Forever(&c));
    Step();
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple(2, 2, 2));
    EXPECT_TRUE(first);
    host->StopCoroutine(first);
    EXPECT_FALSE(first);
    host->StopCoroutine(second);
    Step();
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple(2, 2, 3));
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(c, 3);
}

TEST_F(Routines, DeactivationAndDestroyStopButDisablingDoesNot) {
    int ticks = 0;
    host->StartCoroutine(Forever(&ticks));
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(ticks, 2);
    host->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(ticks, 2);

    // Reactivating doesn't revive the stopped routine. The new one brings the count to 3 and its
    // single resumption to 4; the old one, if still alive, would push it higher.
    host->gameObject()->SetActive(true);
    host->StartCoroutine(Forever(&ticks));
    EXPECT_EQ(ticks, 3);
    engine::Object::Destroy(host->gameObject());
    Step(2);
    EXPECT_EQ(ticks, 4);  // resumed once in the frame of the destroy, before the sweep
}

TEST_F(Routines, InactiveHostRefusesToStart) {
    testing_support::LogCapture log;
    int ticks = 0;
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Forever(&ticks)));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log.errors(), std::vector<std::string>{
                                "Coroutine couldn't be started because the game object 'host' "
                                "is inactive!"});
}

// A routine holding a Ref survives the destruction of what it refers to.
Routine WatchAndStopSelf(engine::Ref<GameObject> target, Host* self, int* seen) {
    while (target) {
        ++*seen;
        co_await NextFrame{};
    }
    self->StopAllCoroutines();  // stopping itself mid-step frees it after this step
    ++*seen;
    co_await NextFrame{};
    ++*seen;  // never reached
}

TEST_F(Routines, SelfStopAndDestroyedTargetAreSafe) {
    GameObject* target = GameObject::Create("target");
    int seen = 0;
    host->StartCoroutine(WatchAndStopSelf(target, host, &seen));
    engine::Object::Destroy(target);
    // The start counts 1. The first step still finds the target, as Destroy takes effect at the
    // end of the frame, and counts 2. The second finds it gone, stops the routine and counts 3;
    // the third resumes nothing.
    Step(3);
    EXPECT_EQ(seen, 3);
}

Routine WaitForOther(Coroutine other, bool* done) {
    co_await other;
    *done = true;
}

TEST_F(Routines, WaitUntilAndWaitingOnAnotherRoutine) {
    int ticks = 0;
    bool flag = false, done = false;
    Coroutine forever = host->StartCoroutine(Forever(&ticks));
    host->StartCoroutine(WaitForOther(forever, &done));
    auto until = [&flag] { return flag; };
    // Everything comes in as parameters, which are copied into the coroutine's frame. Captures
    // would stay in the lambda object and be lost with it.
    auto waiter = [](std::function<bool()> predicate, int* out) -> Routine {
        co_await engine::WaitUntil{std::move(predicate)};
        *out = Time::frameCount();
    };
    int resumedOn = 0;
    host->StartCoroutine(waiter(until, &resumedOn));
    Step(2);
    EXPECT_EQ(resumedOn, 0);
    flag = true;
    Step();
    EXPECT_EQ(resumedOn, 3);
    EXPECT_FALSE(done);
    host->StopCoroutine(forever);
    // `Forever` never returns, so only the stop can release the waiting routine: being stopped
    // counts as having ended.
    Step();
    EXPECT_TRUE(done);
}

// A predicate that owns heap state (here a shared_ptr) must be freed once, not once per copy the
// compiler makes of the wait.
TEST_F(Routines, PredicatesOwningStateAreFreedOnce) {
    auto flag = std::make_shared<bool>(false);
    auto waiter = [](std::shared_ptr<bool> flag, int* out) -> Routine {
        std::function<bool()> until = [flag] { return *flag; };
        co_await engine::WaitUntil{std::move(until)};
        std::function<bool()> whileUnset = [flag] { return !*flag; };
        co_await engine::WaitWhile{std::move(whileUnset)};
        *out = Time::frameCount();
    };
    int resumedOn = 0;
    host->StartCoroutine(waiter(flag, &resumedOn));
    Step();
    *flag = true;
    // Frame 2 sees the flag set and ends the first wait. The second wait's condition is already
    // over, yet it still takes a frame, hence 3.
    Step(2);
    EXPECT_EQ(resumedOn, 3);
    // The finished routine must have dropped its parameter and both predicates, leaving the test's
    // own pointer; a copy never freed would keep the count above 1.
    EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
