#pragma once
// The components that a clip's colour curves ("color.r", "color.g", "color.b", "color.a";
// AnimationClip.h) move. The anim folder sits below render and ui, so it knows no component
// that has a colour: the folder that defines such components registers, at start-up, how to
// read and write their colour (engine/render/AnimatedColorTarget.cpp does it for every
// AnimatedColorTarget: sprite renderers and UI graphics). A clip then moves the colour of the
// first component on the object, in component order, that a registered access can read.

#include <optional>

#include "engine/math/Color.h"

namespace engine {

class Component;
class GameObject;

struct AnimatedColorAccess {
    // The component's colour; nullopt when it is not a kind of component this access knows.
    std::optional<Color> (*read)(const Component& component) = nullptr;
    // Only called with a component that `read` accepted.
    void (*write)(Component& component, Color color) = nullptr;
};

// A component found for a clip, with the access that reads it.
struct AnimatedColor {
    Component* component = nullptr;
    const AnimatedColorAccess* access = nullptr;
    Color color;  // as read when found
};

class AnimatedColors {
public:
    // Returns true, so that a registration can initialise a constant at start-up.
    static bool Register(AnimatedColorAccess access);
    // The first component of `object` with an animated colour; nullopt when there is none.
    static std::optional<AnimatedColor> Find(const GameObject& object);
};

}  // namespace engine
