/*
 * Holds the padding and alignment arithmetic that groups share, and sets a child's inset and size
 * from the left or top edge, one axis per call.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Reflect.h"

namespace engine {

float LayoutGroup::PaddingOn(int axis) const {
    return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

float LayoutGroup::AlignmentOn(int axis) const {
    // Relies on TextAnchor numbering its values row by row, three to a row: value 5 gives column
    // 2, so 1.0 across, and row 1, so 0.5 down.
    const int anchor = static_cast<int>(childAlignment_);
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const RectTransform* rect = rectTransform();
    const float available = rect ? (axis == 0 ? rect->rect().width : rect->rect().height) : 0.0f;
    // Width 300, padding 10 and 20 and a block of 170 leave 100, so a centred block starts at 10 +
    // 50 = 60.
    const float surplus = available - (required + PaddingOn(axis));
    const float start = axis == 0 ? padding_.left : padding_.top;
    return start + surplus * AlignmentOn(axis);
}

void LayoutGroup::PlaceChild(RectTransform* child, int axis, float position, float size) {
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::PlaceChild(RectTransform* child, int axis, float position) {
    const Rect rect = child->rect();
    PlaceChild(child, axis, position, axis == 0 ? rect.width : rect.height);
}

void LayoutGroup::DescribeMoreFields(FieldListBuilder<LayoutGroup>& fields) {
    fields.Add<&LayoutGroup::padding_>("padding");
    fields.Add<&LayoutGroup::childAlignment_>("childAlignment");
}

}  // namespace engine

CF_REFLECT(engine::LayoutGroup);
