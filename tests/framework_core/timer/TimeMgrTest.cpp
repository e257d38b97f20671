/*
 * Checks the clocks, one-shot timers and registered ticks of TimeMgr by moving the engine's time
 * with Step and then calling the manager's update methods directly. Step does not run the timers
 * here; they count down when Update is called, by the delta of the current frame. A default frame
 * is 1/64 s, which is exact in binary, so the tests can compare floats for equality. The manager
 * is a single shared instance, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/timer/TimeMgr.h"
#include "framework/core/timer/TimeTickManual.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

class TimeMgrTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Timer ids, scales and the pause flag live in the shared instance. Without a reset a test
        // would inherit them, and checks such as "the first id is 0" would depend on test order.
        TimeMgr::Reset();
    }
    void TearDown() override {
        TimeMgr::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(TimeMgrTest, DeltaFollowsTheTweenScaleAndThePause) {
    Step();
    const float frame = engine::Time::deltaTime();
    EXPECT_EQ(TimeMgr::deltaTime(), frame);
    TimeMgr::SetDeltaTimeScale(0.5f);
    EXPECT_EQ(TimeMgr::deltaTime(), frame * 0.5f);
    TimeMgr::instance().SetPause(true);
    EXPECT_EQ(TimeMgr::deltaTime(), 0.0f);
    EXPECT_EQ(TimeMgr::fiexeddeltaTime(), 0.0f);
    EXPECT_EQ(TimeMgr::unscaleddeltaTime(), engine::Time::unscaledDeltaTime());
    TimeMgr::instance().SetPause(false);
    // The tween scale is still 0.5 here, yet the fixed delta equals the engine's: that scale does
    // not apply to it, while the pause does.
    EXPECT_EQ(TimeMgr::fiexeddeltaTime(), engine::Time::fixedDeltaTime());
    // The engine's own time scale passes through.
    engine::Time::SetTimeScale(2.0f);
    Step();
    // Both scales multiply: 2 * 1/64 * 0.5 gives 1/64.
    EXPECT_EQ(TimeMgr::deltaTime(), 2.0f * (1.0f / 64.0f) * 0.5f);
}

TEST_F(TimeMgrTest, OneShotTimersRunOnceInOrderWithTheirIds) {
    TimeMgr& manager = TimeMgr::instance();
    std::vector<std::string> ran;
    EXPECT_EQ(manager.AddTimer(3.0f / 64.0f, [&] { ran.push_back("three"); }), 0);
    EXPECT_EQ(manager.AddTimer(1.0f / 64.0f,
                               [&] {
                                   ran.push_back("one");
                                   // Added during the pass: counted down in the same pass.
                                   manager.AddTimer(1.0f / 64.0f, [&] { ran.push_back("added"); });
                               }),
              1);
    EXPECT_EQ(manager.AddTimer(3.0f / 64.0f, [&] { ran.push_back("three again"); }), 2);

    Step();
    // The first pass takes 1/64 from each timer. "one" runs and adds a timer of 1/64, which the
    // same pass counts down to zero as well, while the 3/64 timers still have 2/64 left.
    manager.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "added"}));
    Step();
    manager.Update();
    EXPECT_EQ(ran.size(), 2u);
    Step();
    manager.Update();
    // Timers that fall due in the same pass run in the order they were added.
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "added", "three", "three again"}));
    EXPECT_TRUE(manager.mTimeList.empty());
    // Ids are not reused: 0 to 2 went to the timers above and 3 to the one added in the callback,
    // so the next is 4 although the list is empty.
    EXPECT_EQ(manager.AddTimer(1.0f, [] {}), 4);
}

TEST_F(TimeMgrTest, PausedTimersWaitAndTimersWithoutAnActionAreRefused) {
    TimeMgr& manager = TimeMgr::instance();
    int ran = 0;
    manager.AddTimer(1.0f / 64.0f, [&] { ++ran; });
    manager.SetPause(true);
    Step();
    manager.Update();
    EXPECT_EQ(ran, 0);
    manager.SetPause(false);
    // No new Step is needed: the update uses the delta of the frame already played, 1/64, which is
    // all the timer was waiting for.
    manager.Update();
    EXPECT_EQ(ran, 1);

    testing_support::LogCapture log;
    EXPECT_EQ(manager.AddTimer(1.0f, nullptr), -1);
    EXPECT_TRUE(manager.mTimeList.empty());
    EXPECT_EQ(
        log.errors(),
        (std::vector<std::string>{"TimeMgr.AddTimer: a timer needs an action; none was added"}));
    // The refused timer used up no id: the first timer had 0, so this one gets 1.
    EXPECT_EQ(manager.AddTimer(1.0f, [] {}), 1);
}

TEST_F(TimeMgrTest, RawDeltaIsMeasuredOnTheScaledClock) {
    TimeMgr& manager = TimeMgr::instance();
    EXPECT_EQ(TimeMgr::deltaTime_1(), 0.0f);
    manager.initTime();
    // Until the first UpdateTime has measured a real gap, initTime leaves 0.1 as a starting value.
    EXPECT_EQ(manager.solidTime(), 0.1f);
    TimeMgr::SetDeltaTimeScale_2(3.0f);
    Step(4);
    // One UpdateTime after four steps reads the whole gap of 4/64. The second scale only shows in
    // deltaTime_2, as 3 * 4/64 = 12/64.
    manager.UpdateTime();
    EXPECT_EQ(manager.solidTime(), 4.0f / 64.0f);
    EXPECT_EQ(TimeMgr::deltaTime_1(), 4.0f / 64.0f);
    EXPECT_EQ(TimeMgr::deltaTime_2(), 12.0f / 64.0f);
}

TEST_F(TimeMgrTest, RawDeltaKeepsMillisecondStepsAfterAHundredHours) {
    TimeMgr& manager = TimeMgr::instance();
    // At 360000 s neighbouring float values lie 1/32 s apart, so frames of 1/1024 s would be lost
    // if the clock readings were subtracted as floats.
    Leap(100.0 * 3600.0);
    manager.initTime();
    // Frame lengths exact in binary, from about a millisecond up.
    for (const double frame : {1.0 / 1024.0, 3.0 / 1024.0, 1.0 / 64.0}) {
        SetRealDelta(frame);
        for (int i = 0; i < 4; ++i) {
            Step();
            manager.UpdateTime();
            EXPECT_EQ(manager.solidTime(), static_cast<float>(frame)) << frame << " s, frame " << i;
        }
    }
}

TEST_F(TimeMgrTest, ManualTickDropsItsOvershoot) {
    TimeMgr& manager = TimeMgr::instance();
    int fired = 0;
    TimeTickManual tick(1.0f, [&] { ++fired; });
    // Set directly, so each tick.Update() advances by 0.7 s without the engine's clock.
    manager.mOrgDelatTime = 0.7f;
    tick.Update();
    EXPECT_EQ(fired, 0);  // paused until started
    tick.Start();
    std::vector<int> firedAfter;
    for (int update = 1; update <= 4; ++update) {
        tick.Update();
        firedAfter.push_back(fired);
    }
    // The sum goes 0.7, then 1.4, which fires and starts again from zero, then 0.7 and 1.4 again.
    // If the extra 0.4 were carried over, the third update would already reach 1.1 and the result
    // would be 0, 1, 2, 2.
    EXPECT_EQ(firedAfter, (std::vector<int>{0, 1, 1, 2}));
    tick.Stop();
    // Two updates would add 1.4 s, enough for a firing if the stopped tick still counted.
    tick.Update();
    tick.Update();
    EXPECT_EQ(fired, 2);
}

TEST_F(TimeMgrTest, RegisteredTicksAreHeldAndRemovedByIdentity) {
    TimeMgr& manager = TimeMgr::instance();
    int fired = 0;
    auto tick = std::make_shared<TimeTick>();
    tick->Init(
        1.0f / 64.0f, [&](TimeTick&) { ++fired; }, 0, false);
    tick->Start();
    auto other = std::make_shared<TimeTick>();
    manager.AddTimeTick(tick);
    manager.AddTimeTick(other);
    manager.AddTimeTick(tick);
    // Two frames are twice the tick's period, so it would have fired if UpdateTime stepped the
    // list.
    Step(2);
    manager.UpdateTime();
    EXPECT_EQ(fired, 0);  // held, never stepped
    manager.DeleteTimeTick(tick);
    // The list was tick, other, tick. One delete takes out just the first match, so a tick added
    // twice has to be deleted twice.
    EXPECT_EQ(manager.mTimeTickList, (std::vector<std::shared_ptr<TimeTick>>{other, tick}));
}

}  // namespace
