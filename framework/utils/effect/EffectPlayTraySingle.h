#pragma once
// Plays every particle system of an effect object (on the object and below it) as one effect
// and ends it: from the systems' own settings it works out how long the effect lives and,
// unless the effect loops, hides the object (or destroys it) once that time has passed.
//
// Life time (Init): for each system, the largest value of its start lifetime plus that of its
// start delay, plus its duration when it emits over time; the effect lives as long as its
// longest system, 0 without systems. "Largest value" follows the content's rule: a constant, the
// upper of two constants, or, for curves, the number of keys of the upper curve taken as seconds
// (GetMaxValue).
//
// The count runs in Update with the engine's scaled frame time, only after the first play or
// stop; each play or stop restarts it. Play operations show the object, stop operations do not:
//   PlayAndLoop           loops, never ends by itself
//   PlayAndHide           hidden after its life time
//   PlayAndDestory        hidden and destroyed after its life time
//   StopAndHide(t)        emission stops; hidden t seconds later
//   StopAndDestory(t)     emission stops; hidden and destroyed t seconds later
//
// Placed on effect templates (its stored fields: mData, mLiveTime, mRunTime, mIsLoop,
// mIsDeleteObj; mData is kept for the content and never used), added by
// ToolEffectPlay::PackEffectPlay, or loaded with a template by ToolEffectPlay::LoadEffectPlayTray.

#include <boost/describe/class.hpp>

#include "engine/render/MinMaxValues.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class EffectPlayTraySingle : public engine::MonoBehaviour {
public:
    void PlayAndLoop();
    void PlayAndHide();
    void PlayAndDestory();
    void StopAndDestory(float _time);
    void StopAndHide(float _time);

    // Sets every system's loop flag, turns their own start off, computes the life time and
    // restarts the count; the tray counts from now on.
    void Init(bool _isLoop);
    // Advances every system under the object by _time seconds (ToolEffectPlay).
    void SimulateParticle(float _time);
    // The sorting order of every system's renderer under the object.
    void SetSortLayer(int _layer);

    // Sets the loop flag of every system under _root, turns their own start off, and returns
    // the effect's life time (see above).
    static float PrepareSystems(const engine::Ref<engine::GameObject>& _root, bool _isLoop);
    // The largest start lifetime plus the largest start delay of one system.
    static float GetLiveTime(const engine::ParticleSystem& _pps);
    // The content's "largest value" of a setting (see above); 0 for any other mode.
    static float GetMaxValue(const engine::MinMaxCurve& _minmax);

    float liveTime() const { return mLiveTime; }
    float runTime() const { return mRunTime; }
    bool isLoop() const { return mIsLoop; }
    bool isDeleteObj() const { return mIsDeleteObj; }

protected:
    void Update() override;

private:
    // Shows the object when asked, plays its systems, and restarts the count.
    void Play(bool loop, bool deleteObj);
    void Stop(float time, bool deleteObj);

    engine::Ref<engine::ParticleSystem> mData;
    float mLiveTime = 0.0f;
    float mRunTime = 0.0f;
    bool mIsLoop = false;
    bool mIsDeleteObj = false;
    bool _acitve = false;  // false until the first Init: no count before a play or stop

    BOOST_DESCRIBE_CLASS(EffectPlayTraySingle, (engine::MonoBehaviour), (), (),
                         (mData, mLiveTime, mRunTime, mIsLoop, mIsDeleteObj))
};
