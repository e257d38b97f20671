#pragma once
// Binds the global data module to the game's scene (MHGlobalData::Initialize asks for it): the
// root objects "GameLauncher", "GameCameraRoot", "TopFightMode", "TopUI" and "SoundManager_FMod"
// (its sound manager) by name, and under the camera root the camera on "UICamera" and the fight
// camera's controller on "FightCamera". The roots are looked up among the loaded scenes' roots,
// woken or not: the binding runs in the launcher's Awake, before the later roots are active.
//
// The scene is content; one the game cannot run in is a content fault, so every object or
// component missing is one error line naming it, e.g.
//   "The game scene has no object \"TopUI\"; the game stops"
//   "The game scene's \"UICamera\" under \"GameCameraRoot\" has no Camera; the game stops"
// and the run ends after this frame with exit code 1 (Application::Quit). What was found is
// bound all the same.

class MHGlobalData;

struct GameSceneBinding {
    // True when the scene held everything.
    static bool Bind(MHGlobalData& data);
};
