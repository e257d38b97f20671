#pragma once
// Layout is rebuilt once a frame, for what changed, after LateUpdate and before Render
// (PlayerLoop.h), by RebuildDirty:
//   1. Every enabled layout controller (LayoutController.h) whose shape (its size, the children
//      that take part) differs from the one it last laid out marks itself.
//   2. Each mark is raised to its layout root: the highest object of the unbroken chain of
//      parents with an enabled layout group. Each root is rebuilt once: SetLayout of every
//      controller in its active subtree, parents first (on one object, fitters before groups),
//      for the horizontal axis, then again for
//      the vertical one (ForceRebuildLayoutImmediate does this at once, for code that reads sizes
//      in the same frame).
//   3. Every controller keeps its shape as laid out, so a frame with no change rebuilds nothing.
// Marks come from what changes a size without changing the shape: a text's words or font size,
// an image's sprite, a layout element's or group's settings, a controller switched on or off.
// A mark on an object freed before the rebuild is dropped.

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutController;

class LayoutRebuilder {
public:
    // Null is ignored.
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    static void RebuildDirty();

    // How many layout roots the last RebuildDirty rebuilt (what "once a frame, for what changed"
    // is checked by).
    static int lastRebuildCount();

    // The controllers' enable and disable.
    static void Register(LayoutController* controller);
    static void Unregister(LayoutController* controller);

private:
    static RectTransform* LayoutRoot(RectTransform* rect);
    static void Rebuild(RectTransform* root);
};

}  // namespace engine
