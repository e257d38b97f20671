/*
 * Runs ToolMotion's shakes and value runs on a routine host and checks positions and callbacks
 * frame by frame. The fixture stops the scaled clock, so the motions advance on unscaled time in
 * frames of 1/64 s. shakeAbs registers a shake under the transform's identity, which is how a new
 * shake replaces a running one and how isShaking gets its answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/utils/tween/ToolMotion.h"
#include "tests/framework_utils/RoutineHostFixture.h"

namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;

class ToolMotionTest : public RoutineHostTest {
protected:
    void SetUp() override {
        RoutineHostTest::SetUp();
        // Unscaled time only: the scaled clock stands still.
        engine::Time::SetTimeScale(0.0f);
        go = engine::GameObject::Create("shaken");
        go->transform()->SetLocalPosition(rest);
    }
    Vector3 at() const { return go->transform()->localPosition(); }

    const Vector3 rest{1.0f, 2.0f, 3.0f};
    engine::GameObject* go = nullptr;
};

TEST_F(ToolMotionTest, AShakeJumpsAroundRestWithAFallingAmplitudeAndEndsOnRest) {
    // 8 shakes a second at 1/64 s frames: the countdown of 8 frames runs out on the 9th.
    ToolMotion::shakeAbs(go->transform(), 1.0f, {1, 0, 0}, 0.5f, 8.0f, std::nullopt);
    EXPECT_TRUE(ToolMotion::isShaking(go->transform()));
    std::vector<int> shakeFrames;
    // The start call already displaces the object, so frame 0 counts as a shake. The jumps fall on
    // frames 0, 9, 18 and so on up to 63, eight in all. At frame 9 the size is 0.5 × (1 - 9/64),
    // and the offset may point either way, hence the absolute value.
    for (int frame = 0; frame < 64; ++frame) {
        if (frame > 0) Step();
        const Vector3 offset = at() - rest;
        ASSERT_EQ(offset.y, 0.0f);
        ASSERT_EQ(offset.z, 0.0f);
        if (frame % 9 == 0) {
            shakeFrames.push_back(frame);
            const float f = static_cast<float>(frame) / 64.0f;
            EXPECT_NEAR(std::fabs(offset.x), 0.5f * (1.0f - f), 1e-6f) << "frame " << frame;
        }
    }
    EXPECT_EQ(shakeFrames.size(), 8u);
    Step();  // 1 s has passed
    EXPECT_EQ(at(), rest);
    EXPECT_FALSE(ToolMotion::isShaking(go->transform()));
}

// The new shake ends the old one and returns to wherever the object stood when it began, so the
// original place is lost. A caller that restarts shakes has to restore that place itself.
TEST_F(ToolMotionTest, AShakeStartedOverARunningOneTakesTheDisplacedPositionAsItsRest) {
    ToolMotion::shakeAbs(go->transform(), 1.0f, {1, 1, 0}, 0.5f, 10.0f, std::nullopt);
    Step(13);  // about 0.2 s
    const Vector3 displaced = at();
    // With no displacement at this point both rests would be equal and the test would prove
    // nothing.
    ASSERT_NE(displaced, rest);
    ToolMotion::shakeAbs(go->transform(), 0.25f, {1, 1, 0}, 0.1f, 10.0f, std::nullopt);
    Step(17);
    EXPECT_EQ(at(), displaced);
    Step(64);  // the first shake does not come back
    EXPECT_EQ(at(), displaced);
}

TEST_F(ToolMotionTest, AShakeWhoseObjectIsDestroyedEndsQuietlyAndFreesItsKey) {
    engine::Transform* trans = go->transform();
    // The identity is read while the transform still exists, because the key is needed after the
    // object is gone.
    const int id = trans->GetInstanceID();
    ToolMotion::shakeAbs(trans, 1.0f, {1, 0, 0}, 0.5f, 10.0f, std::nullopt);
    engine::Object::Destroy(go);
    Step(3);
    EXPECT_TRUE(log.errors().empty());
    // A fresh object never has that identity; the registry no longer knows the old one.
    engine::Routine again = ToolMotion::coShakeAbs(id, nullptr, 1.0f, {}, 0.0f, 1.0f, {});
    mHost->startCo(again);  // no transform at its first step: frees the key at once
    EXPECT_TRUE(again.done());
}

// With a rate of 0 the first displacement is held until the 16 frames are over. doShake, started
// directly on the host, moves the object too but takes no key, so isShaking stays false.
TEST_F(ToolMotionTest, ShakeFormsAndRates) {
    struct Case {
        const char* name;
        float shakePerSec;
        bool registered;
    };
    for (const Case c : {Case{"no shakes per second: one shake, held", 0.0f, true},
                         Case{"unregistered", 10.0f, false}}) {
        go->transform()->SetLocalPosition(rest);
        std::vector<Vector3> positions;
        if (c.registered) {
            ToolMotion::shakeAbs(go->transform(), 0.25f, {1, 0, 0}, 0.5f, c.shakePerSec, {});
        } else {
            mHost->startCo(
                ToolMotion::doShake(go->transform(), 0.25f, {1, 0, 0}, 0.5f, c.shakePerSec, {}));
            EXPECT_FALSE(ToolMotion::isShaking(go->transform())) << c.name;
        }
        for (int frame = 0; frame < 16; ++frame) {
            positions.push_back(at());
            Step();
        }
        EXPECT_NE(positions.front(), rest) << c.name;
        if (c.shakePerSec == 0.0f) {
            EXPECT_EQ(positions.back(), positions.front()) << c.name;
        }
        EXPECT_EQ(at(), rest) << c.name;
    }
}

TEST_F(ToolMotionTest, AValueRunReachesItsEndOnUnscaledTimeWithTheTimeScaleAtZero) {
    Lines journal;
    int frame = 0;
    // frame is captured by reference, so a callback is stamped with the frame in which it fires; 0
    // would mean inside the fromTo call itself.
    auto note = [&](const std::string& text) {
        journal.push_back(text + "@" + std::to_string(frame));
    };
    std::vector<float> values;
    ToolMotion::fromTo(
        0.0f, 10.0f,
        [&](float v) {
            values.push_back(v);
            if (v == 10.0f) note("ten");
        },
        0.25f, std::nullopt, [&] { note("end"); }, 0.125f, [&] { note("start"); });
    for (frame = 1; frame <= 30; ++frame) Step();

    // 8 frames of delay, one frame after the start, 16 frames of run, the end value once more.
    EXPECT_EQ(journal, (Lines{"start@8", "ten@24", "ten@25", "end@25"}));
    // 16 frames over a range of 10 make steps of 0.625, and the 17th value is the repeated end.
    ASSERT_EQ(values.size(), 17u);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(values[i], 0.625f * float(i + 1));
}

// Values are cut to the range: the first curve would reach 20 and stays at 10, the second would
// fall to -10 and stays at 0, which is also its last value. A run of 0.125 s takes 8 frames plus
// the repeated end, hence 9 calls.
TEST_F(ToolMotionTest, RunValuesStayBetweenTheEndsAndAZeroDurationReportsTheEndAtOnce) {
    struct Case {
        const char* name;
        float duration;
        ToolMotion::Curve curve;
        float lastValue;
        std::size_t calls;
    };
    const Case cases[] = {
        {"a curve above 1", 0.125f, engine::AnimationCurve::Linear(0, 0, 1, 2), 10.0f, 9},
        {"a curve below 0", 0.125f, engine::AnimationCurve::Linear(0, 0, 1, -1), 0.0f, 9},
        {"no duration", 0.0f, std::nullopt, 10.0f, 1},
    };
    for (const Case& c : cases) {
        std::vector<float> values;
        mHost->startCo(ToolMotion::fromTo_raw(
            0.0f, 10.0f, [&](float v) { values.push_back(v); }, c.duration, c.curve, nullptr,
            0.0f));
        Step(12);
        ASSERT_EQ(values.size(), c.calls) << c.name;
        for (float v : values) {
            EXPECT_GE(v, 0.0f) << c.name;
            EXPECT_LE(v, 10.0f) << c.name;
        }
        EXPECT_EQ(values.back(), c.lastValue) << c.name;
    }
}

// With the host gone each call logs one error and returns, so neither the null setter nor the
// start callback is reached and the object stays at rest.
TEST_F(ToolMotionTest, WithoutARoutineHostNothingStarts) {
    mStage.reset();
    Interface::Clear();
    bool started = false;
    ToolMotion::fromTo(0, 1, nullptr, 0, {}, nullptr, 0, [&] { started = true; });
    ToolMotion::shakeAbs(go->transform(), 1.0f, {1, 0, 0}, 0.5f, 10.0f, {});
    Step(3);
    EXPECT_FALSE(started);
    EXPECT_EQ(at(), rest);
    EXPECT_EQ(log.errors(), (Lines(2, "ToolMotion: no routine host to run on")));
}

}  // namespace
