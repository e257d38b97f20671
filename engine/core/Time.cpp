/*
 * Gives read access to one shared State, which is created on first use, and lets callers change
 * its settings. The clocks are kept as doubles and narrowed to float only on return. A setter
 * stores its value and nothing else: delta times already in the State are not recomputed. A
 * refused value is logged and leaves the old one in place.
 */
#include "engine/core/Time.h"

#include <string>

#include "engine/core/TimeState.h"
#include "engine/log/Debug.h"

namespace engine {

Time::State& Time::Get() {
    static State state;
    return state;
}

float Time::deltaTime() {
    // Inside a fixed step a change by SetFixedDeltaTime shows here at once.
    return Get().inFixedStep ? Get().fixedDeltaTime : Get().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Get().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
float Time::unscaledTime() {
    return static_cast<float>(unscaledTimeAsDouble());
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::timeAsDouble() {
    return Get().time;
}
double Time::unscaledTimeAsDouble() {
    return Get().unscaledTime;
}
double Time::realtimeSinceStartupAsDouble() {
    return Get().realtimeSinceStartup;
}
float Time::fixedDeltaTime() {
    return Get().fixedDeltaTime;
}
float Time::maximumDeltaTime() {
    return Get().maximumDeltaTime;
}
float Time::timeScale() {
    return Get().timeScale;
}
int Time::frameCount() {
    return Get().frameCount;
}
int Time::targetFrameRate() {
    return Get().targetFrameRate;
}
bool Time::inFixedTimeStep() {
    return Get().inFixedStep;
}

void Time::SetTimeScale(float scale) {
    // The negated test also refuses NaN; zero is accepted.
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time scale must be zero or positive: " + std::to_string(scale));
        return;
    }
    Get().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Unlike the time scale, zero is refused here, and so is NaN.
    if (!(seconds > 0.0f)) {
        Debug::LogError("The fixed time step must be positive: " + std::to_string(seconds));
        return;
    }
    Get().fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Debug::LogError("The maximum time step must be positive: " + std::to_string(seconds));
        return;
    }
    Get().maximumDeltaTime = seconds;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    // Not range-checked: the State itself starts at -1.
    Get().targetFrameRate = framesPerSecond;
}

}  // namespace engine
