#pragma once
// What a later folder adds to the registration of a class of its own kind (CF_REFLECT, Reflect.h),
// where the class's C++ type is known: the scene folder records which frame callbacks a behaviour
// class overrides (scene/BehaviourCallbacks.h). It does so with a constrained partial
// specialization declared beside its base class, so the specialization is seen wherever such a
// class is complete, and so at its CF_REFLECT line. The primary template adds nothing.

namespace engine {

template <typename T>
struct RegistrationHook {
    static bool Run() { return true; }
};

}  // namespace engine
