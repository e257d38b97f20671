/*
 * Builds playable instances from bank entries. CreateInstance finds the entry, loads its clip and
 * makes a BankEventInstance, whose constructor sets up a scene object with an AudioSource and an
 * EventVoice. Calls that act on the sound first ask Usable for the source and do nothing when it
 * is null. Fades, and the object's fate after Release, are handed to the voice.
 */
#include "platform/audio/SoundBankEvents.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "platform/audio/EventVoice.h"

namespace platform {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

class BankEventInstance final : public EventInstance {
public:
    // Both pointers may be null, which gives volume 1, no loop and no fade. The event's values are
    // copied, so the pointer is not kept.
    BankEventInstance(std::string path, const SoundBankEvent* event, AudioClip* clip)
        : path_(std::move(path)) {
        GameObject* holder = GameObject::Create("AudioEvent " + path_);
        engine::Object::DontDestroyOnLoad(holder);
        AudioSource* source = holder->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        source->SetLoop(event && event->loop);
        volume_ = event ? event->volume : 1.0f;
        fadeOut_ = event ? event->fadeOut : 0.0f;
        source->SetVolume(volume_);
        // Fractions are cut, not rounded: a clip of 1.2348 seconds gives 1234.
        lengthMilliseconds_ = clip ? engine::Mathf::TruncToInt(clip->lengthAsDouble() * 1000.0)
                                   : AudioEvents::kUnknownEventMilliseconds;
        voice_ = holder->AddComponent<EventVoice>();
        voice_->Attach(source);
    }

    ~BankEventInstance() override {
        // After a release the object belongs to the voice, so it may still be fading and must not
        // be destroyed here.
        if (released_ || !voice_) return;
        if (voice_->source()) voice_->source()->Stop();
        engine::Object::Destroy(voice_->gameObject());
    }

    const std::string& path() const override { return path_; }

    void Start() override {
        if (AudioSource* source = Usable()) {
            // The fade is cancelled before the volume is restored, so a restart during a fade-out
            // plays at full instance volume.
            voice_->CancelFade();
            source->SetVolume(volume_);
            source->Play();
        }
    }

    void Stop(StopMode mode) override {
        // An immediate stop is a fade of zero seconds, so both modes act alike for an event
        // without a fadeOut.
        if (Usable()) voice_->FadeOut(mode == StopMode::AllowFadeOut ? fadeOut_ : 0.0f);
    }

    void SetPaused(bool paused) override {
        AudioSource* source = Usable();
        if (!source) return;
        paused_ = paused;
        if (paused) {
            source->Pause();
        } else {
            source->UnPause();
        }
    }

    bool paused() const override { return paused_; }

    void GetVolume(float& volume, float& finalVolume) const override {
        // After a release the caller's variables are left untouched. During a fade the set volume
        // is still reported, not the sinking level.
        if (released_) return;
        volume = volume_;
        finalVolume = volume_;
    }

    void SetVolume(float volume) override {
        AudioSource* source = Usable();
        if (!source) return;
        volume_ = volume;
        // A running fade keeps control of the source's volume; the new value is stored and applied
        // by the next Start.
        if (!voice_->fading()) source->SetVolume(volume);
    }

    int LengthMilliseconds() const override { return lengthMilliseconds_; }

    void Release() override {
        if (!Usable()) return;
        released_ = true;
        voice_->MarkReleased();
    }

private:
    // The instance's source, or null: after a release (with its error line), or once the scene
    // objects are gone (the engine was reset).
    AudioSource* Usable() {
        if (released_) {
            engine::Debug::LogError("AudioEvents: \"" + path_ + "\" is used after its release");
            return nullptr;
        }
        return voice_ ? voice_->source() : nullptr;
    }

    std::string path_;
    engine::Ref<EventVoice> voice_;
    float volume_ = 1.0f;
    float fadeOut_ = 0.0f;
    int lengthMilliseconds_ = 0;
    bool paused_ = false;
    bool released_ = false;
};

}  // namespace

std::unique_ptr<EventInstance> SoundBankEvents::CreateInstance(const std::string& path) {
    // A failed load also fills bank_, with an empty bank, so the file is not tried again.
    if (!bank_) bank_ = SoundBank::Load(bankPath_);
    const SoundBankEvent* event = bank_->Find(path);
    AudioClip* clip = nullptr;
    if (!event) {
        engine::Debug::LogError("AudioEvents: no event \"" + path + "\" in the sound bank");
    } else {
        clip = engine::Resources::Load<AudioClip>(event->clip);
    }
    // Without a clip the event is withheld too, so a bank volume of 0.6 is reported as 1.
    return std::make_unique<BankEventInstance>(path, clip ? event : nullptr, clip);
}

}  // namespace platform
