#pragma once
// A colour from one colour to another: once, or back and forth without end (breathe mode). A
// time value runs between 0 and the duration on an inner ValueTween; each step reports
//     from + (to - from) × clamp(time / duration, 0, 1)
// per channel, alpha included, so eases that overshoot are cut at the two colours. A backward
// pass runs from the end colour back to the start colour.
//
// The owner sets mTweenCallBack before starting and calls Update() each frame; the start call
// already reports the first colour. The callback is the last action of each step.
//
// A duration of 0 or less ends at once on the end colour, reported with the done flag.

#include <functional>

#include "engine/math/Color.h"
#include "framework/utils/tween/ValueTween.h"

using ColorTweenCallBack = std::function<void(engine::Color _value, bool isDone)>;

class ColorTween {
public:
    ColorTween() = default;
    // The inner tween's callback refers to this object: it stays where it was made.
    ColorTween(const ColorTween&) = delete;
    ColorTween& operator=(const ColorTween&) = delete;

    void StartOnce(engine::Color _form, engine::Color _to, float _time, EaseType _type);
    void StartBreathe(engine::Color _form, engine::Color _to, float _time, EaseType _type);
    void Update();
    // Idle; the colour stays where it is and no callback runs.
    void Stop() { mTotalState = 0; }
    // Desynchronises a running tween: a random flip, then a random jump into the pass.
    void RandomStart();
    engine::Color Value() const { return mRunColor; }

    int mTotalState = 0;    // 0 idle, 1 once, 2 breathe
    int mBreatheState = 0;  // the current pass: 1 forward, 0 backward
    float mMaxTime = 0.0f;
    float mTime = 0.0f;
    engine::Color mFromColor;
    engine::Color mToColor;
    engine::Color mRunColor;
    EaseType mEaseType = EaseType::linear;
    ValueTween mTimeTween;
    bool mIsChange = false;
    ColorTweenCallBack mTweenCallBack;

private:
    void Begin(engine::Color from, engine::Color to, float time, EaseType type, int mode);
    void ChangeState();
    void ColorStep(float time, bool isDone);
};
