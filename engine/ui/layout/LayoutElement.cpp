/*
 * Sends each change of a layout element's settings to the rebuilder as a mark on its rectangle,
 * and describes its fields for reflection.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

void LayoutElement::MarkDirty() const {
    // On an object whose transform is not a RectTransform the cast gives null, which
    // MarkLayoutForRebuild ignores, so the element has no effect there.
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void LayoutElement::DescribeMoreFields(FieldListBuilder<LayoutElement>& fields) {
    fields.Add<&LayoutElement::ignoreLayout_>("ignoreLayout");
    fields.Add<&LayoutElement::minWidth_>("minWidth");
    fields.Add<&LayoutElement::minHeight_>("minHeight");
    fields.Add<&LayoutElement::preferredWidth_>("preferredWidth");
    fields.Add<&LayoutElement::preferredHeight_>("preferredHeight");
    fields.Add<&LayoutElement::flexibleWidth_>("flexibleWidth");
    fields.Add<&LayoutElement::flexibleHeight_>("flexibleHeight");
    fields.Add<&LayoutElement::layoutPriority_>("layoutPriority");
}

}  // namespace engine

CF_REFLECT(engine::LayoutElement);
