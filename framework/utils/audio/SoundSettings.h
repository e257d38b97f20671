#pragma once
// The player's four sound settings in the preference store, shared by both sound managers (this
// folder's SoundManager on engine audio, and the game's manager on audio events), which read and
// write them by the same rules:
//
//   key             stored as   absent   read as
//   "SoundValue"    float       1        effect volume, ClampVolume
//   "EnableSound"   int         1        effects on exactly when 1
//   "MusicValue"    float       1        music volume, ClampVolume
//   "EnableMusic"   int         1        music on exactly when 1
//
// ClampVolume: at most 0 gives 0, above 1 gives 1, and NaN (a damaged store) gives the default 1.
// Write sets "MusicValue", "EnableMusic" (1 or 0), "EnableSound" (1 or 0), "SoundValue", in that
// order, and does not flush the store (PlayerPrefs::Save does).

#include <string>

struct SoundSettings {
    static constexpr const char* kSoundValue = "SoundValue";
    static constexpr const char* kEnableSound = "EnableSound";
    static constexpr const char* kMusicValue = "MusicValue";
    static constexpr const char* kEnableMusic = "EnableMusic";

    static float ClampVolume(float volume);
    static float ReadVolume(const std::string& key);
    static bool ReadSwitch(const std::string& key);
    static void Write(float musicVolume, bool musicOn, bool soundOn, float soundVolume);
};
