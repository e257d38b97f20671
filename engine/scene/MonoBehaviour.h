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

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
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
    void NotifyEnable() override { OnEnable(); }
    void NotifyDisable() override { OnDisable(); }
    void NotifyDestroy() override;
    // Deactivating the object stops its routines; switching the behaviour off does not.
    void NotifyHierarchyInactive() override { StopAllCoroutines(); }

    bool started_ = false;
    std::size_t loopSlot_ = 0;
    std::vector<Coroutine> routines_;

    BOOST_DESCRIBE_CLASS(MonoBehaviour, (Behaviour), (), (), ())
};

}  // namespace engine
