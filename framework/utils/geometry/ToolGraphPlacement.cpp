/*
 * Moves, reparents and turns objects by rewriting parts of their transform. The GameObject setters
 * reach it through TransformOf, which logs a missing object under the operation's name, after
 * which the setter changes nothing. The overloads that take a vector forward to the ones with
 * separate coordinates.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/geometry/ToolGraph.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The transform of the object, or null with an error line naming the operation.
Transform* TransformOf(GameObject* root, const char* operation) {
    if (root) return root->transform();
    Ex::logError(std::string("ToolGraph.") + operation + ": no object given");
    return nullptr;
}

}  // namespace

void ToolGraph::Set2DPos(GameObject* _root, float _x, float _y) {
    Transform* transform = TransformOf(_root, "Set2DPos");
    if (!transform) return;
    transform->SetPosition(Vector3(_x, _y, transform->position().z));
}

void ToolGraph::Set2DPos(GameObject* _root, Vector2 _vec2) {
    Set2DPos(_root, _vec2.x, _vec2.y);
}

void ToolGraph::Set2DPosZeroZ(GameObject* _root, Vector2 _vec2) {
    // The x and y are world values, but the z cleared next is the local one: under an unrotated,
    // unscaled parent at z 5 the object ends at world z 5. The world write comes first because
    // under a tilted parent it can change the local z.
    Set2DPos(_root, _vec2);
    // Set2DPos has already logged a missing object, so this check avoids a second error line.
    if (_root) SetPosZLocal(_root, 0.0f);
}

void ToolGraph::Set2DPosLocal(GameObject* _root, float _x, float _y) {
    Transform* transform = TransformOf(_root, "Set2DPosLocal");
    if (!transform) return;
    transform->SetLocalPosition(Vector3(_x, _y, transform->localPosition().z));
}

void ToolGraph::Set2DPosLocal(GameObject* _root, Vector2 _vec2) {
    Set2DPosLocal(_root, _vec2.x, _vec2.y);
}

void ToolGraph::SetLocal2DPosZeroZ(GameObject* _root, Vector2 _vec2) {
    Transform* transform = TransformOf(_root, "SetLocal2DPosZeroZ");
    if (!transform) return;
    transform->SetLocalPosition(Vector3(_vec2.x, _vec2.y, 0.0f));
}

void ToolGraph::SetPosZLocal(GameObject* _root, float _z) {
    Transform* transform = TransformOf(_root, "SetPosZLocal");
    if (!transform) return;
    const Vector3 local = transform->localPosition();
    transform->SetLocalPosition(Vector3(local.x, local.y, _z));
}

void ToolGraph::ResetTransformParent(Transform* _now, Transform* _parent) {
    if (!_now) {
        Ex::logError("ToolGraph.ResetTransformParent: no transform given");
        return;
    }
    // The parent is set first because keeping the world placement rewrites the local values, which
    // would undo a reset done earlier. Without a parent argument the transform stays where it is
    // in the hierarchy and is reset relative to its current parent.
    if (_parent) _now->SetParent(_parent);
    _now->SetLocalPosition(Vector3::zero);
    _now->SetLocalRotation(Quaternion::identity);
    _now->SetLocalScale(Vector3::one);
}

void ToolGraph::SetLocalRotation(Transform* tf, Vector3 rot) {
    if (!tf) {
        Ex::logError("ToolGraph.SetLocalRotation: no transform given");
        return;
    }
    tf->SetLocalRotation(Quaternion::Euler(rot));
}
