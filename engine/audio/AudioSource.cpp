/*
 * Keeps two things in step: a timeline that decides from the clock whether and where the clip
 * plays, and a device voice that makes it heard. Calls that change playback update the timeline
 * first, then start, pause or stop the voice to match. Queries read the timeline alone, so the
 * voice has no say in what isPlaying and time return.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

double Now() {
    return Time::unscaledTimeAsDouble();
}

}  // namespace

AudioSource::~AudioSource() {
    AudioDevice::Stop(voice_);
}

// The timeline is mutable so that const queries such as time() can bring it up to date too; a
// missing clip counts as length 0.
PlaybackTimeline& AudioSource::Timeline() const {
    const double length = clip_ ? clip_->lengthAsDouble() : 0.0;
    if (timeline_.length() != length) timeline_.SetLength(Now(), length);
    if (timeline_.loop() != loop_) timeline_.SetLoop(Now(), loop_);
    return timeline_;
}

void AudioSource::Sound() {
    AudioDevice::Stop(voice_);
    if (!clip_ || !Timeline().IsPlaying(Now())) return;
    voice_ = AudioDevice::Play(*clip_, timeline_.Position(Now()), loop_, volume_);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == clip_.get()) return;
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume >= 0.0f ? (volume > 1.0f ? 1.0f : volume) : 0.0f;
    AudioDevice::SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Read under the old flag: a one-shot already past its end stays ended instead of sounding
    // again when looping is switched on.
    const bool wasPlaying = isPlaying();
    loop_ = loop;
    Timeline();
    if (wasPlaying) Sound();
}

void AudioSource::Play() {
    if (!clip_) return;
    Timeline().Play(Now());
    Sound();
}

void AudioSource::Stop() {
    timeline_.Stop();
    AudioDevice::Stop(voice_);
}

void AudioSource::Pause() {
    Timeline().Pause(Now());
    AudioDevice::Pause(voice_);
}

void AudioSource::UnPause() {
    Timeline().Resume(Now());
    if (!timeline_.IsPlaying(Now())) return;
    // SetTime stops the voice of a paused source, so there may be nothing left to resume; Sound
    // then plays from the timeline's position.
    if (AudioDevice::IsBusy(voice_)) {
        AudioDevice::Resume(voice_);
    } else {
        Sound();
    }
}

bool AudioSource::isPlaying() const {
    return Timeline().IsPlaying(Now());
}

float AudioSource::time() const {
    return static_cast<float>(Timeline().Position(Now()));
}

void AudioSource::SetTime(float seconds) {
    Timeline().Seek(Now(), seconds);
    if (timeline_.IsPlaying(Now())) {
        Sound();
    } else {
        AudioDevice::Stop(voice_);
    }
}

void AudioSource::NotifyAwake() {
    if (playOnAwake_ && enabled()) Play();
}

void AudioSource::DescribeMoreFields(FieldListBuilder<AudioSource>& fields) {
    fields.Add<&AudioSource::clip_>("clip");
    fields.Add<&AudioSource::volume_>("volume");
    fields.Add<&AudioSource::loop_>("loop");
    fields.Add<&AudioSource::playOnAwake_>("playOnAwake");
}

}  // namespace engine

CF_REFLECT(engine::AudioSource);
