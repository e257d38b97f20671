#pragma once
// Plays an AudioClip on its object: play, stop, pause, loop, volume and the position in the clip.
//
//   auto* source = object->AddComponent<AudioSource>();
//   source->SetClip(Resources::Load<AudioClip>("Sounds/Music/Music_Background"));
//   source->SetLoop(true);
//   source->Play();
//
// Time is kept on the engine's unscaled clock (PlaybackTimeline.h), with or without a sound
// device: a one-shot reads as playing until the first frame whose clock reaches its length, then
// as stopped at time 0; a loop wraps. The device, when one is open, only makes it heard
// (AudioDevice.h); changing the loop flag or the time while playing restarts the device's voice
// at the same position.
//
// Play: a stopped source plays from `time` (0 unless SetTime moved it); a playing or paused one
// starts again from 0. Without a clip, Play does nothing. playOnAwake plays the source when it
// wakes (added to, or instantiated into, an active object). Switching the component off, its
// object becoming inactive, a new clip, and destruction all stop it.
//
// Template fields: "clip" (an asset path), "volume" (0 to 1; usually 1), "loop", "playOnAwake"
// (true unless the template says otherwise).

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/PlaybackTimeline.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    ~AudioSource() override;

    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* clip);
    // 0 to 1; values outside are clamped, NaN reads as 0.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused; false once a one-shot has reached its length.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // Clamped to 0 .. the clip's length.
    void SetTime(float seconds);

    // The device's voice, for tests of what is heard.
    const Voice& voice() const { return voice_; }

private:
    friend class GameObject;
    AudioSource() = default;

    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(AudioSource, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<AudioSource>& fields);

private:
    void NotifyAwake() override;
    void NotifyDisable() override { Stop(); }
    void NotifyDestroy() override { Stop(); }
    // The timeline, following the clip and loop flag now set (a template or a field copy sets
    // them without the setters).
    PlaybackTimeline& Timeline() const;
    // The device plays (or stops playing) what the timeline says.
    void Sound();

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;

    mutable PlaybackTimeline timeline_;
    Voice voice_;
};

}  // namespace engine
