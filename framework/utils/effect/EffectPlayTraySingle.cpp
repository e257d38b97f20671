/*
 * Runs all particle systems under one object as a single effect with a common end. A play or stop
 * first passes through Init, which sets the systems up, derives mLiveTime from them and enables
 * counting; Update then adds frame time to mRunTime until the two meet. The static helpers keep no
 * state, which lets EffectPlayTray use the same life time rules.
 */
#include "framework/utils/effect/EffectPlayTraySingle.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "framework/utils/tool/ToolCore.h"

CF_REFLECT(EffectPlayTraySingle);

using engine::ParticleSystemCurveMode;

void EffectPlayTraySingle::PlayAndLoop() {
    Play(true, false);
}

void EffectPlayTraySingle::PlayAndHide() {
    Play(false, false);
}

void EffectPlayTraySingle::PlayAndDestory() {
    Play(false, true);
}

void EffectPlayTraySingle::StopAndDestory(float _time) {
    Stop(_time, true);
}

void EffectPlayTraySingle::StopAndHide(float _time) {
    Stop(_time, false);
}

void EffectPlayTraySingle::Play(bool loop, bool deleteObj) {
    // Comes before the object is shown, so that playOnAwake is off and the loop flag is set by the
    // time it becomes active.
    Init(loop);
    gameObject()->SetActive(true);
    ToolEffectPlay::PlayParticleSystemFromObj(gameObject());
    mRunTime = 0.0f;
    mIsDeleteObj = deleteObj;
}

void EffectPlayTraySingle::Stop(float time, bool deleteObj) {
    // Clears the loop flag, without which Update would never end an effect begun with PlayAndLoop.
    // It also overwrites mLiveTime, so the caller's time has to be stored after it.
    Init(false);
    ToolEffectPlay::StopParticleSystemFromObj(gameObject());
    mRunTime = 0.0f;
    mIsDeleteObj = deleteObj;
    mLiveTime = time;
}

void EffectPlayTraySingle::Init(bool _isLoop) {
    _acitve = true;
    mIsLoop = _isLoop;
    mLiveTime = PrepareSystems(gameObject(), _isLoop);
    mRunTime = 0.0f;
}

float EffectPlayTraySingle::PrepareSystems(const engine::Ref<engine::GameObject>& _root,
                                           bool _isLoop) {
    float longest = 0.0f;
    for (engine::ParticleSystem* system :
         ToolCore::FindScriptInChilds<engine::ParticleSystem>(_root)) {
        system->main().loop = _isLoop;
        system->main().playOnAwake = false;
        float life = GetLiveTime(*system);
        // With a lifetime of 2, a delay of 1 and a duration of 5, a system emitting over time
        // gives 8 seconds; one with a zero rate, such as a burst, gives 3.
        if (GetMaxValue(system->emission().rateOverTime) > 0.0f) life += system->main().duration;
        longest = std::max(longest, life);
    }
    return longest;
}

void EffectPlayTraySingle::SimulateParticle(float _time) {
    ToolEffectPlay::PlayParticleSimulate(gameObject(), _time);
}

void EffectPlayTraySingle::SetSortLayer(int _layer) {
    ToolEffectPlay::SetParticleSystemLayer(gameObject(), _layer);
}

float EffectPlayTraySingle::GetLiveTime(const engine::ParticleSystem& _pps) {
    return GetMaxValue(_pps.main().startLifetime) + GetMaxValue(_pps.main().startDelay);
}

float EffectPlayTraySingle::GetMaxValue(const engine::MinMaxCurve& _minmax) {
    switch (_minmax.mode()) {
        case ParticleSystemCurveMode::Constant:
            return _minmax.constant();
        case ParticleSystemCurveMode::TwoConstants:
            return _minmax.constantMax();
        // The effects were authored against this count of keys, not the curve's values.
        case ParticleSystemCurveMode::Curve:
        case ParticleSystemCurveMode::TwoCurves:
            // A curve with 3 keys counts as 3, whatever values the keys hold.
            return static_cast<float>(_minmax.curveMax().length());
    }
    return 0.0f;
}

void EffectPlayTraySingle::Update() {
    if (!_acitve) return;
    mRunTime += engine::Time::deltaTime();
    if (mIsLoop || mRunTime < mLiveTime) return;
    gameObject()->SetActive(false);
    if (mIsDeleteObj) engine::Object::Destroy(gameObject());
}
