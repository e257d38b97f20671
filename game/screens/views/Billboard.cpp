/*
 * Turns the object with a camera, using an offset rotation worked out once in Start, so later
 * changes to Normal have no effect.
 */
#include "game/screens/views/Billboard.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

CF_REFLECT(Billboard);

void Billboard::Start() {
    direction = engine::Quaternion::FromToRotation({0.0f, 0.0f, 1.0f}, Normal);
}

void Billboard::Update() {
    if (!camera) return;
    transform()->SetRotation(camera->transform()->rotation() * direction);
}
