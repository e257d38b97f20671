#pragma once
// A rectangle of a texture drawn as a picture in the world or the UI: its pixel rectangle, its
// pivot (in pixels from the rectangle's bottom-left corner), its size in world units (pixels
// divided by pixelsPerUnit) and, for sliced drawing, its border (left, bottom, right, top, in
// pixels).

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/OwnedAsset.h"
#include "engine/scene/Ref.h"

namespace engine {

class Sprite final : public OwnedAsset {
public:
    // `pivot` is normalized (0..1 over the rectangle). A missing texture, a rectangle outside
    // it or pixelsPerUnit <= 0 are refused with an error line (null).
    static std::unique_ptr<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4::zero);

    Texture2D* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 border() const { return border_; }
    // In the sprite's own space: the pivot at the origin.
    Bounds bounds() const;

private:
    Sprite(Texture2D* texture, Rect rect, Vector2 pivotPixels, float pixelsPerUnit,
           Vector4 border);

    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace engine
