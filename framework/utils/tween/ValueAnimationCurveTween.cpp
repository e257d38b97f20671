/*
 * Moves a value between two numbers along an optional curve, reporting each step to a callback.
 * Start resets the run, and Update advances it while the status is Running, until the time reaches
 * the duration.
 */
#include "framework/utils/tween/ValueAnimationCurveTween.h"

#include <algorithm>
#include <utility>

#include "framework/core/timer/TimeMgr.h"

void ValueAnimationCurveTween::Start(float _form, float _to, float _time,
                                     Event_ValueAnimationClipTween _action,
                                     std::optional<engine::AnimationCurve> _animationCurve) {
    mFromValue = _form;
    mToValue = _to;
    _timeStamp = 0.0f;
    mCurveValue = 0.0f;
    mActionFunc = std::move(_action);
    mValue = 0.0f;
    mStatus = SimplemotionStatus::Running;
    // A tiny, zero or negative duration becomes 0.001, so the progress division has a positive
    // divisor.
    mMaxTime = static_cast<double>(_time) <= 0.0001 ? 0.001f : _time;
    animationCurve = std::move(_animationCurve);
}

void ValueAnimationCurveTween::SetTimeScale(float _scale) {
    // Sets the position, not the speed: 0.25 of a 2 s run jumps to 0.5 s.
    _timeStamp = std::max(_scale, 0.0f) * mMaxTime;
}

void ValueAnimationCurveTween::OnPause() {
    if (mStatus == SimplemotionStatus::Running) mStatus = SimplemotionStatus::Pause;
}

void ValueAnimationCurveTween::OnContinue() {
    if (mStatus == SimplemotionStatus::Pause) mStatus = SimplemotionStatus::Running;
}

void ValueAnimationCurveTween::Update() {
    if (mStatus == SimplemotionStatus::Running) OnUpdate();
}

void ValueAnimationCurveTween::OnUpdate() {
    _timeStamp += TimeMgr::deltaTime();
    bool done = false;
    if (mMaxTime <= _timeStamp) {
        _timeStamp = mMaxTime;
        // Set before the callback, so a Start made inside it is not overwritten.
        mStatus = SimplemotionStatus::Success;
        done = true;
    }
    float progress = _timeStamp / mMaxTime;
    if (animationCurve) progress = animationCurve->Evaluate(progress);
    mCurveValue = progress;
    // Progress from a curve is not clamped, so the value may overshoot.
    mValue = mFromValue + (mToValue - mFromValue) * progress;
    if (!mActionFunc) return;
    // The callback may restart this tween and so replace itself: call a copy.
    const Event_ValueAnimationClipTween callback = mActionFunc;
    callback(mValue, done);
}
