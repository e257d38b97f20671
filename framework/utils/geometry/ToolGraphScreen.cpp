/*
 * Converts between screen, UI, plane and world positions, casts a ray downwards and gives
 * colliders a shared material. The conversions and forward moves that take a camera, rectangle or
 * transform pointer check it first and answer a missing one with an error line and a zero vector.
 * The material, held by SharedZeroMaterial, is the only state kept between calls.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/geometry/ToolGraph.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kShootDownLength = 1000.0f;

// Returned by reference so that SetPhysicMaterialZero can fill the empty pointer on first use; the
// static then owns the material until the program ends.
std::unique_ptr<engine::PhysicMaterial>& SharedZeroMaterial() {
    static std::unique_ptr<engine::PhysicMaterial> material;
    return material;
}

}  // namespace

Vector2 ToolGraph::ScreenPosToUI(Vector2 screenPos, const engine::Camera* cam,
                                 const engine::RectTransform* uiTrans) {
    if (!cam || !uiTrans) {
        Ex::logError("ToolGraph.ScreenPosToUI: needs a camera and a UI rectangle");
        return Vector2::zero;
    }
    const engine::Rect rect = uiTrans->rect();
    // With a camera 1920 pixels wide and a rectangle 960 wide, a screen x of 480 becomes 240. The
    // rectangle's own position is not added.
    return Vector2(screenPos.x / static_cast<float>(cam->pixelWidth()) * rect.width,
                   screenPos.y / static_cast<float>(cam->pixelHeight()) * rect.height);
}

Vector3 ToolGraph::PlaneRayIntersection(const engine::Plane& plane, const engine::Ray& ray) {
    float distance = 0.0f;
    // The returned flag is not used. A negative distance gives a point behind the ray's origin,
    // and a distance of 0 gives the origin itself.
    plane.Raycast(ray, distance);
    return ray.GetPoint(distance);
}

Vector3 ToolGraph::ScreenPointToWorldPointOnPlane(Vector3 screenPoint, const engine::Plane& plane,
                                                  const engine::Camera* camera) {
    if (!camera) {
        Ex::logError("ToolGraph.ScreenPointToWorldPointOnPlane: no camera given");
        return Vector3::zero;
    }
    return PlaneRayIntersection(plane, camera->ScreenPointToRay(screenPoint));
}

Vector3 ToolGraph::GetTransformForwardPos(const engine::Transform* _unit, float _range) {
    if (!_unit) {
        Ex::logError("ToolGraph.GetTransformForwardPos: no transform given");
        return Vector3::zero;
    }
    return _unit->position() + _unit->forward().normalized() * _range;
}

Vector3 ToolGraph::GetTransformForwardPos2D(const engine::Transform* _unit, float _range) {
    if (!_unit) {
        Ex::logError("ToolGraph.GetTransformForwardPos2D: no transform given");
        return Vector3::zero;
    }
    const Vector3 position = _unit->position();
    // The angle is local, so a parent's rotation does not count. At (5, 5) with a local z angle of
    // 90 the direction is (-1, 0), and a range of 2 leads to (3, 5).
    const Vector2 direction = GetDirectByAngle2D(_unit->localEulerAngles().z);
    const Vector2 moved = Vector2(position.x, position.y) + direction * _range;
    return Vector3(moved.x, moved.y, position.z);
}

bool ToolGraph::GetColliderPosShootDownByLayer(Vector3 _pos, engine::RaycastHit& _rayhit,
                                               std::string_view _layer) {
    const int layer = engine::LayerMask::NameToLayer(_layer);
    if (layer < 0) {
        Ex::logError("ToolGraph.GetColliderPosShootDownByLayer: no layer is named \"" +
                     std::string(_layer) + "\"");
    }
    // The layer test must come first: it keeps a negative layer from reaching the shift, which
    // would be undefined. The ray takes a bit mask, so layer 8 is passed as 256.
    if (layer >= 0 &&
        engine::Physics::Raycast(_pos, Vector3::down, _rayhit, kShootDownLength, 1 << layer)) {
        return true;
    }
    // Both an unknown layer and a miss end here, so a hit left in the caller's variable from an
    // earlier call does not survive a false result.
    _rayhit = engine::RaycastHit();
    return false;
}

void ToolGraph::SetPhysicMaterialZero(engine::Collider* _collider) {
    // A null collider is ignored without an error line, and no material is made for it.
    if (!_collider) return;
    std::unique_ptr<engine::PhysicMaterial>& material = SharedZeroMaterial();
    if (!material) {
        material = engine::PhysicMaterial::Create("PhysicZero");
        // Minimum asks for the lower value of the two touching materials, so the zeros below are
        // not averaged up by a rougher surface.
        material->frictionCombine = engine::PhysicMaterialCombine::Minimum;
        material->bounceCombine = engine::PhysicMaterialCombine::Minimum;
        material->bounciness = 0.0f;
        material->dynamicFriction = 0.0f;
        material->staticFriction = 0.0f;
    }
    // The collider gets a plain pointer while the static keeps ownership. Since the same material
    // is handed out on each call, changing it later affects the other colliders that use it.
    _collider->SetSharedMaterial(material.get());
}

// Null until SetPhysicMaterialZero has run with a collider. The caller must not delete the result.
engine::PhysicMaterial* ToolGraph::mPhysicMat() {
    return SharedZeroMaterial().get();
}
