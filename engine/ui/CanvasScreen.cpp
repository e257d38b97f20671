/*
 * Passes the canvas size through to the global Screen and holds no copy, so a change made on
 * either side is seen by both.
 */
#include "engine/ui/CanvasScreen.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

Vector2 CanvasScreen::size() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void CanvasScreen::SetSize(Vector2 pixels) {
    // Written as a negated >= so that a NaN component is refused too.
    if (!(pixels.x >= 1.0f && pixels.y >= 1.0f)) {
        Debug::LogError("CanvasScreen: a screen must be at least one pixel wide and high");
        return;
    }
    Screen::SetSize(Mathf::RoundToInt(pixels.x), Mathf::RoundToInt(pixels.y), Screen::dpi());
}

void CanvasScreen::Reset() {
    Screen::Reset();
}

}  // namespace engine
