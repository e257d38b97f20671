#pragma once
// The base of everything a canvas draws: a colour, whether pointer raycasts can hit it, and the
// rectangle of its RectTransform. Animator clips animate its colour ("color.r" ... "color.a").
//
// A graphic is drawn by the nearest canvas above it (or on its own object), in walk order: later
// siblings over earlier ones, children over their parents (CanvasDrawItems.h).

#include <vector>

#include "engine/anim/AnimatedColorTarget.h"
#include "engine/math/Color.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class Canvas;
class RectTransform;
struct UiDrawItem;

class Graphic : public MonoBehaviour, public AnimatedColorTarget {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Null when the object is not placed by a RectTransform.
    RectTransform* rectTransform() const;
    // The canvas that draws it, or null.
    Canvas* canvas() const;

    Color animatedColor() const override { return color_; }
    void SetAnimatedColor(Color color) override { SetColor(color); }

    // Appends what the graphic draws, in its canvas's world space.
    virtual void AppendDrawItems(std::vector<UiDrawItem>& out) const = 0;

protected:
    Graphic() = default;

private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
};

}  // namespace engine
