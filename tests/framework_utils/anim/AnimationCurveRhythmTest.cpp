/*
 * Checks that the keys of a curve are reported through a callback as the running time reaches
 * them. The tests start a run, let frames pass and compare a journal of mark, key time and frame
 * number. The frame number is the fixture's own counter, so it has to be reset or set by hand
 * wherever time does not pass through Run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/utils/anim/AnimationCurveRhythm.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using Lines = std::vector<std::string>;

class AnimationCurveRhythmTest : public testing_support::EngineTest {
protected:
    // One frame passes before the component exists, so that an odd first frame cannot shift the
    // expected frame numbers.
    void SetUp() override {
        EngineTest::SetUp();
        Step();
        rhythm = engine::GameObject::Create("beat")->AddComponent<AnimationCurveRhythm>();
    }
    // "<mark> <key time>@<frame>" per call.
    CurveRhythmCall Journal() {
        return [this](eCurveRhythmMark mark, Keyframe key) {
            // The names are indexed by the mark's value, so their order must follow the enum.
            // Times are cut to three characters, not rounded: 0.25 is written as 0.2.
            static const char* names[] = {"Start", "Mid", "End"};
            calls.push_back(std::string(names[static_cast<int>(mark)]) + " " +
                            std::to_string(key.time).substr(0, 3) + "@" + std::to_string(frame));
        };
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so a callback inside the step sees its own frame, starting
            // from 1.
            ++frame;
            Step();
        }
    }

    AnimationCurveRhythm* rhythm = nullptr;
    Lines calls;
    int frame = 0;
};

TEST_F(AnimationCurveRhythmTest, EachKeyFiresOnceInOrderAsTheRunningTimePassesIt) {
    rhythm->StartRun(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}), Journal());
    Run(70);
    // 1/64 s frames: 0.5 s is reached on frame 32, 1 s on frame 64.
    EXPECT_EQ(calls, (Lines{"Start 0.0@1", "Mid 0.5@32", "End 1.0@64"}));
    EXPECT_FALSE(rhythm->isActive());
    // The time stops at the last key; 70 frames would otherwise make it about 1.09 s.
    EXPECT_EQ(rhythm->runTime(), 1.0f);
}

TEST_F(AnimationCurveRhythmTest, MarksByKeyCount) {
    struct Case {
        std::vector<Keyframe> keys;
        Lines expected;
    };
    // A single key is only a start, and two keys have no middle.
    const Case cases[] = {
        {{}, {}},
        {{{0.25f, 1.0f}}, {"Start 0.2@16"}},
        {{{0.0f, 1.0f}, {0.25f, 2.0f}}, {"Start 0.0@1", "End 0.2@16"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        frame = 0;
        rhythm->StartRun(AnimationCurve(c.keys), Journal());
        Run(20);
        EXPECT_EQ(calls, c.expected) << c.keys.size() << " keys";
        EXPECT_FALSE(rhythm->isActive());
    }
}

TEST_F(AnimationCurveRhythmTest, OneLongFrameFiresEveryKeyInOrder) {
    rhythm->StartRun(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}), Journal());
    frame = 1;
    Leap(2.0);
    EXPECT_EQ(calls, (Lines{"Start 0.0@1", "Mid 0.5@1", "End 1.0@1"}));
}

TEST_F(AnimationCurveRhythmTest, StopHoldsTheRunWhereItStands) {
    rhythm->StartRun(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}), Journal());
    Run(2);
    rhythm->Stop();
    Run(80);
    EXPECT_EQ(calls, (Lines{"Start 0.0@1"}));
    EXPECT_EQ(rhythm->firedKeys(), 1);

    // A callback that starts a new run ends the pass of the old one.
    calls.clear();
    frame = 0;
    int restarts = 0;
    // Replaced before a frame passes, so neither its keys nor its null callback come into play.
    rhythm->StartRun(AnimationCurve({{0.0f, 0.0f}, {0.0f, 1.0f}}), nullptr);
    rhythm->StartRun(AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.0f}}),
                     [&](eCurveRhythmMark, Keyframe) {
                         if (restarts++ == 0)
                             rhythm->StartRun(AnimationCurve({{0.5f, 0.0f}}), Journal());
                     });
    // The leap passes both keys of the old run, yet the count stays at 1 because the first
    // callback replaced that run. The new one starts from zero and reaches 0.5 s on frame 32.
    Leap(1.0);
    EXPECT_EQ(restarts, 1);
    Run(40);
    EXPECT_EQ(calls, (Lines{"Start 0.5@32"}));
}

}  // namespace
