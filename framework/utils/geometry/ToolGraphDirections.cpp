/*
 * Computes directions, angles and distances from plain values, keeping nothing between calls.
 * GetDirectByAngle2D is the base that the sector and fan helpers feed with degrees, and
 * GetVerticalDir supplies the normal for DirectionVector2D. The signed angles take their size from
 * Vector3::Angle and their sign from a cross product.
 */
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/geometry/ToolGraph.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDegToRad = 0.017453292f;

}  // namespace

Vector2 ToolGraph::GetDirectByAngle2D(float _inangle) {
    const float radians = _inangle * kDegToRad;
    const Vector3 direction = Vector3(-std::sin(radians), std::cos(radians), 0.0f).normalized();
    return Vector2(direction.x, direction.y);
}

Vector2 ToolGraph::GetDirectByAngleSection2D(int _AllSection, int _index) {
    if (_AllSection < 1) {
        Ex::logError(
            "ToolGraph.GetDirectByAngleSection2D: the section count must be "
            "positive, got " +
            std::to_string(_AllSection));
        return Vector2::zero;
    }
    // Four sections are 90 degrees each, so index 5 wraps to 1 and gives (-1, 0). A negative index
    // keeps its sign under %: -1 means -90 degrees, which is (1, 0), the same direction as index
    // 3.
    const float sector = 1.0f / static_cast<float>(_AllSection) * 360.0f;
    return GetDirectByAngle2D(sector * static_cast<float>(_index % _AllSection));
}

std::vector<Vector3> ToolGraph::GetLeftScatterDirect2D(int _Count, float _maxangle) {
    // A single direction is handled apart because the step below divides by _Count - 1.
    if (_Count == 1) return {Vector3::left};
    std::vector<Vector3> directions;
    for (int i = 0; i < _Count; ++i) {
        // Three directions over 60 degrees use the angles -120, -90 and -60, which point right;
        // negating x below mirrors them to the left, the first one downwards.
        const float angle = _maxangle / static_cast<float>(_Count - 1) * static_cast<float>(i) -
                            90.0f - _maxangle * 0.5f;
        const Vector2 direction = GetDirectByAngle2D(angle);
        directions.emplace_back(-direction.x, direction.y, 0.0f);
    }
    return directions;
}

Vector2 ToolGraph::GetVerticalDir(Vector2 _dir) {
    return Vector2(_dir.y, -_dir.x).normalized();
}

Quaternion ToolGraph::GetAngleByDir2D(Vector3 _orgPos, Vector3 _targetPos) {
    const Vector3 direction = (_targetPos - _orgPos).normalized();
    // Flattening after the 3D normalising means that points separated almost wholly in z also
    // count as sharing x and y.
    const Vector3 flat(direction.x, direction.y, 0.0f);
    // Points that share x and y give no direction to turn towards.
    if (flat == Vector3::zero) return Quaternion::identity;
    return Quaternion::FromToRotation(Vector3::up, flat);
}

Vector2 ToolGraph::DirectionVector2D(Vector2 _startPos, Vector2 _endPos, Vector2 _pos) {
    const Vector2 line = (_startPos - _endPos).normalized();
    const Vector2 normal = GetVerticalDir(line);
    const Vector2 toPoint = (_pos - _endPos).normalized();
    // The normal is flipped when it points away from _pos; a dot product of zero keeps it as it
    // is.
    return Vector2::Dot(normal, toPoint) < 0.0f ? -normal : normal;
}

float ToolGraph::DistanceOfPointToVector2D(Vector2 _startPos, Vector2 _endPos, Vector2 _pos) {
    const Vector2 s = _startPos, e = _endPos, p = _pos;
    // The line is written as a·x + b·y + c = 0, and dividing by the length of (a, b) turns that
    // value into a distance. For the line (0, 0) to (4, 0) and the point (1, 3), a is 0 and b is
    // -4, so the result is 12 / 4 = 3.
    const float a = e.y - s.y;
    const float b = s.x - e.x;
    const float length = std::sqrt(a * a + b * b);
    // Two equal points give no line, only a point.
    if (length == 0.0f) return Vector2::Distance(p, s);
    return std::fabs(a * p.x + b * p.y + s.y * e.x - s.x * e.y) / length;
}

float ToolGraph::CountAngleByZ(Vector3 _dirA, Vector3 _dirB) {
    const Vector3 a(_dirA.x, _dirA.y, 0.0f);
    const Vector3 b(_dirB.x, _dirB.y, 0.0f);
    const float angle = Vector3::Angle(a, b);
    // A positive z means b lies anticlockwise of a: from (1, 0) to (0, 1) is 90, and the reverse
    // is -90.
    return Vector3::Cross(a, b).z < 0.0f ? -angle : angle;
}

float ToolGraph::AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis) {
    // Taking away the part along the axis leaves only the turn about it, so a tilt towards the
    // axis does not alter the angle.
    const Vector3 a = dirA - Vector3::Project(dirA, axis);
    const Vector3 b = dirB - Vector3::Project(dirB, axis);
    const float angle = Vector3::Angle(a, b);
    return Vector3::Dot(axis, Vector3::Cross(a, b)) < 0.0f ? -angle : angle;
}

float ToolGraph::SignedAngleBetween(Vector3 a, Vector3 b, Vector3 n) {
    return Vector3::Angle(a, b) * Mathf::Sign(Vector3::Dot(n, Vector3::Cross(a, b)));
}

Vector3 ToolGraph::rotatePointY(Vector3 point, Vector3 center, float angle) {
    const float radians = angle * kDegToRad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    const float dx = point.x - center.x;
    const float dz = point.z - center.z;
    // A positive angle turns +x towards +z: at 90 degrees a point one unit along x from the center
    // lands one unit along z.
    return Vector3(center.x + dx * cos - dz * sin, point.y, center.z + dx * sin + dz * cos);
}
