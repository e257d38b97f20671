/*
 * Runs the ease-driven motions at 1/64 s a frame and checks their values, timing, reuse and
 * removal. Create puts the object on the first value and already takes one step of progress, so a
 * motion of 64 frames ends after 63 calls of Step, and one of 16 after 15. A component of the same
 * class found on the object is taken over with new values and a new action. At the end the final
 * value is applied, the action runs and the removal flags take effect. Missing targets and empty
 * lists yield null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/motion/TweenMotion_BezierMoves.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"
#include "tests/framework_utils/motion/MotionFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Ref;
using engine::Vector3;

class TweenMotionTest : public MotionTest {};

TEST_F(TweenMotionTest, PositionMoveStartsOnItsFirstValueAndEndsOnTheFrameItsTimeIsUp) {
    int actions = 0;
    auto* motion = TweenMotion_PostionVector3::Create(go, Vector3(0, 0, 0), Vector3(10, 0, 0), 1.0f,
                                                      EaseType::linear, [&] { ++actions; });
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(position(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(motion->mCurveValue, 1.0f / 64.0f);  // the progress already took a step
    // Create's step plus these 62 makes 63 of 64, one frame short of the end.
    Step(62);
    EXPECT_FLOAT_EQ(position().x, 10.0f * 63.0f / 64.0f);
    EXPECT_EQ(motion->state(), SimplemotionStatus::Running);
    Step();
    EXPECT_EQ(position(), Vector3(10, 0, 0));
    EXPECT_EQ(motion->state(), SimplemotionStatus::Success);
    EXPECT_EQ(actions, 1);
    Step(5);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(go->GetComponent<TweenMotion_PostionVector3>(), motion);  // stays attached
}

TEST_F(TweenMotionTest, OvershootingEaseCarriesPastTheEndAndComesBack) {
    // easeOutBack peaks at about 1.1 near t = 0.58, so x should rise to 11 before it settles at
    // 10.
    TweenMotion_PostionVector3::Create(go, Vector3(0, 0, 0), Vector3(10, 0, 0), 1.0f,
                                       EaseType::easeOutBack, nullptr);
    float highest = 0.0f;
    int highestFrame = 0;
    for (int frame = 1; frame <= 63; ++frame) {
        Step();
        if (position().x > highest) {
            highest = position().x;
            highestFrame = frame;
        }
    }
    EXPECT_NEAR(highest, 11.0f, 0.01f);
    // The extra 1 is the step Create took: a peak in loop frame 36 means 37/64 = 0.578.
    EXPECT_NEAR((highestFrame + 1) / 64.0f, 0.58f, 0.02f);
    EXPECT_EQ(position(), Vector3(10, 0, 0));
}

TEST_F(TweenMotionTest, ListMovesAlongEvenlySpacedSegments) {
    std::vector<Vector3> points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // Three points make two segments of half the time each. Step 31 is frame 32, at 0.5, the
    // shared corner; frame 48, at 0.75, is halfway along the second segment.
    TweenMotion_LocalVector3::Create(go, points, 1.0f, EaseType::linear, nullptr);
    points.clear();  // the motion keeps its own copy
    Step(31);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 0, 0));
    Step(16);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 5, 0));
    Step(16);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 10, 0));
}

TEST_F(TweenMotionTest, ScaleAndAnchoredPositionReachTheirEnds) {
    int scaled = 0;
    TweenMotion_Scale::Create(go, 1.0f, 1.4f, 0.25f, EaseType::easeOutQuad, [&] { ++scaled; });
    EXPECT_EQ(go->transform()->localScale(), Vector3::one);

    engine::GameObject* banner = engine::GameObject::Create("banner");
    auto* rect = banner->AddComponent<engine::RectTransform>();
    // The anchored position has only x and y, so this 7 shows that the move leaves z alone.
    rect->SetLocalPosition(Vector3(0, 0, 7));
    int slid = 0;
    auto* slide = TweenMotion_UIRectPos::Create(banner, Vector3(0, 0, 0), Vector3(0, -200, 0), 0.5f,
                                                EaseType::easeOutQuad, [&] { ++slid; });
    EXPECT_TRUE(slide->mRect == rect);

    // The scale needs 16 frames and the slide 32, less Create's one: 15 steps and 15 + 16 = 31
    // steps.
    Step(14);
    EXPECT_EQ(scaled, 0);
    Step();
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.4f, 1.4f, 1.4f));
    Step(15);
    EXPECT_EQ(slid, 0);
    Step();
    EXPECT_EQ(slid, 1);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, -200));
    EXPECT_EQ(rect->localPosition().z, 7.0f);
}

TEST_F(TweenMotionTest, UIRectMoveWithoutARectangleMovesTheWorldPositionWithZ) {
    // The object has no RectTransform, so the motion falls back to its world position and z is
    // moved as well.
    TweenMotion_UIRectPos::Create(go, Vector3(0, 0, 0), Vector3(2, 4, 6), 0.25f, EaseType::linear,
                                  nullptr);
    Step(15);
    EXPECT_EQ(position(), Vector3(2, 4, 6));
}

TEST_F(TweenMotionTest, RemovalFlagsDeleteTheComponentOrTheObjectAtTheEnd) {
    auto* motion = TweenMotion_Scale::Create(go, 1.0f, 2.0f, 0.25f, EaseType::linear, nullptr);
    // The flag is set after Create returns, which works because 0.25 s outlasts Create's own step;
    // a motion shorter than a frame would have ended before.
    motion->mIsDeleteOver = true;
    Ref<TweenMotion_Scale> motionRef(motion);
    Step(15);
    EXPECT_FALSE(motionRef);
    // The final value is written before the component goes.
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));

    engine::GameObject* loot = engine::GameObject::Create("loot");
    Ref<engine::GameObject> lootRef(loot);
    TweenMotion_PostionVector3::Create(loot, Vector3(0, 0, 0), Vector3(1, 0, 0), 0.25f,
                                       EaseType::linear, nullptr)
        ->mIsDeleteObjectOver = true;
    Step(14);
    EXPECT_TRUE(lootRef);
    Step();
    EXPECT_FALSE(lootRef);
}

TEST_F(TweenMotionTest, RemovalFlagsKeepTheirValueAcrossCreate) {
    auto* motion = TweenMotion_Scale::Create(go, 1.0f, 2.0f, 1.0f, EaseType::linear, nullptr);
    motion->mIsDeleteOver = true;
    // Create hands back the same component without resetting the flag, so whoever reuses a motion
    // must set the flags to what the new run needs.
    EXPECT_EQ(TweenMotion_Scale::Create(go, 2.0f, 1.0f, 1.0f, EaseType::linear, nullptr), motion);
    EXPECT_TRUE(motion->mIsDeleteOver);
}

TEST_F(TweenMotionTest, ASecondCreateTakesOverTheRunningMotion) {
    int firstActions = 0, secondActions = 0;
    auto* first = TweenMotion_PostionVector3::Create(go, Vector3(0, 0, 0), Vector3(10, 0, 0), 0.5f,
                                                     EaseType::linear, [&] { ++firstActions; });
    Step(10);
    // At frame 11 of 32 the new values, time and action replace the old ones, and the first action
    // is dropped without being called.
    auto* second = TweenMotion_PostionVector3::Create(go, Vector3(5, 5, 0), Vector3(5, 0, 0), 0.5f,
                                                      EaseType::linear, [&] { ++secondActions; });
    EXPECT_EQ(first, second);
    EXPECT_EQ(position(), Vector3(5, 5, 0));
    // A motion of another class runs beside it.
    TweenMotion_Scale::Create(go, 1.0f, 3.0f, 0.5f, EaseType::linear, nullptr);
    Step(31);
    EXPECT_EQ(position(), Vector3(5, 0, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(firstActions, 0);
    EXPECT_EQ(secondActions, 1);
}

TEST_F(TweenMotionTest, DestoryTweenRemovesAMotionOfAnyClassWithoutItsAction) {
    int actions = 0;
    TweenMotion_PostionVector3::Create(go, Vector3(0, 0, 0), Vector3(10, 0, 0), 0.25f,
                                       EaseType::linear, [&] { ++actions; });
    Step(4);
    const Vector3 stoppedAt = position();
    // Works through the base class, so a caller need not know which motion is attached. The 20
    // frames below are more than the 16 the motion had in all.
    TweenMotion_TweenBase::DestoryTween(go);
    Step(20);
    EXPECT_EQ(position(), stoppedAt);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(go->GetComponent<TweenMotion_TweenBase>(), nullptr);

    TweenMotion_SimpleBezierMove::Create(go, Vector3(0, 0, 0), Vector3(4, 0, 0), 0.4f, 0.6f, 2.0f,
                                         2.0f, Vector3::up, 1.0f, EaseType::linear, nullptr);
    TweenMotion_TweenBase::DestoryTween(go);
    Step();
    EXPECT_EQ(go->GetComponent<TweenMotion_TweenBase>(), nullptr);
    TweenMotion_TweenBase::DestoryTween(go);  // nothing left: nothing happens
}

TEST_F(TweenMotionTest, CreateRightAfterDestoryTweenStartsAFreshMotion) {
    // The banner's restart: the motion being removed is not taken over.
    TweenMotion_UIRectPos::Create(go, Vector3(0, 0, 0), Vector3(0, 10, 0), 1.0f, EaseType::linear,
                                  nullptr);
    Step(8);
    TweenMotion_TweenBase::DestoryTween(go);
    auto* fresh = TweenMotion_UIRectPos::Create(go, Vector3(0, 0, 0), Vector3(0, 10, 0), 0.25f,
                                                EaseType::linear, nullptr);
    // Watches that the removal requested for the old component does not reach the new one.
    Ref<TweenMotion_UIRectPos> freshRef(fresh);
    Step(15);
    EXPECT_TRUE(freshRef);
    EXPECT_EQ(position(), Vector3(0, 10, 0));
}

TEST_F(TweenMotionTest, StopLeavesTheObjectWhereItIs) {
    int actions = 0;
    auto* motion = TweenMotion_PostionVector3::Create(go, Vector3(0, 0, 0), Vector3(10, 0, 0),
                                                      0.25f, EaseType::linear, [&] { ++actions; });
    Step(3);
    motion->Stop();
    const Vector3 stoppedAt = position();
    Step(30);
    EXPECT_EQ(position(), stoppedAt);
    // Stop keeps the component attached, unlike DestoryTween, and returns it to the idle state.
    EXPECT_EQ(motion->state(), SimplemotionStatus::None);
    EXPECT_EQ(actions, 0);
}

TEST_F(TweenMotionTest, ACompletionActionCallingOnStartLoopsTheMotion) {
    int loops = 0;
    // Declared before Create so that the action can capture it by reference. The action must not
    // run before Create has returned and filled it; 0.25 s, being 16 frames, ensures that.
    TweenMotion_PostionVector3* finger = nullptr;
    finger = TweenMotion_PostionVector3::Create(go, Vector3(0, 0, 0), Vector3(1, 0, 0), 0.25f,
                                                EaseType::linear, [&] {
                                                    ++loops;
                                                    // Restarting inside the action has to win over the
                                                    // state the ending motion leaves: it is Running
                                                    // again and on its first point.
                                                    finger->OnStart();
                                                });
    Step(15);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(position(), Vector3(0, 0, 0));  // back on the first point
    EXPECT_EQ(finger->state(), SimplemotionStatus::Running);
    // Three more runs of 0.25 s fill these 48 frames.
    Step(16 * 3);
    EXPECT_EQ(loops, 4);
}

TEST_F(TweenMotionTest, AMotionShorterThanAFrameEndsOnItsFinalValue) {
    int actions = 0;
    // A frame of 1/64 s is longer than 0.001 s, so Create's own step finishes the motion and calls
    // the action before Create returns. The first value must not be written after that, or the
    // object would end at 0.
    auto* motion = TweenMotion_PostionVector3::Create(go, Vector3(0, 0, 0), Vector3(10, 0, 0),
                                                      0.001f, EaseType::linear, [&] { ++actions; });
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(motion->state(), SimplemotionStatus::Success);
    EXPECT_EQ(position(), Vector3(10, 0, 0));

    // A restart made by the completion action keeps its own first value.
    engine::GameObject* other = engine::GameObject::Create("other");
    bool restarted = false;
    TweenMotion_LocalVector3::Create(
        other, Vector3(0, 0, 0), Vector3(1, 0, 0), 0.0f, EaseType::linear, [&] {
            // The inner Create takes over the component while the outer one is still running; what
            // it set, (5, 5, 5) and Running, has to remain when the outer call returns.
            if (restarted) return;
            restarted = true;
            TweenMotion_LocalVector3::Create(other, Vector3(5, 5, 5), Vector3(6, 6, 6), 1.0f,
                                             EaseType::linear, nullptr);
        });
    EXPECT_EQ(other->transform()->localPosition(), Vector3(5, 5, 5));
    EXPECT_EQ(other->GetComponent<TweenMotion_LocalVector3>()->state(),
              SimplemotionStatus::Running);
}

TEST_F(TweenMotionTest, BezierMovePassesTheArcOfItsControlPoints) {
    TweenMotion_SimpleBezierMove::Create(go, Vector3(0, 0, 0), Vector3(4, 0, 0), 0.4f, 0.6f, 2.0f,
                                         2.0f, Vector3::up, 1.0f, EaseType::linear, nullptr);
    EXPECT_EQ(position(), Vector3(0, 0, 0));
    // Frame 32 is t = 0.5: y is 0.375 × (2 + 2) = 1.5 and x is 0.375 × (1.6 + 2.4) + 0.125 × 4 =
    // 2.
    Step(31);
    EXPECT_EQ(position(), Vector3(2, 1.5f, 0));
    Step(32);
    EXPECT_EQ(position(), Vector3(4, 0, 0));

    engine::GameObject* flat = engine::GameObject::Create("flat");
    // Here the widths are scaled by 0.4 and 0.6, and false means the right side;
    // Simplemotion_SimpleBezierMove2D takes its widths unscaled.
    TweenMotion_SimpleBezierMove2D::Create(flat, Vector3(0, 0, 0), Vector3(4, 0, 0), 0.4f, 0.6f,
                                           2.0f, 2.0f, false, 1.0f, EaseType::linear, nullptr);
    Step(31);
    // Control points (1.6, -0.8) and (2.4, -1.2): at 0.5 the arc is at 0.375 × (-0.8 - 1.2).
    EXPECT_EQ(flat->transform()->position(), Vector3(2, -0.75f, 0));
}

TEST_F(TweenMotionTest, ColourMotionNeedsAMeshRenderer) {
    EXPECT_EQ(TweenMotion_Color::Create(go, "_Color", engine::Color::red, engine::Color::white,
                                        1.0f, EaseType::linear, nullptr),
              nullptr);
    EXPECT_EQ(go->GetComponent<TweenMotion_Color>(), nullptr);

    engine::GameObject* model = engine::GameObject::Create("model");
    engine::GameObject* mesh = engine::GameObject::Create("mesh");
    // The renderer sits on a child, so Create has to search below the object it is given.
    mesh->transform()->SetParent(model->transform());
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    // This handle owns the shared material, so it must live as long as the renderer uses it.
    const std::unique_ptr<engine::Material> shared = engine::Material::Create("unlit");
    renderer->SetSharedMaterial(shared.get());
    auto* motion =
        TweenMotion_Color::Create(model, "_TintColor", engine::Color::black, engine::Color::white,
                                  0.25f, EaseType::linear, nullptr);
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->mMaterial.get(), renderer->material());
    Step(15);
    EXPECT_EQ(renderer->material()->GetColor("_TintColor"), engine::Color::white);
    EXPECT_NE(shared->GetColor("_TintColor"), engine::Color::white);  // its own instance
}

TEST_F(TweenMotionTest, WorldRotationFollowsTheEulerAngles) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    go->transform()->SetParent(parent->transform());
    // In spite of the class name the world rotation is driven: 90 in the world is 60 under a
    // parent turned by 30. Writing it locally would give 120.
    TweenMotion_LocalRotate::Create(go, Vector3(0, 0, 0), Vector3(0, 0, 90), 0.25f,
                                    EaseType::linear, nullptr);
    Step(15);
    EXPECT_EQ(go->transform()->rotation(), engine::Quaternion::Euler(0, 0, 90));
}

TEST_F(TweenMotionTest, MissingObjectsAndEmptyListsAreRefused) {
    testing_support::LogCapture log;
    EXPECT_EQ(TweenMotion_PostionVector3::Create(nullptr, Vector3(), Vector3(), 1.0f,
                                                 EaseType::linear, nullptr),
              nullptr);
    EXPECT_EQ(TweenMotion_LocalVector3::Create(go, std::vector<Vector3>{}, 1.0f, EaseType::linear,
                                               nullptr),
              nullptr);
    // A refused call must not leave an idle component on the object.
    EXPECT_EQ(go->GetComponent<TweenMotion_TweenBase>(), nullptr);
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "TweenMotion_PostionVector3.Create: no object given",
                                "TweenMotion_LocalVector3.Create: the value list is empty"}));
}

TEST_F(TweenMotionTest, MotionsAreRegisteredWithTheirFields) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("TweenMotion_PostionVector3");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (const engine::FieldInfo& field : type->fields()) names.emplace_back(field.name());
    // The whole list is compared in order, so a newly registered field has to be added here.
    // Progress such as mCurveValue is not part of it.
    EXPECT_EQ(names, (std::vector<std::string>{"easingType", "durationTime", "mIsDeleteOver",
                                               "mIsDeleteObjectOver", "mValueList"}));
}

TEST_F(TweenMotionTest, AClonedObjectCarriesItsMotionSettings) {
    // Added without Create, so the motion has settings but is not started; the clone copies the
    // settings and is equally idle.
    auto* motion = go->AddComponent<TweenMotion_Scale>();
    motion->easingType = EaseType::easeOutCirc;
    motion->durationTime = 2.0f;
    motion->mIsDeleteOver = true;
    motion->mValueList = {1.0f, 2.0f};
    engine::GameObject* clone = engine::Object::Instantiate(go);
    auto* copied = clone->GetComponent<TweenMotion_Scale>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->easingType, EaseType::easeOutCirc);
    EXPECT_EQ(copied->durationTime, 2.0f);
    EXPECT_TRUE(copied->mIsDeleteOver);
    EXPECT_EQ(copied->mValueList, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(copied->state(), SimplemotionStatus::None);
}

}  // namespace
