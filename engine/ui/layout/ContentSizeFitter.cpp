/*
 * Resizes the rectangle one axis per call, with that axis's fit mode choosing which LayoutUtility
 * query supplies the size.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetLayout(RectTransform::Axis axis) {
    RectTransform* rect = rectTransform();
    const FitMode fit = axis == RectTransform::Axis::Horizontal ? horizontalFit_ : verticalFit_;
    // Returns before any size is queried, so an unconstrained axis keeps its present size.
    if (!rect || fit == FitMode::Unconstrained) return;
    // Unconstrained is ruled out above, so whatever is not MinSize here means PreferredSize.
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                               : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::DescribeMoreFields(FieldListBuilder<ContentSizeFitter>& fields) {
    fields.Add<&ContentSizeFitter::horizontalFit_>("horizontalFit");
    fields.Add<&ContentSizeFitter::verticalFit_>("verticalFit");
}

}  // namespace engine

CF_REFLECT(engine::ContentSizeFitter);
