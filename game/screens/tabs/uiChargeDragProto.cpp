/*
 * Puts one sprite on both images, sizing each only after its sprite is set; a missing image is
 * skipped.
 */
#include "game/screens/tabs/uiChargeDragProto.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(uiChargeDragProto);

void uiChargeDragProto::SetSprite(engine::Sprite* sprite) {
    for (engine::Image* image : {mIcons.get(), mShadow.get()}) {
        if (!image) continue;
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}
