/*
 * Runs the life of one sound holder: a countdown for sounds that do not loop, and an optional fade
 * that ends in Stop.
 */
#include "framework/utils/audio/AudioMono.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

void AudioMono::Stop() {
    if (mSource) {
        mSource->Stop();
        engine::Object::Destroy(mSource.get());
    }
    engine::Object::Destroy(gameObject());
}

void AudioMono::StopByStep(float _time) {
    const float from = mSource ? mSource->volume() : 0.0f;
    // Replaces a fade still running; the new one starts from the volume reached so far.
    mTimeTween = std::make_unique<ValueTween>();
    mTimeTween->Start(
        from, 0.0f, _time, [this](float value, bool done) { TweenUpdate(value, done); },
        EaseType::linear);
}

void AudioMono::TweenUpdate(float _value, bool isDone) {
    if (mSource) mSource->SetVolume(_value);
    if (isDone) Stop();
}

void AudioMono::Start() {
    // isLoop and mLifeTime must be set before this runs, or the countdown starts from the
    // defaults.
    if (!isLoop) mLeftTime = mLifeTime;
}

void AudioMono::Update() {
    if (!isLoop) {
        mLeftTime -= engine::Time::deltaTime();
        if (mLeftTime <= 0.0f) engine::Object::Destroy(gameObject());
    }
    if (mTimeTween) mTimeTween->Update();
}

void AudioMono::OnDestroy() {
    if (mOndestory) mOndestory(this);
}

CF_REFLECT(AudioMono);
