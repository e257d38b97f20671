/*
 * Matrix element access, products, inverses and the builders for transform and projection
 * matrices. Access by number goes through one range check and a table of member pointers, and the
 * row and column getters and setters build on it. The arithmetic reads the named fields directly
 * instead. Translate, Rotate and Scale fill in neutral arguments and leave the work to TRS, while
 * the matrix product is four matrix-vector products. The determinant and the inverse share one set
 * of 2×2 minors.
 */
#include "engine/math/Matrix4x4.h"

#include <ostream>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Members in storage order, so that element (row, column) is kElements[column * 4 + row]
// without reading one member through a pointer to another.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

bool InRange(int index) {
    return index >= 0 && index < 4;
}

bool CheckElement(int row, int column) {
    if (InRange(row) && InRange(column)) return true;
    Debug::LogError("Matrix4x4: element (" + std::to_string(row) + ", " + std::to_string(column) +
                    ") is out of range");
    return false;
}

bool CheckIndex(const char* what, int index) {
    if (InRange(index)) return true;
    Debug::LogError(std::string("Matrix4x4: ") + what + " " + std::to_string(index) +
                    " is out of range");
    return false;
}

}  // namespace

float Matrix4x4::operator()(int row, int column) const {
    if (!CheckElement(row, column)) return 0.0f;
    // Four elements per column, so (2, 3) reads entry 3 * 4 + 2 = 14, which is m23.
    return this->*kElements[column * 4 + row];
}

float& Matrix4x4::operator()(int row, int column) {
    if (!CheckElement(row, column)) {
        // A reference has to be returned even for a bad index. One scratch value per thread keeps
        // bad writes on different threads from racing.
        static thread_local float scratch;
        // Cleared on each bad access, so a value written through an earlier bad reference is not
        // read back as an element.
        scratch = 0.0f;
        return scratch;
    }
    return this->*kElements[column * 4 + row];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    // Checking here first logs one error for a bad index; the four element reads below would each
    // log their own.
    if (!CheckIndex("column", index)) return Vector4::zero;
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (!CheckIndex("row", index)) return Vector4::zero;
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    if (!CheckIndex("column", index)) return;
    // The alias allows call syntax on this object and, being non-const, selects the overload that
    // returns a reference, so the assignments reach the fields.
    Matrix4x4& m = *this;
    m(0, index) = column.x;
    m(1, index) = column.y;
    m(2, index) = column.z;
    m(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    if (!CheckIndex("row", index)) return;
    Matrix4x4& m = *this;
    m(index, 0) = row.x;
    m(index, 1) = row.y;
    m(index, 2) = row.z;
    m(index, 3) = row.w;
}

namespace {

// Laplace expansion by the 2×2 minors of the top two rows (s) and the bottom two rows (c);
// the same twelve minors give the determinant and every cofactor.
struct Minors {
    // Both rows number the column pairs alike: 0 is columns 0 and 1, then 0-2, 0-3, 1-2, 1-3 and
    // 2-3.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& m)
        : s0(m.m00 * m.m11 - m.m10 * m.m01),
          s1(m.m00 * m.m12 - m.m10 * m.m02),
          s2(m.m00 * m.m13 - m.m10 * m.m03),
          s3(m.m01 * m.m12 - m.m11 * m.m02),
          s4(m.m01 * m.m13 - m.m11 * m.m03),
          s5(m.m02 * m.m13 - m.m12 * m.m03),
          c0(m.m20 * m.m31 - m.m30 * m.m21),
          c1(m.m20 * m.m32 - m.m30 * m.m22),
          c2(m.m20 * m.m33 - m.m30 * m.m23),
          c3(m.m21 * m.m32 - m.m31 * m.m22),
          c4(m.m21 * m.m33 - m.m31 * m.m23),
          c5(m.m22 * m.m33 - m.m32 * m.m23) {}

    // Each minor meets the one over the other two columns, so the indices in a product add up to
    // 5. The signs belong to the column pairs; changing the numbering of the minors would change
    // them.
    float determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

}  // namespace

float Matrix4x4::determinant() const {
    return Minors(*this).determinant();
}

Matrix4x4 Matrix4x4::inverse() const {
    const Minors k(*this);
    const float det = k.determinant();
    // Tested before the division, so callers can recognise a singular matrix by the zero result.
    if (det == 0.0f) return zero;
    const float d = 1.0f / det;
    Matrix4x4 r;
    // Each element is the cofactor of the mirrored position divided by the determinant. The first
    // two columns of the result use the bottom-row minors c, the last two the top-row minors s.
    // For a diagonal of 2, 4, 5, 1, c5 is 5 and the determinant 40, so m00 becomes 4 * 5 / 40 =
    // 0.5.
    r.m00 = (m11 * k.c5 - m12 * k.c4 + m13 * k.c3) * d;
    r.m01 = (-m01 * k.c5 + m02 * k.c4 - m03 * k.c3) * d;
    r.m02 = (m31 * k.s5 - m32 * k.s4 + m33 * k.s3) * d;
    r.m03 = (-m21 * k.s5 + m22 * k.s4 - m23 * k.s3) * d;
    r.m10 = (-m10 * k.c5 + m12 * k.c2 - m13 * k.c1) * d;
    r.m11 = (m00 * k.c5 - m02 * k.c2 + m03 * k.c1) * d;
    r.m12 = (-m30 * k.s5 + m32 * k.s2 - m33 * k.s1) * d;
    r.m13 = (m20 * k.s5 - m22 * k.s2 + m23 * k.s1) * d;
    r.m20 = (m10 * k.c4 - m11 * k.c2 + m13 * k.c0) * d;
    r.m21 = (-m00 * k.c4 + m01 * k.c2 - m03 * k.c0) * d;
    r.m22 = (m30 * k.s4 - m31 * k.s2 + m33 * k.s0) * d;
    r.m23 = (-m20 * k.s4 + m21 * k.s2 - m23 * k.s0) * d;
    r.m30 = (-m10 * k.c3 + m11 * k.c1 - m12 * k.c0) * d;
    r.m31 = (m00 * k.c3 - m01 * k.c1 + m02 * k.c0) * d;
    r.m32 = (-m30 * k.s3 + m31 * k.s1 - m32 * k.s0) * d;
    r.m33 = (m20 * k.s3 - m21 * k.s1 + m22 * k.s0) * d;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    // The constructor takes columns, so handing it the rows swaps the two.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

bool Matrix4x4::isIdentity() const {
    // The comparison is approximate, so a matrix with slight rounding error can still count as the
    // identity.
    return *this == identity;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 v = *this * Vector4(p.x, p.y, p.z, 1.0f);
    // With a matrix from Perspective, w is -z, so a point at z = -2 has its x and y halved here.
    // The point must not map to w = 0.
    const float inverseW = 1.0f / v.w;
    return {v.x * inverseW, v.y * inverseW, v.z * inverseW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    // MultiplyVector leaves out the fourth column, so the translation is added separately; the
    // bottom row is never read.
    return MultiplyVector(p) + GetPosition();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The columns are the rotated axes, each stretched by its scale.
    const Vector4 x = rotation * Vector3::right * scale.x;
    const Vector4 y = rotation * Vector3::up * scale.y;
    const Vector4 z = rotation * Vector3::forward * scale.z;
    // The 1 in the corner keeps w at 1 for points, which lets them pick up the translation.
    return {x, y, z, {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    return TRS(Vector3::zero, rotation, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(Vector3 factors) {
    return TRS(Vector3::zero, Quaternion::identity, factors);
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    // Starting from the identity leaves the bottom row at (0, 0, 0, 1), so w stays 1 and the later
    // divide changes nothing.
    Matrix4x4 m = identity;
    // Scale and offset together map left to -1 and right to 1. With 0 and 800, m00 is 0.0025 and
    // m03 is -1, so x = 800 gives 2 - 1 = 1. Opposite bounds must differ.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / Mathf::Tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // These two terms put the near plane at -1 and the far plane at 1 after the divide. For zNear
    // 1 and zFar 3 they are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Copies -z into w, so the divide shrinks distant points; m33 must stay at its default 0 for
    // that.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    // The columns are read as fields: GetColumn checks its index and every element's on each
    // read, which made a product (a transform chain's step) cost several times its arithmetic.
    return {lhs * Vector4{rhs.m00, rhs.m10, rhs.m20, rhs.m30},
            lhs * Vector4{rhs.m01, rhs.m11, rhs.m21, rhs.m31},
            lhs * Vector4{rhs.m02, rhs.m12, rhs.m22, rhs.m32},
            lhs * Vector4{rhs.m03, rhs.m13, rhs.m23, rhs.m33}};
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) {
    for (int row = 0; row < 4; ++row) {
        // Storage runs by column, so each printed line is gathered through GetRow.
        const Vector4 r = matrix.GetRow(row);
        out << r.x << '\t' << r.y << '\t' << r.z << '\t' << r.w << '\n';
    }
    return out;
}

}  // namespace engine
