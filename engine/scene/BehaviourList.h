#pragma once
// Every live behaviour, in creation order: the list the frame loop (engine/loop/PlayerLoop.h)
// walks for the fixed steps, Start, Update, LateUpdate and the application notifications. It sits
// beside the behaviours rather than in the loop so that a behaviour joins it when it is made and
// leaves it when it is freed without the scene folder knowing the loop above it.
//
// A freed behaviour leaves a null slot until Compact, so a walk by index that re-reads the size
// stays safe while behaviours are made or freed during it (new ones join at the end).

#include <vector>

namespace engine {

class MonoBehaviour;

class BehaviourList {
public:
    // Creation order, with a null slot for each behaviour freed since the last Compact.
    static const std::vector<MonoBehaviour*>& InCreationOrder();
    // Drops the null slots; the loop calls it at the end of each frame and on a reset.
    static void Compact();

private:
    friend class MonoBehaviour;
    static void Add(MonoBehaviour* behaviour);
    static void Remove(MonoBehaviour* behaviour);
};

}  // namespace engine
