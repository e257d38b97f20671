/*
 * Feeds a pointer script into the engine's frames through the headless backend and turns UI
 * objects into screen points for that script.
 */
#include "tests/game_screens/charge/PointerSession.h"

#include <array>

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/data/global/MHGlobalData.h"

namespace screens_testing {

void PointerSession::Open() {
    engine::ScriptedInput::Install(&script_);
    engine::PlayerLoop::SetHooks({[this] { backend_.PollEvents(); }, nullptr});
}

void PointerSession::Close() {
    engine::ScriptedInput::Install(nullptr);
}

engine::Vector2 PointerSession::MiddleOf(const engine::Component& ui) {
    std::array<engine::Vector3, 4> corners;
    // The component must sit on a RectTransform, as the cast is unchecked. Corners 0 and 2 are
    // diagonal, so their mean is the middle whatever the pivot.
    static_cast<const engine::RectTransform*>(ui.transform())->GetWorldCorners(corners);
    const engine::Vector3 at =
        MHGlobalData::instance()->mUICamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    return {at.x, at.y};
}

}  // namespace screens_testing
