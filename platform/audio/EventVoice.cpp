/*
 * Runs a linear volume fade frame by frame and destroys its own object once the instance is
 * released and silent.
 */
#include "platform/audio/EventVoice.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

namespace platform {

void EventVoice::FadeOut(float seconds) {
    if (!source_) return;
    if (seconds <= 0.0f || !source_->isPlaying()) {
        fadeLeft_ = 0.0f;
        source_->Stop();
        return;
    }
    fadeSeconds_ = seconds;
    fadeLeft_ = seconds;
    // Fading starts from the current volume, so there is no jump.
    fadeFrom_ = source_->volume();
}

void EventVoice::Update() {
    if (fading() && source_) {
        fadeLeft_ -= engine::Time::unscaledDeltaTime();
        if (fadeLeft_ <= 0.0f) {
            fadeLeft_ = 0.0f;
            source_->Stop();
        } else {
            // From 0.8 over 2 seconds, with 0.5 left, this gives 0.8 * 0.5 / 2 = 0.2.
            source_->SetVolume(fadeFrom_ * fadeLeft_ / fadeSeconds_);
        }
    }
    // Comes after the fade step, so a released voice can go in the frame its fade ends. A missing
    // source counts as silent.
    if (released_ && (!source_ || !source_->isPlaying())) engine::Object::Destroy(gameObject());
}

}  // namespace platform

CF_REFLECT(platform::EventVoice);
