/*
 * Decides when a mask clips and when its own graphic stays undrawn; the clipping itself is done by
 * Clipper.
 */
#include "engine/ui/masks/Mask.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Mask::Clips() const {
    const Graphic* graphic = GetComponent<Graphic>();
    return graphic && graphic->enabled();
}

bool Mask::HidesGraphic(const Graphic& graphic) {
    // One active mask with showMaskGraphic off is enough to hide the graphic, whatever other masks
    // on the object say.
    for (const Mask* mask : graphic.gameObject()->GetComponents<Mask>()) {
        if (mask->isActiveAndEnabled() && !mask->showMaskGraphic()) return true;
    }
    return false;
}

void Mask::DescribeMoreFields(FieldListBuilder<Mask>& fields) {
    fields.Add<&Mask::showMaskGraphic_>("showMaskGraphic");
}

}  // namespace engine

CF_REFLECT(engine::Mask);
