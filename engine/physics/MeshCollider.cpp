#include "engine/physics/MeshCollider.h"

#include <optional>

#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Where the ray o + t·d crosses the triangle (a, b, c), if it does ahead of its origin
// (Möller and Trumbore's test, with the triangle's two edges as the frame).
std::optional<float> CrossTriangle(Vector3 o, Vector3 d, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Vector3::Cross(d, ac);
    const float det = Vector3::Dot(ab, p);
    if (Mathf::Abs(det) < 1e-12f) return std::nullopt;
    const float inverse = 1.0f / det;
    const Vector3 ao = o - a;
    const float u = Vector3::Dot(ao, p) * inverse;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    const Vector3 q = Vector3::Cross(ao, ab);
    const float v = Vector3::Dot(d, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) return std::nullopt;
    const float t = Vector3::Dot(ac, q) * inverse;
    if (t < 0.0f) return std::nullopt;
    return t;
}

}  // namespace

void MeshCollider::NotifyAwake() {
    if (mesh_) return;
    if (const auto* filter = GetComponent<MeshFilter>()) mesh_ = filter->sharedMesh();
}

Bounds MeshCollider::bounds() const {
    if (!mesh_) return Bounds(transform()->position(), Vector3::zero);
    return TransformBounds(transform()->localToWorldMatrix(), mesh_->bounds());
}

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!mesh_) return false;
    // As for the box, the ray parameter in the object's space still measures world distance.
    const Matrix4x4 worldToLocal = transform()->worldToLocalMatrix();
    const Vector3 o = worldToLocal.MultiplyPoint3x4(ray.origin());
    const Vector3 d = worldToLocal.MultiplyVector(ray.direction());
    const std::vector<Vector3>& vertices = mesh_->vertices();
    const std::vector<int> triangles = mesh_->triangles();
    std::optional<float> best;
    Vector3 bestNormal;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = vertices[static_cast<std::size_t>(triangles[i])];
        const Vector3 b = vertices[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3 c = vertices[static_cast<std::size_t>(triangles[i + 2])];
        const std::optional<float> t = CrossTriangle(o, d, a, b, c);
        if (!t || (best && *t >= *best)) continue;
        best = t;
        bestNormal = Vector3::Cross(b - a, c - a);
    }
    if (!best || *best > maxDistance) return false;
    // The face against the ray, whichever way the triangle is wound.
    if (Vector3::Dot(bestNormal, d) > 0.0f) bestNormal = bestNormal * -1.0f;
    hit.point = ray.GetPoint(*best);
    hit.normal = worldToLocal.transpose().MultiplyVector(bestNormal).normalized();
    hit.distance = *best;
    hit.collider = const_cast<MeshCollider*>(this);
    return true;
}

}  // namespace engine

CF_REFLECT(engine::MeshCollider);
