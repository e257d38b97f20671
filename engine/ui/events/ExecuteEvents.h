#pragma once
// Delivering one event to the handlers of an object.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(target, [&](IPointerClickHandler* handler) {
//       handler->OnPointerClick(eventData);
//   });
//
// Execute calls every component of `target` that implements the interface and is active and
// enabled (a component that cannot be switched off counts as enabled), in component order; the
// handlers are listed before the first call, and one destroyed at once by an earlier handler is
// skipped. GetEventHandler finds the first object, from `target` up its parents, with such a
// handler; ExecuteHierarchy delivers to that object and returns it (null when none took it).

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

struct ExecuteEvents {
    template <typename Handler>
    static bool CanHandle(const GameObject* target) {
        return !Handlers<Handler>(target).empty();
    }

    template <typename Handler>
    static bool Execute(GameObject* target, const std::function<void(Handler*)>& call) {
        if (!target) return false;
        const std::vector<Ref<Component>> handlers = Handlers<Handler>(target);
        for (const Ref<Component>& component : handlers) {
            if (component) call(dynamic_cast<Handler*>(component.get()));
        }
        return !handlers.empty();
    }

    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        for (GameObject* at = target; at;) {
            if (CanHandle<Handler>(at)) return at;
            Transform* parent = at->transform()->parent();
            at = parent ? parent->gameObject() : nullptr;
        }
        return nullptr;
    }

    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* target,
                                        const std::function<void(Handler*)>& call) {
        GameObject* handler = GetEventHandler<Handler>(target);
        if (handler) Execute<Handler>(handler, call);
        return handler;
    }

private:
    template <typename Handler>
    static std::vector<Ref<Component>> Handlers(const GameObject* target) {
        std::vector<Ref<Component>> found;
        if (!target) return found;
        for (const auto& component : target->components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) {
                found.emplace_back(component.get());
            }
        }
        return found;
    }
};

}  // namespace engine
