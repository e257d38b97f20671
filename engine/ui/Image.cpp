/*
 * Turns a sprite and the image's settings into one draw item. AppendDrawItems asks BuildMesh for
 * triangles in the rectangle's space, then moves them to world space and colours them; BuildMesh
 * reads the sprite through SpriteFrame::Of and leaves the shapes to ImageGeometry. Nothing is kept
 * between calls, so a changed setting takes effect at the next drawing.
 */
#include "engine/ui/Image.h"

#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

std::optional<SpriteFrame> SpriteFrame::Of(const Sprite* sprite) {
    if (!sprite) return std::nullopt;
    SpriteFrame frame;
    const Rect pixels = sprite->rect();
    frame.size = {pixels.width, pixels.height};
    frame.border = sprite->border();
    frame.pixelsPerUnit = sprite->pixelsPerUnit();
    // Without a texture the frame still carries size and border, and uv stays the whole 0..1
    // square.
    if (const Texture2D* texture = sprite->texture()) {
        frame.texture = texture;
        const auto width = static_cast<float>(texture->width());
        const auto height = static_cast<float>(texture->height());
        // Pixels become fractions of the texture: a 64 x 32 sprite at (128, 0) in a 256 x 256
        // texture gets uv (0.5, 0, 0.25, 0.125).
        frame.uv =
            Rect(pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height);
    }
    return frame;
}

void Image::SetSprite(Sprite* sprite) {
    // Setting the sprite already held returns early and so costs no layout rebuild.
    if (sprite == sprite_.get()) return;
    sprite_ = sprite;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

float Image::UnitsPerSpritePixel(const std::optional<SpriteFrame>& frame) {
    // A sprite at 50 pixels per unit gives 100 / 50 = 2 canvas units per pixel. No sprite, or a
    // value of zero or below, gives 1 and avoids the division.
    return frame && frame->pixelsPerUnit > 0.0f ? kReferencePixelsPerUnit / frame->pixelsPerUnit
                                                : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    const std::optional<SpriteFrame> frame = SpriteFrame::Of(sprite_.get());
    if (!frame || !rect) return;
    // The anchors must coincide for the size delta to be the size itself; with anchors apart it
    // would be added to the span between them.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(frame->size * UnitsPerSpritePixel(frame));
}

ImageMesh Image::BuildMesh() const {
    const std::optional<SpriteFrame> frame = SpriteFrame::Of(sprite_.get());
    const RectTransform* rectTransform = this->rectTransform();
    Rect rect = rectTransform ? rectTransform->rect() : Rect();
    const Rect uv = frame ? frame->uv : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // Sliced images are left out because they fit any rectangle by stretching their middle.
    if (preserveAspect_ && frame && type_ != ImageType::Sliced && rectTransform) {
        rect = ImageGeometry::PreserveAspect(rect, frame->size, rectTransform->pivot());
    }
    switch (type_) {
        case ImageType::Sliced: {
            // Without a sprite there is no border to keep, and a size of zero would divide by zero
            // below; both fall through to the simple quad.
            if (!frame || frame->size.x <= 0.0f || frame->size.y <= 0.0f) break;
            const Vector4 border = frame->border;
            // The border as fractions of the uv rectangle, which the geometry scales into it.
            const Vector4 uvBorder(border.x / frame->size.x, border.y / frame->size.y,
                                   border.z / frame->size.x, border.w / frame->size.y);
            // The two borders use different measures: 16 pixels of a 64 pixel wide sprite are 0.25
            // in uv, but 32 units in the rectangle at 50 pixels per unit.
            return ImageGeometry::Sliced(rect, uv, border * UnitsPerSpritePixel(frame), uvBorder);
        }
        case ImageType::Filled:
            return ImageGeometry::Filled(rect, uv, fillMethod_, fillAmount_, fillOrigin_,
                                         fillClockwise_);
        case ImageType::Simple:
            break;
    }
    return ImageGeometry::Simple(rect, uv);
}

void Image::AppendDrawItems(std::vector<UiDrawItem>& out) const {
    ImageMesh mesh = BuildMesh();
    // A fill amount of 0, or a sliced rectangle without area, gives no triangles and adds no item.
    if (mesh.indices.empty()) return;
    UiDrawItem item;
    item.kind = UiDrawKind::Quads;
    item.source = this;
    const Sprite* picture = sprite_.get();
    item.texture = picture ? picture->texture() : nullptr;
    const Matrix4x4 toWorld = CanvasPassCache::LocalToWorld(*transform());
    const Color color = colorForRendering();
    item.vertices.reserve(mesh.positions.size());
    // Positions and uvs run in parallel, so one index serves both.
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        item.vertices.push_back({toWorld.MultiplyPoint3x4(mesh.positions[i]), color, mesh.uvs[i]});
    }
    item.indices = std::move(mesh.indices);
    out.push_back(std::move(item));
}

void Image::DescribeMoreFields(FieldListBuilder<Image>& fields) {
    fields.Add<&Image::sprite_>("sprite");
    fields.Add<&Image::type_>("type");
    fields.Add<&Image::fillMethod_>("fillMethod");
    // Bound to the field, not to SetFillAmount; ImageGeometry::Filled clamps the amount again, so
    // drawing doesn't depend on the setter.
    fields.Add<&Image::fillAmount_>("fillAmount");
    fields.Add<&Image::fillOrigin_>("fillOrigin");
    fields.Add<&Image::fillClockwise_>("fillClockwise");
    fields.Add<&Image::preserveAspect_>("preserveAspect");
}

}  // namespace engine

CF_REFLECT(engine::Image);
