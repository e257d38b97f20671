#pragma once
// Scales its object so that the sprite of the object's sprite renderer shows at a wanted size,
// by one of eight sizing modes. It refits whenever it is enabled and whenever its wanted size or
// its sprite changes through it; code that changes the sprite elsewhere calls
// CheckAndCalculateScale.
//
// A sprite of w pixels at ppu pixels per unit is w / ppu units wide at scale 1, so:
//   CustomPixel              width size.x, height size.y
//   OriginalPixel            scale ppu * _scale on both axes, whatever the sprite's size
//   AutoHeight               width size.x, the sprite's aspect kept
//   AutoHeightByNormalWidth  as AutoHeight, for a sprite taken as _normalWidth pixels wide
//   ByScaleXY                world scale (size.x, size.y)
//   ByScale                  world scale (size.x, size.x): size.y is never read
//   ByRectTransform          the size of the object's own layout rectangle
//   None                     nothing
// The world scale is the transform's approximate one (lossyScale), read before the change.
//
// Placed on templates with its mode, size, scale and normal width. It needs a sprite renderer on
// its object (and a RectTransform for ByRectTransform): without one it reports an error line.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class SpriteRendererHelp : public engine::MonoBehaviour {
public:
    enum class UISpriteRendererHelpModeType {
        CustomPixel = 0,
        OriginalPixel = 1,
        AutoHeight = 2,
        AutoHeightByNormalWidth = 3,
        ByScaleXY = 4,
        ByScale = 5,
        ByRectTransform = 6,
        None = 7,
    };
    BOOST_DESCRIBE_NESTED_ENUM(UISpriteRendererHelpModeType, CustomPixel, OriginalPixel, AutoHeight,
                               AutoHeightByNormalWidth, ByScaleXY, ByScale, ByRectTransform, None)

    // ReCalculateScale on the object's SpriteRendererHelp, when it has one.
    static void CheckAndCalculateScale(const engine::Ref<engine::GameObject>& _go);

    // Sets the local scale for the mode (see above); nothing without a sprite or in mode None.
    void ReCalculateScale();

    engine::Vector2 size() const { return _size; }
    // Refits when the size differs from the current one.
    void SetSize(engine::Vector2 value);
    engine::SpriteRenderer* spriteRender();
    engine::Sprite* sprite();
    // Refits when the sprite differs from the current one.
    void SetSprite(engine::Sprite* value);
    int sortOrder();
    void SetSortOrder(int value);
    engine::Color color();
    void SetColor(engine::Color value);

    UISpriteRendererHelpModeType mode() const { return _mode; }
    void SetMode(UISpriteRendererHelpModeType mode) { _mode = mode; }
    void SetScale(float scale) { _scale = scale; }
    void SetNormalWidth(float width) { _normalWidth = width; }

protected:
    void OnEnable() override { ReCalculateScale(); }

private:
    // The (local x, local y) scale that the mode asks for; false when it cannot be worked out.
    bool ScaleFor(const engine::Sprite& sprite, engine::Vector2& result);

    UISpriteRendererHelpModeType _mode = UISpriteRendererHelpModeType::CustomPixel;
    engine::Vector2 _size{100.0f, 100.0f};
    float _scale = 1.0f;
    float _normalWidth = 80.0f;
    engine::Ref<engine::SpriteRenderer> _render;

    BOOST_DESCRIBE_CLASS(SpriteRendererHelp, (engine::MonoBehaviour), (), (),
                         (_mode, _size, _scale, _normalWidth))
};
