/*
 * Evaluates the spline on demand: both readers rebuild the control points from mPoints at each
 * call, work in local space and carry the result to world space through the transform. Nothing is
 * cached, so a change to the points or the transform shows at the next call.
 */
#include "framework/utils/path/CatmullRomPath.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/utils/tween/EaseTween.h"

CF_REFLECT(CatmullRomPath);

using engine::Mathf;
using engine::Vector3;

std::vector<Vector3> CatmullRomPath::ControlPoints() const {
    return EaseTween::PathControlPointGenerator(mPoints);
}

Vector3 CatmullRomPath::GetPoint(float position) const {
    const std::vector<Vector3> points = ControlPoints();
    if (points.empty()) return transform()->position();
    return transform()->TransformPoint(EaseTween::Interp(points, Mathf::Clamp01(position)));
}

Vector3 CatmullRomPath::GetTangent(float position) const {
    const std::vector<Vector3> points = ControlPoints();
    if (points.empty()) return transform()->forward();
    // The same segment and local parameter as EaseTween::Interp, then the derivative of its
    // cubic in that parameter.
    const float t = Mathf::Clamp01(position);
    const int sections = static_cast<int>(points.size()) - 3;
    // Seven control points make 4 sections. At t = 1 the floor gives 4, one past the last section;
    // the clamp to 3 keeps at + 3 inside the list and leaves u = 1, the end of that section.
    const int at = std::clamp(Mathf::FloorToInt(t * static_cast<float>(sections)), 0, sections - 1);
    const float u = t * static_cast<float>(sections) - static_cast<float>(at);
    const Vector3 a = points[at], b = points[at + 1], c = points[at + 2], d = points[at + 3];
    const Vector3 local = 0.5f * (3.0f * (-a + 3.0f * b - 3.0f * c + d) * (u * u) +
                                  2.0f * (2.0f * a - 5.0f * b + 4.0f * c - d) * u + (-a + c));
    const Vector3 world = transform()->TransformVector(local);
    // A zero vector has no direction to normalise.
    if (world.sqrMagnitude() == 0.0f) return transform()->forward();
    return world.normalized();
}
