/*
 * Passes each debug line to the one installed hook, or drops it when none is set.
 */
#include "engine/core/DebugDraw.h"

#include <utility>

namespace engine {
namespace {

DebugDraw::Hook& CurrentHook() {
    static DebugDraw::Hook hook;
    return hook;
}

}  // namespace

void DebugDraw::DrawLine(Vector3 start, Vector3 end, Color color) {
    if (CurrentHook()) CurrentHook()(start, end, color);
}

DebugDraw::Hook DebugDraw::SetHook(Hook hook) {
    // Moved out first, since the assignment below replaces it.
    Hook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

}  // namespace engine
