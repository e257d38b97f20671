#pragma once
// A component whose colour clips can animate ("color.r", "color.g", "color.b", "color.a"):
// sprite renderers here and UI graphics above. It lives beside its targets, not
// in anim, which sits below render: this folder registers the interface with the anim folder's
// registry of animated values (engine/anim/AnimatedValues.h), so every component that
// implements it, in this folder or above, is found by the clips without anim knowing the render
// model.

#include "engine/math/Color.h"

namespace engine {

class AnimatedColorTarget {
public:
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;

protected:
    ~AnimatedColorTarget() = default;
};

}  // namespace engine
