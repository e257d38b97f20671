/*
 * Fixes the sign and zero conventions of the direction, distance and angle helpers in ToolGraph.
 * Flat angles start at up and grow counter-clockwise, while turns about an axis take their sign
 * from that axis. Degenerate input, such as a zero section count, an empty fan, a line of zero
 * length or points sharing x and y, has its own expected result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "framework/utils/geometry/ToolGraph.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

TEST(ToolGraphDirections, AnglesTurnCounterClockwiseFromUp) {
    EXPECT_EQ(ToolGraph::GetDirectByAngle2D(0), Vector2(0, 1));
    EXPECT_EQ(ToolGraph::GetDirectByAngle2D(90), Vector2(-1, 0));
    EXPECT_EQ(ToolGraph::GetDirectByAngle2D(180), Vector2(0, -1));
    EXPECT_EQ(ToolGraph::GetDirectByAngle2D(-90), Vector2(1, 0));
}

TEST(ToolGraphDirections, SectorsForEachSectionCount) {
    struct Case {
        int sections, index;
        float angle;
    };
    // The angle is index × 360 / sections and wraps: index 5 of 4 gives 450, which is 90 again.
    const Case cases[] = {{1, 0, 0},   {1, 3, 0},   {2, 1, 180}, {3, 1, 120}, {4, 5, 90},
                          {4, 3, 270}, {6, 2, 120}, {8, 7, 315}, {8, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sections) + " sections, index " + std::to_string(c.index));
        EXPECT_EQ(ToolGraph::GetDirectByAngleSection2D(c.sections, c.index),
                  ToolGraph::GetDirectByAngle2D(c.angle));
    }
    testing_support::LogCapture log;
    EXPECT_EQ(ToolGraph::GetDirectByAngleSection2D(0, 3), Vector2::zero);
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "ToolGraph.GetDirectByAngleSection2D: the section count must be "
                                "positive, got 0"}));
}

TEST(ToolGraphDirections, LeftFanSpansItsAngleAroundLeft) {
    const float diagonal = 0.70710677f;
    // The edges are included: three directions over 90 degrees sit 45 below left, on left and 45
    // above.
    EXPECT_EQ(
        ToolGraph::GetLeftScatterDirect2D(3, 90),
        (std::vector<Vector3>{{-diagonal, -diagonal, 0}, {-1, 0, 0}, {-diagonal, diagonal, 0}}));
    EXPECT_EQ(ToolGraph::GetLeftScatterDirect2D(1, 90), (std::vector<Vector3>{{-1, 0, 0}}));
    EXPECT_TRUE(ToolGraph::GetLeftScatterDirect2D(0, 90).empty());
}

TEST(ToolGraphDirections, PerpendicularsAndSideNormals) {
    EXPECT_EQ(ToolGraph::GetVerticalDir(Vector2(0, 1)), Vector2(1, 0));
    // A clockwise turn, scaled to unit length: (3, 0) gives (0, -1), not (0, -3).
    EXPECT_EQ(ToolGraph::GetVerticalDir(Vector2(3, 0)), Vector2(0, -1));
    // The third point only picks which of the two unit normals is returned.
    EXPECT_EQ(ToolGraph::DirectionVector2D(Vector2(0, 0), Vector2(1, 0), Vector2(0.5f, 2)),
              Vector2(0, 1));
    EXPECT_EQ(ToolGraph::DirectionVector2D(Vector2(0, 0), Vector2(1, 0), Vector2(0.5f, -2)),
              Vector2(0, -1));
}

TEST(ToolGraphDirections, DistanceToAnInfiniteLineOrToASinglePoint) {
    // The point lies beyond the segment's end, where the distance to (2, 0) would be 4.24; its
    // height above the endless line counts instead.
    EXPECT_FLOAT_EQ(
        ToolGraph::DistanceOfPointToVector2D(Vector2(0, 0), Vector2(2, 0), Vector2(5, 3)), 3.0f);
    EXPECT_FLOAT_EQ(
        ToolGraph::DistanceOfPointToVector2D(Vector2(1, 1), Vector2(3, 3), Vector2(3, 1)),
        1.4142135f);
    EXPECT_FLOAT_EQ(
        ToolGraph::DistanceOfPointToVector2D(Vector2(1, 1), Vector2(1, 1), Vector2(4, 5)), 5.0f);
}

TEST(ToolGraphAngles, SignedAngles) {
    const Vector3 x(1, 0, 0), y(0, 1, 0);
    EXPECT_EQ(ToolGraph::SignedAngleBetween(x, x, Vector3(0, 0, 1)), 0.0f);
    EXPECT_FLOAT_EQ(ToolGraph::SignedAngleBetween(x, y, Vector3(0, 0, 1)), 90.0f);
    EXPECT_FLOAT_EQ(ToolGraph::SignedAngleBetween(x, y, Vector3(0, 0, -1)), -90.0f);
    EXPECT_FLOAT_EQ(ToolGraph::CountAngleByZ(x, y), 90.0f);
    EXPECT_FLOAT_EQ(ToolGraph::CountAngleByZ(y, Vector3(1, 0, 5)), -90.0f);
    // Only the parts across the axis count.
    EXPECT_FLOAT_EQ(ToolGraph::AngleAroundAxis(Vector3(1, 5, 0), Vector3(0, -3, 1), Vector3::up),
                    -90.0f);
    // Flattened, z turns onto x; z × x is up, so the angle is positive.
    EXPECT_FLOAT_EQ(ToolGraph::AngleAroundAxis(Vector3(0, 5, 1), Vector3(1, -3, 0), Vector3::up),
                    90.0f);
}

TEST(ToolGraphAngles, RotationOntoAFlatDirection) {
    // The arguments are points, not directions: the step (0, 2) already faces up and the z of 7 is
    // ignored.
    EXPECT_EQ(ToolGraph::GetAngleByDir2D(Vector3(1, 1, 0), Vector3(1, 3, 7)), Quaternion::identity);
    EXPECT_EQ(ToolGraph::GetAngleByDir2D(Vector3(0, 0, 0), Vector3(-2, 0, 0)) * Vector3::up,
              Vector3(-1, 0, 0));
    // Points sharing x and y give the identity instead of a rotation towards nothing.
    EXPECT_EQ(ToolGraph::GetAngleByDir2D(Vector3(2, 2, 0), Vector3(2, 2, 5)), Quaternion::identity);
    EXPECT_EQ(ToolGraph::GetAngleByDir2D(Vector3(2, 2, 0), Vector3(2, 2, 0)), Quaternion::identity);
}

TEST(ToolGraphAngles, PointTurnedAboutAVerticalLine) {
    // The offset (1, 0) in x and z becomes (0, 1) at an unchanged height. Positive angles here
    // carry x towards z, the turn AngleAroundAxis counts as negative.
    EXPECT_EQ(ToolGraph::rotatePointY(Vector3(2, 7, 1), Vector3(1, 0, 1), 90), Vector3(1, 7, 2));
    EXPECT_EQ(ToolGraph::rotatePointY(Vector3(2, 7, 1), Vector3(1, 0, 1), 180), Vector3(0, 7, 1));
}

}  // namespace
