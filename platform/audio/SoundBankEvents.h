#pragma once
// The audio events of the sound bank (SoundBank.h), heard through the engine's audio: each
// instance is a hidden object kept across scene loads, with an AudioSource playing the event's
// clip (EventVoice.h). With no sound device the instances behave the same, silently.
//
// Start plays the clip from its beginning at the instance's volume; Stop(AllowFadeOut) fades
// out over the event's "fadeOut" seconds of real time, Stop(Immediate) silences at once; a paused
// instance keeps its place. Release frees the object once the instance is silent (at once when
// it is); dropping an instance without Release silences and frees it at once. The length is the
// clip's, in whole milliseconds.
//
// Error lines: "AudioEvents: no event \"<path>\" in the sound bank" (then a silent instance of
// kUnknownEventMilliseconds); a clip the bank names but Resources cannot load is its own error
// line and gives the same silent instance.

#include <optional>
#include <string>

#include "platform/audio/AudioEvents.h"
#include "platform/audio/SoundBank.h"

namespace platform {

class SoundBankEvents final : public AudioEvents {
public:
    // The bank is read at the first CreateInstance.
    explicit SoundBankEvents(std::string bankPath = SoundBank::kDefaultPath)
        : bankPath_(std::move(bankPath)) {}

    std::unique_ptr<EventInstance> CreateInstance(const std::string& path) override;

private:
    std::string bankPath_;
    std::optional<SoundBank> bank_;
};

}  // namespace platform
