#pragma once
// The canvases' part of the frame's draw list, after the camera passes: one pass per enabled
// root canvas on an active object, by sorting order (CanvasDrawItems.h), its items in the
// canvas's drawing order.
//
// Screen-space canvases (overlay, and with a camera: the canvas is not moved in front of its
// camera) cover the whole screen: their pass maps canvas space to the screen's pixels and has no
// camera. A world-space canvas is seen through its world camera (Camera.main without one) and
// is left out when there is no camera. Canvas passes never clear.
//
// Masks (masks/Clipper.h): an item under a mask carries the mask's clip rectangle; an item
// clipped away entirely, and the graphic of a mask that hides it, are left out.

namespace engine {

struct DrawList;

void AppendCanvasPasses(DrawList& list);

}  // namespace engine
