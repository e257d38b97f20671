#pragma once
// Is-a tests of components. They answer as dynamic_cast does, but ask it once per concrete class:
// a class's bases never change, so the answer is kept for the program's run. GameObject's
// GetComponent family answers through them, and so do the walks that the frame's draw list makes
// every frame over every component of every object.
//
//   if (const Graphic* graphic = ComponentKind::As<Graphic>(*component)) ...
//
// (A failed dynamic_cast compares the names of every base on its way, which is what made a
// frame's canvas walks cost more than the rest of the frame, and a fight's copies and effect
// searches cost more than the objects they made.)

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct ComponentKind {
    // T may also be an interface a component class implements beside Component (a cross-cast).
    template <typename T>
    static bool Is(const Component& component) {
        static_assert(std::is_polymorphic_v<T>);
        // Few classes meet one test, so a short list searched in order beats a hash table.
        static std::vector<std::pair<const std::type_info*, bool>> known;
        const std::type_info* type = &typeid(component);
        for (const auto& [knownType, is] : known) {
            if (knownType == type) return is;
        }
        const bool is = dynamic_cast<const T*>(&component) != nullptr;
        known.emplace_back(type, is);
        return is;
    }

    // As take a component class reached from Component without virtual bases.
    template <typename T>
    static T* As(Component& component) {
        static_assert(std::is_base_of_v<Component, T>);
        return Is<T>(component) ? static_cast<T*>(&component) : nullptr;
    }
    template <typename T>
    static const T* As(const Component& component) {
        static_assert(std::is_base_of_v<Component, T>);
        return Is<T>(component) ? static_cast<const T*>(&component) : nullptr;
    }

    // dynamic_cast<T*>(&component), for any T: a component class as As, an interface through
    // dynamic_cast itself (its pointer is not a fixed offset away), asked only of those that are.
    template <typename T>
    static T* Cast(Component& component) {
        if constexpr (requires(Component * base) { static_cast<T*>(base); }) {
            return As<T>(component);
        } else {
            return Is<T>(component) ? dynamic_cast<T*>(&component) : nullptr;
        }
    }
};

}  // namespace engine
