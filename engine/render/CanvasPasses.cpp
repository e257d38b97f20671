#include "engine/render/CanvasPasses.h"

#include "engine/render/DrawList.h"

namespace engine {

// No canvases exist until the UI module fills this in.
void AppendCanvasPasses(DrawList& /*list*/) {}

}  // namespace engine
