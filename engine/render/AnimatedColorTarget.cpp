/*
 * Connects colour clips to components: static initialisation registers a reader and a writer that
 * reach the colour through a dynamic_cast to AnimatedColorTarget and carry r, g, b, a as x, y, z,
 * w.
 */
#include "engine/render/AnimatedColorTarget.h"

#include "engine/anim/AnimatedValues.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

std::optional<Vector4> ReadColor(const Component& component) {
    const auto* target = dynamic_cast<const AnimatedColorTarget*>(&component);
    // Nullopt keeps "no animatable colour" distinct from a colour of zeros.
    if (!target) return std::nullopt;
    const Color color = target->animatedColor();
    return Vector4(color.r, color.g, color.b, color.a);
}

void WriteColor(Component& component, Vector4 value) {
    if (auto* target = dynamic_cast<AnimatedColorTarget*>(&component)) {
        target->SetAnimatedColor({value.x, value.y, value.z, value.w});
    }
}

[[maybe_unused]] const bool kRegistered =
    AnimatedValues::Register({AnimatedGroup::Color, &ReadColor, &WriteColor});

}  // namespace
}  // namespace engine
