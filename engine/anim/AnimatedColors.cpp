#include "engine/anim/AnimatedColors.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Filled while the program starts and never changed after; never destroyed by static
// destruction, so a late clip still finds its accesses.
std::vector<AnimatedColorAccess>& Accesses() {
    static auto* accesses = new std::vector<AnimatedColorAccess>();
    return *accesses;
}

}  // namespace

bool AnimatedColors::Register(AnimatedColorAccess access) {
    Accesses().push_back(access);
    return true;
}

std::optional<AnimatedColor> AnimatedColors::Find(const GameObject& object) {
    for (const auto& component : object.components()) {
        for (const AnimatedColorAccess& access : Accesses()) {
            if (auto color = access.read(*component)) {
                return AnimatedColor{component.get(), &access, *color};
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
