/*
 * Tests rays against an oriented box and computes its world bounds. The ray is carried into the
 * box's local space, where the box is axis-aligned, and clipped against three pairs of parallel
 * faces. The hit is then expressed in world space, and is written only on success.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <array>

#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    return TransformBounds(transform()->localToWorldMatrix(), Bounds(center_, size_));
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // In the box's own space the ray's parameter still measures world distance, because the
    // local direction is the world unit direction carried through the inverse transform.
    const Matrix4x4 worldToLocal = transform()->worldToLocalMatrix();
    const Vector3 origin = worldToLocal.MultiplyPoint3x4(ray.origin());
    const Vector3 direction = worldToLocal.MultiplyVector(ray.direction());
    const Vector3 low = center_ - size_ * 0.5f;
    const Vector3 high = center_ + size_ * 0.5f;
    const std::array<float, 3> o{origin.x, origin.y, origin.z};
    const std::array<float, 3> d{direction.x, direction.y, direction.z};
    const std::array<float, 3> lo{low.x, low.y, low.z};
    const std::array<float, 3> hi{high.x, high.y, high.z};

    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so it misses unless it starts between
        // them. Dividing by zero below would give infinity or NaN.
        if (d[axis] == 0.0f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float near = (lo[axis] - o[axis]) / d[axis];
        float far = (hi[axis] - o[axis]) / d[axis];
        // The face the ray meets first on this axis faces against the ray.
        float sign = -1.0f;
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        // The ray is inside the box only once it has entered all three slabs, so the latest entry
        // counts. On a tie the earlier axis keeps the normal.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, far);
        // One slab is left before another is entered, so the ray passes the box by.
        if (enter > exit) return false;
    }
    // A negative entry means the ray starts inside the box or the box lies behind it; both are
    // misses. For a unit box at the origin and a ray from (-3, 0, 0) along +x, enter is 2.5 and
    // the normal is (-1, 0, 0).
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;

    Vector3 localNormal;
    if (enterAxis == 0) localNormal.x = enterSign;
    if (enterAxis == 1) localNormal.y = enterSign;
    if (enterAxis == 2) localNormal.z = enterSign;
    hit.point = ray.GetPoint(enter);
    // Normals go to world space by the transposed inverse, which keeps them perpendicular to the
    // faces under uneven scale.
    hit.normal = worldToLocal.transpose().MultiplyVector(localNormal).normalized();
    hit.distance = enter;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

void BoxCollider::DescribeMoreFields(FieldListBuilder<BoxCollider>& fields) {
    fields.Add<&BoxCollider::center_>("center");
    fields.Add<&BoxCollider::size_>("size");
}

}  // namespace engine

CF_REFLECT(engine::BoxCollider);
