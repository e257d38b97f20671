#pragma once
// The canvases' part of the frame's draw list, after the camera passes: one pass per enabled
// root canvas on an active object, by sorting order (CanvasDrawItems.h), its items in the
// canvas's drawing order. Renderers inside the canvas (effects) draw their items at their place
// in that order, seeing the canvas through the pass's camera, or, without one, from straight in
// front of it (orthographic, the canvas's right and up), so a particle under a canvas lies
// between the graphics before and after it.
//
// Overlay canvases (and screen-space-camera ones without a camera) cover the whole screen: their
// pass maps canvas space to the screen's pixels and has no camera. A screen-space-camera canvas
// with its camera stands in that camera's view (Canvas.h) and is seen through it. A world-space
// canvas is seen through its world camera (Camera.main without one) and is left out when there
// is no camera. Canvas passes come after every camera pass and never clear.
//
// Masks (masks/Clipper.h): an item under a mask carries the mask's clip rectangle; an item
// clipped away entirely, and the graphic of a mask that hides it, are left out.
//
// Each pass builds its items under a CanvasPassCache of its own (CanvasPassCache.h): what the
// graphics ask of the tree above them is worked out once per pass, and drawn the same.

namespace engine {

struct DrawList;

void AppendCanvasPasses(DrawList& list);

}  // namespace engine
