/*
 * Checks the easing equations, the table that finds them by key and the path helpers that go with
 * them. An equation takes a start, an end and a progress and returns a value, so the tests feed it
 * chosen progress and compare numbers. Interp works on a list with an extra point at each end, so
 * a path goes through PathControlPointGenerator first. The drawing test reads the shared
 * DebugLines and clears it before and after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DebugLines.h"
#include "framework/utils/tween/EaseTween.h"

namespace {

using engine::Vector3;

// Running from 2 to 12 tests the start offset and the scale together: easeInQuad at 0.3 gives 2 +
// 10 × 0.09 = 2.9. The in-out rows are 7 at half way whatever the curve, so at03 is the column
// that tells those curves apart.
struct EaseCase {
    EaseType type;
    float at0, atHalf, at1, at03;
};

// Values of the equations from 2 to 12, computed apart from the code in double precision.
const EaseCase kCases[] = {
    {EaseType::easeInQuad, 2.0f, 4.5f, 12.0f, 2.9f},
    {EaseType::easeOutQuad, 2.0f, 9.5f, 12.0f, 7.1f},
    {EaseType::easeInOutQuad, 2.0f, 7.0f, 12.0f, 3.8f},
    {EaseType::easeInCubic, 2.0f, 3.25f, 12.0f, 2.27f},
    {EaseType::easeOutCubic, 2.0f, 10.75f, 12.0f, 8.57f},
    {EaseType::easeInOutCubic, 2.0f, 7.0f, 12.0f, 3.08f},
    {EaseType::easeInQuart, 2.0f, 2.625f, 12.0f, 2.081f},
    {EaseType::easeOutQuart, 2.0f, 11.375f, 12.0f, 9.599f},
    {EaseType::easeInOutQuart, 2.0f, 7.0f, 12.0f, 2.648f},
    {EaseType::easeInQuint, 2.0f, 2.3125f, 12.0f, 2.0243f},
    {EaseType::easeOutQuint, 2.0f, 11.6875f, 12.0f, 10.3193f},
    {EaseType::easeInOutQuint, 2.0f, 7.0f, 12.0f, 2.3888f},
    {EaseType::easeInSine, 2.0f, 4.928932f, 12.0f, 3.089935f},
    {EaseType::easeOutSine, 2.0f, 9.071068f, 12.0f, 6.539905f},
    {EaseType::easeInOutSine, 2.0f, 7.0f, 12.0f, 4.061074f},
    {EaseType::easeInExpo, 2.009766f, 2.3125f, 12.0f, 2.078125f},
    {EaseType::easeOutExpo, 2.0f, 11.6875f, 11.99023f, 10.75f},
    {EaseType::easeInOutExpo, 2.004883f, 7.0f, 11.99512f, 2.3125f},
    {EaseType::easeInCirc, 2.0f, 3.339746f, 12.0f, 2.460608f},
    {EaseType::easeOutCirc, 2.0f, 10.66025f, 12.0f, 9.141428f},
    {EaseType::easeInOutCirc, 2.0f, 7.0f, 12.0f, 3.0f},
    {EaseType::linear, 2.0f, 7.0f, 12.0f, 5.0f},
    {EaseType::spring, 2.0f, 12.51016f, 12.0f, 9.614199f},
    {EaseType::easeInBounce, 2.0f, 4.34375f, 12.0f, 2.69375f},
    {EaseType::easeOutBounce, 2.0f, 9.65625f, 12.0f, 8.80625f},
    {EaseType::easeInOutBounce, 2.0f, 7.0f, 12.0f, 2.45f},
    {EaseType::easeInBack, 2.0f, 1.123025f, 12.0f, 1.198005f},
    {EaseType::easeOutBack, 2.0f, 12.87697f, 12.0f, 11.07132f},
    {EaseType::easeInOutBack, 2.0f, 7.0f, 12.0f, 1.211665f},
    {EaseType::easeInElastic, 2.0f, 1.84375f, 12.0f, 1.960937f},
    {EaseType::easeOutElastic, 2.0f, 12.15625f, 12.0f, 10.75f},
    {EaseType::easeInOutElastic, 2.0f, 7.0f, 12.0f, 1.84375f},
};

TEST(EaseTweenTable, EveryKeyMatchesItsEquationAtChosenProgress) {
    // The loop checks the rows it finds, so a dropped row would go unnoticed without this count.
    ASSERT_EQ(std::size(kCases), 32u);
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const EasingFunction f = EaseTween::instance().GetEaseFunction(c.type);
        ASSERT_TRUE(f);
        EXPECT_NEAR(f(2.0f, 12.0f, 0.0f), c.at0, 2e-5f);
        EXPECT_NEAR(f(2.0f, 12.0f, 0.5f), c.atHalf, 2e-5f);
        EXPECT_NEAR(f(2.0f, 12.0f, 1.0f), c.at1, 2e-5f);
        EXPECT_NEAR(f(2.0f, 12.0f, 0.3f), c.at03, 2e-5f);
    }
}

// A key with no equation, whether named in the enum or outside it, gives an empty function.
// Callers have to test the result before they call it.
TEST(EaseTweenTable, PunchAndUnknownKeysHaveNoEquation) {
    EaseTween& table = EaseTween::instance();
    EXPECT_FALSE(table.GetEaseFunction(EaseType::punch));
    EXPECT_FALSE(table.GetEaseFunction(static_cast<EaseType>(40)));
    EXPECT_FALSE(table.GetEaseFunction(static_cast<EaseType>(-1)));
    EXPECT_FALSE(table.GetEasingFunction(EaseType::punch));
    EXPECT_EQ(table.GetEaseFunction(EaseType::linear)(0.0f, 10.0f, 0.25f), 2.5f);
}

TEST(EaseTweenTable, OnlyLinearAndSpringClampTheirProgress) {
    const EaseTween& table = EaseTween::instance();
    EXPECT_EQ(table.linear(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(table.linear(0.0f, 10.0f, -0.5f), 0.0f);
    EXPECT_EQ(table.spring(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(table.easeInQuad(0.0f, 10.0f, 1.5f), 22.5f);
}

TEST(EaseTweenTable, EndPointsAndOvershoots) {
    const EaseTween& table = EaseTween::instance();
    EXPECT_EQ(table.easeInElastic(0.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(table.easeOutElastic(0.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(table.easeInOutElastic(3.0f, 5.0f, 1.0f), 5.0f);
    // At half way the two back equations leave the range by the same 0.0876975, one above the end
    // and one below the start.
    EXPECT_NEAR(table.easeOutBack(0.0f, 1.0f, 0.5f), 1.0876975f, 1e-6f);
    EXPECT_NEAR(table.easeInBack(0.0f, 1.0f, 0.5f), -0.0876975f, 1e-6f);
    // 1.5 / 2.75 is the low point of the second bounce, where the squared term is 0 and 0.75
    // remains.
    EXPECT_FLOAT_EQ(table.easeOutBounce(0.0f, 1.0f, 1.5f / 2.75f), 0.75f);
    EXPECT_FLOAT_EQ(table.easeOutBounce(0.0f, 1.0f, 1.0f), 1.0f);
    // The expo equations miss their ends by c / 1024 (c / 2048 in the in-out form).
    EXPECT_FLOAT_EQ(table.easeInExpo(0.0f, 1024.0f, 0.0f), 1.0f);
    // A range of 1024, or 2048 in the in-out form, makes the miss exactly 1.
    EXPECT_FLOAT_EQ(table.easeOutExpo(0.0f, 1024.0f, 1.0f), 1023.0f);
    EXPECT_FLOAT_EQ(table.easeInOutExpo(0.0f, 2048.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(table.easeInOutExpo(0.0f, 2048.0f, 1.0f), 2047.0f);
}

TEST(EaseTweenTable, BounceComparesItsThirdBreakpointInDoublePrecision) {
    // 0.90909094f is the float nearest 2.5 / 2.75 and lies above the double quotient, so it
    // takes the last branch: u = v - 0.95454544.
    const float v = 2.5f / 2.75f;
    ASSERT_GT(static_cast<double>(v), 2.5 / 2.75);
    // u is about -0.04545, so the expected value is 0.015625 + 0.984375 = 1.
    const float u = v - 0.95454544f;
    EXPECT_FLOAT_EQ(EaseTween::instance().easeOutBounce(0.0f, 1.0f, v),
                    7.5625f * u * u + 0.984375f);
}

// From 350 to 10 the short way is +20, so half way is 360, which is not wrapped back to 0. From 10
// to 350 it is -20, which gives 0.
TEST(EaseTweenExtras, ClerpTurnsTheShortWayAndPunchDecays) {
    const EaseTween& table = EaseTween::instance();
    EXPECT_FLOAT_EQ(table.clerp(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(table.clerp(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(table.clerp(10.0f, 50.0f, 0.5f), 30.0f);
    EXPECT_EQ(table.punch(1.0f, 0.0f), 0.0f);
    EXPECT_EQ(table.punch(1.0f, 1.0f), 0.0f);
    // 2^-1 × sin(0.1 × 2π / 0.3) = 0.5 × sin(120°)
    EXPECT_NEAR(table.punch(2.0f, 0.1f), 2.0f * 0.5f * 0.8660254f, 1e-5f);
}

// The added points mirror the neighbour across each end: 0 - (1 - 0) = -1 and 2 + (2 - 1) = 3.
// They shape the curve but are not reached: Interp at 0 and 1 returns the real ends.
TEST(EaseTweenPath, ControlPointsMirrorTheEndsAndInterpPassesThePoints) {
    const std::vector<Vector3> path = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const std::vector<Vector3> points = EaseTween::PathControlPointGenerator(path);
    const std::vector<Vector3> expected = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(points, expected);
    EXPECT_EQ(EaseTween::Interp(points, 0.0f), Vector3(0, 0, 0));
    EXPECT_EQ(EaseTween::Interp(points, 0.5f), Vector3(1, 0, 0));
    EXPECT_EQ(EaseTween::Interp(points, 1.0f), Vector3(2, 0, 0));
}

// When the first and last points coincide, the extra points come from the other end of the loop:
// path[2] goes before the start and path[1] after the end. The curve then runs on through the join
// as if the loop had no ends.
TEST(EaseTweenPath, AClosedPathWrapsItsExtraPoints) {
    const std::vector<Vector3> path = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    const std::vector<Vector3> points = EaseTween::PathControlPointGenerator(path);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[0], points[3]);
    EXPECT_EQ(points[5], points[2]);
}

// Three points give 3 × 20 = 60 curve segments but only two straight lines. The last curve segment
// has the final point as its start.
TEST(EaseTweenPath, DrawingGivesTwentySegmentsPerPoint) {
    engine::DebugLines::Clear();
    EaseTween::DrawPathHelper({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, engine::Color::red);
    const auto& lines = engine::DebugLines::Visible();
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines.back().start, Vector3(2, 0, 0));
    engine::DebugLines::Clear();
    EaseTween::DrawLineHelper({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, engine::Color::red);
    EXPECT_EQ(engine::DebugLines::Visible().size(), 2u);
    engine::DebugLines::Clear();
}

}  // namespace
