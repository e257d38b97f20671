/*
 * Checks how MMonoCommon runs coroutines and keyed polling functions on a hidden engine object,
 * one frame per Step. coFunc calls its function once immediately, then again per frame or per
 * interval until it returns true, and records the routine under a key while it runs. The tests
 * count calls to tell apart stopping a routine, forgetting its key, and destroying the object that
 * runs it. Initialize has to come before any of this, which the fixture does for its own host.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/core/frame/MMonoCommon.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

class MMonoCommonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host_.Initialize(nullptr);
    }

    // A polling function that answers false until call `doneAt` and counts its calls.
    std::function<bool()> Poller(int& calls, int doneAt) {
        // The count is raised before the comparison, so doneAt = 3 answers false, false, true.
        // Tests pass 1000 for a function that should not finish by itself.
        return [&calls, doneAt] { return ++calls >= doneAt; };
    }

    // Declared before host_, so it is destroyed after it and the capture spans the host's whole
    // life.
    testing_support::LogCapture log_;
    MMonoCommon host_;
};

// Counts once when started and once per frame after that, without end, so whoever starts it has to
// stop it. The counter is held by reference and must outlive the routine.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

TEST_F(MMonoCommonTest, TheHiddenObjectSurvivesSceneLoads) {
    engine::GameObject* obj = host_.Obj();
    EXPECT_EQ(obj->name(), "monoObj");
    EXPECT_EQ(host_.Obj(), obj);
    EXPECT_EQ(host_.monoCore()->gameObject(), obj);
    EXPECT_EQ(obj->scene(), &engine::SceneManager::PersistentScene());
    EXPECT_TRUE(obj->activeInHierarchy());
}

TEST_F(MMonoCommonTest, RoutinesRunOnTheHostOnlyWhileItIsActive) {
    int frames = 0;
    const engine::Coroutine running = host_.startCoroutine(CountFrames(frames));
    EXPECT_TRUE(running);
    EXPECT_EQ(frames, 1);  // up to its first wait at once
    Step(2);
    EXPECT_EQ(frames, 3);
    host_.stopCo(running);
    Step();
    EXPECT_EQ(frames, 3);

    // The routine is kept in a variable because endCo takes the routine itself, whereas stopCo
    // takes the handle returned at the start. Starting it raises the count from 3 to 4, and it
    // must stay there.
    const engine::Routine routine = CountFrames(frames);
    host_.startCo(routine);
    host_.endCo(routine);
    Step();
    EXPECT_EQ(frames, 4);

    host_.Obj()->SetActive(false);
    // On an inactive object the start is refused: the returned handle is empty and the body does
    // not run even up to its first wait.
    EXPECT_FALSE(host_.startCoroutine(CountFrames(frames)));
    EXPECT_EQ(frames, 4);
}

TEST_F(MMonoCommonTest, PollingPerFrameCallsAtOnceThenEachFrame) {
    int calls = 0;
    // A negative interval means one call per frame.
    host_.coFunc("frame", Poller(calls, 3), -1.0f);
    EXPECT_EQ(calls, 1);  // inside coFunc
    EXPECT_TRUE(host_.HasKey("frame"));
    Step();
    EXPECT_EQ(calls, 2);
    Step();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(host_.HasKey("frame"));
    Step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(MMonoCommonTest, PollingByIntervalWaitsScaledSecondsAndZeroMeansTheNextFrame) {
    int slow = 0;
    int zero = 0;
    host_.coFunc("slow", Poller(slow, 3), 0.25f);  // 16 frames of 1/64 s
    host_.coFunc("zero", Poller(zero, 100), 0.0f);
    Step(15);
    EXPECT_EQ(slow, 1);
    // One call inside coFunc plus one in each of the 15 frames.
    EXPECT_EQ(zero, 16);
    Step();
    EXPECT_EQ(slow, 2);
    engine::Time::SetTimeScale(0.5f);  // scaled time: twice the frames
    // At half speed a frame adds 1/128 s of scaled time, so 0.25 s takes 32 frames, and 31 are one
    // too few.
    Step(31);
    EXPECT_EQ(slow, 2);
    Step();
    EXPECT_EQ(slow, 3);
    EXPECT_FALSE(host_.HasKey("slow"));
    // The time scale is global, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MMonoCommonTest, AFunctionDoneAtOnceLeavesNoKey) {
    int calls = 0;
    // The function finishes during the immediate call, before the interval matters, so coFunc must
    // not leave a key behind for a routine that is already over.
    host_.coFunc("now", Poller(calls, 1), 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host_.HasKey("now"));
}

TEST_F(MMonoCommonTest, ANewRoutineUnderAKeyReplacesTheOldOne) {
    int oldCalls = 0;
    int newCalls = 0;
    host_.coFunc("key", Poller(oldCalls, 1000), -1.0f);
    host_.coFunc("key", Poller(newCalls, 1000), -1.0f);
    Step(2);
    EXPECT_EQ(oldCalls, 1);  // stopped: never called again
    // One immediate call plus two frames.
    EXPECT_EQ(newCalls, 3);
    host_.coFuncStop("key");
    Step();
    EXPECT_EQ(newCalls, 3);
    EXPECT_TRUE(host_.HasKey("key"));  // stopping keeps the key
    host_.coFuncStop("absent");
}

TEST_F(MMonoCommonTest, AFinishingRoutineLeavesTheKeyOfANewerOne) {
    int oldCalls = 0;
    int newCalls = 0;
    host_.coFunc("key", Poller(oldCalls, 2), -1.0f);
    // reset forgets the keys but stops nothing. When the old routine then finishes, it may remove
    // the key only if the entry is still its own; otherwise the newer routine could no longer be
    // stopped by key.
    host_.reset();  // the old routine runs on without a key
    host_.coFunc("key", Poller(newCalls, 1000), -1.0f);
    Step();
    EXPECT_EQ(oldCalls, 2);            // finished now
    EXPECT_TRUE(host_.HasKey("key"));  // still the newer routine's
    host_.coFuncStop("key");
    Step();
    EXPECT_EQ(newCalls, 2);
}

TEST_F(MMonoCommonTest, KeyMatchStopsAndForgetsEveryMatchingKey) {
    int a = 0;
    int b = 0;
    int c = 0;
    host_.coFunc("fight_a", Poller(a, 1000), -1.0f);
    host_.coFunc("fight_b", Poller(b, 1000), -1.0f);
    host_.coFunc("menu", Poller(c, 1000), -1.0f);
    // Leaves a routine that is stopped but still has its key, so the match below also meets an
    // entry with nothing left to stop and has to forget it without logging an error.
    host_.coFuncStop("fight_a");
    host_.coFuncStop_KeyMatch("fight");
    Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_FALSE(host_.HasKey("fight_a"));
    EXPECT_FALSE(host_.HasKey("fight_b"));
    EXPECT_TRUE(host_.HasKey("menu"));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(MMonoCommonTest, DestoryEndsTheRoutinesWithTheHiddenObject) {
    int calls = 0;
    host_.coFunc("key", Poller(calls, 1000), -1.0f);
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> obj(host_.Obj());
    host_.Destory();
    Step();  // destruction waits for the end of the frame: one more call
    EXPECT_FALSE(obj);
    EXPECT_EQ(calls, 2);
    Step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(MMonoCommonTest, ARoutineMayOutliveItsHost) {
    int calls = 0;
    {
        // The host goes out of scope after the first call, with the routine still waiting. Two
        // more frames bring the count to 3, and the third frame shows that it has ended.
        MMonoCommon shortLived;
        shortLived.Initialize(nullptr);
        shortLived.coFunc("key", Poller(calls, 3), -1.0f);
    }
    Step(3);  // ends after its host is gone, without touching it
    EXPECT_EQ(calls, 3);
}

}  // namespace
