#pragma once
// Runs a callback on the main thread at the start of a later frame: the first frame that begins
// after a frame whose real-time clock (Time::unscaledTimeAsDouble, the clock sound keeps time on)
// reached the due time. How the local account stand-ins answer "asynchronously". The callback
// runs once; an engine reset drops it.

#include <functional>

namespace platform {

struct DelayedAnswer {
    // `seconds`: real time from now; 0 answers at the start of the next frame.
    static void After(double seconds, std::function<void()> answer);
};

}  // namespace platform
