/*
 * Pins down the numeric rules of the vector types: thresholds, clamping, rounding and conversions.
 * The float vectors compare equal when they lie closer than about 1e-5, so EXPECT_EQ on them
 * absorbs rounding, and checks that need more precision compare single components or squared
 * lengths. Tables of cases drive normalising, equality and angles, with values placed on both
 * sides of a threshold. Vector2Int is exact instead, and reports a division by zero through the
 * log, which the test captures.
 */
#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector4;

struct NormalizeCase {
    Vector3 input;
    Vector3 expected;
};

class Vector3Normalized : public testing::TestWithParam<NormalizeCase> {};

TEST_P(Vector3Normalized, GivesUnitLengthOrZeroAtMostOneHundredThousandth) {
    const NormalizeCase c = GetParam();
    const Vector3 result = c.input.normalized();
    EXPECT_FLOAT_EQ(result.x, c.expected.x);
    EXPECT_FLOAT_EQ(result.y, c.expected.y);
    EXPECT_FLOAT_EQ(result.z, c.expected.z);
    // The in-place form must agree with the one that returns a copy, also for inputs too short to
    // normalise.
    Vector3 inPlace = c.input;
    inPlace.Normalize();
    EXPECT_EQ(inPlace, result);
}

INSTANTIATE_TEST_SUITE_P(
    Threshold, Vector3Normalized,
    testing::Values(NormalizeCase{{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
                    NormalizeCase{{0.0f, -2.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
                    NormalizeCase{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                    NormalizeCase{{1e-5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},      // at the threshold
                    NormalizeCase{{0.0f, 0.0f, 1.2e-5f}, {0.0f, 0.0f, 1.0f}}));  // just above

TEST(Vector2, NormalizedSharesTheThreshold) {
    // Comparing with Vector2::zero would prove nothing, as an unchanged 9e-6 vector also counts as
    // equal to zero. Its squared length of 8.1e-11 would differ from an exact 0.
    EXPECT_EQ(Vector2(0.0f, 9e-6f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ(Vector2(0.0f, 1.1e-5f).normalized().y, 1.0f);
    EXPECT_FLOAT_EQ(Vector2(-3.0f, 4.0f).normalized().x, -0.6f);
}

TEST(Vector4, NormalizedSharesTheThreshold) {
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 9e-6f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ(Vector4(0.0f, 0.0f, 0.0f, -2.0f).normalized().w, -1.0f);
}

// The offset is added to one component, so it is the whole distance between the two vectors: 5e-6
// squares to 2.5e-11 and is equal, 1.5e-5 squares to 2.25e-10 and is not. The cases keep clear of
// 1e-5 itself, because adding to 3 or 4 rounds the offset a little.
struct EqualityCase {
    float offset;
    bool equal;
};

class VectorApproximateEquality : public testing::TestWithParam<EqualityCase> {};

TEST_P(VectorApproximateEquality, HoldsBelowASquaredDistanceOfAbout1e10) {
    const EqualityCase c = GetParam();
    const Vector3 base{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(base == base + Vector3(c.offset, 0.0f, 0.0f), c.equal) << c.offset;
    // The inequality operator is checked on another component, so a comparison that left out z
    // would show.
    EXPECT_EQ(base != base + Vector3(0.0f, 0.0f, c.offset), !c.equal) << c.offset;
    const Vector2 flat{1.0f, 2.0f};
    EXPECT_EQ(flat == flat + Vector2(0.0f, c.offset), c.equal) << c.offset;
    const Vector4 wide{1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_EQ(wide == wide + Vector4(0.0f, 0.0f, 0.0f, c.offset), c.equal) << c.offset;
}

INSTANTIATE_TEST_SUITE_P(Threshold, VectorApproximateEquality,
                         testing::Values(EqualityCase{0.0f, true}, EqualityCase{5e-6f, true},
                                         EqualityCase{-8e-6f, true}, EqualityCase{1.5e-5f, false},
                                         EqualityCase{-2e-5f, false}, EqualityCase{0.1f, false}));

TEST(Vector3, DirectionConstantsFormALeftHandedBasis) {
    // Right × up gives forward, and the other two products follow in cyclic order. Swapping the
    // operands of a cross product flips its sign, so a change of order or handedness fails here.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(-Vector3::forward, Vector3::back);
    EXPECT_EQ(Vector3::one - Vector3::one, Vector3::zero);
}

struct AngleCase {
    Vector3 from;
    Vector3 to;
    float degrees;
};

// Lengths do not matter to the angle, as the 2 and -5 case shows, until their product falls below
// 1e-15; then the answer is 0 instead of a quotient of two tiny numbers.
class Vector3Angle : public testing::TestWithParam<AngleCase> {};

TEST_P(Vector3Angle, IsInDegreesAndZeroForNearZeroVectors) {
    const AngleCase c = GetParam();
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Vector3Angle,
    testing::Values(AngleCase{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 90.0f},
                    AngleCase{{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 45.0f},
                    AngleCase{{2.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, 180.0f},
                    // rounding pushes the cosine past 1; the clamp keeps acos defined
                    AngleCase{{0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}, 0.0f},
                    AngleCase{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f},
                    // |a|·|b| = 1e-16, below 1e-15: no angle
                    AngleCase{{1e-8f, 0.0f, 0.0f}, {0.0f, 1e-8f, 0.0f}, 0.0f},
                    // |a|·|b| = 1e-14, measurable
                    AngleCase{{1e-7f, 0.0f, 0.0f}, {0.0f, 1e-7f, 0.0f}, 90.0f}));

TEST(Vector3, SignedAngleFollowsTheAxis) {
    // The size of the angle comes from the two vectors and its sign from the axis: turning the
    // axis from up to down makes the same pair -90.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f,
                1e-4f);
}

TEST(Vector2, AngleAndSignedAngle) {
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    // In two dimensions there is no axis to pass; counterclockwise, from right to up, is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(3.0f, 3.0f), Vector2(-1.0f, -1.0f)), 180.0f, 1e-3f);
    // The lengths multiply to 1e-16, below the same limit as in the Vector3 cases, so
    // perpendicular vectors give 0 and not 90.
    EXPECT_EQ(Vector2::Angle(Vector2(1e-8f, 0.0f), Vector2::up * 1e-8f), 0.0f);
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0.0f, 10.0f, -2.0f};
    const Vector3 b{4.0f, 20.0f, 2.0f};
    // A quarter of the way adds 0.25 × (4, 10, 4) = (1, 2.5, 1) to a.
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(1.0f, 12.5f, -1.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // With t = 2 the full difference (4, 10, 4) is added twice, which passes b; the clamped form
    // stops at b even for t = 3.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(8.0f, 30.0f, 6.0f));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2::one, 2.0f), Vector2::one);
    EXPECT_EQ(Vector4::LerpUnclamped(Vector4::zero, Vector4::one, -1.0f), -Vector4::one);
}

TEST(Vector3, MoveTowardsStepsAndArrivesWithoutOvershoot) {
    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 target{0.0f, 3.0f, 4.0f};
    // The target is 5 away, so a step of 1 covers a fifth of (0, 3, 4).
    EXPECT_EQ(Vector3::MoveTowards(start, target, 1.0f), Vector3(0.0f, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::MoveTowards(start, target, 5.0f), target);
    EXPECT_EQ(Vector3::MoveTowards(start, target, 100.0f), target);
    // At the target the distance is 0 and there is no direction to divide out, so the target must
    // come back as it is.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1.0f), target);
    // A negative step moves away, as in the engine.
    EXPECT_EQ(Vector3::MoveTowards(start, target, -1.0f), Vector3(0.0f, -0.6f, -0.8f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(3.0f, 4.0f), 10.0f), Vector2(3.0f, 4.0f));
}

TEST(Vector3, ScaleProjectAndClampMagnitude) {
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, -1.0f, 0.5f}), Vector3(2.0f, -2.0f, 1.5f));
    // Only the direction of the second vector counts: 8 / 4 = 2 times (0, 2, 0) gives 4 on y. A
    // missing division by its squared length would give 16.
    EXPECT_EQ(Vector3::Project({3.0f, 4.0f, 5.0f}, {0.0f, 2.0f, 0.0f}), Vector3(0.0f, 4.0f, 0.0f));
    // A zero vector has no direction, and the division by its squared length must not turn the
    // result into NaN.
    EXPECT_EQ(Vector3::Project({3.0f, 4.0f, 5.0f}, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane({3.0f, 4.0f, 5.0f}, Vector3::up), Vector3(3.0f, 0.0f, 5.0f));
    // A length of 10 is halved to reach 5, while the next vector, 0.5 long, must not be stretched
    // to the limit.
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 6.0f, 8.0f}, 5.0f), Vector3(0.0f, 3.0f, 4.0f));
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 0.3f, 0.4f}, 5.0f), Vector3(0.0f, 0.3f, 0.4f));
    EXPECT_EQ(Vector2::ClampMagnitude({6.0f, 8.0f}, 1.0f), Vector2(0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 1.0f, 1.0f}, {1.0f, 4.0f, 5.0f}), 5.0f);
    // The part along the normal is turned round: y goes from -1 to -1 + 2 = 1, and x stays.
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), Vector3(1.0f, 1.0f, 0.0f));
}

TEST(Vector, ConversionsWidenWithZeroAndNarrowByDropping) {
    // The plain initialisations in this test compile only while these conversions are implicit, so
    // making one explicit breaks the build here.
    const Vector3 fromFlat = Vector2(1.0f, 2.0f);
    EXPECT_EQ(fromFlat, Vector3(1.0f, 2.0f, 0.0f));
    const Vector2 flat = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(flat, Vector2(1.0f, 2.0f));
    const Vector4 wide = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(wide, Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
    const Vector2 cell = Vector2Int(3, -4);
    EXPECT_EQ(cell, Vector2(3.0f, -4.0f));
}

TEST(Vector2Int, ArithmeticIsExactAndRoundingUsesTheCheckedHelpers) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector2Int(1, 2) * 3, Vector2Int(3, 6));
    // Integer division drops the fraction towards zero, so -7 / 2 is -3; rounding down would give
    // -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.0f);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    // A plain cast of 1e20 to int is undefined behaviour, so the helper has to stop at INT_MAX.
    // The -0.5 shows rounding down, where truncation would give 0.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1e20f}), Vector2Int(-1, INT_MAX));
    Vector2Int clamped{9, -9};
    clamped.Clamp({0, 0}, {4, 4});
    EXPECT_EQ(clamped, Vector2Int(4, 0));
}

TEST(Vector2Int, DivisionByZeroIsReportedAndGivesZero) {
    // The capture has to exist before the division, or the message would be gone before it could
    // be compared.
    testing_support::LogCapture capture;
    EXPECT_EQ(Vector2Int(5, 6) / 0, Vector2Int::zero);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Vector2Int: division by zero"});
}

TEST(Vector2Int, HashesAsAKey) {
    // The repeated (0, 1) collapses into one entry, while (1, 0) with its swapped components stays
    // a key of its own.
    const std::unordered_set<Vector2Int> cells{{0, 1}, {1, 0}, {0, 1}, {-1, -1}};
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells.count({-1, -1}));
}

}  // namespace
