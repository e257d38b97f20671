#pragma once
// One float from a start to an end value whose progress is shaped by an animation curve (linear
// without one): value = from + (to - from) × curve(elapsed / duration), not clamped, so a curve
// rising above 1 overshoots the end value. Stepped by its owner on TimeMgr::deltaTime(); it can be
// paused and resumed. The callback, the last action of a step, gets every value with a done flag.

#include <functional>
#include <optional>

#include "engine/math/AnimationCurve.h"
#include "framework/utils/tween/SimplemotionStatus.h"

using Event_ValueAnimationClipTween = std::function<void(float _value, bool isDone)>;

class ValueAnimationCurveTween {
public:
    virtual ~ValueAnimationCurveTween() = default;

    // Durations of at most 0.0001 s become 0.001 s.
    void Start(float _form, float _to, float _time, Event_ValueAnimationClipTween _action,
               std::optional<engine::AnimationCurve> _animationCurve);
    void SetTimeScale(float _scale);
    float value() const { return mValue; }
    void Stop() { mStatus = SimplemotionStatus::None; }
    // Running becomes Pause, and Pause becomes Running; other states stay.
    virtual void OnPause();
    virtual void OnContinue();
    // One step while Running; nothing otherwise.
    void Update();

    std::optional<engine::AnimationCurve> animationCurve;
    float mMaxTime = 1.0f;
    float _timeStamp = 0.0f;
    float mCurveValue = 0.0f;
    SimplemotionStatus mStatus = SimplemotionStatus::None;
    Event_ValueAnimationClipTween mActionFunc;
    float mFromValue = 0.0f;
    float mToValue = 0.0f;
    float mValue = 0.0f;

private:
    void OnUpdate();
};
