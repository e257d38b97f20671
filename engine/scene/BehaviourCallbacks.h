#pragma once
// Which of MonoBehaviour's callbacks a class overrides, read from its C++ type, so that the frame
// loop walks a behaviour only in the passes it takes part in and calls no callback its class does
// not have (BehaviourList.h).
//
// A class's set is recorded when the class is registered (CF_REFLECT runs the hook below) and
// when it is added by its C++ type (GameObject::AddComponent<T>); a behaviour whose class was
// recorded neither way takes part in every pass, which is correct, only slower. The probe finds
// a callback overridden in the class or in any class between it and MonoBehaviour, public or
// protected. One it cannot see (overridden as private, or in a final class that keeps its
// callbacks protected) counts as overridden: the behaviour is walked and the call is made.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/reflect/RegistrationHook.h"

namespace engine {

class MonoBehaviour;

enum class BehaviourCallback : std::uint8_t {
    Start,
    FixedUpdate,
    Update,
    LateUpdate,
    OnApplicationFocus,
    OnApplicationPause,
    OnApplicationQuit,
};
inline constexpr std::size_t kBehaviourCallbackCount = 7;

// A set of callbacks, one bit each.
using CallbackSet = std::uint8_t;

constexpr CallbackSet BitOf(BehaviourCallback callback) {
    return static_cast<CallbackSet>(1u << static_cast<unsigned>(callback));
}

constexpr CallbackSet kEveryCallback = (1u << kBehaviourCallbackCount) - 1;

namespace detail {

template <typename Signature>
using BaseCallback = Signature MonoBehaviour::*;

// Derived from the class so that it may name the class's protected members; never made.
template <typename T>
struct CallbackProbe : T {
    static constexpr CallbackSet Overridden() {
        CallbackSet set = 0;
// The callback counts unless the name, seen from the class, is MonoBehaviour's own.
#define CF_PROBE_CALLBACK(name, Signature)                                                      \
    if constexpr (requires { &CallbackProbe::name; }) {                                         \
        if constexpr (!std::is_same_v<decltype(&CallbackProbe::name), BaseCallback<Signature>>) \
            set |= BitOf(BehaviourCallback::name);                                              \
    } else {                                                                                    \
        set |= BitOf(BehaviourCallback::name);                                                  \
    }
        CF_PROBE_CALLBACK(Start, void())
        CF_PROBE_CALLBACK(FixedUpdate, void())
        CF_PROBE_CALLBACK(Update, void())
        CF_PROBE_CALLBACK(LateUpdate, void())
        CF_PROBE_CALLBACK(OnApplicationFocus, void(bool))
        CF_PROBE_CALLBACK(OnApplicationPause, void(bool))
        CF_PROBE_CALLBACK(OnApplicationQuit, void())
#undef CF_PROBE_CALLBACK
        return set;
    }
};

}  // namespace detail

struct BehaviourCallbacks {
    // The callbacks class T (a MonoBehaviour) overrides.
    template <typename T>
    static constexpr CallbackSet Of() {
        if constexpr (std::is_final_v<T>) {
            return kEveryCallback;
        } else {
            return detail::CallbackProbe<T>::Overridden();
        }
    }

    // Records T's set once.
    template <typename T>
    static void Remember() {
        [[maybe_unused]] static const bool remembered = (Remember(typeid(T), Of<T>()), true);
    }
    static void Remember(const std::type_info& type, CallbackSet callbacks);

    // The set recorded for the class, or every callback when none was.
    static CallbackSet Recorded(const std::type_info& type);
};

template <typename T>
requires std::is_base_of_v<MonoBehaviour, T>
struct RegistrationHook<T> {
    static bool Run() {
        BehaviourCallbacks::Remember<T>();
        return true;
    }
};

}  // namespace engine
