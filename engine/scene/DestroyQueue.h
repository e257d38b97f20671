#pragma once
// The objects waiting for the destroy sweep at the end of the frame.

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class DestroyQueue {
public:
    // `delay`: seconds of scaled time; usually 0 (this frame's sweep).
    static void Add(Object* object, float delay);
    // Adds the frame's scaled time to the time each delayed object has waited, then frees every
    // object whose delay has passed, in the order Destroy was called. A delay is counted as
    // WaitForSeconds counts (Routine.h): from the frame after the call, by the same sums, so a
    // delayed destroy and a wait of the same length started together end in the same frame; the
    // part of the frame that had passed before the call does not count. Objects destroyed by the
    // notifications of the sweep are freed in the same sweep when they have no delay.
    static void Sweep(float scaledDeltaTime);
    static void Free(Object* object);
    static void Clear();

private:
    struct Entry {
        Ref<Object> object;
        float delay;
        float waited;
        int queuedInFrame;  // Time::frameCount() at the call
    };
    static std::vector<Entry>& Entries();
};

}  // namespace engine
