#pragma once
// The frame's whole draw list (engine/render/DrawList.h): the camera passes of render, then the
// canvas passes of the UI, then the immediate-mode overlay (immediate/ImmediateGui.h). It is put
// together here because the UI is the lowest folder that sees both, so render never needs to know
// the canvases drawn over its cameras. Renderers inside a canvas (effects) are left out of the
// camera passes: their canvas draws them.

#include "engine/render/DrawList.h"

namespace engine {

DrawList BuildDrawList();

}  // namespace engine
