#pragma once
// The hook where the UI module adds its canvases to the frame's draw list: BuildDrawList calls
// it once, after the camera passes, and it appends one pass per canvas in drawing order (by the
// canvases' sorting order). A screen-space canvas draws over the whole picture (a pass without a
// camera, its viewProjection mapping canvas units to clip space); a canvas with a camera uses
// that camera's viewProjection and viewport. Canvas items are DrawKind::Canvas (or Text) items
// built like the world's (QuadGeometry.h), with clearFlags Nothing.

namespace engine {

struct DrawList;

void AppendCanvasPasses(DrawList& list);

}  // namespace engine
