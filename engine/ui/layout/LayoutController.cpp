/*
 * Ties a layout component to the rebuilder: enabling registers it, disabling removes it, and both
 * mark its rectangle. CurrentShape is built on LaidOutChildren, the same list the groups place, so
 * a child joining or leaving shows up as a changed shape.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

RectTransform* LayoutController::rectTransform() const {
    return RectTransform::Of(transform());
}

void LayoutController::OnEnable() {
    LayoutRebuilder::Register(this);
    SetDirty();
}

void LayoutController::OnDisable() {
    LayoutRebuilder::Unregister(this);
    // Still marked after leaving the list, since a mark stands on the rectangle and not on the
    // controller.
    SetDirty();
}

void LayoutController::SetDirty() const {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

std::vector<RectTransform*> LayoutController::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    const Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        auto* child = RectTransform::Of(own->GetChild(i));
        // Also turns away a null child.
        if (LayoutUtility::TakesPartInLayout(child)) children.push_back(child);
    }
    return children;
}

LayoutController::Shape LayoutController::CurrentShape() const {
    Shape shape;
    const RectTransform* rect = rectTransform();
    if (rect) shape.size = rect->rect().size();
    for (const RectTransform* child : LaidOutChildren()) shape.children.push_back(child);
    return shape;
}

}  // namespace engine
