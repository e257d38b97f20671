#pragma once
// The size in pixels of the picture that screen-space canvases fill.
//
// Stands in for the render model's Screen until that is part of the engine; then this reads
// Screen::width() and Screen::height(), and tests set the screen there instead.

#include "engine/math/Vector2.h"

namespace engine {

struct CanvasScreen {
    static Vector2 size();
    // Sizes below 1 pixel are refused with an error line.
    static void SetSize(Vector2 pixels);
    // Back to the design size.
    static void Reset();
};

}  // namespace engine
