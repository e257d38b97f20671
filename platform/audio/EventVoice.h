#pragma once
// The scene side of one sound-bank event instance: a hidden object, kept across scene loads,
// with the AudioSource that plays the event's clip and this behaviour, which runs a stop's fade
// (on real time) and frees the object once its instance is released and silent.

#include <boost/describe/class.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace platform {

class EventVoice final : public engine::MonoBehaviour {
public:
    engine::AudioSource* source() const { return source_.get(); }
    void Attach(engine::AudioSource* source) { source_ = source; }
    // Lowers the volume to 0 over `seconds`, then stops; at once for 0.
    void FadeOut(float seconds);
    void CancelFade() { fadeLeft_ = 0.0f; }
    // From now on the object goes as soon as nothing plays.
    void MarkReleased() { released_ = true; }
    bool fading() const { return fadeLeft_ > 0.0f; }

protected:
    void Update() override;

private:
    engine::Ref<engine::AudioSource> source_;
    float fadeSeconds_ = 0.0f;
    float fadeLeft_ = 0.0f;
    float fadeFrom_ = 1.0f;
    bool released_ = false;

    BOOST_DESCRIBE_CLASS(EventVoice, (engine::MonoBehaviour), (), (), ())
};

}  // namespace platform
