/*
 * Tests rays against a capsule and computes its world bounds, treating the shape as all points
 * within a radius of a segment. Segment derives that segment from height, radius and direction,
 * and both bounds and Raycast start from it. Raycast works in local space, takes the nearest entry
 * into the side or either cap, and fills the hit only on success.
 */
#include "engine/physics/CapsuleCollider.h"

#include <optional>

#include "engine/log/Debug.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The ray parameter where the ray o + t·d enters the sphere, if it does ahead of its origin.
std::optional<float> EnterSphere(Vector3 o, Vector3 d, Vector3 centre, float radius) {
    const Vector3 oc = o - centre;
    const float a = Vector3::Dot(d, d);
    const float b = Vector3::Dot(d, oc);
    const float c = Vector3::Dot(oc, oc) - radius * radius;
    // With b as half the usual linear coefficient, the factors 4 and 2 cancel out of the quadratic
    // formula. d need not be a unit vector, because a carries its squared length.
    const float disc = b * b - a * c;
    if (a == 0.0f || disc < 0.0f) return std::nullopt;
    // The smaller root is the entry. It is negative when the origin is inside the sphere or past
    // it.
    const float t = (-b - Mathf::Sqrt(disc)) / a;
    if (t < 0.0f) return std::nullopt;
    return t;
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 low, Vector3 high) {
    const Vector3 axis = high - low;
    const float length2 = Vector3::Dot(axis, axis);
    // A capsule no taller than its diameter has a segment of no length, which would divide by zero
    // below.
    if (length2 == 0.0f) return low;
    return low + axis * Mathf::Clamp01(Vector3::Dot(p - low, axis) / length2);
}

}  // namespace

void CapsuleCollider::SetDirection(int direction) {
    // A bad value leaves the old direction in place; Segment would match no axis for it and
    // collapse to a point.
    if (direction < 0 || direction > 2) {
        Debug::LogError("CapsuleCollider: direction " + std::to_string(direction) +
                        " is not an axis (0, 1 or 2)");
        return;
    }
    direction_ = direction;
}

void CapsuleCollider::Segment(Vector3& low, Vector3& high) const {
    // Height includes both caps: height 2 and radius 0.5 put the ends 0.5 from the centre. When
    // height is at most twice the radius, this is 0 and the shape is a sphere.
    const float half = Mathf::Max(height_ * 0.5f - radius_, 0.0f);
    Vector3 axis;
    if (direction_ == 0) axis.x = half;
    if (direction_ == 1) axis.y = half;
    if (direction_ == 2) axis.z = half;
    low = center_ - axis;
    high = center_ + axis;
}

Bounds CapsuleCollider::bounds() const {
    Vector3 low;
    Vector3 high;
    Segment(low, high);
    // Starts as a point at the centre, then grows to the two opposite corners that enclose both
    // caps.
    Bounds local(center_, Vector3::zero);
    local.Encapsulate(low - Vector3::one * radius_);
    local.Encapsulate(high + Vector3::one * radius_);
    return TransformBounds(transform()->localToWorldMatrix(), local);
}

bool CapsuleCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // As for the box, the local direction is the world unit direction carried through the
    // inverse transform, so the ray parameter measures world distance.
    const Matrix4x4 worldToLocal = transform()->worldToLocalMatrix();
    const Vector3 o = worldToLocal.MultiplyPoint3x4(ray.origin());
    const Vector3 d = worldToLocal.MultiplyVector(ray.direction());
    Vector3 low;
    Vector3 high;
    Segment(low, high);
    // A ray starting inside is a miss. Without this test, one starting in one cap could report
    // entering the other cap further on.
    if ((o - ClosestOnSegment(o, low, high)).sqrMagnitude() <= radius_ * radius_) return false;

    // The capsule is the union of its side (a cylinder between the caps' centres) and the two
    // cap spheres; the ray enters it where it first enters one of them.
    std::optional<float> best;
    const auto consider = [&best](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    const Vector3 axis = high - low;
    const float axis2 = Vector3::Dot(axis, axis);
    // The side needs a segment with length; a sphere is handled by the caps alone.
    if (axis2 > 0.0f) {
        const Vector3 oa = o - low;
        const float axisD = Vector3::Dot(axis, d);
        const float axisO = Vector3::Dot(axis, oa);
        // This is the quadratic for an infinite cylinder, multiplied through by axis2 so that the
        // axis need not be normalised.
        const float a = axis2 * Vector3::Dot(d, d) - axisD * axisD;
        const float b = axis2 * Vector3::Dot(d, oa) - axisO * axisD;
        const float c = axis2 * Vector3::Dot(oa, oa) - axisO * axisO - radius_ * radius_ * axis2;
        const float disc = b * b - a * c;
        // a is zero when the ray runs parallel to the axis; it can then enter only through a cap.
        if (a > 0.0f && disc >= 0.0f) {
            const float t = (-b - Mathf::Sqrt(disc)) / a;
            // Position along the axis scaled by its length: 0 at low and axis2 at high. Outside
            // that range the cylinder hit is beyond the side, and the caps decide.
            const float along = axisO + t * axisD;
            if (t >= 0.0f && along > 0.0f && along < axis2) consider(t);
        }
    }
    consider(EnterSphere(o, d, low, radius_));
    consider(EnterSphere(o, d, high, radius_));
    if (!best || *best > maxDistance) return false;

    const Vector3 local = o + d * *best;
    // Points outward from the nearest point of the segment, which fits both side and caps. It is
    // normalised only after the transform, which can change its length.
    const Vector3 localNormal = local - ClosestOnSegment(local, low, high);
    hit.point = ray.GetPoint(*best);
    hit.normal = worldToLocal.transpose().MultiplyVector(localNormal).normalized();
    hit.distance = *best;
    hit.collider = const_cast<CapsuleCollider*>(this);
    return true;
}

void CapsuleCollider::DescribeMoreFields(FieldListBuilder<CapsuleCollider>& fields) {
    fields.Add<&CapsuleCollider::center_>("center");
    fields.Add<&CapsuleCollider::radius_>("radius");
    fields.Add<&CapsuleCollider::height_>("height");
    fields.Add<&CapsuleCollider::direction_>("direction");
}

}  // namespace engine

CF_REFLECT(engine::CapsuleCollider);
