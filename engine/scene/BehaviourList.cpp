/*
 * Keeps each pass's behaviours sorted by serial, so joining and leaving find their place by binary
 * search. Leaving only blanks an entry, which keeps the indices of running walks valid; Join moves
 * those indices when it inserts, and DropHoles closes the gaps once no walk is running. The lists
 * and the serial counter share one state.
 */
#include "engine/scene/BehaviourList.h"

#include <algorithm>
#include <array>

namespace engine {

struct BehaviourList::State {
    std::array<List, kBehaviourCallbackCount> lists;
    Serial nextSerial = 0;
};

// Never destroyed by static destruction: behaviours freed then still leave their lists.
BehaviourList::State& BehaviourList::TheState() {
    static auto* state = new State();
    return *state;
}

BehaviourList::List& BehaviourList::ListOf(BehaviourCallback pass) {
    return TheState().lists[static_cast<std::size_t>(pass)];
}

BehaviourList::Serial BehaviourList::NextSerial() {
    return TheState().nextSerial;
}

BehaviourList::Serial BehaviourList::TakeSerial() {
    return TheState().nextSerial++;
}

void BehaviourList::Compact() {
    for (List& list : TheState().lists) list.DropHoles();
}

void BehaviourList::List::Join(MonoBehaviour* behaviour, Serial serial) {
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), serial,
                         [](const Entry& entry, Serial wanted) { return entry.serial < wanted; });
    if (at != entries_.end() && at->serial == serial) {
        // Its own hole, left since the last drop.
        at->behaviour = behaviour;
        --holes_;
        return;
    }
    const auto index = static_cast<std::size_t>(at - entries_.begin());
    entries_.insert(at, {serial, behaviour});
    // A walk at place 2 moves to 3 when an entry goes in at 2; otherwise it would visit the same
    // behaviour twice.
    for (std::size_t* place : places_) {
        if (index <= *place) ++*place;
    }
}

void BehaviourList::List::Leave(Serial serial) {
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), serial,
                         [](const Entry& entry, Serial wanted) { return entry.serial < wanted; });
    // Leaving twice, or without having joined, changes nothing, so holes_ stays exact.
    if (at == entries_.end() || at->serial != serial || !at->behaviour) return;
    at->behaviour = nullptr;
    ++holes_;
}

void BehaviourList::List::DropHoles() {
    // Erasing shifts later entries down, which would make a running walk skip some.
    if (holes_ == 0 || !places_.empty()) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.behaviour == nullptr; });
    holes_ = 0;
}

}  // namespace engine
