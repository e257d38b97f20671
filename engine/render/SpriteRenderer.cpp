/*
 * A sprite becomes one draw item in steps: LocalArea gives its rectangle, QuadGeometry fills it
 * with one quad or nine, the quads are flipped, the material adjusts them, and the result is
 * transformed into world space. Flipping has to come before clipping, because the clip height is
 * measured on the picture as it is seen.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/GrayTexture.h"
#include "engine/render/Material.h"
#include "engine/render/QuadGeometry.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Needs a sprite, as it is read unchecked; bounds() and AppendDrawItems test for one first.
Rect SpriteRenderer::LocalArea() const {
    const Sprite* picture = sprite_.get();
    const float ppu = picture->pixelsPerUnit();
    const Rect pixels = picture->rect();
    const Vector2 pivot = picture->pivot();
    if (drawMode_ == SpriteDrawMode::Simple) {
        // The pivot lands on the local origin. A sprite 100 pixels wide with pivot x 50, at 100
        // pixels per unit, spans -0.5 to 0.5.
        return {-pivot.x / ppu, -pivot.y / ppu, pixels.width / ppu, pixels.height / ppu};
    }
    // The pivot keeps its place as a fraction of the drawn area.
    const float px = pivot.x / pixels.width;
    const float py = pivot.y / pixels.height;
    // With pivot x 25 of 100 pixels and size x 4, the left edge is at -1 and the right edge at 3.
    return {-px * size_.x, -py * size_.y, size_.x, size_.y};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return {transform()->position(), Vector3::zero};
    return TransformBounds(transform()->localToWorldMatrix(), LocalBounds());
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect area = LocalArea();
    return {{area.center().x, area.center().y, 0.0f}, {area.width, area.height, 0.0f}};
}

void SpriteRenderer::AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const {
    const Sprite* picture = sprite_.get();
    if (!picture || !picture->texture()) return;
    const Texture2D* texture = picture->texture();
    const float textureWidth = static_cast<float>(texture->width());
    const float textureHeight = static_cast<float>(texture->height());
    const Rect pixels = picture->rect();
    const Rect uv(pixels.x / textureWidth, pixels.y / textureHeight, pixels.width / textureWidth,
                  pixels.height / textureHeight);
    const Rect area = LocalArea();

    std::vector<LocalQuad> quads;
    if (drawMode_ == SpriteDrawMode::Simple) {
        quads.push_back(QuadGeometry::Simple(area, uv));
    } else {
        const Vector4 border = picture->border();
        const float ppu = picture->pixelsPerUnit();
        // The border is passed in two measures: 16 pixels are 0.16 local units at 100 pixels per
        // unit, but 0.25 of a texture 64 pixels wide.
        quads = QuadGeometry::Sliced(area, border / ppu, uv,
                                     {border.x / textureWidth, border.y / textureHeight,
                                      border.z / textureWidth, border.w / textureHeight});
    }
    QuadGeometry::Flip(quads, flipX_, flipY_);

    Color tint = color_;
    const Texture2D* drawn = texture;
    if (const Material* shading = SlotMaterial(0)) {
        tint = tint * shading->color();
        if (shading->shader() == "sprite-cutoff") {
            const float shown = 1.0f - Mathf::Clamp01(shading->GetFloat("_Cutoff"));
            // Flipping mirrors about the origin, so the old top becomes the bottom. An area from y
            // -1 to 3 turns into -3 to 1; with _Cutoff 0.25, the cut is at -3 + 0.75 * 4 = 0.
            const float bottom = flipY_ ? -area.yMax() : area.yMin();
            QuadGeometry::ClipAbove(quads, bottom + shown * area.height);
        } else if (shading->shader() == "sprite-gray") {
            const float gray = shading->GetFloat("_gray");
            drawn = GrayTexture::For(*texture, gray);
            // The tint is mixed by the same amount as the texture, or a coloured tint would colour
            // the grey picture again.
            tint = GrayTexture::Mix(tint, gray);
        }
    }
    // Clipping can leave nothing to draw, and then no item is added.
    if (quads.empty()) return;

    const Matrix4x4 localToWorld = transform()->localToWorldMatrix();
    // The distance is taken from the uncut box, so a changing cutoff does not shift the sprite in
    // the drawing order.
    DrawItem item =
        StartItem(DrawKind::Sprite, view, TransformBounds(localToWorld, LocalBounds()).center);
    item.texture = drawn;
    QuadGeometry::Append(quads, localToWorld, tint, item);
    out.push_back(std::move(item));
}

void SpriteRenderer::DescribeMoreFields(FieldListBuilder<SpriteRenderer>& fields) {
    fields.Add<&SpriteRenderer::sprite_>("sprite");
    fields.Add<&SpriteRenderer::color_>("color");
    fields.Add<&SpriteRenderer::flipX_>("flipX");
    fields.Add<&SpriteRenderer::flipY_>("flipY");
    fields.Add<&SpriteRenderer::drawMode_>("drawMode");
    fields.Add<&SpriteRenderer::size_>("size");
}

}  // namespace engine

CF_REFLECT(engine::SpriteRenderer);
