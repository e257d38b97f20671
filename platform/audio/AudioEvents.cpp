/*
 * Holds the one installed audio system and fills the empty slot with the sound bank on demand.
 */
#include "platform/audio/AudioEvents.h"

#include "platform/audio/SoundBankEvents.h"

namespace platform {
namespace {

// Built on first use, so it is ready even for a call made during static initialisation.
std::unique_ptr<AudioEvents>& Installed() {
    static std::unique_ptr<AudioEvents> installed;
    return installed;
}

}  // namespace

AudioEvents& AudioEvents::Current() {
    auto& installed = Installed();
    if (!installed) installed = std::make_unique<SoundBankEvents>();
    return *installed;
}

// Destroys the previous system; references from an earlier Current() end here.
void AudioEvents::Install(std::unique_ptr<AudioEvents> events) {
    Installed() = std::move(events);
}

}  // namespace platform
