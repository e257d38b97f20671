/*
 * Pins rotations given in degrees in a left-handed world: how they are built from axes, Euler
 * angles and directions, how they combine, and how they interpolate. A product applies its right
 * factor first, and multiplying by a vector turns that vector. Most expectations compare what a
 * rotation does to vectors instead of its four components, because a quaternion and its negation
 * are the same rotation. Degenerate inputs, such as a zero axis or viewing vector, must give the
 * identity.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// The tolerance is in the unit of the vectors passed: the default suits unit-length directions,
// while the Euler test passes 0.01 because it compares degrees.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Two quaternions are the same rotation when they move every axis alike; this is far stricter
// than ==, whose dot-product tolerance lets about 0.16 degrees pass.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    ExpectNear(actual * Vector3::right, expected * Vector3::right);
    ExpectNear(actual * Vector3::up, expected * Vector3::up);
    ExpectNear(actual * Vector3::forward, expected * Vector3::forward);
}

// Flipping all four signs leaves the rotation unchanged, because the quaternion enters twice when
// a vector is turned and the signs cancel.
Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

TEST(Quaternion, PositiveAnglesTurnClockwiseInTheLeftHandedWorld) {
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::up) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::right) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::forward) * Vector3::right, Vector3::up);
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3(0.0f, 5.0f, 0.0f)) * Vector3::forward,
               Vector3::right);  // the axis need not be a unit vector
    // A zero axis cannot be normalized, so the result is no rotation whatever the angle.
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, EulerRotatesAboutZThenXThenY) {
    // Each step by hand: z 90 takes right to up, x 90 takes up to forward, y 90 takes forward
    // to right. Any other order sends right somewhere else (y-x-z would give left).
    const Quaternion q = Quaternion::Euler(90.0f, 90.0f, 90.0f);
    ExpectNear(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right, Vector3::up);
    ExpectNear(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::up, Vector3::forward);
    ExpectNear(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward, Vector3::right);
    // Traced through the steps: right goes to up, then to forward, then back to right. Forward is
    // untouched by z, goes to down by x, and stays there under y.
    ExpectNear(q * Vector3::right, Vector3::right);
    ExpectNear(q * Vector3::up, Vector3::forward);
    ExpectNear(q * Vector3::forward, Vector3::down);

    const Vector3 v{0.3f, -1.2f, 2.5f};
    // The innermost product acts first, so z turns v before x and y do. Three different angles and
    // an uneven vector make a wrong order visible, where quarter turns can agree by chance.
    const Vector3 byHand = Quaternion::AngleAxis(45.0f, Vector3::up) *
                           (Quaternion::AngleAxis(30.0f, Vector3::right) *
                            (Quaternion::AngleAxis(60.0f, Vector3::forward) * v));
    ExpectNear(Quaternion::Euler(30.0f, 45.0f, 60.0f) * v, byHand);
    ExpectNear(Quaternion::Euler(Vector3(30.0f, 45.0f, 60.0f)) * v, byHand);
}

struct EulerCase {
    Vector3 angles;
    // The angles eulerAngles() must report; they differ from `angles` beyond wrapping when
    // the pitch lies outside [-90, 90] or at gimbal lock.
    Vector3 reported;
};

// Each row is checked twice: against the reported angles, and as a rotation rebuilt from them.
class QuaternionEulerRoundTrip : public testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEulerRoundTrip, EulerAnglesInvertsEulerWithinZeroTo360) {
    const EulerCase c = GetParam();
    const Quaternion q = Quaternion::Euler(c.angles);
    const Vector3 e = q.eulerAngles();
    // The range is half open: a full turn must come back as 0. In float, adding 360 to a very
    // small negative angle can round to 360 itself, which the upper check would catch.
    for (float angle : {e.x, e.y, e.z}) {
        EXPECT_GE(angle, 0.0f) << e;
        EXPECT_LT(angle, 360.0f) << e;
    }
    ExpectNear(e, c.reported, 0.01f);
    // The reported triple may differ from the input, so this confirms that it still describes the
    // same rotation.
    ExpectSameRotation(Quaternion::Euler(e), q);
}

// Angles inside the pitch range only wrap: 735 becomes 735 - 720 = 15 and -45 becomes 315. A pitch
// of 200 is folded first, to 180 - 200 = -20, and then wraps to 330 + 10 = 340. At gimbal lock yaw
// and roll turn about the same line, so just their combination survives: 50 - 20 = 30 at a pitch
// of 90, and 10 + 20 = 30 at 270.
INSTANTIATE_TEST_SUITE_P(
    Triples, QuaternionEulerRoundTrip,
    testing::Values(EulerCase{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                    EulerCase{{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
                    EulerCase{{-30.0f, 45.0f, 200.0f}, {330.0f, 45.0f, 200.0f}},
                    EulerCase{{45.0f, -90.0f, 270.0f}, {45.0f, 270.0f, 270.0f}},
                    EulerCase{{89.0f, 359.0f, 1.0f}, {89.0f, 359.0f, 1.0f}},
                    EulerCase{{-89.0f, 735.0f, -45.0f}, {271.0f, 15.0f, 315.0f}},
                    EulerCase{{0.0f, -0.001f, 0.0f}, {0.0f, 359.999f, 0.0f}},
                    // Pitch past 90 comes back as (180 - x, y + 180, z + 180).
                    EulerCase{{120.0f, 30.0f, 60.0f}, {60.0f, 210.0f, 240.0f}},
                    EulerCase{{200.0f, 0.0f, 0.0f}, {340.0f, 180.0f, 180.0f}},
                    // Gimbal lock: roll folds into yaw (y - z at +90, y + z at -90).
                    EulerCase{{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
                    EulerCase{{90.0f, 50.0f, 20.0f}, {90.0f, 30.0f, 0.0f}},
                    EulerCase{{270.0f, 10.0f, 20.0f}, {270.0f, 30.0f, 0.0f}}));

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpAsFarAsItCan) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    // Only the direction of the viewing vector counts, not its length.
    EXPECT_EQ(Quaternion::LookRotation({0.0f, 0.0f, 5.0f}), Quaternion::identity);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right),
                       Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back),
                       Quaternion::Euler(0.0f, 180.0f, 0.0f));
    ExpectSameRotation(Quaternion::LookRotation({1.0f, 0.0f, 1.0f}),
                       Quaternion::Euler(0.0f, 45.0f, 0.0f));

    // The view runs along the world's vertical axis, so a horizontal hint is given to settle the
    // roll.
    const Quaternion down = Quaternion::LookRotation(Vector3::down, Vector3::forward);
    ExpectNear(down * Vector3::forward, Vector3::down);
    ExpectNear(down * Vector3::up, Vector3::forward);

    // A tilted up hint only decides the roll; forward is exact and up stays perpendicular.
    const Quaternion tilted = Quaternion::LookRotation(Vector3::forward, {1.0f, 1.0f, 0.0f});
    ExpectNear(tilted * Vector3::forward, Vector3::forward);
    // The hint is already perpendicular to forward, so up must match it exactly once normalized.
    ExpectNear(tilted * Vector3::up, Vector3(1.0f, 1.0f, 0.0f).normalized());
}

TEST(Quaternion, LookRotationWithUpParallelToForwardStillLooksForward) {
    // The default up lies along the viewing vector and leaves the roll undecided, so only the
    // forward direction is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    ExpectNear(Quaternion::LookRotation({0.0f, -2.0f, 0.0f}) * Vector3::forward, Vector3::down);
}

TEST(Quaternion, LookRotationOfZeroIsReportedAndGivesIdentity) {
    // The capture must exist before the call, since it has to be in place when the error is
    // written.
    testing_support::LogCapture capture;
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_EQ(capture.errors(),
              std::vector<std::string>{"Quaternion::LookRotation: the viewing vector is zero"});
}

struct FromToCase {
    Vector3 from;
    Vector3 to;
};

class QuaternionFromToRotation : public testing::TestWithParam<FromToCase> {};

TEST_P(QuaternionFromToRotation, TurnsTheFirstDirectionOntoTheSecond) {
    const FromToCase c = GetParam();
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    // A rotation keeps length, so both directions are normalized before they are compared; the
    // table's vectors need not be unit length.
    ExpectNear(q * c.from.normalized(), c.to.normalized());
}

// Opposite vectors have a zero cross product and therefore no axis of their own, so a
// perpendicular one must be chosen. The row along x matters because an x axis picked as a fixed
// fallback would be parallel to the input there and would turn nothing.
INSTANTIATE_TEST_SUITE_P(
    KnownVectors, QuaternionFromToRotation,
    testing::Values(FromToCase{Vector3::forward, Vector3::right},
                    FromToCase{Vector3::up, {0.0f, -3.0f, 0.0f}},  // opposite
                    FromToCase{Vector3::right, Vector3::left},     // opposite along x
                    FromToCase{{1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 2.0f}},
                    FromToCase{{2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},  // same direction
                    FromToCase{{0.2f, -0.5f, 0.9f}, {-0.7f, 0.1f, 0.3f}}));

TEST(Quaternion, FromToRotationIsTheSmallestTurn) {
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::right),
                       Quaternion::AngleAxis(90.0f, Vector3::up));
    // A half turn about any perpendicular axis maps up to down, so only the angle is fixed here,
    // not the axis.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity,
                                  Quaternion::FromToRotation(Vector3::up, Vector3::down)),
                180.0f, 1e-3f);
    // A zero vector has no direction to turn from, so the answer is the identity.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::right), Quaternion::identity);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::right, Vector3::right), Quaternion::identity);
}

TEST(Quaternion, EqualityAcceptsTheSameRotationWithEitherSign) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(q, Negated(q));
    // Equality looks at the dot product, which is the cosine of half the angle. A turn of 0.1
    // degrees falls short of 1 by about 4e-7 and passes; one of 0.2 degrees falls short by about
    // 1.5e-6 and does not.
    EXPECT_EQ(Quaternion::Euler(0.0f, 0.1f, 0.0f), Quaternion::identity);  // within tolerance
    EXPECT_NE(Quaternion::Euler(0.0f, 0.2f, 0.0f), Quaternion::identity);
    // The dot product is about -1 here, so without ignoring its sign the angle would come out near
    // 360. Requiring exactly 0 also means that a dot product rounded just below 1 must not show up
    // as a small angle.
    EXPECT_EQ(Quaternion::Angle(q, Negated(q)), 0.0f);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(-40.0f, 75.0f, 130.0f);
    const Vector3 v{1.0f, 2.0f, 3.0f};
    // The inner product turns v first, and the inverse then brings it back.
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
}

TEST(Quaternion, SlerpLerpAndRotateTowards) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // Slerp limits t to 1 and so stops at b, while SlerpUnclamped carries on past it to twice the
    // turn.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f),
                       Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // At the halfway point Lerp and Slerp agree by symmetry, so an exact angle can be expected.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // -b is the same rotation; interpolation still takes the short way.
    ExpectSameRotation(Quaternion::Slerp(a, Negated(b), 0.5f),
                       Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // Away from the middle Lerp does not turn at an even rate, so it is compared with its own
    // result for b rather than with an angle.
    ExpectSameRotation(Quaternion::Lerp(a, Negated(b), 0.25f), Quaternion::Lerp(a, b, 0.25f));

    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f),
                       Quaternion::Euler(0.0f, 30.0f, 0.0f));
    // The step of 100 is more than the 90 degrees between them, so the turn ends at b without
    // overshooting.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 100.0f), b);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
}

TEST(Quaternion, ToAngleAxisRecoversAngleAxis) {
    float angle = 0.0f;
    Vector3 axis;
    // Both results are written through the arguments. The axis comes back with unit length, so the
    // -2 along z returns as -1.
    Quaternion::AngleAxis(120.0f, {0.0f, 0.0f, -2.0f}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    ExpectNear(axis, Vector3::back);
    // The identity has no axis of its own, so right is the agreed fallback. The variables still
    // hold 120 degrees and back from the previous call, which proves that both are overwritten.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
}

}  // namespace
