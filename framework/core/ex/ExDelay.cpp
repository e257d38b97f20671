/*
 * Runs actions after a scaled, real-time or frame-counted delay. The calls that take a component
 * build a routine and pass it to StartOn, which starts it on that component, while delayCallAbs
 * goes through StartOnHost. The co- forms only build the routine, so a caller can start it or wait
 * on it.
 */
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/ex/RoutineHost.h"

namespace {

// Starts the routine on obj when its object is active; an empty routine otherwise.
engine::Routine StartOn(const engine::Ref<engine::MonoBehaviour>& obj, engine::Routine routine,
                        const char* caller) {
    // A null component is reported as an error, while an inactive object below is a quiet, normal
    // outcome.
    if (!obj) {
        engine::Debug::LogError(std::string("Ex.") + caller + ": the component is null");
        return {};
    }
    if (!obj->gameObject()->activeInHierarchy()) return {};
    obj->StartCoroutine(routine);
    return routine;
}

}  // namespace

engine::Routine Ex::delayCall(const engine::Ref<engine::MonoBehaviour>& obj, float delayTime,
                              std::function<void()> func) {
    return StartOn(obj, coDelayCall(delayTime, std::move(func)), "delayCall");
}

engine::Routine Ex::coDelayCall(float delayTime, std::function<void()> func) {
    co_await engine::WaitForSeconds{delayTime};
    if (func) func();
}

engine::Routine Ex::fixedDelayCall(const engine::Ref<engine::MonoBehaviour>& obj, float delayTime,
                                   std::function<void()> func) {
    return StartOn(obj, coFixedDelayCall(delayTime, std::move(func)), "fixedDelayCall");
}

engine::Routine Ex::coFixedDelayCall(float delayTime, std::function<void()> func) {
    co_await engine::WaitForSecondsRealtime{delayTime};
    CallRequired(func, "coFixedDelayCall");
}

engine::Routine Ex::delayCallAbs(float delay, std::function<void()> func) {
    // Held in a variable because the routine is both handed to the host and returned to the
    // caller.
    engine::Routine routine = coDelayCallAbs(delay, std::move(func));
    StartOnHost(routine, "delayCallAbs");
    return routine;
}

engine::Routine Ex::coDelayCallAbs(float delay, std::function<void()> func) {
    co_await waitAbs(delay);
    if (func) func();
}

engine::Routine Ex::waitAbs(float wait) {
    // The test comes before the subtraction: a wait of 0 or less ends in the starting step.
    while (wait > 0.0f) {
        // The delay ends on a whole frame: with 0.05 s to wait and frames of 0.02 s, the remainder
        // goes 0.03, 0.01, -0.01, so three frames pass.
        wait -= engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine Ex::debugLine(engine::Vector3 src, engine::Vector3 dest) {
    for (;;) {
        // Drawn again on each pass, since a line lasts one frame.
        engine::Debug::DrawLine(src, src + engine::Vector3(0.0f, 1.0f, 0.0f));
        engine::Debug::DrawLine(src, dest, engine::Color::yellow);
        co_await engine::NextFrame{};
    }
}

void Ex::StartOnHost(engine::Routine routine, const char* caller) {
    if (!ExRoutineHost::Start(std::move(routine)))
        engine::Debug::LogError(std::string("Ex.") + caller + ": there is no routine host");
}

void Ex::CallRequired(const std::function<void()>& func, const char* caller) {
    // Calling an empty std::function would throw std::bad_function_call, so it is logged instead;
    // coDelayCall and coDelayCallAbs skip an empty action silently.
    if (func) {
        func();
    } else {
        engine::Debug::LogError(std::string("Ex.") + caller + ": no action to call");
    }
}
