#pragma once
// The frame. One thread runs all game code; each frame, in this order:
//   0. Pending asynchronous operations advance (AsyncOperation.h): resource loads, byte
//      requests and scene switches asked for during the previous frame, or between frames, are
//      done from here on, so that Update, the routines and everything later in the frame see
//      them done (and the new scene's behaviours start in this frame).
//   1. Platform events (the pollEvents hook): window, keyboard, pointer; focus and pause changes
//      become the application callbacks; pointer events go to the UI event system.
//   2. Time: unscaledDeltaTime = real time since the last frame (the first frame: 1 / target
//      frame rate, or 1/60 s without one); deltaTime = min(that, maximumDeltaTime) * timeScale.
//   3. Fixed steps of fixedDeltaTime while the scaled accumulator allows, at most 8 (time beyond
//      that is dropped, so a slow frame cannot snowball).
//   4. Start of every behaviour that became active and enabled since the last frame, in creation
//      order (a behaviour created during a frame starts in the next one).
//   5. Update of every started, active and enabled behaviour, in creation order, by index, so
//      behaviours created or destroyed during the pass are handled safely.
//   6. Routines whose wait is over resume.
//   7. LateUpdate.
//   7a. UI layout rebuilt for what changed (LayoutRebuilder.h), so Render draws it settled.
//   8. Render (the render hook: window, offscreen surface, or nothing when headless).
//   9. End of frame: end-of-frame waits, then the destroy sweep (OnDisable, OnDestroy, free).
// Awake and OnEnable run when a behaviour is added to, or its object activated or instantiated
// into, an active hierarchy (GameObject.h).
//
// Each pass walks its own list (engine/scene/BehaviourList.h): the behaviours that take part in
// it, in creation order. A behaviour that is not active and enabled, or whose class does not
// override the pass's callback, is on no list of it, so it costs the frame nothing.

#include <functional>
#include <memory>

namespace engine {

class Clock;
class MonoBehaviour;

struct FrameHooks {
    std::function<void()> pollEvents;
    std::function<void()> render;
};

class PlayerLoop {
public:
    static void SetClock(std::shared_ptr<Clock> clock);
    static void SetHooks(FrameHooks hooks);
    // Runs one frame. Called while a frame runs (from a script), it is refused with one error
    // line, as Reset is.
    static void RunFrame();

    // The application's notifications (Application.h) reach every active and enabled behaviour
    // through these; the loop sets them as the application's listeners at start-up.
    static void SendApplicationFocus(bool hasFocus);
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    // Frees every scene object, routine, pending destroy, pending asynchronous operation and
    // loaded asset, and restarts time at zero with the steady clock and no hooks. Used between
    // tests and at shutdown.
    static void Reset();

private:
    static void AdvanceTime();
    static void RunFixedSteps();
    static void StartNewBehaviours();
};

}  // namespace engine
