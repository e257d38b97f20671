#pragma once
// The component values that a clip's curves move besides the Transform and the active flag
// (AnimationClip.h): a colour ("color.r|g|b|a") and an anchored position ("anchoredPosition.x|y").
// The anim folder sits below render and ui, so it knows no component that has one: the folder
// that defines such components registers, at start-up, how to read and write the value
// (engine/render/AnimatedColorTarget.cpp for the colour of sprite renderers and UI graphics,
// engine/ui/AnimatedRectTarget.cpp for the anchored position of rect transforms). A clip then moves
// the value of the first component on the object, in component order, that a registered access of
// that group can read.
//
// A value travels as up to four floats in a Vector4, in the order of its property names (x, y
// for a position; r, g, b, a for a colour); the unused parts are 0.

#include <optional>

#include "engine/math/Vector4.h"

namespace engine {

class Component;
class GameObject;

enum class AnimatedGroup { Color, AnchoredPosition };

struct AnimatedValueAccess {
    AnimatedGroup group = AnimatedGroup::Color;
    // The component's value; nullopt when it is not a kind of component this access knows.
    std::optional<Vector4> (*read)(const Component& component) = nullptr;
    // Only called with a component that `read` accepted.
    void (*write)(Component& component, Vector4 value) = nullptr;
};

// A component found for a clip, with the access that reads it.
struct AnimatedValue {
    Component* component = nullptr;
    const AnimatedValueAccess* access = nullptr;
    Vector4 value;  // as read when found
};

class AnimatedValues {
public:
    // Returns true, so that a registration can initialise a constant at start-up.
    static bool Register(AnimatedValueAccess access);
    // The first component of `object` with a value of that group; nullopt when there is none.
    static std::optional<AnimatedValue> Find(const GameObject& object, AnimatedGroup group);
};

}  // namespace engine
