/*
 * Drives a ColorTween frame by frame and checks the colours and end flags it reports. The
 * fixture's callback records each report, and Frames steps the clock before it updates the tween.
 * A start call makes one step itself, so its report comes before those of the frames. A frame is
 * 1/16 s, so a linear pass of 0.25 s moves in exact quarters that can be compared without
 * tolerance.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/utils/tween/ColorTween.h"
#include "tests/framework_utils/tween/TweenFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::Color;

// Each report as (the green channel, done): the tweens below run between colours that differ in
// green (and blue) only.
using Report = std::pair<float, bool>;

class ColorTweenTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // The callback has to be in place before a test starts the tween, because the start call
        // already reports.
        tween.mTweenCallBack = [this](Color colour, bool done) {
            colours.push_back(colour);
            reports.emplace_back(colour.g, done);
        };
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            tween.Update();
        }
    }
    ColorTween tween;
    std::vector<Color> colours;
    std::vector<Report> reports;
};

TEST_F(ColorTweenTest, OnceRunsFromTheFirstColourToTheSecondAndStops) {
    tween.StartOnce(Color::red, Color::white, 0.25f, EaseType::linear);
    EXPECT_EQ(reports, (std::vector<Report>{{0.25f, false}}));  // the start call steps once
    // Five frames add only three reports: the tween stops itself at the end, and later updates are
    // silent.
    Frames(5);
    EXPECT_EQ(reports,
              (std::vector<Report>{{0.25f, false}, {0.5f, false}, {0.75f, false}, {1.0f, true}}));
    EXPECT_EQ(tween.Value(), Color::white);
    EXPECT_EQ(tween.mTotalState, 0);

    // A second flash runs red to white again.
    reports.clear();
    tween.StartOnce(Color::red, Color::white, 0.25f, EaseType::linear);
    Frames(1);
    EXPECT_EQ(reports, (std::vector<Report>{{0.25f, false}, {0.5f, false}}));
    EXPECT_EQ(colours.back(), Color(1.0f, 0.5f, 0.5f, 1.0f));
}

// The frame that reaches an end reports it with done set and then takes the first step of the next
// pass. Ten frames with three turns, plus the start call, therefore give 14 reports.
TEST_F(ColorTweenTest, BreatheRunsBackAndForthAndStepsTwiceWhenItTurns) {
    tween.StartBreathe(Color::black, Color::white, 0.25f, EaseType::linear);
    Frames(10);
    EXPECT_EQ(reports, (std::vector<Report>{{0.25f, false},
                                            {0.5f, false},
                                            {0.75f, false},
                                            {1.0f, true},
                                            {0.75f, false},
                                            {0.5f, false},
                                            {0.25f, false},
                                            {0.0f, true},
                                            {0.25f, false},
                                            {0.5f, false},
                                            {0.75f, false},
                                            {1.0f, true},
                                            {0.75f, false},
                                            {0.5f, false}}));
    tween.Stop();
    // Updates after Stop report nothing, and Value keeps the last colour.
    Frames(2);
    EXPECT_EQ(reports.size(), 14u);
    EXPECT_EQ(tween.Value(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// easeOutBack rises above 1 before it settles, which would push green out of range without the
// cut.
TEST_F(ColorTweenTest, OvershootingEasesAreCutAtTheTwoColours) {
    tween.StartBreathe(Color::black, Color::white, 0.25f, EaseType::easeOutBack);
    Frames(12);
    for (const Color& colour : colours) {
        EXPECT_GE(colour.g, 0.0f);
        EXPECT_LE(colour.g, 1.0f);
    }
}

TEST_F(ColorTweenTest, AlphaIsTweenedToo) {
    tween.StartOnce(Color(0, 0, 0, 0), Color(0, 0, 0, 1), 0.125f, EaseType::linear);
    // One step of 1/16 s is half of 0.125 s.
    EXPECT_EQ(colours.back().a, 0.5f);
}

TEST_F(ColorTweenTest, ANonPositiveDurationEndsAtOnceOnTheTargetColour) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        colours.clear();
        reports.clear();
        tween.StartOnce(Color::red, Color::white, duration, EaseType::linear);
        EXPECT_EQ(colours, (std::vector<Color>{Color::white}));
        EXPECT_EQ(reports.back().second, true);
        // The one new report comes from the start call. A breathe without length stops too,
        // instead of turning for ever.
        tween.StartBreathe(Color::red, Color::white, duration, EaseType::linear);
        Frames(2);
        EXPECT_EQ(colours, (std::vector<Color>{Color::white, Color::white}));
        EXPECT_EQ(tween.mTotalState, 0);
    }
}

TEST_F(ColorTweenTest, RandomStartFlipsOnALowDrawAndJumpsIntoThePass) {
    tween.StartBreathe(Color::black, Color::white, 1.0f, EaseType::linear);
    // The draw of 10 picks the direction, and 0.5 of the range sets the progress to 0.4. That
    // replaces the step made by StartBreathe, so one frame later the backward pass stands at 1 -
    // 0.4625 = 0.5375.
    testing_support::ScriptedRandom random({10, 0.5f});  // 0.5 of [0, 0.8]
    tween.RandomStart();
    EXPECT_EQ(tween.mBreatheState, 0);  // flipped to a backward pass
    Frames(1);
    EXPECT_FLOAT_EQ(reports.back().first, 1.0f - (0.4f + kStep));
}

}  // namespace
