#pragma once
// Where a canvas pass keeps its answers about one RectTransform (CanvasPassCache.h): fields of the
// rectangle instead of entries of the cache's tables, since a pass asks them of nearly every
// rectangle it meets and a table entry is an allocation and a look-up. A slot holds the answer of
// the cache whose serial it carries; any other cache works the answer out again.

#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;

struct CanvasPassSlots {
    template <typename Value>
    struct Slot {
        std::uint64_t serial = 0;  // no cache has serial 0
        Value value{};
    };
    Slot<Rect> rect;
    Slot<Matrix4x4> world;
    Slot<const Canvas*> canvasOn;
    Slot<Canvas*> canvasOver;
};

}  // namespace engine
