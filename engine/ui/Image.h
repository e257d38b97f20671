#pragma once
// A picture drawn by a canvas: a sprite tinted by the graphic's colour, drawn simple, sliced or
// filled (ImageGeometry.h) in the object's rectangle; without a sprite a plain rectangle of the
// colour.
//
// The sprite is held as a Ref (an asset reference by path in templates); what a drawing needs
// of it (pixel size, uv rectangle in its texture, border, pixels per unit) is read through
// SpriteFrame::Of each time, so a sprite that goes away draws as a plain rectangle. Sliced
// drawing keeps the sprite's border unstretched.
//
// Sizes: one sprite pixel is referencePixelsPerUnit / pixelsPerUnit canvas units (100 / 100 by
// default: one unit per pixel), so SetNativeSize makes the rectangle the sprite's pixel size at a
// sprite's usual 100 pixels per unit.

#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

// What a drawing reads from a sprite.
struct SpriteFrame {
    const Texture2D* texture = nullptr;
    Vector2 size;                     // pixels
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // of the texture
    Vector4 border;                   // left, bottom, right, top, in pixels
    float pixelsPerUnit = 100.0f;

    // Nullopt without a sprite.
    static std::optional<SpriteFrame> Of(const Sprite* sprite);
};

enum class ImageType { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

class Image : public Graphic {
public:
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    Image() = default;

    Sprite* sprite() const { return sprite_.get(); }
    // A change marks the layout for rebuilding (LayoutRebuilder.h): the preferred size follows
    // the sprite.
    void SetSprite(Sprite* sprite);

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
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Image>& fields);

private:
    static float UnitsPerSpritePixel(const std::optional<SpriteFrame>& frame);

    Ref<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
