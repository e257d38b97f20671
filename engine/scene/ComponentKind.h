#pragma once
// Is-a tests of components for the walks that the frame's draw list makes every frame over every
// component of every object (the cameras, renderers and lights; under a canvas what to draw, the
// canvases, their groups and clippers). They answer as GetComponent's dynamic_cast does, but ask
// it once per concrete class: a class's bases never change, so the answer is kept for the
// program's run.
//
//   if (const Graphic* graphic = ComponentKind::As<Graphic>(*component)) ...
//   Canvas* canvas = ComponentKind::First<Canvas>(*object);     // as
//   object->GetComponent<Canvas>()
//
// (A failed dynamic_cast compares the names of every base on its way, which is what made a
// frame's canvas walks cost more than the rest of the frame.) As and First take a component class
// reached from Component without virtual bases.

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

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

    // The first component of the object that is a T, as GetComponent<T>.
    template <typename T>
    static T* First(const GameObject& object) {
        for (const auto& component : object.components()) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    // Every component of the object that is a T, in its order, as GetComponents<T>.
    template <typename T>
    static std::vector<T*> All(const GameObject& object) {
        std::vector<T*> found;
        for (const auto& component : object.components()) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
        return found;
    }
};

}  // namespace engine
