#pragma once
// One float from a start to an end value over a duration, shaped by an easing equation. Not a
// component: the owner starts it and steps it from its own per-frame callback, and reads the
// value from Value() or from the callback, which gets every new value with a done flag.
//
// A step adds the frame delta to the elapsed time (clamped at the duration, where the tween
// ends), evaluates the equation at elapsed / duration and hands the value to the callback. The
// callback is the step's last action, so it may restart the tween.
//
// A key without an equation (punch, or any unknown key) falls back to linear, with an error line.

#include <functional>

#include "framework/utils/tween/EaseTween.h"

using Event_ValueCount = std::function<void(float _value, bool isDone)>;

class ValueTween {
public:
    // Durations of at most 0.0001 s become 0.001 s. Nothing is evaluated until the first step.
    void Start(float _form, float _to, float _time, Event_ValueCount _action, EaseType _type);
    // One step on TimeMgr::deltaTime(); UnScaleUpdate() steps on the unscaled delta instead.
    void Update();
    void UnScaleUpdate();
    // Ends the tween where it is, without a callback.
    void Stop();
    // A new end value; the elapsed time stays, so the next step continues from the same progress.
    void SetTarget(float _to) { mToValue = _to; }
    // The elapsed time jumps to that fraction (at least 0) of the duration; nothing is evaluated
    // until the next step.
    void SetTimeScale(float _scale);

    float Value() const { return mValue; }
    bool IsEnd() const { return mIsEnd; }
    bool IsRunning() const { return misRunning; }

    EasingFunction mEaseFunc;
    float mRunTime = 0.0f;
    float mMaxTime = 0.0f;
    float mFromValue = 0.0f;
    float mToValue = 0.0f;
    Event_ValueCount mCallBack;
    bool misRunning = false;
    bool mIsEnd = false;
    float mValue = 0.0f;

private:
    void Step(float delta);
};
