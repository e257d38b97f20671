/*
 * Reparents transforms and clears out their children, after a null check that logs the calling
 * helper's name. Both public delete forms run through one private routine that differs only in
 * when the child is destroyed.
 */
#include "framework/utils/ex/Ex_Transform.h"

#include <vector>

using engine::Ref;
using engine::Transform;

namespace {

bool Present(const Ref<Transform>& transform, const char* helper) {
    if (transform) return true;
    engine::Debug::LogError(std::string("Ex_Transform.") + helper + ": the transform is null");
    return false;
}

}  // namespace

void Ex_Transform::toParent(const Ref<Transform>& _tasn, const Ref<Transform>& parent) {
    if (!Present(_tasn, "toParent")) return;
    _tasn->SetParent(parent.get(), true);
}

void Ex_Transform::toParentClear(const Ref<Transform>& _tasn, const Ref<Transform>& parent) {
    if (!Present(_tasn, "toParentClear")) return;
    _tasn->SetParent(parent.get(), true);
    // The reset has to follow SetParent, because keeping the world placement rewrites the local
    // values and would undo an earlier reset.
    _tasn->SetLocalPosition(engine::Vector3::zero);
    _tasn->SetLocalScale(engine::Vector3::one);
    _tasn->SetLocalRotation(engine::Quaternion::identity);
}

void Ex_Transform::DeleteChildren(const Ref<Transform>& playerInfoNode) {
    DeleteChildren(playerInfoNode, false, "DeleteChildren");
}

void Ex_Transform::DeleteChildrenImmediate(const Ref<Transform>& playerInfoNode) {
    DeleteChildren(playerInfoNode, true, "DeleteChildrenImmediate");
}

void Ex_Transform::DeleteChildren(const Ref<Transform>& node, bool immediate, const char* helper) {
    if (!Present(node, helper)) return;
    // The list holds Refs and not raw pointers, so a child freed during the loop tests as empty.
    std::vector<Ref<engine::GameObject>> children;
    for (const auto& child : node->children()) children.emplace_back(child.get());
    for (const auto& child : children) {
        // A child's own disable callbacks may have freed a later one.
        if (!child) continue;
        // Deferred destruction leaves the child in place until the frame ends, so it is switched
        // off now to stop showing and updating.
        child->SetActive(false);
        if (immediate) {
            engine::Object::DestroyImmediate(child.get());
        } else {
            engine::Object::Destroy(child.get());
        }
    }
}
