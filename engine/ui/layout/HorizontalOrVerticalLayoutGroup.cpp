/*
 * Measures and places the children of a row or column, one axis at a time. ChildSizes gives each
 * child's min, preferred and flexible size. CalculateLayoutInput adds these up along the row or
 * takes the largest across it, and SetLayout hands the rectangle's size to SetAlong or SetAcross,
 * which turn the same sizes into cells for PlaceInCell. A controlled child that is itself a group
 * is measured through LayoutUtility, so needs are gathered from the bottom of the tree up, while
 * SetLayout works from the top down.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {
namespace {

RectTransform::Axis AxisOf(int axis) {
    return axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
}

}  // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child,
                                                        int axis) const {
    LayoutSizes sizes;
    if (Controls(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, AxisOf(axis));
        sizes.preferred = LayoutUtility::GetPreferredSize(child, AxisOf(axis));
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, AxisOf(axis));
    } else {
        const Rect rect = child->rect();
        // An uncontrolled child has no range between min and preferred, so squeezing the row never
        // shrinks its cell.
        sizes.min = sizes.preferred = axis == 0 ? rect.width : rect.height;
    }
    // Applies to uncontrolled children too: their cell grows while they keep their size. A
    // flexible size of 0 becomes 1, one of 3 stays 3.
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(RectTransform::Axis axis) const {
    const int index = AxisIndex(axis);
    // True when the axis asked about is the one the children are lined up on: vertical for a
    // column, horizontal for a row.
    const bool along = (index == 1) == vertical_;
    const std::vector<RectTransform*> children = LaidOutChildren();
    LayoutSizes total;
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(child, index);
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // Three children have two gaps. The count is unsigned, so without the test an empty group
    // would wrap around to a huge gap; as it is, it needs just its padding.
    if (along && children.size() > 1) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += PaddingOn(index);
    total.preferred = std::max(total.min, total.preferred + PaddingOn(index));
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(RectTransform::Axis axis) {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const int index = AxisIndex(axis);
    const float size = index == 0 ? rect->rect().width : rect->rect().height;
    if ((index == 1) == vertical_) {
        SetAlong(index, size);
    } else {
        SetAcross(index, size);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceInCell(RectTransform* child, int axis, float start,
                                                  float cell) const {
    if (Controls(axis)) {
        PlaceChild(child, axis, start, cell);
        return;
    }
    const float own = axis == 0 ? child->rect().width : child->rect().height;
    // A child 40 wide in a cell of 100 that starts at 10 lands at 10 + 60 * 0.5 = 40 when centred.
    PlaceChild(child, axis, start + (cell - own) * AlignmentOn(axis));
}

void HorizontalOrVerticalLayoutGroup::SetAcross(int axis, float size) {
    const float inner = size - PaddingOn(axis);
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutSizes sizes = ChildSizes(child, axis);
        // With an inner size of 180, a child of min 50 and preferred 100 gets 100 when it is not
        // flexible and 180 when it is.
        const float space =
            Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
        PlaceInCell(child, axis, StartOffset(axis, space), space);
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis, float size) {
    // These totals already include padding and spacing, so they compare directly with the full
    // rectangle size.
    const LayoutSizes total = CalculateLayoutInput(AxisOf(axis));
    float position = axis == 0 ? padding().left : padding().top;
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible <= 0.0f) {
            // StartOffset adds the padding itself, so it is taken off here to avoid counting it
            // twice.
            position = StartOffset(axis, total.preferred - PaddingOn(axis));
        } else {
            // A surplus of 60 over flexible sizes 1 and 2 gives 20 a share, so the cells grow by
            // 20 and 40.
            perFlexible = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. Two children of min 50 and preferred 100 in a size of 150
    // give (150 - 100) / (200 - 100) = 0.5, so 75 each. Below the total min the fraction stays 0
    // and the row runs past the rectangle's end.
    if (total.min != total.preferred) {
        minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    }
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutSizes sizes = ChildSizes(child, axis);
        const float cell =
            Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * perFlexible;
        PlaceInCell(child, axis, position, cell);
        position += cell + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::DescribeMoreFields(
    FieldListBuilder<HorizontalOrVerticalLayoutGroup>& fields) {
    fields.Add<&HorizontalOrVerticalLayoutGroup::spacing_>("spacing");
    fields.Add<&HorizontalOrVerticalLayoutGroup::childControlWidth_>("childControlWidth");
    fields.Add<&HorizontalOrVerticalLayoutGroup::childControlHeight_>("childControlHeight");
    fields.Add<&HorizontalOrVerticalLayoutGroup::childForceExpandWidth_>("childForceExpandWidth");
    fields.Add<&HorizontalOrVerticalLayoutGroup::childForceExpandHeight_>("childForceExpandHeight");
}

}  // namespace engine

CF_REFLECT(engine::HorizontalOrVerticalLayoutGroup);
CF_REFLECT(engine::HorizontalLayoutGroup);
CF_REFLECT(engine::VerticalLayoutGroup);
