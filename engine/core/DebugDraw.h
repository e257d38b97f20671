#pragma once
// Debug lines: drawn by an editor or a debug view, never by the game's own picture. Nothing
// shows them unless a hook is set (a debug overlay, or a test recording them).

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DebugDraw {
    static void DrawLine(Vector3 start, Vector3 end, Color color);

    // One hook at a time; an empty function removes it. Returns the hook it replaced.
    using Hook = std::function<void(Vector3 start, Vector3 end, Color color)>;
    static Hook SetHook(Hook hook);
};

}  // namespace engine
