#pragma once
// The older form of EffectPlayTraySingle, kept for effect templates made with it; nothing in the
// game plays it. It differs in four ways:
//   - it counts from its first frame, so a tray never played hides its object at once (its life
//     time is still 0 and it does not loop);
//   - it counts with the framework's tween time (TimeMgr::deltaTime), not the engine's;
//   - its play operations do not show the object;
//   - its stop operations keep the loop setting of the last play: after PlayAndLoop neither
//     stop ends the effect, after a play that does not loop they restart the count with the
//     given time.
// Its life time is worked out as EffectPlayTraySingle's.
//
// Placed on templates with the stored fields mData, mLiveTime, mRunTime, mIsLoop and
// mIsDeleteObj.

#include <boost/describe/class.hpp>

#include "engine/render/MinMaxValues.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class EffectPlayTray : public engine::MonoBehaviour {
public:
    void PlayAndLoop();
    void PlayAndHide();
    void PlayAndDestory();
    void StopAndDestory(float _time);
    void StopAndHide(float _time);

    void Init(bool _isLoop);
    void SimulateParticle(float _time);
    void SetSortLayer(int _layer);
    static float GetLiveTime(const engine::ParticleSystem& _pps);
    static float GetMaxValue(const engine::MinMaxCurve& _minmax);

    float liveTime() const { return mLiveTime; }
    float runTime() const { return mRunTime; }
    bool isLoop() const { return mIsLoop; }
    bool isDeleteObj() const { return mIsDeleteObj; }

protected:
    void Update() override;

private:
    void Play(bool loop, bool deleteObj);
    void Stop(float time, bool deleteObj);

    engine::Ref<engine::ParticleSystem> mData;
    float mLiveTime = 0.0f;
    float mRunTime = 0.0f;
    bool mIsLoop = false;
    bool mIsDeleteObj = false;

    BOOST_DESCRIBE_CLASS(EffectPlayTray, (engine::MonoBehaviour), (), (),
                         (mData, mLiveTime, mRunTime, mIsLoop, mIsDeleteObj))
};
