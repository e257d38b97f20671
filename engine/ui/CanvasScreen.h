#pragma once
// The size in pixels of the picture that screen-space canvases fill: the Screen's (Screen.h).
// SetSize and Reset change the Screen, for tests written against this interface.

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
