/*
 * Plays or stops all particle systems under its object, then counts mRunTime towards mLiveTime in
 * Update and hides or destroys the object. Play and Stop both restart that count and choose the
 * ending through mIsDeleteObj. The life time comes from EffectPlayTraySingle's static helpers, and
 * the work on the systems goes through ToolEffectPlay.
 */
#include "framework/utils/effect/EffectPlayTray.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "framework/core/timer/TimeMgr.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "framework/utils/effect/ToolEffectPlay.h"

CF_REFLECT(EffectPlayTray);

void EffectPlayTray::PlayAndLoop() {
    Play(true, false);
}

void EffectPlayTray::PlayAndHide() {
    Play(false, false);
}

void EffectPlayTray::PlayAndDestory() {
    Play(false, true);
}

void EffectPlayTray::StopAndDestory(float _time) {
    Stop(_time, true);
}

void EffectPlayTray::StopAndHide(float _time) {
    Stop(_time, false);
}

void EffectPlayTray::Play(bool loop, bool deleteObj) {
    // Init goes first so that the systems already have their loop flag when they start.
    Init(loop);
    ToolEffectPlay::PlayParticleSystemFromObj(gameObject());
    mRunTime = 0.0f;
    mIsDeleteObj = deleteObj;
}

void EffectPlayTray::Stop(float time, bool deleteObj) {
    ToolEffectPlay::StopParticleSystemFromObj(gameObject());
    mRunTime = 0.0f;
    mIsDeleteObj = deleteObj;
    mLiveTime = time;
}

void EffectPlayTray::Init(bool _isLoop) {
    mIsLoop = _isLoop;
    mLiveTime = EffectPlayTraySingle::PrepareSystems(gameObject(), _isLoop);
    mRunTime = 0.0f;
}

void EffectPlayTray::SimulateParticle(float _time) {
    ToolEffectPlay::PlayParticleSimulate(gameObject(), _time);
}

void EffectPlayTray::SetSortLayer(int _layer) {
    ToolEffectPlay::SetParticleSystemLayer(gameObject(), _layer);
}

float EffectPlayTray::GetLiveTime(const engine::ParticleSystem& _pps) {
    return EffectPlayTraySingle::GetLiveTime(_pps);
}

float EffectPlayTray::GetMaxValue(const engine::MinMaxCurve& _minmax) {
    return EffectPlayTraySingle::GetMaxValue(_minmax);
}

void EffectPlayTray::Update() {
    mRunTime += TimeMgr::deltaTime();
    // Reaching the life time is enough to end, so a non-looping tray stopped with time 0 is hidden
    // at its next Update.
    if (mIsLoop || mRunTime < mLiveTime) return;
    gameObject()->SetActive(false);
    if (mIsDeleteObj) engine::Object::Destroy(gameObject());
}
