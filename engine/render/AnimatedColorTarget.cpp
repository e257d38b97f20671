#include "engine/render/AnimatedColorTarget.h"

#include "engine/anim/AnimatedColors.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

std::optional<Color> ReadTarget(const Component& component) {
    const auto* target = dynamic_cast<const AnimatedColorTarget*>(&component);
    if (!target) return std::nullopt;
    return target->animatedColor();
}

void WriteTarget(Component& component, Color color) {
    if (auto* target = dynamic_cast<AnimatedColorTarget*>(&component)) {
        target->SetAnimatedColor(color);
    }
}

[[maybe_unused]] const bool kRegistered = AnimatedColors::Register({&ReadTarget, &WriteTarget});

}  // namespace
}  // namespace engine
