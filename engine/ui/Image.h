#pragma once
// A picture drawn by a canvas: a sprite tinted by the graphic's colour, drawn simple, sliced or
// filled (ImageGeometry.h) in the object's rectangle; without a sprite a plain rectangle of the
// colour.
//
// The sprite is given as a SpriteFrame (its texture, pixel size, uv rectangle, border and pixels
// per unit). This stands in for a reference to the Sprite asset until the asset and render
// models agree on one Sprite class; then SetSprite(Sprite*) fills the frame from the sprite.
//
// Sizes: one sprite pixel is referencePixelsPerUnit / pixelsPerUnit canvas units (100 / 100 by
// default: one unit per pixel), so SetNativeSize makes the rectangle the sprite's pixel size at a
// sprite's usual 100 pixels per unit.

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

class Object;

struct SpriteFrame {
    const Object* texture = nullptr;
    Vector2 size;                            // pixels
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};         // of the texture
    Vector4 border;                          // left, bottom, right, top, in pixels
    float pixelsPerUnit = 100.0f;
};

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    Image() = default;

    const std::optional<SpriteFrame>& sprite() const { return sprite_; }
    void SetSprite(std::optional<SpriteFrame> sprite) { sprite_ = sprite; }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // The rectangle's size becomes the sprite's size in canvas units; nothing without a sprite.
    void SetNativeSize();

    // The triangles in the rectangle's space.
    ImageMesh BuildMesh() const;
    void AppendDrawItems(std::vector<UiDrawItem>& out) const override;

private:
    float UnitsPerSpritePixel() const;

    std::optional<SpriteFrame> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
