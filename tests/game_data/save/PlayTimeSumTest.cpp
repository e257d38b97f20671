// The play time is summed in double precision: after 73 or 150 hours a minute of frames still
// adds a minute to the stored float, where a float sum would add almost two or nothing.

#include <gtest/gtest.h>

#include "game/data/save/PlayTimeSum.h"

namespace {

constexpr double kHour = 3600.0;

// The stored value after a minute of 60 frames a second, from `start`.
float AfterAMinuteOfFrames(PlayTimeSum& sum, float& stored) {
    for (int frame = 0; frame < 60 * 60; ++frame) sum.Add(stored, 1.0 / 60.0);
    return stored;
}

TEST(PlayTimeSum, AMinuteOfFramesAddsAMinuteAtAnyAge) {
    for (const double hours : {0.0, 1.0, 73.0, 150.0, 1000.0}) {
        SCOPED_TRACE(hours);
        float stored = static_cast<float>(hours * kHour);
        PlayTimeSum sum;
        const float expected = static_cast<float>(static_cast<double>(stored) + 60.0);
        EXPECT_EQ(AfterAMinuteOfFrames(sum, stored), expected);
    }
}

TEST(PlayTimeSum, AStoredValueChangedFromOutsideStartsTheSumOver) {
    float stored = 100.0f;
    PlayTimeSum sum;
    sum.Add(stored, 0.5);
    EXPECT_EQ(stored, 100.5f);
    stored = 7.0f;  // a save loaded again
    sum.Add(stored, 0.5);
    EXPECT_EQ(stored, 7.5f);
}

}  // namespace
