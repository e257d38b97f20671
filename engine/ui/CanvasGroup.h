#pragma once
// A group setting for a whole UI subtree: its alpha multiplies the alpha of every graphic below
// it, `interactable` false makes every selectable below it non-interactable, and
// `blocksRaycasts` false lets raycasts pass through every graphic below it. Groups multiply
// (alpha) or combine (the flags) down the tree, each group up to and including the first with
// ignoreParentGroups; a disabled group counts for nothing.

#include "engine/reflect/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"
#include "engine/ui/events/RaycastFilter.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Behaviour, public ICanvasRaycastFilter {
public:
    CanvasGroup() { LiveList<CanvasGroup>::Add(this); }
    ~CanvasGroup() override { LiveList<CanvasGroup>::Remove(this); }

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // What the groups over `object` (its own included) make of it.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(CanvasGroup, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<CanvasGroup>& fields);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
