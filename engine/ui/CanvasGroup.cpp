#include "engine/ui/CanvasGroup.h"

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
    for (const GameObject* at = object; at;) {
        const auto groups = CanvasPassCache::GroupsOn(
            at, [at] { return ComponentKind::All<const CanvasGroup>(*at); });
        for (const CanvasGroup* group : groups) {
            if (!group->enabled()) continue;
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
