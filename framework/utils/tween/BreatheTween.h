#pragma once
// A float running back and forth between two values without end, each pass taking the same
// time: BreatheTween shapes the passes with an easing equation, BreatheTweenCure with an
// animation curve. Stepped by the owner; the frame on which a pass ends flips the direction at
// the next Update, which then steps the new pass twice (once inside the flip).

#include <optional>

#include "engine/core/Random.h"
#include "engine/math/AnimationCurve.h"
#include "framework/utils/tween/ValueAnimationCurveTween.h"
#include "framework/utils/tween/ValueTween.h"

// The back-and-forth logic shared by the two forms; `Derived` starts one pass of its inner tween.
template <typename Derived, typename Inner>
class BreatheRun {
public:
    BreatheRun() = default;
    // The inner tween's callback refers to this object: it stays where it was made.
    BreatheRun(const BreatheRun&) = delete;
    BreatheRun& operator=(const BreatheRun&) = delete;

    void Update() {
        if (!mIsRun) return;
        if (mIsChange) {
            mIsChange = false;
            Flip();
        }
        mValueTW.Update();
    }
    void Stop() { mIsRun = false; }
    // Desynchronises a running tween: a random flip, then a random jump into the pass.
    void RandomStart() {
        if (engine::Random::Range(0, 100) < 50) Flip();
        mValueTW.SetTimeScale(engine::Random::Range(0.0f, 0.8f));
    }
    float Value() const { return mValueTW.mValue; }

    int mState = 0;  // the current pass: 1 forward, 0 backward
    Inner mValueTW;
    float mFromValue = 0.0f;
    float mToValue = 0.0f;
    float mTime = 0.0f;
    bool mIsChange = false;
    bool mIsRun = false;

protected:
    void Begin(float from, float to, float time) {
        mFromValue = from;
        mToValue = to;
        mTime = time;
        mState = 0;
        mIsChange = false;
        Flip();
        mIsRun = true;
    }

private:
    void Flip() {
        const auto passEnded = [this](float, bool isDone) {
            if (isDone) mIsChange = true;
        };
        Derived& self = static_cast<Derived&>(*this);
        if (mState == 1) {
            mState = 0;
            self.StartPass(mToValue, mFromValue, passEnded);
        } else {
            mState = 1;
            self.StartPass(mFromValue, mToValue, passEnded);
        }
        mValueTW.Update();
    }
};

class BreatheTween : public BreatheRun<BreatheTween, ValueTween> {
public:
    void Start(float _form, float _to, float _time, EaseType _type) {
        mEaseType = _type;
        Begin(_form, _to, _time);
    }

    EaseType mEaseType = EaseType::linear;

private:
    friend class BreatheRun<BreatheTween, ValueTween>;
    void StartPass(float from, float to, Event_ValueCount passEnded) {
        mValueTW.Start(from, to, mTime, std::move(passEnded), mEaseType);
    }
};

class BreatheTweenCure : public BreatheRun<BreatheTweenCure, ValueAnimationCurveTween> {
public:
    void Start(float _form, float _to, float _time,
               std::optional<engine::AnimationCurve> _animationcure) {
        mCure = std::move(_animationcure);
        Begin(_form, _to, _time);
    }

    std::optional<engine::AnimationCurve> mCure;

private:
    friend class BreatheRun<BreatheTweenCure, ValueAnimationCurveTween>;
    void StartPass(float from, float to, Event_ValueAnimationClipTween passEnded) {
        mValueTW.Start(from, to, mTime, std::move(passEnded), mCure);
    }
};
