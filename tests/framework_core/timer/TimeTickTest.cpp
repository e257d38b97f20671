/*
 * Covers the timers at three levels: a single TimeTick fed with deltas by hand, the scale and
 * pause channels of TimerSys, and the timer sets of a running game reached through TimeInterface.
 * A tick starts paused, counts its remaining time down on each update and fires its callback when
 * the time is used up. In the game tests callbacks write to Trace(), which is drained frame by
 * frame to learn when each one fired. The timeline fixture must have brought the "Game" stage up
 * first, since timers added without "Static" belong to the current stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/timer/TimeInterface.h"
#include "framework/core/timer/TimeTick.h"
#include "framework/core/timer/TimerTickSys.h"
#include "tests/framework_core/support/FrameworkTest.h"
#include "tests/framework_core/support/GameTimelineTest.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

TEST(TimeTick, FiresAtMostOncePerStepAndCarriesTheOvershoot) {
    int fired = 0;
    TimeTick tick;
    tick.Init(
        0.02f, [&](TimeTick&) { ++fired; }, -1, false);
    EXPECT_TRUE(tick.isPause());
    tick.Update(1.0f);  // paused: nothing
    EXPECT_EQ(fired, 0);
    tick.Start();
    // A 30 fps step (1/32 here, exact) is longer than the period: one firing per step, the
    // shortfall kept.
    tick.Update(1.0f / 32.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(tick.leftTime(), 0.02f - 1.0f / 32.0f + 0.02f);
    tick.Update(1.0f / 32.0f);
    tick.Update(1.0f / 32.0f);
    EXPECT_EQ(fired, 3);
    // The time left goes from 0.02 to 0.00875, then -0.0025, then -0.01375: each step takes
    // 0.03125 off and a firing adds 0.02 back. It keeps sinking because a step fires once at most,
    // however far behind the tick is.
    EXPECT_LT(tick.leftTime(), 0.0f);
}

TEST(TimeTick, CountsDownItsFiringsAndAnyCountBelowOneIsEndless) {
    struct Case {
        int count;
        int storedCount;
        int firingsIn10Steps;
    };
    // A period of 0 fires on every update, so ten steps give ten firings unless the count ends the
    // tick earlier. Both 0 and -5 are stored as -1, the endless count.
    for (const Case c : {Case{3, 3, 3}, Case{1, 1, 1}, Case{0, -1, 10}, Case{-5, -1, 10}}) {
        int fired = 0;
        // Starts at a value no case can produce, so a 0 found later must have been read inside a
        // callback.
        int countSeenOnLastFiring = 99;
        bool endSeenOnLastFiring = false;
        TimeTick tick;
        tick.Init(
            0.0f,
            [&](TimeTick& t) {
                ++fired;
                countSeenOnLastFiring = t.count();
                endSeenOnLastFiring = t.isEnd();
            },
            c.count, true);
        EXPECT_EQ(tick.count(), c.storedCount);
        tick.Start();
        for (int i = 0; i < 10; ++i) tick.Update(0.01f);
        EXPECT_EQ(fired, c.firingsIn10Steps) << "count " << c.count;
        if (c.count > 0) {
            // On the last firing the count has already dropped to 0 and the tick is marked ended
            // before the callback runs, so a callback can tell that it is the last one.
            EXPECT_EQ(countSeenOnLastFiring, 0);
            EXPECT_TRUE(endSeenOnLastFiring);
        }
    }
}

TEST(TimeTick, AnEndedTickStaysEndedAndAStoppedOneKeepsItsTime) {
    int fired = 0;
    TimeTick tick;
    tick.Init(
        1.0f,
        [&](TimeTick& t) {
            ++fired;
            t.Destory();
        },
        -1, false);
    tick.Start();
    tick.Update(0.25f);
    tick.Stop();
    // While stopped, these 5 s are not taken off: 1 - 0.25 leaves 0.75, and the 1 s update after
    // the restart is enough to fire.
    tick.Update(5.0f);
    EXPECT_FLOAT_EQ(tick.leftTime(), 0.75f);
    tick.Start();
    tick.Update(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(tick.isEnd());
    // Neither Start nor ResetTime brings an ended tick back; a new firing here would make the
    // count 2.
    tick.Start();
    tick.ResetTime();
    tick.Update(10.0f);
    EXPECT_EQ(fired, 1);
}

// A firing callback may drop the tick it runs on, by freeing it or by giving it another
// callback; it still runs to its end on its own captures (a heap text, as large captures are).
TEST(TimeTick, ACallbackThatDropsItsTickRunsToItsEnd) {
    enum class Drop { FreeTheTick, ReplaceTheCallback, EndTheTick };
    for (const Drop drop : {Drop::FreeTheTick, Drop::ReplaceTheCallback, Drop::EndTheTick}) {
        Lines seen;
        int replacementFirings = 0;
        auto owner = std::make_unique<TimeTick>();
        const std::string words = "the first callback, still alive after its tick is dropped";
        owner->Init(
            0.0f,
            [&, words](TimeTick& tick) {
                // After this the tick reference dangles. The checks below read only drop, so the
                // tick is not touched again, and words is a copy held by the callback, which
                // therefore has to outlive its tick until the call returns.
                if (drop == Drop::FreeTheTick) owner.reset();
                if (drop == Drop::ReplaceTheCallback) {
                    tick.Init(
                        0.0f, [&](TimeTick&) { ++replacementFirings; }, -1, false);
                    tick.Start();
                }
                if (drop == Drop::EndTheTick) tick.Destory();
                seen.push_back(words);
            },
            -1, false);
        owner->Start();
        owner->Update(0.01f);
        EXPECT_EQ(seen, Lines{words}) << static_cast<int>(drop);
        // The owner is null when the tick was freed. Otherwise this second update fires the
        // replacement for the first time, while an ended tick stays silent; in neither case may
        // the first callback run again.
        if (owner) owner->Update(0.01f);
        EXPECT_EQ(seen.size(), 1u) << static_cast<int>(drop);
        EXPECT_EQ(replacementFirings, drop == Drop::ReplaceTheCallback ? 1 : 0);
    }
}

TEST(TimerSys, ABadChannelIndexIsReportedAndChangesNothing) {
    testing_support::LogCapture log;
    TimerSys timers;
    timers.SetTimeScale(1, 0.5f);
    timers.SetTimePause(0, true);
    EXPECT_FLOAT_EQ(timers.GetTimevalue(1), 0.5f);
    EXPECT_FLOAT_EQ(timers.GetTimevalue(0), 0.0f);
    timers.SetTimeScale(2, 3.0f);
    timers.SetTimePause(-1, true);
    EXPECT_FLOAT_EQ(timers.GetTimevalue(2), 0.0f);
    // Channels 0 and 1 exist here. The two setters and the getter called with 2 or -1 log one
    // error each, and the getter returns 0 for a bad index.
    EXPECT_EQ(log.errors(), (Lines(3, "Error! Timer Index is Error!")));
}

// Timer sets under the frame loop (1/64 s frames), through the facade.
class TimerSets : public GameTimelineTest {
protected:
    void SetUp() override {
        GameTimelineTest::SetUp();
        Step(3);  // "Game" is active
        // Drops the start-up lines, so a test sees only what its own frames write.
        TakeTrace();
    }
    static TimeCallBack Note(std::string text) {
        return [text](TimeTick&) { Trace().push_back(text); };
    }
    std::vector<int> FramesOf(const std::string& text, int frames) {
        std::vector<int> at;
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            // The trace is emptied after every frame, so a line is credited to the frame that
            // wrote it. Frames count from 1, and a text written twice in one frame is listed
            // twice.
            for (const std::string& line : TakeTrace())
                if (line == text) at.push_back(frame);
        }
        return at;
    }
};

TEST_F(TimerSets, ASingleTimerFiresOnceOnTheFrameItsTimeIsReached) {
    // 0.05 s at 1/64 s per frame: reached in the fourth frame (0.0625).
    TimeInterface::AddTimer(0.05f, Note("once"), 1, false);
    EXPECT_EQ(FramesOf("once", 8), (std::vector<int>{4}));
    // The event bus, the timer set and the local resources.
    EXPECT_EQ(stages().currentStage()->serviceInterfaces().size(), 3u);
}

TEST_F(TimerSets, SolidTicksIgnoreTheTimeScaleAndScaledOnesStop) {
    // With the engine's time stopped, a timer whose last argument is true still counts real
    // frames: 1/32 s is two frames of 1/64 s, so it fires in frames 2 and 4.
    engine::Time::SetTimeScale(0.0f);
    TimeInterface::AddTimerStatic(1.0f / 32.0f, Note("solid"), -1, true);
    TimeInterface::AddTimerStatic(1.0f / 32.0f, Note("scaled"), -1, false);
    std::vector<int> solid, scaled;
    for (int frame = 1; frame <= 4; ++frame) {
        Step();
        for (const std::string& line : TakeTrace()) {
            if (line == "solid") solid.push_back(frame);
            if (line == "scaled") scaled.push_back(frame);
        }
    }
    EXPECT_EQ(solid, (std::vector<int>{2, 4}));
    EXPECT_TRUE(scaled.empty());
}

TEST_F(TimerSets, TicksAddedByACallbackRunInTheSamePass) {
    TimeInterface::AddTimer(
        0.0f,
        [](TimeTick&) {
            Trace().push_back("outer");
            TimeInterface::AddTimer(0.0f, Note("inner"), 1, true);
        },
        1, true);
    Step();
    // The global set runs before the stage's set, and both run before the stage's own Update.
    // "inner" is added while the stage's set is being stepped and is still reached in that pass.
    EXPECT_EQ(TakeTrace(), (Lines{"global.tick", "Game.tick", "outer", "inner", "Game.Update"}));
}

TEST_F(TimerSets, ATickThatDestroysItselfIsDroppedAtOnce) {
    int fired = 0;
    TimeInterface::AddTimerStatic(
        0.0f,
        [&](TimeTick& t) {
            ++fired;
            t.Destory();
        },
        -1, true);
    // An endless tick with period 0 would fire in each of the three frames if it were not dropped
    // after the first.
    Step(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerSets, SolidTimeKeepsMillisecondStepsAfterAHundredHours) {
    Leap(100.0 * 3600.0);
    SetRealDelta(1.0 / 1024.0);  // about a millisecond, exact in binary
    // One frame is played and its trace dropped before the timer is added, so the leap stays out
    // of the measured frames.
    Step();
    TakeTrace();
    TimeInterface::AddTimerStatic(4.0f / 1024.0f, Note("solid"), -1, true);
    std::vector<float> deltas;
    std::vector<int> firings;
    for (int frame = 1; frame <= 12; ++frame) {
        Step();
        deltas.push_back(TimeInterface::delatSolidTime());
        for (const std::string& line : TakeTrace())
            if (line == "solid") firings.push_back(frame);
    }
    // Floats near 360000 s are 1/32 s apart, so deltas of exactly 1/1024 s show that the
    // difference is not taken between float times. Four such frames fill the period, hence firings
    // at 4, 8 and 12 with no drift.
    EXPECT_EQ(deltas, std::vector<float>(12, 1.0f / 1024.0f));
    EXPECT_EQ(firings, (std::vector<int>{4, 8, 12}));
}

TEST_F(TimerSets, FixedStepTicksRunOnTheStageSetEachFixedStep) {
    int fired = 0;
    TimeInterface::AddFiexFrame([&](TimeTick&) { ++fired; });
    // 0.02 s fixed steps in 16 frames of 1/64 s (0.25 s): 12 steps.
    Step(16);
    // A tick run once per frame would give 16. A fixed step is longer than a frame, so some frames
    // contain none.
    EXPECT_EQ(fired, 12);
}

}  // namespace
}  // namespace framework_test
