#pragma once
// Clips the graphics of its subtree to its rectangle (Clipper.h): a scroll view's viewport.
// It needs no graphic of its own.

#include "engine/reflect/Reflected.h"
#include "engine/ui/masks/Clipper.h"

namespace engine {

class RectMask2D final : public Clipper {
public:
    RectMask2D() = default;

    bool Clips() const override { return true; }

private:
    BOOST_DESCRIBE_CLASS(RectMask2D, (Clipper), (), (), ())
};

}  // namespace engine
