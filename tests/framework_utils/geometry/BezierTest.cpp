/*
 * Checks how the cubic curve places its two inner control points, evaluates progress and caches
 * its polynomial constants. The three factory forms share one flat segment first, then a target
 * with depth and coinciding ends pull their rules apart. The last two tests build curves from
 * explicit points, and the constants are read only after CheckConstant has been called.
 */
#include <gtest/gtest.h>

#include "framework/utils/geometry/Bezier.h"

namespace {

using engine::Vector3;

const Vector3 kOrg(0, 0, 0);
const Vector3 kTarget(4, 0, 0);

struct FormCase {
    const char* name;
    Bezier curve;
    Vector3 p1, p2;
};

TEST(Bezier, ControlPointRulesOfTheThreeForms) {
    // Along x, 0.4 and 0.6 of the distance 4 give 1.6 and 2.4. The scaled form also multiplies the
    // widths by those fractions, 2 × 0.4 = 0.8 and 2 × 0.6 = 1.2, and right of +x is -y.
    const FormCase cases[] = {
        {"side vector",
         Bezier::FromSideVector(kOrg, kTarget, 0.4f, 0.6f, 2, 2, Vector3::up),
         {1.6f, 2, 0},
         {2.4f, 2, 0}},
        {"scaled right",
         Bezier::FromDirectionScaled(kOrg, kTarget, 0.4f, 0.6f, 2, 2, false),
         {1.6f, -0.8f, 0},
         {2.4f, -1.2f, 0}},
        {"scaled left",
         Bezier::FromDirectionScaled(kOrg, kTarget, 0.4f, 0.6f, 2, 2, true),
         {1.6f, 0.8f, 0},
         {2.4f, 1.2f, 0}},
        {"plain right",
         Bezier::FromDirection(kOrg, kTarget, 0.4f, 0.6f, 2, 2, false),
         {1.6f, -2, 0},
         {2.4f, -2, 0}},
        {"plain left",
         Bezier::FromDirection(kOrg, kTarget, 0.4f, 0.6f, 2, 2, true),
         {1.6f, 2, 0},
         {2.4f, 2, 0}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.curve.p0, kOrg);
        EXPECT_EQ(c.curve.p1, c.p1);
        EXPECT_EQ(c.curve.p2, c.p2);
        EXPECT_EQ(c.curve.p3, kTarget);
        EXPECT_EQ(c.curve.GetPointAtTimeEx(0.0f), kOrg);
        EXPECT_EQ(c.curve.GetPointAtTimeEx(1.0f), kTarget);
        // At 0.5 the cubic weighs the control points 3/8 each.
        EXPECT_EQ(c.curve.GetPointAtTimeEx(0.5f), 0.375f * (c.p1 + c.p2) + 0.125f * kTarget);
    }
    EXPECT_EQ(
        Bezier::FromSideVector(kOrg, kTarget, 0.4f, 0.6f, 2, 2, Vector3::up).GetPointAtTimeEx(0.5f),
        Vector3(2, 1.5f, 0));
}

TEST(Bezier, DistanceIgnoresDepthButTheSideVectorFormsDirectionDoesNot) {
    const Vector3 target(3, 4, 12);
    const Bezier curve = Bezier::FromSideVector(kOrg, target, 0.5f, 1.0f, 0, 0, Vector3::up);
    // dist is 5 (x and y only), dir is (3, 4, 12) / 13.
    EXPECT_EQ(curve.p1, target / 13.0f * 2.5f);
    EXPECT_EQ(curve.p2, target / 13.0f * 5.0f);
    // The flat forms leave depth out of the direction.
    EXPECT_EQ(Bezier::FromDirection(kOrg, target, 1.0f, 1.0f, 0, 0, false).p1, Vector3(3, 4, 0));
}

TEST(Bezier, EqualEndsGiveTheSideOffsetsAlone) {
    const Vector3 at(1, 1, 1);
    // With no distance to cover, only the widths 1 and 2 along up remain: y is 1 + 1 and 1 + 2.
    const Bezier curve = Bezier::FromSideVector(at, at, 0.4f, 0.6f, 1, 2, Vector3::up);
    EXPECT_EQ(curve.p1, Vector3(1, 2, 1));
    EXPECT_EQ(curve.p2, Vector3(1, 3, 1));
}

TEST(Bezier, ProgressBeyondOneContinuesTheCubic) {
    // Evenly spaced points reduce the cubic to x = 3t, so unclamped progress 1.1 must give 3.3.
    const Bezier line(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0));
    EXPECT_EQ(line.GetPointAtTimeEx(1.1f), Vector3(3.3f, 0, 0));
    EXPECT_EQ(line.GetPointAtTimeEx(-0.1f), Vector3(-0.3f, 0, 0));
}

TEST(Bezier, ConstantsAreThePolynomialAndRecomputedOnlyWhenPointsMove) {
    Bezier curve(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(3, 2, 0), Vector3(4, 0, 1));
    curve.CheckConstant();
    const float t = 0.3f;
    // The sum has no constant term, so it matches the curve only because p0 is the origin.
    const Vector3 polynomial(curve.Ax * t * t * t + curve.Bx * t * t + curve.Cx * t,
                             curve.Ay * t * t * t + curve.By * t * t + curve.Cy * t,
                             curve.Az * t * t * t + curve.Bz * t * t + curve.Cz * t);
    EXPECT_EQ(polynomial, curve.GetPointAtTimeEx(t));
    EXPECT_EQ(curve.b3, curve.p3);
    // A value these points do not produce: if it survives the call, nothing was recomputed.
    curve.Ax = 99.0f;
    curve.CheckConstant();  // no point moved
    EXPECT_EQ(curve.Ax, 99.0f);
    curve.p3 = Vector3(5, 0, 1);
    curve.CheckConstant();
    EXPECT_NE(curve.Ax, 99.0f);
}

}  // namespace
