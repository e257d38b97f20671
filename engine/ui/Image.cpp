#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

float Image::UnitsPerSpritePixel() const {
    return sprite_ && sprite_->pixelsPerUnit > 0.0f ? kReferencePixelsPerUnit / sprite_->pixelsPerUnit
                                                    : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite_ || !rect) return;
    const Vector2 size = sprite_->size * UnitsPerSpritePixel();
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(size);
}

ImageMesh Image::BuildMesh() const {
    const RectTransform* rectTransform = this->rectTransform();
    Rect rect = rectTransform ? rectTransform->rect() : Rect();
    const Rect uv = sprite_ ? sprite_->uv : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    if (preserveAspect_ && sprite_ && type_ != ImageType::Sliced && rectTransform) {
        rect = ImageGeometry::PreserveAspect(rect, sprite_->size, rectTransform->pivot());
    }
    switch (type_) {
        case ImageType::Sliced: {
            if (!sprite_ || sprite_->size.x <= 0.0f || sprite_->size.y <= 0.0f) break;
            const Vector4 border = sprite_->border;
            const Vector4 uvBorder(border.x / sprite_->size.x, border.y / sprite_->size.y,
                                   border.z / sprite_->size.x, border.w / sprite_->size.y);
            return ImageGeometry::Sliced(rect, uv, border * UnitsPerSpritePixel(), uvBorder);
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
    const ImageMesh mesh = BuildMesh();
    if (mesh.indices.empty()) return;
    UiDrawItem item;
    item.kind = UiDrawKind::Quads;
    item.source = this;
    item.texture = sprite_ ? sprite_->texture : nullptr;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        item.vertices.push_back({toWorld.MultiplyPoint3x4(mesh.positions[i]), color(), mesh.uvs[i]});
    }
    item.indices = mesh.indices;
    out.push_back(std::move(item));
}

}  // namespace engine
