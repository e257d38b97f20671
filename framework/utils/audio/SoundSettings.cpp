/*
 * Reads the four sound settings from PlayerPrefs with the volumes clamped, and writes all four
 * back exactly as the caller passes them.
 */
#include "framework/utils/audio/SoundSettings.h"

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

float SoundSettings::ClampVolume(float volume) {
    // NaN fails every ordered comparison, so without this test it would pass both range checks
    // below and be returned as the volume.
    if (std::isnan(volume)) return 1.0f;
    if (volume <= 0.0f) return 0.0f;
    if (volume > 1.0f) return 1.0f;
    return volume;
}

float SoundSettings::ReadVolume(const std::string& key) {
    return ClampVolume(PlayerPrefs::GetFloat(key, 1.0f));
}

bool SoundSettings::ReadSwitch(const std::string& key) {
    return PlayerPrefs::GetInt(key, 1) == 1;
}

void SoundSettings::Write(float musicVolume, bool musicOn, bool soundOn, float soundVolume) {
    PlayerPrefs::SetFloat(kMusicValue, musicVolume);
    PlayerPrefs::SetInt(kEnableMusic, musicOn ? 1 : 0);
    PlayerPrefs::SetInt(kEnableSound, soundOn ? 1 : 0);
    PlayerPrefs::SetFloat(kSoundValue, soundVolume);
}
