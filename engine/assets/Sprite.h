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
//    "pixelsPerUnit": 32}

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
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

    // A sprite over `rect` of `texture`, made at run time and owned by Resources (Destroy or
    // UnloadUnusedAssets frees it). Null, with an error line, when there is no texture, the
    // rectangle is empty or not inside the texture, the pivot is not finite, or the pixels per
    // unit are not positive and finite.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);

    static const AssetKind& Kind();

private:
    Sprite(std::string name, Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
        : Asset(std::move(name)),
          texture_(texture),
          rect_(rect),
          pivot_(pivot),
          pixelsPerUnit_(pixelsPerUnit) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);
    // Why these settings make no sprite of `texture`, or nullopt when they do.
    static std::optional<std::string> Fault(const Texture2D& texture, Rect rect, Vector2 pivot,
                                            float pixelsPerUnit);

    Ref<Texture2D> texture_;  // a Ref, so that the texture stays loaded while the sprite lives
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
