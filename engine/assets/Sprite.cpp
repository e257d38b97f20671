#include "engine/assets/Sprite.h"

#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) {
        Debug::LogError("A sprite needs a texture.");
        return nullptr;
    }
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                     static_cast<float>(texture->height()));
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.xMin() < whole.xMin() ||
        rect.yMin() < whole.yMin() || rect.xMax() > whole.xMax() || rect.yMax() > whole.yMax()) {
        Debug::LogError("A sprite's rectangle must lie inside its texture " + texture->name());
        return nullptr;
    }
    if (!(pixelsPerUnit > 0.0f)) {
        Debug::LogError("A sprite needs a positive pixelsPerUnit.");
        return nullptr;
    }
    const Vector2 pivotPixels(pivot.x * rect.width, pivot.y * rect.height);
    return std::unique_ptr<Sprite>(new Sprite(texture, rect, pivotPixels, pixelsPerUnit, border));
}

Sprite::Sprite(Texture2D* texture, Rect rect, Vector2 pivotPixels, float pixelsPerUnit,
               Vector4 border)
    : OwnedAsset(texture->name()),
      texture_(texture),
      rect_(rect),
      pivot_(pivotPixels),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

Bounds Sprite::bounds() const {
    const Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    const Vector3 center((rect_.width * 0.5f - pivot_.x) / pixelsPerUnit_,
                         (rect_.height * 0.5f - pivot_.y) / pixelsPerUnit_, 0.0f);
    return {center, size};
}

}  // namespace engine
