#pragma once
// Every live object of one class, in the order they were made, so that what is asked every frame
// (the current event system, the raycasters, the colliders a pointer ray may hit) needs no walk
// of every scene object.
//
//   class BaseRaycaster : public MonoBehaviour, ... { BaseRaycaster() {
//   LiveList<BaseRaycaster>::Add(this); } }; for (std::size_t i = 0; i <
//   LiveList<BaseRaycaster>::All().size(); ++i) ...
//
// The list holds every object from its constructor to its destructor, also those of loaded
// templates and of inactive or disabled objects: a reader keeps only those that are active and
// enabled and lie in a scene. Main thread only.

#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class LiveList {
public:
    static const std::vector<T*>& All() { return List(); }
    static void Add(T* object) { List().push_back(object); }
    static void Remove(T* object) {
        std::vector<T*>& list = List();
        const auto found = std::find(list.begin(), list.end(), object);
        if (found != list.end()) list.erase(found);
    }

private:
    // Never destroyed: objects may still be freed while static objects are torn down.
    static std::vector<T*>& List() {
        static auto* list = new std::vector<T*>;
        return *list;
    }
};

}  // namespace engine
