/*
 * Both update variants feed one shared step, which adds the delta, ends the tween at its duration,
 * evaluates the equation and reports last. Start has to come first, since it supplies the equation
 * and a duration above zero to divide by.
 */
#include "framework/utils/tween/ValueTween.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/core/ex/Ex.h"
#include "framework/core/timer/TimeMgr.h"

void ValueTween::Start(float _form, float _to, float _time, Event_ValueCount _action,
                       EaseType _type) {
    mRunTime = 0.0f;
    mValue = 0.0f;
    mFromValue = _form;
    mToValue = _to;
    mCallBack = std::move(_action);
    misRunning = true;
    mIsEnd = false;
    mMaxTime = static_cast<double>(_time) <= 0.0001 ? 0.001f : _time;
    mEaseFunc = EaseTween::instance().GetEaseFunction(_type);
    if (!mEaseFunc) {
        Ex::logError("ValueTween: no easing equation for key " +
                     std::to_string(static_cast<int>(_type)) + "; using linear");
        mEaseFunc = EaseTween::instance().GetEaseFunction(EaseType::linear);
    }
}

void ValueTween::Update() {
    Step(TimeMgr::deltaTime());
}

void ValueTween::UnScaleUpdate() {
    Step(TimeMgr::unscaleddeltaTime());
}

void ValueTween::Stop() {
    misRunning = false;
    mIsEnd = true;
}

void ValueTween::SetTimeScale(float _scale) {
    // With a duration of 2, a scale of 0.25 sets the elapsed time to 0.5; a scale above 1 is cut
    // back to the duration by the next step.
    mRunTime = std::max(_scale, 0.0f) * mMaxTime;
}

void ValueTween::Step(float delta) {
    if (!misRunning) return;
    mRunTime += delta;
    // The flags change before the callback runs, so a restart from inside it is not undone. With
    // duration 0.5, elapsed 0.48 plus 0.03 gives 0.51, cut to 0.5, so the last progress is exactly
    // 1.
    if (mMaxTime <= mRunTime) {
        misRunning = false;
        mIsEnd = true;
        mRunTime = mMaxTime;
    }
    const float value = mEaseFunc(mFromValue, mToValue, mRunTime / mMaxTime);
    mValue = value;
    if (!mCallBack) return;
    // The callback may restart this tween and so replace itself: call a copy.
    const Event_ValueCount callback = mCallBack;
    callback(value, mIsEnd);
}
