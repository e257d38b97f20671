#pragma once
// Draws a sprite in its object's xy plane, the sprite's pivot at the object's origin, one world
// unit per pixelsPerUnit pixels.
//
// Draw modes: Simple draws the sprite at its own size; Sliced draws it at `size`, the sprite's
// border kept unstretched; Tiled is drawn like Sliced (stretched, not repeated). Flipping
// mirrors the picture about the pivot. The colour tints the sprite (times the material's
// "_Color"). With the "sprite-cutoff" shader only the lower 1 - "_Cutoff" of the picture shows;
// with "sprite-gray" the picture and its tint turn grey by "_gray" (GrayTexture.h).

#include "engine/assets/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/render/AnimatedColorTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

class SpriteRenderer final : public Renderer, public AnimatedColorTarget {
public:
    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Animation clips' "color.*" curves tint the sprite.
    Color animatedColor() const override { return color_; }
    void SetAnimatedColor(Color color) override { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The drawn size in local units for Sliced and Tiled.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // Empty at the object's position without a sprite.
    Bounds bounds() const override;
    void AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const override;

private:
    friend class GameObject;
    SpriteRenderer() = default;

    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<SpriteRenderer>& fields);

private:
    // The drawn area in local units (the pivot at the origin).
    Rect LocalArea() const;
    // The drawn area as a box in the object's own space.
    Bounds LocalBounds() const;

    Ref<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
