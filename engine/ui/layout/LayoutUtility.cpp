/*
 * Answers how much room an object asks for on one axis, and whether its parent's group should
 * place it at all. Ask goes through the object's enabled components and offers each one's value to
 * an Answer, which keeps the winner by priority. Layout groups call this for their children, and a
 * child that is a group answers by measuring its own children, so one question can run down a
 * whole subtree.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

enum class Property { Min, Preferred, Flexible };

// A set answer (at least 0) wins over any of lower priority; equal priorities keep the largest.
struct Answer {
    float value = 0.0f;
    // Starts below the 0 that texts, images and groups answer at, so their first offer is taken.
    // Ask reads a priority still below 0 as no answer, so an element with a negative
    // layoutPriority does not count.
    int priority = -1;
    void Offer(float offered, int atPriority) {
        // After a text's 80 at priority 0, an element's 50 at priority 1 wins although it is
        // smaller; a further 70 at priority 1 then raises the value to 70.
        if (offered < 0.0f || atPriority < priority) return;
        value = atPriority > priority ? offered : std::max(value, offered);
        priority = atPriority;
    }
};

float ImagePreferred(const Image& image, int axis) {
    const std::optional<SpriteFrame> frame = SpriteFrame::Of(image.sprite());
    if (!frame) return 0.0f;
    const float unitsPerPixel =
        frame->pixelsPerUnit > 0.0f ? Image::kReferencePixelsPerUnit / frame->pixelsPerUnit : 1.0f;
    // A sliced image asks just for its two borders on the axis, as its middle can stretch: borders
    // of 8 and 8 pixels make 16 before scaling, whatever the sprite's full size.
    const float pixels =
        image.type() == ImageType::Sliced
            ? (axis == 0 ? frame->border.x + frame->border.z : frame->border.y + frame->border.w)
            : (axis == 0 ? frame->size.x : frame->size.y);
    return pixels * unitsPerPixel;
}

float ElementValue(const LayoutElement& element, Property property, int axis) {
    switch (property) {
        case Property::Min:
            return axis == 0 ? element.minWidth() : element.minHeight();
        case Property::Preferred:
            return axis == 0 ? element.preferredWidth() : element.preferredHeight();
        case Property::Flexible:
            return axis == 0 ? element.flexibleWidth() : element.flexibleHeight();
    }
    // Negative means unset, so Offer would drop it.
    return -1.0f;
}

float GroupValue(const LayoutGroup& group, Property property, RectTransform::Axis axis) {
    // Works out all three sizes to return one. A group's ChildSizes leads here four times for each
    // nested group (min, preferred with min again, flexible), so the cost multiplies with nesting
    // depth.
    const LayoutSizes sizes = group.CalculateLayoutInput(axis);
    switch (property) {
        case Property::Min:
            return sizes.min;
        case Property::Preferred:
            return sizes.preferred;
        case Property::Flexible:
            return sizes.flexible;
    }
    return -1.0f;
}

float Ask(const RectTransform* rect, Property property, RectTransform::Axis axis) {
    if (!rect) return 0.0f;
    const int index = AxisIndex(axis);
    Answer answer;
    for (const auto& component : rect->gameObject()->components()) {
        if (!component->enabled()) continue;
        if (const auto* element = dynamic_cast<const LayoutElement*>(component.get())) {
            // An unset value is below 0 and is dropped by Offer, so the element's priority hides
            // other answers just for the properties it sets.
            answer.Offer(ElementValue(*element, property, index), element->layoutPriority());
        } else if (const auto* group = dynamic_cast<const LayoutGroup*>(component.get())) {
            answer.Offer(GroupValue(*group, property, axis), 0);
        } else if (property == Property::Min) {
            if (dynamic_cast<const Text*>(component.get()) ||
                dynamic_cast<const Image*>(component.get())) {
                answer.Offer(0.0f, 0);
            }
        } else if (property == Property::Preferred) {
            if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                answer.Offer(index == 0 ? text->preferredWidth() : text->preferredHeight(), 0);
            } else if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                answer.Offer(ImagePreferred(*image, index), 0);
            }
        }
    }
    return answer.priority < 0 ? 0.0f : answer.value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, RectTransform::Axis axis) {
    return Ask(rect, Property::Min, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, RectTransform::Axis axis) {
    // Keeps preferred at or above min, which the interpolation in SetAlong counts on: a min of 120
    // over a text that prefers 80 gives 120.
    return std::max(GetMinSize(rect, axis), Ask(rect, Property::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, RectTransform::Axis axis) {
    return Ask(rect, Property::Flexible, axis);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform* rect) {
    // Looks at the object's own switch and not its parents', so the list of children stays the
    // same when a parent is switched off.
    if (!rect || !rect->gameObject()->activeSelf()) return false;
    for (const LayoutElement* element : rect->gameObject()->GetComponents<LayoutElement>()) {
        // One enabled element with ignoreLayout is enough; a disabled one has no say.
        if (element->enabled() && element->ignoreLayout()) return false;
    }
    return true;
}

}  // namespace engine
