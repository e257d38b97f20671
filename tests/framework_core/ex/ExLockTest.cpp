#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/ex/Ex.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;

// The first frame starts the real clock; each test starts after it.
class ExLockTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Step();
    }
};

TEST_F(ExLockTest, LocksForTheCooldownAndStampsOnlyWhenFree) {
    SetRealDelta(0.25);
    EXPECT_FALSE(Ex::isLocked("lock-a", 1.0f, false));  // at start-up: stamps
    Step(2);                                            // 0.5 s later
    EXPECT_TRUE(Ex::isLocked("lock-a", 1.0f, false));   // stamp kept
    Step(3);                                            // 1.25 s after the first call
    EXPECT_FALSE(Ex::isLocked("lock-a", 1.0f, false));  // stamps again
    Step(2);
    EXPECT_TRUE(Ex::isLocked("lock-a", 1.0f, false));
}

TEST_F(ExLockTest, ForcedRestartStaysLockedForEver) {
    SetRealDelta(0.5);
    EXPECT_FALSE(Ex::isLocked("lock-b", 1.0f, true));
    for (int i = 0; i < 6; ++i) {
        Step();
        EXPECT_TRUE(Ex::isLocked("lock-b", 1.0f, true)) << "call " << i;
    }
}

TEST_F(ExLockTest, ANeverStampedNameIsLockedOnlyBeyondAnHourAndStoresNothing) {
    EXPECT_TRUE(Ex::isLocked("lock-c", 3601.0f, false));
    EXPECT_FALSE(Ex::isLocked("lock-c", 3599.0f, false));
}

TEST_F(ExLockTest, AStampFromBeforeTheClockBeganAgainLocksNothing) {
    SetRealDelta(0.25);
    Step(8);  // 2 s since start-up
    EXPECT_FALSE(Ex::isLocked("lock-d", 1.0f, false));
    TearDown();  // the engine starts again: its real clock with it
    SetUp();
    EXPECT_FALSE(Ex::isLocked("lock-d", 1.0f, false));
    EXPECT_TRUE(Ex::isLocked("lock-d", 1.0f, false));
}

// A stamp earlier than the new clock's now still counts after a restart, unless forgotten: what a
// fresh game in the same process does first.
TEST_F(ExLockTest, ForgottenStampsLockNothingAfterTheClockBeganAgain) {
    SetRealDelta(0.25);
    EXPECT_FALSE(Ex::isLocked("lock-f", 1.0f, false));  // stamped at start-up
    TearDown();
    SetUp();
    Step(2);  // 0.5 s into the new clock: the old stamp looks 0.5 s old
    EXPECT_TRUE(Ex::isLocked("lock-f", 1.0f, false));
    Ex::ForgetStamps();
    EXPECT_FALSE(Ex::isLocked("lock-f", 1.0f, false));
}

// A month into a run a float clock moves in steps of 0.25 s: a short cooldown would stay locked
// until the next step, whatever the frames in between.
TEST_F(ExLockTest, AShortCooldownFreesOnTimeAfterAMonthOfRunning) {
    Leap(3.0e6);
    EXPECT_FALSE(Ex::isLocked("lock-e", 0.08f, false));
    Step(5);  // 5/64 s: still cooling down
    EXPECT_TRUE(Ex::isLocked("lock-e", 0.08f, false));
    Step(1);  // 6/64 s since the stamp, past 0.08 s
    EXPECT_FALSE(Ex::isLocked("lock-e", 0.08f, false));
}

TEST_F(ExLockTest, MarksAndLocksShareEntriesAndCostIsLogged) {
    SetRealDelta(0.25);
    Step(3);  // 0.75 s since start-up
    Ex::timeMark("mark-a");
    EXPECT_TRUE(Ex::isLocked("mark-a", 10.0f, false));
    Step(3);
    LogCapture capture;
    Ex::timeCost("mark-a");
    Ex::timeCost("never-marked");
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"mark-a cost : 0.75000000",
                                                            "never-marked cost : 1.50000000"}));
}

}  // namespace
