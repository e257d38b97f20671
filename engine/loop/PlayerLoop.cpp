/*
 * Drives a frame from start to end and holds the clock, the hooks and the flags that frames share.
 * RunFrame calls the passes in a fixed order: AdvanceTime writes the deltaTime that RunFixedSteps
 * then spends, and the behaviour passes walk the lists of BehaviourList. While a frame runs,
 * inFrame makes a nested RunFrame or Reset refuse. The application notifications use the same
 * lists but do not check that flag, since the event hook may deliver them in mid-frame.
 */
#include "engine/loop/PlayerLoop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeState.h"
#include "engine/log/Debug.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {
namespace {

constexpr int kMaxFixedStepsPerFrame = 8;
constexpr float kDefaultFrameRate = 60.0f;

struct LoopState {
    std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
    FrameHooks hooks;
    double startedAt = 0.0;
    double lastFrameAt = 0.0;
    bool firstFrame = true;
    bool inFrame = false;
};

LoopState& Loop() {
    // Never deleted, so the state is still there for code that runs during static destruction.
    static auto* state = new LoopState();
    return *state;
}

// Exists for its initialiser: the comma expression sets the listeners during static initialisation
// and yields true.
[[maybe_unused]] const bool kApplicationListenersSet =
    (Application::SetListeners({&PlayerLoop::SendApplicationFocus,
                                &PlayerLoop::SendApplicationPause,
                                &PlayerLoop::SendApplicationQuit}),
     true);

// A frame, or a reset, asked for by a script while a frame runs would run the frame's steps
// inside themselves (and a reset would free the objects whose hook is running): refused.
bool RefusedInsideFrame(const char* call) {
    if (!Loop().inFrame) return false;
    Debug::LogError(std::string("PlayerLoop::") + call +
                    " was called while a frame runs (from a script?); refused.");
    return true;
}

}  // namespace

void PlayerLoop::SetClock(std::shared_ptr<Clock> clock) {
    Loop().clock = std::move(clock);
    // Readings of two clocks cannot be subtracted, so the next frame takes the nominal step
    // instead. It also sets startedAt anew, which restarts realtimeSinceStartup at zero while
    // time.time runs on.
    Loop().firstFrame = true;
}

void PlayerLoop::SetHooks(FrameHooks hooks) {
    Loop().hooks = std::move(hooks);
}

void PlayerLoop::AdvanceTime() {
    LoopState& loop = Loop();
    Time::State& time = Time::Get();
    const double now = loop.clock->Now();
    float unscaled;
    if (loop.firstFrame) {
        loop.firstFrame = false;
        loop.startedAt = now;
        unscaled = time.targetFrameRate > 0 ? 1.0f / static_cast<float>(time.targetFrameRate)
                                            : 1.0f / kDefaultFrameRate;
    } else {
        unscaled = static_cast<float>(now - loop.lastFrameAt);
    }
    loop.lastFrameAt = now;
    time.unscaledDeltaTime = unscaled;
    // The cap applies before the scale: a 0.5 s gap with a maximum of 0.1 and a timeScale of 2
    // gives 0.2, while unscaledDeltaTime stays 0.5.
    time.deltaTime = std::min(unscaled, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += unscaled;
    time.realtimeSinceStartup = now - loop.startedAt;
    ++time.frameCount;
}

void PlayerLoop::RunFixedSteps() {
    Time::State& time = Time::Get();
    // The remainder carries over between frames: with a step of 0.02, a deltaTime of 0.05 runs two
    // steps and leaves about 0.01 for the next frame.
    time.fixedAccumulator += time.deltaTime;
    int steps = 0;
    while (time.fixedAccumulator >= time.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        time.fixedAccumulator -= time.fixedDeltaTime;
        ++steps;
        time.inFixedStep = true;
        BehaviourList::Walk(BehaviourCallback::FixedUpdate,
                            [](MonoBehaviour* behaviour) { behaviour->FixedUpdate(); });
        time.inFixedStep = false;
    }
    if (steps == kMaxFixedStepsPerFrame) {
        // At most one step of backlog survives: a deltaTime of 0.33 with steps of 0.02 runs 8, and
        // the 0.17 left is cut to 0.02. The min keeps a remainder that is already smaller.
        time.fixedAccumulator = std::min<double>(time.fixedAccumulator, time.fixedDeltaTime);
    }
}

// NextSerial is read before the walk begins, so behaviours created by a Start in this pass wait
// for the next frame.
void PlayerLoop::StartNewBehaviours() {
    BehaviourList::Walk(
        BehaviourCallback::Start,
        [](MonoBehaviour* behaviour) {
            // Called for every behaviour walked, so a class without a Start of its own is marked
            // as started too.
            behaviour->BeginStarted();
            if (behaviour->Overrides(BehaviourCallback::Start)) behaviour->Start();
        },
        BehaviourList::NextSerial());
}

void PlayerLoop::RunFrame() {
    if (RefusedInsideFrame("RunFrame")) return;
    LoopState& loop = Loop();
    loop.inFrame = true;
    AsyncOperation::AdvancePending();
    if (loop.hooks.pollEvents) loop.hooks.pollEvents();
    AdvanceTime();
    RunFixedSteps();
    StartNewBehaviours();
    BehaviourList::Walk(BehaviourCallback::Update,
                        [](MonoBehaviour* behaviour) { behaviour->Update(); });
    RoutineScheduler::ResumeRoutines();
    BehaviourList::Walk(BehaviourCallback::LateUpdate,
                        [](MonoBehaviour* behaviour) { behaviour->LateUpdate(); });
    // Runs after the last script pass before drawing, so changes made in LateUpdate are laid out
    // in the same frame.
    LayoutRebuilder::RebuildDirty();
    if (loop.hooks.render) loop.hooks.render();
    RoutineScheduler::ResumeEndOfFrame();
    // Receives the scaled deltaTime, which is 0 while timeScale is 0.
    DestroyQueue::Sweep(Time::Get().deltaTime);
    // No pass is walking the lists at this point, so they can be compacted.
    BehaviourList::Compact();
    loop.inFrame = false;
}

void PlayerLoop::SendApplicationFocus(bool hasFocus) {
    BehaviourList::Walk(
        BehaviourCallback::OnApplicationFocus,
        [hasFocus](MonoBehaviour* behaviour) { behaviour->OnApplicationFocus(hasFocus); });
}

void PlayerLoop::SendApplicationPause(bool paused) {
    BehaviourList::Walk(BehaviourCallback::OnApplicationPause, [paused](MonoBehaviour* behaviour) {
        behaviour->OnApplicationPause(paused);
    });
}

void PlayerLoop::SendApplicationQuit() {
    BehaviourList::Walk(BehaviourCallback::OnApplicationQuit,
                        [](MonoBehaviour* behaviour) { behaviour->OnApplicationQuit(); });
}

// Scene objects go first, while the assets are still loaded, and the lists are compacted once the
// objects are gone. The hooks are dropped as well, so whoever runs frames afterwards must call
// SetHooks again.
void PlayerLoop::Reset() {
    if (RefusedInsideFrame("Reset")) return;
    SceneManager::Reset();
    RoutineScheduler::Reset();
    DestroyQueue::Clear();
    AsyncOperation::ClearPending();
    Resources::UnloadAll();
    DebugLines::Clear();
    BehaviourList::Compact();
    LoopState& loop = Loop();
    loop.clock = std::make_shared<SteadyClock>();
    loop.hooks = {};
    loop.firstFrame = true;
    // Replaces the whole state, so settings such as timeScale and targetFrameRate return to their
    // defaults along with the counters.
    Time::Get() = Time::State{};
}

}  // namespace engine
