#pragma once
// The listeners of one control event (a button's onClick, a toggle's onValueChanged), called in
// the order they were added. Invoke walks them by index on copies, so a listener may add or
// remove listeners: those added are called in the same pass, removals take effect at once.

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    // Identifies an added listener for RemoveListener (std::function cannot be compared).
    using Handle = std::size_t;

    Handle AddListener(Listener listener) {
        listeners_.push_back({++lastHandle_, std::move(listener)});
        return lastHandle_;
    }
    void RemoveListener(Handle handle) {
        std::erase_if(listeners_, [handle](const Entry& entry) { return entry.handle == handle; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            const Listener listener = listeners_[i].listener;
            if (listener) listener(args...);
        }
    }

private:
    struct Entry {
        Handle handle;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Handle lastHandle_ = 0;
};

}  // namespace engine
