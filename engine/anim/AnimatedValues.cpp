#include "engine/anim/AnimatedValues.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Filled while the program starts and never changed after; never destroyed by static
// destruction, so a late clip still finds its accesses.
std::vector<AnimatedValueAccess>& Accesses() {
    static auto* accesses = new std::vector<AnimatedValueAccess>();
    return *accesses;
}

}  // namespace

bool AnimatedValues::Register(AnimatedValueAccess access) {
    Accesses().push_back(access);
    return true;
}

std::optional<AnimatedValue> AnimatedValues::Find(const GameObject& object, AnimatedGroup group) {
    for (const auto& component : object.components()) {
        for (const AnimatedValueAccess& access : Accesses()) {
            if (access.group != group) continue;
            if (auto value = access.read(*component)) {
                return AnimatedValue{component.get(), &access, *value};
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
