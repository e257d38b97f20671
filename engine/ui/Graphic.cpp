/*
 * Works out a graphic's rectangle, canvas, drawn colour and material when asked, storing no result
 * in the graphic itself.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    return CanvasPassCache::CanvasOver(*gameObject());
}

Color Graphic::colorForRendering() const {
    Color drawn = color_ * tint_;
    // Only alpha takes the groups' factor: a colour alpha of 0.8, a tint alpha of 0.5 and groups
    // at 0.5 draw at 0.2.
    drawn.a *= CanvasGroup::AlphaAt(gameObject());
    return drawn;
}

Material* Graphic::material() const {
    // A material destroyed while set reads as null here, so the graphic falls back to the default
    // one.
    Material* own = material_.get();
    return own ? own : defaultGraphicMaterial();
}

Material* Graphic::defaultGraphicMaterial() {
    // Never freed: freeing it during static destruction would reach engine state already gone.
    static Material* const shared = Material::Create("ui", "Default UI Material").release();
    return shared;
}

void Graphic::DescribeMoreFields(FieldListBuilder<Graphic>& fields) {
    fields.Add<&Graphic::color_>("color");
    fields.Add<&Graphic::raycastTarget_>("raycastTarget");
    fields.Add<&Graphic::material_>("material");
}

}  // namespace engine

CF_REFLECT(engine::Graphic);
