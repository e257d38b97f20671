#include "engine/scene/BehaviourList.h"

#include <algorithm>

#include "engine/scene/MonoBehaviour.h"

namespace engine {
namespace {

struct ListState {
    std::vector<MonoBehaviour*> behaviours;
    bool hasEmptySlots = false;
};

// Never destroyed by static destruction: behaviours freed then still leave the list.
ListState& List() {
    static auto* state = new ListState();
    return *state;
}

}  // namespace

const std::vector<MonoBehaviour*>& BehaviourList::InCreationOrder() {
    return List().behaviours;
}

void BehaviourList::Add(MonoBehaviour* behaviour) {
    behaviour->loopSlot_ = List().behaviours.size();
    List().behaviours.push_back(behaviour);
}

void BehaviourList::Remove(MonoBehaviour* behaviour) {
    auto& behaviours = List().behaviours;
    if (behaviour->loopSlot_ < behaviours.size() && behaviours[behaviour->loopSlot_] == behaviour) {
        behaviours[behaviour->loopSlot_] = nullptr;
        List().hasEmptySlots = true;
    }
}

void BehaviourList::Compact() {
    ListState& list = List();
    if (!list.hasEmptySlots) return;
    std::erase(list.behaviours, nullptr);
    for (std::size_t i = 0; i < list.behaviours.size(); ++i) list.behaviours[i]->loopSlot_ = i;
    list.hasEmptySlots = false;
}

}  // namespace engine
