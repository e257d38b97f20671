#pragma once
// Runs a callback on the main thread at the start of a later frame, once the engine's real-time
// clock (Time::realtimeSinceStartupAsDouble) has reached a due time: how the local account
// stand-ins answer "asynchronously". The callback runs at most once; an engine reset drops it.

#include <functional>

namespace platform {

struct DelayedAnswer {
    // `seconds`: real time from now; 0 answers at the start of the next frame.
    static void After(double seconds, std::function<void()> answer);
};

}  // namespace platform
