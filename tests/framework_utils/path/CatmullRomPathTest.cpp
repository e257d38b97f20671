// The Catmull-Rom path component: it passes through its points in world space, follows its
// object's placement, gives the direction of travel, and has no shape with fewer than two
// points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/path/CatmullRomPath.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CatmullRomPathTest : public testing_support::EngineTest {
protected:
    CatmullRomPath* Make(std::vector<Vector3> points) {
        CatmullRomPath* path = engine::GameObject::Create("path")->AddComponent<CatmullRomPath>();
        path->mPoints = std::move(points);
        return path;
    }
    testing_support::LogCapture log_;
};

TEST_F(CatmullRomPathTest, ThePathPassesThroughItsPointsAtEvenSteps) {
    const CatmullRomPath* path = Make({{0, 0, 0}, {0, 2, 5}, {0, 0, 10}});
    const std::vector<std::pair<float, Vector3>> stops{{0.0f, {0, 0, 0}},
                                                       {0.5f, {0, 2, 5}},
                                                       {1.0f, {0, 0, 10}},
                                                       // Outside [0, 1] the ends hold.
                                                       {-0.5f, {0, 0, 0}},
                                                       {1.5f, {0, 0, 10}}};
    for (const auto& [position, point] : stops) {
        SCOPED_TRACE(position);
        ExpectNear(path->GetPoint(position), point);
    }
    // Between the points the path bulges past the straight line, symmetric about the middle.
    const Vector3 quarter = path->GetPoint(0.25f);
    EXPECT_GT(quarter.y, 1.0f);
    ExpectNear(path->GetPoint(0.75f), {quarter.x, quarter.y, 10.0f - quarter.z});
}

TEST_F(CatmullRomPathTest, TheDirectionOfTravelIsTheUnitTangent) {
    const CatmullRomPath* straight = Make({{0, 0, 0}, {0, 0, 4}, {0, 0, 10}});
    for (float position : {0.0f, 0.3f, 0.5f, 1.0f})
        ExpectNear(straight->GetTangent(position), {0, 0, 1});
    const CatmullRomPath* arc = Make({{0, 0, 0}, {0, 2, 5}, {0, 0, 10}});
    // Rising at first, level at the top, falling at the end.
    EXPECT_GT(arc->GetTangent(0.1f).y, 0.0f);
    ExpectNear(arc->GetTangent(0.5f), {0, 0, 1});
    EXPECT_LT(arc->GetTangent(0.9f).y, 0.0f);
    EXPECT_NEAR(arc->GetTangent(0.1f).magnitude(), 1.0f, 1e-5f);
    // The tangent agrees with the points around it.
    const Vector3 step = arc->GetPoint(0.301f) - arc->GetPoint(0.299f);
    ExpectNear(arc->GetTangent(0.3f), step.normalized());
}

TEST_F(CatmullRomPathTest, ThePathIsReadThroughItsObjectsPlacement) {
    CatmullRomPath* path = Make({{0, 0, 0}, {0, 2, 5}, {0, 0, 10}});
    engine::Transform* placed = path->transform();
    placed->SetPosition({1, 1, 1});
    placed->SetLocalScale({1, 1, 0.5f});  // stretched to half the length, as a flight does
    placed->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));  // forward becomes +x
    ExpectNear(path->GetPoint(0.0f), {1, 1, 1});
    ExpectNear(path->GetPoint(0.5f), {3.5f, 3, 1});
    ExpectNear(path->GetPoint(1.0f), {6, 1, 1});
    ExpectNear(path->GetTangent(0.5f), {1, 0, 0});
}

TEST_F(CatmullRomPathTest, FewerThanTwoPointsHaveNoShape) {
    CatmullRomPath* path = Make({{3, 3, 3}});
    path->transform()->SetPosition({1, 2, 3});
    ExpectNear(path->GetPoint(0.5f), {1, 2, 3});
    ExpectNear(path->GetTangent(0.5f), {0, 0, 1});
    EXPECT_EQ(log_.errors().size(), 2u);
}

}  // namespace
