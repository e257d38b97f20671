#include "engine/scene/BehaviourCallbacks.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// Filled while the program starts (registrations) and by the first AddComponent of a class;
// never destroyed by static destruction, since behaviours freed then still read it.
std::unordered_map<std::type_index, CallbackSet>& Sets() {
    static auto* sets = new std::unordered_map<std::type_index, CallbackSet>();
    return *sets;
}

}  // namespace

void BehaviourCallbacks::Remember(const std::type_info& type, CallbackSet callbacks) {
    Sets()[std::type_index(type)] = callbacks;
}

CallbackSet BehaviourCallbacks::Recorded(const std::type_info& type) {
    const auto found = Sets().find(std::type_index(type));
    return found == Sets().end() ? kEveryCallback : found->second;
}

}  // namespace engine
