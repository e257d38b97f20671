/*
 * Turns objects by a speed scaled with frame time, so the turning rate doesn't depend on the frame
 * rate.
 */
#include "game/screens/views/Rotate.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

CF_REFLECT(Rotate2D);
CF_REFLECT(Rotate3D);

void Rotate2D::Update() {
    transform()->Rotate({0.0f, 0.0f, mRotateSpeed * engine::Time::deltaTime()});
}

void Rotate3D::Update() {
    engine::Transform* turned = transform();
    const engine::Quaternion step =
        engine::Quaternion::AngleAxis(mRotateSpeed * engine::Time::deltaTime(), mDirect);
    // With the step on the right, mDirect is an axis of the object itself; on the left it would be
    // one of the parent's.
    turned->SetLocalRotation(turned->localRotation() * step);
}
