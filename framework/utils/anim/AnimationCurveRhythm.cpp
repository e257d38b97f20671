/*
 * Plays a curve's keys as timed callbacks. StartRun copies the keys and resets the clock, and
 * Update advances it and fires the keys whose time has come. mRunKey counts the fired keys and
 * picks the next one, while mRunSerial lets a pass notice that a callback began another run.
 */
#include "framework/utils/anim/AnimationCurveRhythm.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/timer/TimeInterface.h"

CF_REFLECT(AnimationCurveRhythm);

void AnimationCurveRhythm::StartRun(const engine::AnimationCurve& _curve,
                                    CurveRhythmCall _rhythmcall) {
    mExcuteCure = _curve;
    mCurveRhythmCall = std::move(_rhythmcall);
    mRunTime = 0.0f;
    mMaxTime = 0.0f;
    mRunKey = 0;
    mMaxKey = _curve.length();
    mKeyList.clear();
    for (const engine::Keyframe& key : _curve.keys()) {
        mKeyList.push_back(key);
        if (key.time > mMaxTime) mMaxTime = key.time;
    }
    mIsActive = true;
    ++mRunSerial;
}

void AnimationCurveRhythm::Update() {
    if (!mIsActive) return;
    mRunTime += TimeInterface::deltaTime();
    if (mMaxTime <= mRunTime) {
        // Clamping to the largest key time lets all remaining keys pass the time test in this last
        // pass.
        mRunTime = mMaxTime;
        mIsActive = false;
    }
    // A callback may start a new run: the pass ends with the run it began.
    const int run = mRunSerial;
    for (int i = mRunKey; i < mMaxKey && run == mRunSerial; ++i) {
        // A copy, because a StartRun inside the callback rebuilds mKeyList.
        const engine::Keyframe key = mKeyList[static_cast<std::size_t>(i)];
        if (mRunTime < key.time) continue;
        const eCurveRhythmMark mark = mRunKey == 0             ? eCurveRhythmMark::Start
                                      : mRunKey == mMaxKey - 1 ? eCurveRhythmMark::End
                                                               : eCurveRhythmMark::Mid;
        // Counted before the call; counting afterwards would add to the zero a nested StartRun has
        // just set.
        mRunKey += 1;
        if (mCurveRhythmCall) {
            const CurveRhythmCall call = mCurveRhythmCall;
            call(mark, key);
        }
    }
}
