#pragma once
// The base of everything a canvas draws: a colour, whether pointer raycasts can hit it, and the
// rectangle of its RectTransform. Animator clips animate its colour ("color.r" ... "color.a").
//
// Material: the one set (a template names it by path, "Materials/x"), else the default UI
// material that every graphic without one shares (shader "ui"); materialForRendering is the one
// it draws with, whose renderQueue orders UI effects. Changing the default material changes every
// graphic without its own, as a shared material does.
//
// A graphic is drawn by the nearest canvas above it (or on its own object), in walk order: later
// siblings over earlier ones, children over their parents (CanvasDrawItems.h).

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Reflected.h"
#include "engine/render/AnimatedColorTarget.h"
#include "engine/render/Material.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class RectTransform;
struct UiDrawItem;

class Graphic : public MonoBehaviour, public AnimatedColorTarget {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The multiplier a selectable's colour transition sets (white when none does); kept apart from
    // `color` so that the transition never changes what the template gave. Not stored.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // What is drawn: color times tint, its alpha times the canvas groups' (CanvasGroup.h).
    Color colorForRendering() const;
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The material set, else the default one.
    Material* material() const;
    // Null goes back to the default material.
    void SetMaterial(Material* material) { material_ = material; }
    Material* materialForRendering() const { return material(); }
    // Shared by every graphic without a material of its own; made on first use, kept until exit.
    static Material* defaultGraphicMaterial();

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
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Graphic, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Graphic>& fields);

private:
    Color color_ = Color::white;
    Color tint_ = Color::white;
    bool raycastTarget_ = true;
    Ref<Material> material_;
};

}  // namespace engine
