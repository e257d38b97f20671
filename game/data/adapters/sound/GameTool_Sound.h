#pragma once
// The game's one way to play sound: through the sound manager that MHGlobalData found at
// start-up (SoundManager_FMod.h).
//
//   GameTool_Sound::PlayMusic();                              // "event:/Music/Music_Background"
//   GameTool_Sound::PlaySound(SoundConst::UI_Click_Normal);  // a one-shot effect
//
// Without a global-data module or without its sound manager (a scene lacking the object
// "SoundManager_FMod") nothing plays and one error line says so: "GameTool_Sound: no sound
// manager for \"<path>\"".

#include <string>

struct GameTool_Sound {
    static void PlayMusic();
    static void PlaySound(const std::string& _sound);
};
