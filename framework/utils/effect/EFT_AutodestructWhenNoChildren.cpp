/*
 * Looks at the child count on every update, so an object that starts without children is destroyed
 * as well.
 */
#include "framework/utils/effect/EFT_AutodestructWhenNoChildren.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CF_REFLECT(EFT_AutodestructWhenNoChildren);

void EFT_AutodestructWhenNoChildren::Update() {
    if (transform()->childCount() == 0) engine::Object::Destroy(gameObject());
}
