/*
 * Pins a 4x4 float matrix that is applied to column vectors, so in a product the rightmost factor
 * acts first. The tests go from element access through composing and inverting transforms to the
 * two projections, which look along negative z and map depth to -1 at the near plane and 1 at the
 * far plane. Bad indexes are logged and leave the matrix unchanged. Results that pass through
 * trigonometry or inversion are compared with a tolerance, directly set elements exactly.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << actual << " vs " << expected;
}

// A failure prints the position and the whole matrix, which helps tell a transposed result from a
// single wrong element.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(actual(row, column), expected(row, column), 1e-5f)
                << "(" << row << ", " << column << ")\n"
                << actual;
        }
    }
}

TEST(Matrix4x4, ElementsAreNamedByRowThenColumnAndStoredByColumn) {
    // A default matrix is all zeros, not the identity; the row and column checks below rely on
    // this.
    Matrix4x4 m;
    m(1, 3) = 7.0f;
    EXPECT_EQ(m.m13, 7.0f);
    m.m20 = 5.0f;
    EXPECT_EQ(m(2, 0), 5.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(0.0f, 7.0f, 0.0f, 0.0f));
    EXPECT_EQ(m.GetRow(2), Vector4(5.0f, 0.0f, 0.0f, 0.0f));
    m.SetRow(0, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m.m03, 4.0f);
    m.SetColumn(1, {9.0f, 9.0f, 9.0f, 9.0f});
    EXPECT_EQ(m.m31, 9.0f);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
}

TEST(Matrix4x4, BadIndexesAreReportedAndTouchNothing) {
    testing_support::LogCapture capture;
    Matrix4x4 m = Matrix4x4::identity;
    // The const reference selects the read-only element access, which returns 0 for a bad index.
    // The writable access on m must still return something to assign to, so the 3 has to land
    // outside the matrix, as the identity check confirms.
    const Matrix4x4& view = m;
    EXPECT_EQ(view(4, 0), 0.0f);
    m(0, -1) = 3.0f;
    EXPECT_EQ(m.GetColumn(9), Vector4::zero);
    m.SetRow(-2, Vector4::one);
    EXPECT_TRUE(m.isIdentity());
    // Comparing the full list proves one message for each bad access, in call order.
    EXPECT_EQ(capture.errors(),
              (std::vector<std::string>{"Matrix4x4: element (4, 0) is out of range",
                                        "Matrix4x4: element (0, -1) is out of range",
                                        "Matrix4x4: column 9 is out of range",
                                        "Matrix4x4: row -2 is out of range"}));
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 m = Matrix4x4::TRS({10.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f),
                                       {2.0f, 1.0f, 1.0f});
    // (1, 0, 0) → scaled (2, 0, 0) → turned to (0, 0, -2) → moved to (10, 0, -2).
    ExpectNear(m.MultiplyPoint3x4({1.0f, 0.0f, 0.0f}), {10.0f, 0.0f, -2.0f});
    ExpectNear(m.MultiplyPoint({1.0f, 0.0f, 0.0f}), {10.0f, 0.0f, -2.0f});
    // A direction is scaled and turned but not moved, so the translation of 10 is missing here.
    ExpectNear(m.MultiplyVector({1.0f, 0.0f, 0.0f}), {0.0f, 0.0f, -2.0f});
    ExpectNear(m.GetPosition(), {10.0f, 0.0f, 0.0f});
    ExpectNear(m, Matrix4x4::Translate({10.0f, 0.0f, 0.0f}) *
                      Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f)) *
                      Matrix4x4::Scale({2.0f, 1.0f, 1.0f}));
}

TEST(Matrix4x4, InverseUndoesTrsAndSingularGivesZero) {
    const Matrix4x4 m = Matrix4x4::TRS(
        {3.0f, -2.0f, 7.5f}, Quaternion::Euler(30.0f, -45.0f, 200.0f), {2.0f, 0.5f, 3.0f});
    const Matrix4x4 inverse = m.inverse();
    ExpectNear(m * inverse, Matrix4x4::identity);
    // Both orders are checked, so a result that undoes the transform from one side only would
    // fail.
    ExpectNear(inverse * m, Matrix4x4::identity);
    const Vector3 p{1.0f, 2.0f, 3.0f};
    ExpectNear(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);  // rotation keeps volume; scale multiplies it

    // A zero scale flattens the y axis and makes the determinant 0, so no inverse exists. The
    // all-zero matrix signals that without dividing by zero.
    EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m;
    m.m01 = 2.0f;
    m.m32 = 5.0f;
    const Matrix4x4 t = m.transpose();
    EXPECT_EQ(t.m10, 2.0f);
    EXPECT_EQ(t.m23, 5.0f);
    // The source had 0 at (1, 0), so this shows the two elements were exchanged and not merely
    // copied.
    EXPECT_EQ(t.m01, 0.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoClipSpace) {
    // The near and far values are distances, so the matching points have negative z: -0.5 and -10.
    // Their midpoint, -5.25, lands on 0.
    const Matrix4x4 m = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 10.0f);
    ExpectNear(m.MultiplyPoint({-4.0f, -2.0f, -0.5f}), {-1.0f, -1.0f, -1.0f});
    ExpectNear(m.MultiplyPoint({4.0f, 2.0f, -10.0f}), {1.0f, 1.0f, 1.0f});
    ExpectNear(m.MultiplyPoint({0.0f, 0.0f, -5.25f}), {0.0f, 0.0f, 0.0f});
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoClipSpace) {
    // The arguments are the vertical angle in degrees, width over height, and the near and far
    // distances. MultiplyPoint must divide by the resulting w for the checks below to hold.
    const Matrix4x4 m = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    ExpectNear(m.MultiplyPoint({0.0f, 0.0f, -1.0f}), {0.0f, 0.0f, -1.0f});
    ExpectNear(m.MultiplyPoint({0.0f, 0.0f, -100.0f}), {0.0f, 0.0f, 1.0f});
    // At 90 degrees the top edge at depth d is at height d; the side edge is twice as far.
    ExpectNear(m.MultiplyPoint({20.0f, 10.0f, -10.0f}),
               {1.0f, 1.0f, m.MultiplyPoint({0.0f, 0.0f, -10.0f}).z});
}

}  // namespace
