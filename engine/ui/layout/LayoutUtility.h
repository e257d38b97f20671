#pragma once
// The sizes an object offers to the layout group that places it, on one axis, asked of whatever
// on the object answers (a layout size source):
//   Text           min 0, preferred its preferredWidth / preferredHeight (Text.h)
//   Image          min 0, preferred its sprite's size in canvas units (the border's for a sliced
//                  image; 0 without a sprite)
//   layout group   what its children and padding need (LayoutGroup.h)
//   LayoutElement  its set values, at its layoutPriority (LayoutElement.h)
// Of the answers of at least 0, those of the highest priority count, and of those the largest.
// Nothing answering gives 0. The preferred size is never below the min size. Disabled components
// do not answer. Sizes are canvas units.

#include "engine/ui/RectTransform.h"

namespace engine {

struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, RectTransform::Axis axis);
    static float GetPreferredSize(const RectTransform* rect, RectTransform::Axis axis);
    static float GetFlexibleSize(const RectTransform* rect, RectTransform::Axis axis);

    // True when the object takes part in its parent's layout group: active, and no enabled
    // LayoutElement on it ignores layout.
    static bool TakesPartInLayout(const RectTransform* rect);
};

// Axis as an index into vectors: 0 horizontal, 1 vertical.
inline int AxisIndex(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? 0 : 1;
}

}  // namespace engine
