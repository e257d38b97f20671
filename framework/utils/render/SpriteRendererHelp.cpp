/*
 * Turns the sizing mode and its parameters into a local scale. Enabling, a new size, a new sprite
 * and the static entry all end in ReCalculateScale, which writes the transform only when ScaleFor
 * succeeds. SetMode, SetScale and SetNormalWidth only store their value, so it takes effect at the
 * next refit. Access to the sprite renderer goes through spriteRender.
 */
#include "framework/utils/render/SpriteRendererHelp.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

CF_REFLECT(SpriteRendererHelp);

using engine::Vector2;
using engine::Vector3;
using Mode = SpriteRendererHelp::UISpriteRendererHelpModeType;

namespace {

// local × wanted ÷ world, so that the world scale becomes the wanted one; 1 for a flat world.
float WorldFit(float local, float wanted, float world) {
    // Local 2 with world 4 and 10 wanted gives 2 * 10 / 4 = 5, which the parent's factor of 2
    // turns into world 10. Once the world scale is the wanted one, a further refit changes
    // nothing.
    return world == 0.0f ? 1.0f : local * wanted / world;
}

}  // namespace

void SpriteRendererHelp::CheckAndCalculateScale(const engine::Ref<engine::GameObject>& _go) {
    if (!_go) return;
    if (auto* help = _go->GetComponent<SpriteRendererHelp>()) help->ReCalculateScale();
}

void SpriteRendererHelp::ReCalculateScale() {
    engine::SpriteRenderer* renderer = spriteRender();
    // The renderer is looked up before the mode is tested, so a missing one is reported in mode
    // None too.
    if (!renderer || !renderer->sprite() || _mode == Mode::None) return;
    Vector2 result{1.0f, 1.0f};
    if (!ScaleFor(*renderer->sprite(), result)) return;
    // The z scale becomes 1, whatever it was.
    transform()->SetLocalScale(Vector3(result.x, result.y, 1.0f));
}

bool SpriteRendererHelp::ScaleFor(const engine::Sprite& sprite, Vector2& result) {
    const float w = sprite.rect().width;
    const float h = sprite.rect().height;
    const float ppu = sprite.pixelsPerUnit();
    const Vector3 local = transform()->localScale();
    const Vector3 world = transform()->lossyScale();
    switch (_mode) {
        case Mode::CustomPixel:
            // For 200 pixels at 100 per unit and a size of 100, the scale is 100 * 100 / 200 = 50:
            // 2 units wide times 50 is 100.
            result = {_size.x * ppu / w, _size.y * ppu / h};
            return true;
        case Mode::OriginalPixel:
            result.x = result.y = ppu * _scale;
            return true;
        case Mode::AutoHeight:
            result.x = result.y = _size.x * ppu / w;
            return true;
        case Mode::AutoHeightByNormalWidth:
            // Size 100, 100 pixels per unit and normal width 80 give 125 for sprites of any width,
            // so they keep their sizes relative to each other.
            result.x = result.y = _size.x * ppu / _normalWidth;
            return true;
        case Mode::ByScaleXY:
            result = {WorldFit(local.x, _size.x, world.x), WorldFit(local.y, _size.y, world.y)};
            return true;
        case Mode::ByScale:
            result = {WorldFit(local.x, _size.x, world.x), WorldFit(local.y, _size.x, world.y)};
            return true;
        case Mode::ByRectTransform: {
            const auto* rect = GetComponent<engine::RectTransform>();
            if (!rect) {
                engine::Debug::LogError("SpriteRendererHelp on " + name() +
                                        ": ByRectTransform needs a RectTransform");
                return false;
            }
            result = {rect->rect().width * ppu / w, rect->rect().height * ppu / h};
            return true;
        }
        case Mode::None:
            break;
    }
    return false;
}

void SpriteRendererHelp::SetSize(Vector2 value) {
    // An equal size returns early, so setting it again does not restore a scale changed elsewhere.
    if (value == _size) return;
    _size = value;
    ReCalculateScale();
}

engine::SpriteRenderer* SpriteRendererHelp::spriteRender() {
    // An empty reference is looked up again at each call, so a renderer added later is found, and
    // the error line repeats until then.
    if (!_render) {
        _render = GetComponent<engine::SpriteRenderer>();
        if (!_render)
            engine::Debug::LogError("SpriteRendererHelp on " + name() + ": no SpriteRenderer");
    }
    return _render.get();
}

engine::Sprite* SpriteRendererHelp::sprite() {
    engine::SpriteRenderer* renderer = spriteRender();
    return renderer ? renderer->sprite() : nullptr;
}

void SpriteRendererHelp::SetSprite(engine::Sprite* value) {
    engine::SpriteRenderer* renderer = spriteRender();
    if (!renderer || renderer->sprite() == value) return;
    renderer->SetSprite(value);
    // Comes after the assignment because ScaleFor measures the renderer's current sprite. With a
    // null sprite the old scale stays.
    ReCalculateScale();
}

int SpriteRendererHelp::sortOrder() {
    engine::SpriteRenderer* renderer = spriteRender();
    return renderer ? renderer->sortingOrder() : 0;
}

void SpriteRendererHelp::SetSortOrder(int value) {
    if (engine::SpriteRenderer* renderer = spriteRender()) renderer->SetSortingOrder(value);
}

engine::Color SpriteRendererHelp::color() {
    engine::SpriteRenderer* renderer = spriteRender();
    return renderer ? renderer->color() : engine::Color::white;
}

void SpriteRendererHelp::SetColor(engine::Color value) {
    if (engine::SpriteRenderer* renderer = spriteRender()) renderer->SetColor(value);
}
