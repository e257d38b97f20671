#pragma once
// The objects waiting for the destroy sweep at the end of the frame.

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class DestroyQueue {
public:
    static void Add(Object* object, float delay);
    // Counts delays down by the frame's scaled time, then frees every object whose time has
    // come, in the order Destroy was called. Objects destroyed by the notifications of the sweep
    // are freed in the same sweep.
    static void Sweep(float scaledDeltaTime);
    static void Free(Object* object);
    static void Clear();

private:
    struct Entry {
        Ref<Object> object;
        float remaining;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace engine
