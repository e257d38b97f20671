#pragma once
// The base of every script component. The frame loop calls its hooks (see engine/loop/PlayerLoop.h
// for the order within a frame):
//   Awake        once, when the object first becomes active in the hierarchy (or at once when
//                added to an active object), even if the behaviour is disabled
//   OnEnable     after Awake, and whenever it becomes active and enabled again
//   Start        once, in the first frame after it became active and enabled, before its first
//                Update
//   FixedUpdate, Update, LateUpdate   every frame (FixedUpdate per fixed step) while active and
//                enabled, once started
//   OnDisable    when it stops being active and enabled, and before OnDestroy
//   OnDestroy    when it is freed, if Awake ran
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   sent to every active and
//                enabled behaviour
//
// A behaviour costs the loop nothing in a pass whose callback its class does not override, and
// nothing at all while it is not active and enabled: it is on the list of a pass only while it
// takes part in it (BehaviourList.h), and the loop reads which callbacks a class overrides from
// its C++ type (BehaviourCallbacks.h) instead of calling empty ones.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/BehaviourCallbacks.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/Component.h"

namespace engine {

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Runs the routine up to its first wait on this behaviour. Refused (an empty handle and an
    // error line) while the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    // Stops the started routine whose outermost routine is `routine`.
    void StopCoroutine(const Routine& routine);
    void StopAllCoroutines();

    bool started() const { return started_; }

protected:
    MonoBehaviour();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class PlayerLoop;
    friend class BehaviourList;

    void NotifyAwake() override { Awake(); }
    // The lists are joined before OnEnable and left before OnDisable, so that a behaviour that
    // switches itself off in its OnEnable leaves them again.
    void NotifyEnable() override {
        JoinPasses();
        OnEnable();
    }
    void NotifyDisable() override {
        LeavePasses();
        OnDisable();
    }
    void NotifyDestroy() override;
    // Deactivating the object stops its routines; switching the behaviour off does not.
    void NotifyHierarchyInactive() override { StopAllCoroutines(); }

    bool Overrides(BehaviourCallback callback) const { return (callbacks_ & BitOf(callback)) != 0; }
    // Joins the lists of the passes it takes part in now that it is active and enabled.
    void JoinPasses();
    void LeavePasses();
    // Called by the Start pass before Start: from now on it takes part in the frame passes.
    void BeginStarted();
    void Join(BehaviourCallback pass);
    void Leave(BehaviourCallback pass);

    BehaviourList::Serial serial_;
    CallbackSet callbacks_ = kEveryCallback;
    bool callbacksKnown_ = false;
    bool started_ = false;
    CallbackSet listed_ = 0;  // the passes it is on, named by their callbacks
    std::vector<Coroutine> routines_;

    BOOST_DESCRIBE_CLASS(MonoBehaviour, (Behaviour), (), (), ())
};

}  // namespace engine
