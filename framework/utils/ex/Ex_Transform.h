#pragma once
// Helpers on transforms: a child's component by name, reparenting with or without a reset, and
// deleting all children. Each needs a transform and logs one error line naming itself when given
// none.

#include <string_view>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

struct Ex_Transform {
    // The first T on the direct child named childName ("a/b" descends one level per name); null
    // when there is no such child or it has no T.
    template <typename T>
    static T* getChildComp(const engine::Ref<engine::Transform>& trans,
                           std::string_view childName) {
        if (!trans) {
            engine::Debug::LogError("Ex_Transform.getChildComp: the transform is null");
            return nullptr;
        }
        engine::Transform* child = trans->Find(childName);
        return child ? child->gameObject()->GetComponent<T>() : nullptr;
    }

    // Makes `parent` the parent (null: the scene root) keeping the world placement.
    static void toParent(const engine::Ref<engine::Transform>& _tasn,
                         const engine::Ref<engine::Transform>& parent);
    // The same, then local position 0, local scale 1 and no local rotation, in that order.
    static void toParentClear(const engine::Ref<engine::Transform>& _tasn,
                              const engine::Ref<engine::Transform>& parent);

    // Deactivates and destroys every direct child, at the end of the frame or at once. The
    // children are listed before the first is touched, so each is reached although immediate
    // destruction shortens the list.
    static void DeleteChildren(const engine::Ref<engine::Transform>& playerInfoNode);
    static void DeleteChildrenImmediate(const engine::Ref<engine::Transform>& playerInfoNode);

private:
    static void DeleteChildren(const engine::Ref<engine::Transform>& node, bool immediate,
                               const char* helper);
};
