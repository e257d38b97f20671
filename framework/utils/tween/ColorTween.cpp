/*
 * Runs a colour from one value to another, once or back and forth. The inner tween moves a time
 * between 0 and mMaxTime and hands it to ColorStep, which turns it into mRunColor and calls the
 * callback. mTotalState is 0 when idle, 1 for a single run and 2 for breathing; the owner has to
 * keep calling Update.
 */
#include "framework/utils/tween/ColorTween.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

using engine::Color;

void ColorTween::StartOnce(Color _form, Color _to, float _time, EaseType _type) {
    Begin(_form, _to, _time, _type, 1);
}

void ColorTween::StartBreathe(Color _form, Color _to, float _time, EaseType _type) {
    Begin(_form, _to, _time, _type, 2);
}

void ColorTween::Begin(Color from, Color to, float time, EaseType type, int mode) {
    mFromColor = from;
    mToColor = to;
    mEaseType = type;
    mMaxTime = time;
    mTime = time;
    mIsChange = false;
    // Backward now, so that the flip below starts a forward pass.
    mBreatheState = 0;
    if (time <= 0.0f) {
        // Without a duration there is no pass to run (time / duration would be 0 / 0).
        mTotalState = 0;
        mRunColor = to;
        if (!mTweenCallBack) return;
        // Called through a copy, so the callback may replace mTweenCallBack while it runs.
        const ColorTweenCallBack callback = mTweenCallBack;
        callback(to, true);
        return;
    }
    mTotalState = mode;
    ChangeState();
}

// Reverses the direction and starts that pass. The step function holds this object's address, so
// the object must stay in place while the tween uses it.
void ColorTween::ChangeState() {
    const Event_ValueCount step = [this](float time, bool isDone) { ColorStep(time, isDone); };
    if (mBreatheState == 1) {
        mBreatheState = 0;
        mTimeTween.Start(mMaxTime, 0.0f, mTime, step, mEaseType);
    } else {
        mBreatheState = 1;
        mTimeTween.Start(0.0f, mMaxTime, mTime, step, mEaseType);
    }
    mTimeTween.Update();
}

void ColorTween::ColorStep(float time, bool isDone) {
    if (isDone) {
        if (mTotalState == 1) mTotalState = 0;
        if (mTotalState == 2) mIsChange = true;
    }
    // The clamp keeps the colour between both ends even if the easing overshoots.
    const float progress = engine::Mathf::Clamp01(time / mMaxTime);
    const Color colour = mFromColor + (mToColor - mFromColor) * progress;
    mRunColor = colour;
    if (!mTweenCallBack) return;
    const ColorTweenCallBack callback = mTweenCallBack;
    callback(colour, isDone);
}

void ColorTween::Update() {
    if (mTotalState <= 0) return;
    // The turn waits for the next Update because ColorStep runs inside mTimeTween, which a restart
    // there would replace in mid-call.
    if (mIsChange) {
        mIsChange = false;
        ChangeState();
    }
    mTimeTween.Update();
}

void ColorTween::RandomStart() {
    if (engine::Random::Range(0, 100) < 50) ChangeState();
    mTimeTween.SetTimeScale(engine::Random::Range(0.0f, 0.8f));
}
