/*
 * Drives the curve-shaped motions frame by frame at 1/64 s, so durations such as 0.25 s are whole
 * numbers of frames. Create attaches a motion, or reuses one already there, and leaves the first
 * step to the next frame: a 0.5 s motion therefore ends after exactly 32 steps. From there the
 * tests follow pausing, stopping, removal and the completion callback, which the fixture records
 * in a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "framework/utils/motion/Simplemotion_Moves.h"
#include "tests/framework_utils/motion/MotionFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Ref;
using engine::Vector3;

class SimplemotionTest : public MotionTest {
protected:
    SimplemotionCallBack Count() {
        return [this](Simplemotion_CurveTween* motion) { ended.push_back(motion); };
    }
    // Pointers are stored for comparison and counting only; they are not followed, as a motion may
    // already be deleted.
    std::vector<Simplemotion_CurveTween*> ended;
};

TEST_F(SimplemotionTest, PositionMoveStartsWithoutAStepAndEndsWithTheComponent) {
    auto* move =
        Simplemotion_PositionMove::Create(go, Vector3(10, 0, 0), 2.0f, std::nullopt, Count());
    EXPECT_EQ(position(), Vector3(0, 0, 0));
    EXPECT_EQ(move->curveValue(), 0.0f);
    Step(64);
    EXPECT_EQ(position(), Vector3(5, 0, 0));
    // 64 + 63 = 127 of 128 frames have run, so the callback must still be silent.
    Step(63);
    EXPECT_TRUE(ended.empty());
    Step();
    EXPECT_EQ(position(), Vector3(10, 0, 0));
    EXPECT_EQ(move->mStatus, SimplemotionStatus::Success);
    EXPECT_EQ(ended, (std::vector<Simplemotion_CurveTween*>{move}));
    // Further frames must not report the end again.
    Step(3);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(SimplemotionTest, ACurveBeyondOneOvershootsAndSettles) {
    const AnimationCurve curve({Keyframe(0, 0), Keyframe(0.5f, 1.2f), Keyframe(1, 1)});
    Simplemotion_PositionMove::Create(go, Vector3(10, 0, 0), 1.0f, curve, nullptr);
    // Frame 32 of 64 meets the key at 0.5, and 1.2 × 10 is 12: the curve's value is not clamped to
    // 1.
    Step(32);
    EXPECT_FLOAT_EQ(position().x, 12.0f);
    Step(32);
    EXPECT_FLOAT_EQ(position().x, 10.0f);

    // A curve ending short of 1 leaves the object short of the target.
    engine::GameObject* other = engine::GameObject::Create("other");
    Simplemotion_PositionMove::Create(other, Vector3(10, 0, 0), 0.25f,
                                      AnimationCurve({Keyframe(0, 0), Keyframe(1, 0.5f)}), nullptr);
    Step(16);
    EXPECT_FLOAT_EQ(other->transform()->position().x, 5.0f);
}

TEST_F(SimplemotionTest, PauseFreezesAndContinueResumesFromTheSameTime) {
    auto* move =
        Simplemotion_localPosMove::Create(go, Vector3(0, 8, 0), 0.5f, std::nullopt, Count());
    Step(16);
    move->OnPause();
    const Vector3 frozen = go->transform()->localPosition();
    EXPECT_EQ(frozen, Vector3(0, 4, 0));
    // These frames add nothing to the motion's clock: 16 frames before and 16 after the pause
    // still make up the 0.5 s.
    Step(20);
    EXPECT_EQ(go->transform()->localPosition(), frozen);
    move->OnContinue();
    move->OnContinue();  // running: stays running
    EXPECT_EQ(move->mStatus, SimplemotionStatus::Running);
    Step(16);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 8, 0));
    move->OnPause();  // finished: nothing
    EXPECT_EQ(move->mStatus, SimplemotionStatus::Success);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(SimplemotionTest, StopLeavesTheObjectAndASecondCreateStartsFromWhereItIs) {
    auto* move =
        Simplemotion_PositionMove::Create(go, Vector3(8, 0, 0), 0.5f, std::nullopt, Count());
    Step(16);
    move->OnStop();
    Step(10);
    EXPECT_EQ(position(), Vector3(4, 0, 0));
    EXPECT_EQ(move->mStatus, SimplemotionStatus::None);
    // The stopped component is reused and starts from the object's present (4, 0, 0). Halfway to
    // (4, 8, 0) is (4, 4, 0).
    EXPECT_EQ(Simplemotion_PositionMove::Create(go, Vector3(4, 8, 0), 0.5f, std::nullopt, nullptr),
              move);
    Step(16);
    EXPECT_EQ(position(), Vector3(4, 4, 0));
    EXPECT_TRUE(ended.empty());
}

TEST_F(SimplemotionTest, CameraScaleSetsTheSizeAtOnceAndReachesTheTarget) {
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The camera's size is overwritten with the start value 5 at once; after half the time it is 5
    // + (3 - 5) × 0.5 = 4.
    Simplemotion_CameraScale::Create(go, 5.0f, 3.0f, 1.0f, std::nullopt, nullptr);
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    Step(32);
    EXPECT_EQ(camera->orthographicSize(), 4.0f);
    Step(32);
    EXPECT_EQ(camera->orthographicSize(), 3.0f);

    engine::GameObject* bare = engine::GameObject::Create("bare");
    testing_support::LogCapture log;
    EXPECT_EQ(Simplemotion_CameraScale::Create(bare, 5.0f, 3.0f, 1.0f, std::nullopt, nullptr),
              nullptr);
    // Refusal comes without leaving a component behind.
    EXPECT_EQ(bare->GetComponent<Simplemotion_CurveTween>(), nullptr);
    EXPECT_EQ(
        log.errors(),
        (std::vector<std::string>{"Simplemotion_CameraScale.Create: \"bare\" has no camera"}));
}

TEST_F(SimplemotionTest, ANonPositiveDurationEndsAtTheFirstStepWithProgressOne) {
    auto* plain = Simplemotion_EqualScale::Create(go, 1.0f, 3.0f, 0.0f, std::nullopt, Count());
    EXPECT_EQ(go->transform()->localScale(), Vector3::one);
    Step();
    EXPECT_EQ(go->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(plain->mStatus, SimplemotionStatus::Success);
    EXPECT_EQ(ended.size(), 1u);

    engine::GameObject* other = engine::GameObject::Create("other");
    auto* shaped = Simplemotion_EqualScale::Create(
        other, 1.0f, 3.0f, -2.0f, AnimationCurve({Keyframe(0, 0), Keyframe(1, 0.5f)}), nullptr);
    Step();
    // The curve is still read at progress 1, where it gives 0.5, so the scale is 1 + (3 - 1) × 0.5
    // = 2.
    EXPECT_FLOAT_EQ(shaped->curveValue(), 0.5f);
    EXPECT_EQ(other->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(SimplemotionTest, RemovalFlagsDeleteTheObjectOrTheComponent) {
    Ref<engine::GameObject> goRef(go);
    auto* move =
        Simplemotion_PositionMove::Create(go, Vector3(1, 0, 0), 0.25f, std::nullopt, Count());
    // With both flags set the whole object goes, and the callback has still run once. The
    // fixture's go must not be used after that, so the rest works on a new object.
    move->mIsDeleteObjOver = true;
    move->mIsDeleteMonoOver = true;
    Step(16);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(ended.size(), 1u);

    engine::GameObject* other = engine::GameObject::Create("other");
    Ref<engine::GameObject> otherRef(other);
    auto* scale = Simplemotion_EqualScale::Create(other, 1.0f, 2.0f, 0.25f, std::nullopt, nullptr);
    scale->mIsDeleteMonoOver = true;
    Ref<Simplemotion_EqualScale> scaleRef(scale);
    Step(16);
    EXPECT_TRUE(otherRef);
    EXPECT_FALSE(scaleRef);
}

TEST_F(SimplemotionTest, DestoryTweenRemovesAnyCurveMotion) {
    Simplemotion_SimpleBezierMove2DLocal::Create(go, Vector3(0, 0, 0), Vector3(4, 0, 0), 0.4f, 0.6f,
                                                 2.0f, 2.0f, false, 1.0f, std::nullopt, Count());
    Step(4);
    const Vector3 stoppedAt = go->transform()->localPosition();
    // Called on the base class, it finds the motion without knowing its concrete type. The 70
    // frames that follow exceed the 64 of the whole motion.
    Simplemotion_CurveTween::DestoryTween(go);
    Step(70);
    EXPECT_EQ(go->GetComponent<Simplemotion_CurveTween>(), nullptr);
    EXPECT_EQ(go->transform()->localPosition(), stoppedAt);
    EXPECT_TRUE(ended.empty());
}

TEST_F(SimplemotionTest, FlatArcUsesPlainWidths) {
    // Passing true puts the arc on the left of the direction of travel, +y for a move along +x.
    Simplemotion_SimpleBezierMove2D::Create(go, Vector3(0, 0, 0), Vector3(4, 0, 0), 0.4f, 0.6f,
                                            2.0f, 2.0f, true, 1.0f, std::nullopt, nullptr);
    Step(32);
    // Control points (1.6, 2) and (2.4, 2) on the left side: at 0.5 the arc is at 0.75 × 2.
    EXPECT_EQ(position(), Vector3(2, 1.5f, 0));
}

TEST_F(SimplemotionTest, ListMoveWithAnEmptyListIsRefused) {
    testing_support::LogCapture log;
    // The typed empty vector selects the list overload.
    EXPECT_EQ(
        Simplemotion_PositionMove::Create(go, std::vector<Vector3>{}, 1.0f, std::nullopt, nullptr),
        nullptr);
    EXPECT_EQ(
        Simplemotion_PositionMove::Create(nullptr, Vector3(1, 0, 0), 1.0f, std::nullopt, nullptr),
        nullptr);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"Simplemotion_PositionMove.Create: the value list is empty",
                                        "Simplemotion_PositionMove.Create: no object given"}));
}

}  // namespace
