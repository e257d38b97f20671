#pragma once
// The pointer of a recorded session over the game's scene: a script of the engine's input that
// the headless backend feeds into every frame's events, so that taps and drags go through the
// scene's own event system and raycasters as a player's do. Screen points are pixels of the
// default 540 × 960 picture; MiddleOf finds a UI object's middle through the UI camera.
//
//   session_.Open();                          // in SetUp, after the engine's reset
//   session_.script().Drag(from, to, 12);
//   while (!session_.finished()) Step();
//   session_.Close();                         // in TearDown

#include "engine/backend/Backend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace screens_testing {

class PointerSession {
public:
    void Open();
    void Close();

    engine::ScriptedInput& script() { return script_; }
    bool finished() const { return script_.finished(); }

    // The middle of a UI object on the screen.
    static engine::Vector2 MiddleOf(const engine::Component& ui);

private:
    engine::HeadlessBackend backend_;
    engine::ScriptedInput script_;
};

}  // namespace screens_testing
