#pragma once
// The base of the eased motion components: each moves one property of its object (world or
// local position, a UI rectangle's anchored position, a uniform scale, a rotation, a material
// colour) along its values over durationTime seconds, shaped by an easing equation. A static
// Create of the subclass finds the component of exactly that class on the object (or attaches
// one), configures it and starts it; the component's Update then advances it on
// TimeMgr::deltaTime().
//
// Start (OnStart): the progress tween restarts from 0 to 1 and steps once at once, applying its
// progress; then the subclass puts the object on its first value. Right after Create the object
// thus stands on its first value while the progress has already advanced one frame.
//
// Each progress step applies the eased progress; the step that ends the motion then, in this
// order: status Success, the completion action, removal of the component (mIsDeleteOver), of the
// object (mIsDeleteObjectOver). The action may restart the motion (OnStart, or Create again).
//
// A motion shorter than one frame ends inside Create; the object then stays on its final value
// (or on wherever a restart made by the completion action put it) instead of the first one.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/tween/SimplemotionStatus.h"
#include "framework/utils/tween/ValueTween.h"

class TweenMotion_TweenBase : public engine::MonoBehaviour {
public:
    // What a Create takes to shape the progress, and the completion action.
    using Shape = EaseType;
    using Action = std::function<void()>;

    TweenMotion_TweenBase() = default;

    SimplemotionStatus state() const { return mStatus; }

    // Destroys the first eased motion of any class on the object (it stops at once and its
    // completion action never runs); nothing when there is none.
    static void DestoryTween(engine::GameObject* _go);

    virtual void OnStart();
    // The progress tween's callback.
    void UpdateHandle(float _value, bool isDone);
    virtual void OnUpdate();
    // Applies mCurveValue to the object; nothing in the base.
    virtual void ValueUpdate() {}
    // Progress 0 and Running, without restarting the progress tween; subclasses then write their
    // first value.
    virtual void OnReset();
    // Stops where it is, without the completion action.
    virtual void Stop();

    EaseType easingType = EaseType::easeInQuad;
    float durationTime = 1.0f;
    std::function<void()> mCallback;
    bool mIsDeleteOver = false;
    bool mIsDeleteObjectOver = false;
    ValueTween mTween;
    float mCurveValue = 0.0f;
    SimplemotionStatus mStatus = SimplemotionStatus::None;

protected:
    void Update() override;

    // What every Create sets before starting; the removal flags stay as they are.
    void Configure(float time, EaseType type, std::function<void()> callback) {
        durationTime = time;
        easingType = type;
        mCallback = std::move(callback);
    }

    // The base start. True when the run it began is still going after its first step, so the
    // subclass may put the object on its first value; false when that step already ended the
    // motion or its completion action started another run.
    bool BeginRun();

    // The component of exactly class Motion on the object (one being destroyed does not count),
    // else a new one. Null, with an error line, without an object.
    template <typename Motion>
    static Motion* FindOrAttach(engine::GameObject* go, const char* operation);

private:
    std::uint64_t mRunCount = 0;

    BOOST_DESCRIBE_CLASS(TweenMotion_TweenBase, (engine::MonoBehaviour),
                         (easingType, durationTime, mIsDeleteOver, mIsDeleteObjectOver), (), ())
};

// The exact-class lookup shared by both motion families.
template <typename Motion>
Motion* FindExactMotion(engine::GameObject* go) {
    for (const auto& component : go->components()) {
        engine::Component* candidate = component.get();
        if (typeid(*candidate) == typeid(Motion) && !candidate->IsDestroyPending()) {
            return static_cast<Motion*>(candidate);
        }
    }
    return nullptr;
}

template <typename Motion>
Motion* TweenMotion_TweenBase::FindOrAttach(engine::GameObject* go, const char* operation) {
    if (!go) {
        Ex::logError(std::string(operation) + ": no object given");
        return nullptr;
    }
    if (Motion* found = FindExactMotion<Motion>(go)) return found;
    return go->AddComponent<Motion>();
}
