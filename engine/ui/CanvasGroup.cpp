#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasPassCache.h"

namespace engine {
namespace {

// Visits the groups that count for `object`, nearest first, until the visit returns false.
template <typename Visit>
void ForEachGroup(const GameObject* object, Visit&& visit) {
    // The components are read in place: a list of each object's groups would be an allocation
    // per object on every read (a button's transition reads them every frame).
    for (const GameObject* at = object; at;) {
        for (const auto& component : at->components()) {
            const auto* group = ComponentKind::As<CanvasGroup>(*component);
            if (!group || !group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups()) return;
        }
        Transform* parent = at->transform()->parent();
        at = parent ? parent->gameObject() : nullptr;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const {
    return blocksRaycasts_;
}

float CanvasGroup::AlphaAt(const GameObject* object) {
    return CanvasPassCache::AlphaAt(object, [object] {
        float alpha = 1.0f;
        ForEachGroup(object, [&](const CanvasGroup& group) {
            alpha *= group.alpha();
            return true;
        });
        return alpha;
    });
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    // Only an enabled group that is not interactable can make the answer false; with none alive
    // (the usual case, asked by every selectable every frame) there is nothing to walk.
    const std::vector<CanvasGroup*>& groups = LiveList<CanvasGroup>::All();
    if (std::none_of(groups.begin(), groups.end(), [](const CanvasGroup* group) {
            return group->enabled() && !group->interactable();
        })) {
        return true;
    }
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        interactable = group.interactable();
        return interactable;
    });
    return interactable;
}

void CanvasGroup::DescribeMoreFields(FieldListBuilder<CanvasGroup>& fields) {
    fields.Add<&CanvasGroup::alpha_>("alpha");
    fields.Add<&CanvasGroup::interactable_>("interactable");
    fields.Add<&CanvasGroup::blocksRaycasts_>("blocksRaycasts");
    fields.Add<&CanvasGroup::ignoreParentGroups_>("ignoreParentGroups");
}

}  // namespace engine

CF_REFLECT(engine::CanvasGroup);
