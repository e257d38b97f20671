// The course of a flight: the path and speed chosen by distance (the slow path up to 4 units,
// the fast one beyond), the path laid from the start towards the target and stretched to it,
// the speed curve mapping time to path position, and the faults of a missing path.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/CurveAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/LR_FlightPath.h"
#include "game/fight/machine/FlightCourse.h"
#include "tests/game_data/support/GameTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using testing_support::ScriptedPresentationRandom;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class FlightCourseTest : public game_data_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "assets", {});
        root_ = GameObject::Create("weapon root")->transform();
        root_->SetPosition({1.0f, 0.0f, -2.0f});
        // The pack's sword: both paths and the speed curve.
        model_ = engine::Resources::Load<LR_WeaponModel>("Prefab/WeaponModel/steelgrain");
        ASSERT_NE(model_, nullptr);
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Application::SetPaths({}, {});
        GameTest::TearDown();
    }
    engine::Transform* root_ = nullptr;
    LR_WeaponModel* model_ = nullptr;
    testing_support::LogCapture log_;
};

TEST_F(FlightCourseTest, TheDistanceChoosesThePathAndTheSpeed) {
    struct Case {
        float distance;
        bool fast;
        float duration;
    };
    const std::vector<Case> cases{
        {0.0f, false, 0.0f},        {2.0f, false, 2.0f / 9.0f},
        {4.0f, false, 4.0f / 9.0f}, {4.001f, true, 4.001f / 13.0f},
        {13.0f, true, 1.0f},
    };
    ScriptedPresentationRandom random;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(FlightCourse::IsFast(c.distance), c.fast);
        EXPECT_FLOAT_EQ(FlightCourse::FlightTime(c.distance), c.duration);
        random.Queue({0.5f});
        FlightCourse course = FlightCourse::Lay(
            *model_, root_, root_->position(), root_->position() + Vector3{0.0f, c.distance, 0.0f});
        EXPECT_EQ(course.fast(), c.fast);
        EXPECT_FLOAT_EQ(course.duration(), c.duration);
        ASSERT_NE(course.path(), nullptr);
        const auto* proto = (c.fast ? model_->_Fastspine : model_->_Slowspine).get();
        EXPECT_EQ(course.path()->mPoints, proto->mPoints);
        EXPECT_EQ(course.path()->transform()->parent(), root_);
        course.Destroy();
    }
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(FlightCourseTest, ThePathRunsFromTheStartToTheTarget) {
    const Vector3 start = root_->position();
    const Vector3 target = start + Vector3{3.0f, 6.0f, 0.0f};  // 6.7 units: the fast path
    // The roll about the path's axis is drawn in the model's range, -30 to 30 degrees, by the
    // presentation generator: it only shows.
    ScriptedPresentationRandom random{1.0f};
    FlightCourse course = FlightCourse::Lay(*model_, root_, start, target);
    EXPECT_EQ(random.remaining(), 0u);
    ExpectNear(course.PointAt(0.0f), start);
    ExpectNear(course.PointAt(course.duration()), target);
    ExpectNear(course.PointAt(course.duration() * 4.0f), target);
    // The fast path's middle point (0, 0.8, 4) of its 10 units: the path is stretched to the
    // distance along its axis only, and turned about it.
    const Vector3 middle = course.Point(0.5f);
    const Vector3 axis = (target - start).normalized();
    const Vector3 along = start + axis * (course.distance() * 0.4f);
    EXPECT_NEAR(Vector3::Dot(middle - start, axis), course.distance() * 0.4f, 1e-4f);
    EXPECT_NEAR((middle - along).magnitude(), 0.8f, 1e-4f);
    // It arrives heading on towards the target, bowed in from the side.
    const Vector3 heading = course.Tangent(1.0f);
    EXPECT_NEAR(heading.magnitude(), 1.0f, 1e-4f);
    EXPECT_GT(Vector3::Dot(heading, axis), 0.5f);
    EXPECT_LT(Vector3::Dot(heading, axis), 0.999f);
}

TEST_F(FlightCourseTest, TheSpeedCurveMapsTimeToPathPosition) {
    FlightCourse course = FlightCourse::Lay(*model_, root_, root_->position(),
                                            root_->position() + Vector3{0.0f, 0.0f, 3.0f});
    const engine::CurveAsset* speed = model_->_speedAni.get();
    ASSERT_NE(speed, nullptr);
    for (const float part : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(part);
        EXPECT_FLOAT_EQ(course.PositionAt(part * course.duration()), speed->Evaluate(part));
    }
    EXPECT_FLOAT_EQ(course.PositionAt(-1.0f), speed->Evaluate(0.0f));
    EXPECT_FLOAT_EQ(course.PositionAt(course.duration() * 2.0f), 1.0f);
    // A course of no length is at its end at once.
    FlightCourse none = FlightCourse::Lay(*model_, root_, root_->position(), root_->position());
    EXPECT_FLOAT_EQ(none.duration(), 0.0f);
    EXPECT_FLOAT_EQ(none.PositionAt(0.0f), 1.0f);
}

TEST_F(FlightCourseTest, WithoutItsPathACourseRunsStraight) {
    auto* bare = GameObject::Create("bare model")->AddComponent<LR_WeaponModel>();
    const Vector3 start = root_->position();
    const Vector3 target = start + Vector3{0.0f, 2.0f, 0.0f};
    FlightCourse course = FlightCourse::Lay(*bare, root_, start, target);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"飞行路径缺失:bare model"});
    EXPECT_EQ(course.path(), nullptr);
    EXPECT_FLOAT_EQ(course.duration(), 2.0f / 9.0f);
    // No speed curve either: time runs the course evenly.
    ExpectNear(course.PointAt(course.duration() / 2.0f), start + Vector3{0.0f, 1.0f, 0.0f});
    ExpectNear(course.PointAt(course.duration()), target);
    ExpectNear(course.Tangent(0.3f), {0.0f, 1.0f, 0.0f});
}

}  // namespace
