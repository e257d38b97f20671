#pragma once
// The base of the curve-driven motion components, twin to the eased motions
// (TweenMotion_TweenBase) but shaped by an animation curve: the curve maps the elapsed fraction
// of the duration to the progress along the values (no curve: the fraction itself). They can be
// paused and resumed, they start without a first step, and their completion action gets the
// component.
//
// The curve is a described field ("animationCurve", in the curve's {"keys": [...]} form), so a
// template can hold it. A curve without keys stands for "no curve": a Create without a shape
// leaves it empty, and a template that names no curve moves at an even pace.
//
// Step (each frame while Running): the elapsed time grows by TimeMgr::deltaTime(), clamped at the
// duration, where the status becomes Success; the progress is applied; at the end the completion
// action runs, then the object is destroyed (mIsDeleteObjOver) or else the component
// (mIsDeleteMonoOver). A duration of 0 or less ends at the first step with progress 1.

#include <boost/describe/class.hpp>
#include <functional>
#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/MonoBehaviour.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/motion/TweenMotion_TweenBase.h"
#include "framework/utils/tween/SimplemotionStatus.h"

class Simplemotion_CurveTween;
using SimplemotionCallBack = std::function<void(Simplemotion_CurveTween* _SmCallback)>;

class Simplemotion_CurveTween : public engine::MonoBehaviour {
public:
    // What a Create takes to shape the progress (no curve: linear), and the completion action.
    using Shape = std::optional<engine::AnimationCurve>;
    using Action = SimplemotionCallBack;

    Simplemotion_CurveTween() = default;

    float curveValue() const { return mCurveValue; }

    // Destroys the first curve-driven motion of any class on the object (it stops at once);
    // nothing when there is none.
    static void DestoryTween(engine::GameObject* _go);

    // Elapsed time and progress 0, Running; subclasses then write their first value.
    virtual void OnStart();
    // Elapsed time and progress 0, None; the object stays where it is.
    virtual void OnStop();
    // Running becomes Pause, and Pause becomes Running; other states stay.
    virtual void OnPause();
    virtual void OnContinue();
    virtual void OnUpdate();
    // Applies mCurveValue to the object; nothing in the base.
    virtual void ValueUpdate() {}
    virtual void OnReset();

    engine::AnimationCurve animationCurve;  // no keys: linear
    float durationTime = 1.0f;
    SimplemotionCallBack mCallback;
    bool mIsDeleteObjOver = false;
    bool mIsDeleteMonoOver = false;
    float _timeStamp = 0.0f;
    float mCurveValue = 0.0f;
    SimplemotionStatus mStatus = SimplemotionStatus::None;

protected:
    void Update() override;

    // The base start; always leaves the run going (nothing is stepped), so the subclass puts
    // the object on its first value.
    bool BeginRun() {
        Simplemotion_CurveTween::OnReset();
        return true;
    }

    // What every Create sets before starting; the removal flags stay as they are.
    void Configure(float time, std::optional<engine::AnimationCurve> curve,
                   SimplemotionCallBack callback) {
        durationTime = time;
        animationCurve = std::move(curve).value_or(engine::AnimationCurve());
        mCallback = std::move(callback);
    }

    // The component of exactly class Motion on the object (one being destroyed does not count),
    // else a new one. Null, with an error line, without an object.
    template <typename Motion>
    static Motion* FindOrAttach(engine::GameObject* go, const char* operation) {
        if (!go) {
            Ex::logError(std::string(operation) + ": no object given");
            return nullptr;
        }
        if (Motion* found = FindExactMotion<Motion>(go)) return found;
        return go->AddComponent<Motion>();
    }

private:
    BOOST_DESCRIBE_CLASS(Simplemotion_CurveTween, (engine::MonoBehaviour),
                         (animationCurve, durationTime, mIsDeleteObjOver, mIsDeleteMonoOver), (),
                         ())
};
