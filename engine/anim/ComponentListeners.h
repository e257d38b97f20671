#pragma once
// The callbacks that components of one object register with a player on that object (an
// Animator, an Animation) for a name: clip events by function name, or clip ends under "".
// They are called in the object's component order, a component's own registrations in the
// order it made them, whether those components are enabled or not.
//
// Matching hands out copies, so that callbacks may register and remove listeners while they
// run; a listener whose component is gone is skipped, and dropped by the next Remove.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

template <typename Callback>
class ComponentListeners {
public:
    struct Entry {
        Ref<Component> owner;
        std::string name;
        Callback callback;
    };

    // `listener` must be a component of `player`'s object, with a callback; else an error line
    // "<who>: <what> must be a component of the same object, with a callback", `who` naming the
    // player ("Animator on hero") and `what` the listener ("an event listener").
    void Add(const Component& player, Component* listener, std::string name, Callback callback,
             const std::string& who, std::string_view what) {
        if (!listener || listener->gameObject() != player.gameObject() || !callback) {
            Debug::LogError(who + ": " + std::string(what) +
                            " must be a component of the same object, with a callback");
            return;
        }
        entries_.push_back({Ref<Component>(listener), std::move(name), std::move(callback)});
    }

    // Removes everything `listener` registered, and the listeners whose component is gone.
    void Remove(const Component* listener) {
        std::erase_if(entries_, [listener](const Entry& entry) {
            return !entry.owner || entry.owner.get() == listener;
        });
    }

    std::vector<Entry> Matching(const GameObject& object, std::string_view name) const {
        std::vector<Entry> ordered;
        for (const auto& component : object.components()) {
            for (const auto& entry : entries_) {
                if (entry.owner.get() == component.get() && entry.name == name) {
                    ordered.push_back(entry);
                }
            }
        }
        return ordered;
    }

    // Calls the callbacks registered for `name` with `args`, in order, while `player` lives (a
    // callback may destroy it). False when there was none to call.
    template <typename... Args>
    bool Call(Component& player, std::string_view name, const Args&... args) const {
        const auto receivers = Matching(*player.gameObject(), name);
        const Ref<Component> alive(&player);
        for (const auto& receiver : receivers) {
            if (!alive) break;
            if (receiver.owner) receiver.callback(args...);
        }
        return !receivers.empty();
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
