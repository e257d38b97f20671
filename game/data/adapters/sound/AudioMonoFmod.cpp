/*
 * Ties one sound instance to the life of its scene object. Init must run before Play, because a
 * one-shot's countdown copies the life time that Init reads; Update then counts it down. Destory
 * and OnDestroy both end the instance through EndInstance, whichever comes first.
 */
#include "game/data/adapters/sound/AudioMonoFmod.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(AudioMonoFmod);

void AudioMonoFmod::Init() {
    if (!mInstance) return;
    // A length of 4500 ms gives 4.5 s; the float division keeps the fraction.
    mLifeTime = static_cast<float>(mInstance->LengthMilliseconds()) / 1000.0f;
    mOrgvolume = volume();
}

void AudioMonoFmod::Play() {
    if (!isLoop) mLeftTime = mLifeTime;
    if (mInstance) mInstance->Start();
}

void AudioMonoFmod::Pause() {
    if (mInstance) mInstance->SetPaused(true);
}

void AudioMonoFmod::UnPause() {
    if (mInstance) mInstance->SetPaused(false);
}

void AudioMonoFmod::Stop(platform::StopMode _stopMode) {
    if (mInstance) mInstance->Stop(_stopMode);
}

void AudioMonoFmod::DestoryByTime(float _time) {
    // Replaces a tick that is still pending, so a second call starts the delay afresh.
    mTimeTick.emplace();
    mTimeTick->Init(
        _time, [this](TimeTick& tick) { TweenUpdate(tick); }, 1, false);
    mTimeTick->Start();
}

void AudioMonoFmod::TweenUpdate(TimeTick& /*_tick*/) {
    Destory();
}

void AudioMonoFmod::Destory() {
    EndInstance();
    engine::Object::Destroy(gameObject());
}

float AudioMonoFmod::volume() const {
    float own = 1.0f;
    float heard = 1.0f;
    if (mInstance) mInstance->GetVolume(own, heard);
    return own;
}

void AudioMonoFmod::volume(float value) {
    if (mInstance) mInstance->SetVolume(value);
}

void AudioMonoFmod::Update() {
    // A holder already on its way out has nothing left to count.
    if (gameObject()->IsDestroyPending()) return;
    if (mTimeTick) {
        mTimeTick->Update();
        // The tick may just have called Destory, and going on could call it a second time.
        if (gameObject()->IsDestroyPending()) return;
    }
    if (isLoop) return;
    mLeftTime -= engine::Time::deltaTime();
    if (mLeftTime <= 0.0f) Destory();
}

void AudioMonoFmod::OnDestroy() {
    EndInstance();
}

void AudioMonoFmod::EndInstance() {
    if (!mInstance) return;
    mInstance->Stop(platform::StopMode::Immediate);
    mInstance->Release();
    // The empty pointer makes the later call from OnDestroy return at the guard, so the instance
    // is released once.
    mInstance.reset();
}
