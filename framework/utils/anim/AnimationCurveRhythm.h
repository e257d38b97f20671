#pragma once
// Turns the keys of an animation curve into timed calls: after StartRun the component counts
// scaled time (TimeInterface::deltaTime) in its per-frame update and, as the running time
// passes each key's time, calls the callback with the key and its mark: Start for the first
// key, End for the last, Mid between (a curve of one key fires only Start). Several keys can
// fire in one frame, in order; each fires once. The frame that reaches the largest key time
// fires every key not yet fired, and the component is inactive after it. Stop makes it inactive
// where it stands; only a new StartRun resumes it.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/MonoBehaviour.h"

enum class eCurveRhythmMark { Start = 0, Mid = 1, End = 2 };
BOOST_DESCRIBE_ENUM(eCurveRhythmMark, Start, Mid, End)

using CurveRhythmCall = std::function<void(eCurveRhythmMark _mark, engine::Keyframe _keyframe)>;

class AnimationCurveRhythm : public engine::MonoBehaviour {
public:
    void StartRun(const engine::AnimationCurve& _curve, CurveRhythmCall _rhythmcall);
    void Stop() { mIsActive = false; }

    bool isActive() const { return mIsActive; }
    float runTime() const { return mRunTime; }
    int firedKeys() const { return mRunKey; }

protected:
    void Start() override {}
    void Update() override;

private:
    engine::AnimationCurve mExcuteCure;
    float mRunTime = 0.0f;
    float mMaxTime = 0.0f;
    std::vector<engine::Keyframe> mKeyList;
    int mRunKey = 0;
    int mMaxKey = 0;
    CurveRhythmCall mCurveRhythmCall;
    bool mIsActive = false;
    int mRunSerial = 0;

public:
    BOOST_DESCRIBE_CLASS(AnimationCurveRhythm, (engine::MonoBehaviour), (), (), ())
};
