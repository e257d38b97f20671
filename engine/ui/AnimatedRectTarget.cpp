// Registers the anchored position of rect transforms ("anchoredPosition.x|y") with the anim
// folder's registry of animated values (engine/anim/AnimatedValues.h), which sits below ui and
// knows no rect transform: popups slide in and out by clip.

#include "engine/anim/AnimatedValues.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::optional<Vector4> ReadAnchored(const Component& component) {
    const auto* rect = dynamic_cast<const RectTransform*>(&component);
    if (!rect) return std::nullopt;
    const Vector2 position = rect->anchoredPosition();
    return Vector4(position.x, position.y);
}

void WriteAnchored(Component& component, Vector4 value) {
    if (auto* rect = dynamic_cast<RectTransform*>(&component)) {
        rect->SetAnchoredPosition({value.x, value.y});
    }
}

[[maybe_unused]] const bool kRegistered =
    AnimatedValues::Register({AnimatedGroup::AnchoredPosition, &ReadAnchored, &WriteAnchored});

}  // namespace
}  // namespace engine
