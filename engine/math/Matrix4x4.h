#pragma once
// A 4×4 float matrix for transforms and projections. mRC is the element in row R, column C;
// points are columns, so M * v transforms v and A * B applies B first. The fields are stored
// column by column (m00, m10, m20, m30, m01, …), the layout renderers upload as is.
//
// Projections follow the OpenGL clip-space convention: x, y and z in [-1, 1] after the divide,
// the camera looking down -z of its view space.

#include <boost/describe/class.hpp>
#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    // clang-format off
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}
    // clang-format on

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    // Rows and columns count from 0 to 3. A bad index logs an error; reading gives 0 and
    // writing lands in a scratch value that nothing reads.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    float determinant() const;
    // The zero matrix when this one is singular (determinant exactly 0).
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    bool isIdentity() const;

    // Full projective transform, divided by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: the bottom row is taken as (0, 0, 0, 1). Faster, for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only, no translation: for directions.
    Vector3 MultiplyVector(Vector3 vector) const;

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 factors);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // fov is the vertical field of view in degrees; aspect is width / height.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
    // Column by column with the vectors' approximate ==.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

// Four rows of four numbers, tab-separated, for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

BOOST_DESCRIBE_STRUCT(Matrix4x4, (),
                      (m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23,
                       m33))

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f},
                                               {0.0f, 1.0f, 0.0f, 0.0f},
                                               {0.0f, 0.0f, 1.0f, 0.0f},
                                               {0.0f, 0.0f, 0.0f, 1.0f}};

}  // namespace engine
