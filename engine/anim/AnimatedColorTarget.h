#pragma once
// A component whose colour clips can animate ("color.r", "color.g", "color.b", "color.a"):
// UI graphics and sprite renderers. The clip finds the first such component on the object that
// its curve's path names, so the anim module needs to know nothing of the render model.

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
