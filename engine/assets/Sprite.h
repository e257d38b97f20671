#pragma once
// A part of a texture drawn as one picture: its rectangle of texture pixels, its pivot (the point
// that sits at the object's position) and how many pixels make one world unit.
//
// Resources::Load<Sprite>("Sprites/hero") reads "Sprites/hero.png" (as the Texture2D of that
// path) and, when it exists, "Sprites/hero.sprite.json" beside it; without that file the sprite
// covers the whole texture with its pivot at the centre and 100 pixels per unit. Every member of
// the side file is optional, and any other member is an error:
//   {"rect": {"x": 0, "y": 0, "width": 32, "height": 16},
//    "pivot": {"x": 0.5, "y": 0},
//    "pixelsPerUnit": 32,
//    "border": {"left": 4, "bottom": 4, "right": 4, "top": 4}}
// The border (in pixels, kept as x = left, y = bottom, z = right, w = top) marks the edges that
// a sliced drawing keeps unstretched.

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Ref.h"

namespace engine {

class Sprite final : public Asset {
public:
    Texture2D* texture() const { return texture_.get(); }
    // In texture pixels, from the bottom-left corner of the texture with y up (so the rectangle's
    // top row is texture row height - (y + height) of Texture2D::pixels()).
    Rect rect() const { return rect_; }
    // The pivot across the rectangle from its bottom-left corner: (0.5, 0.5) is the centre,
    // (0.5, 0) the middle of the bottom edge. Values outside [0, 1] lie outside the rectangle.
    Vector2 normalizedPivot() const { return pivot_; }
    // The same point in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 border() const { return border_; }
    // In the sprite's own space, world units, with the pivot at the origin.
    Bounds bounds() const;

    // A sprite over `rect` of `texture`, made at run time and owned by Resources (Destroy or
    // UnloadUnusedAssets frees it). Null, with an error line, when there is no texture, the
    // rectangle is empty or not inside the texture, the pivot is not finite, or the pixels per
    // unit are not positive and finite.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f, Vector4 border = Vector4::zero);

    static const AssetKind& Kind();

private:
    Sprite(std::string name, Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
           Vector4 border)
        : Asset(std::move(name)),
          texture_(texture),
          rect_(rect),
          pivot_(pivot),
          pixelsPerUnit_(pixelsPerUnit),
          border_(border) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);
    // Why these settings make no sprite of `texture`, or nullopt when they do.
    static std::optional<std::string> Fault(const Texture2D& texture, Rect rect, Vector2 pivot,
                                            float pixelsPerUnit);

    Ref<Texture2D> texture_;  // a Ref, so that the texture stays loaded while the sprite lives
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace engine
