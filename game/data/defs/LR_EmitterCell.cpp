/*
 * Turns a projectile's animated part to a fixed angle per direction: ToDirect looks the angles up
 * and hands them as a quaternion to SetQuaternion, whose checks decide whether anything turns.
 */
#include "game/data/defs/LR_EmitterCell.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LR_EmitterCell);

namespace {

engine::Vector3 HeadAngles(eDirectionType direction) {
    switch (direction) {
        case eDirectionType::Left:
            return {45.0f, 0.0f, 90.0f};
        case eDirectionType::Right:
            return {45.0f, 0.0f, -90.0f};
        case eDirectionType::Up:
            return {80.0f, 0.0f, 0.0f};
        case eDirectionType::Down:
            return {-80.0f, 0.0f, 0.0f};
        case eDirectionType::LeftUp:
            return {45.0f, 45.0f, 90.0f};
        case eDirectionType::LeftDown:
            return {-45.0f, 135.0f, -90.0f};
        case eDirectionType::RightUp:
            return {45.0f, -45.0f, -90.0f};
        case eDirectionType::RightDown:
            return {45.0f, 45.0f, -90.0f};
        // Mid and unlisted values reset the part to no rotation instead of keeping its last turn.
        default:
            return {0.0f, 0.0f, 0.0f};
    }
}

}  // namespace

void LR_EmitterCell::SetQuaternion(engine::Quaternion q) {
    // ToDirect relies on this check, so a self-spinning projectile or one without mAniRoot ignores
    // both calls.
    if (motionType != EmitterMotionType::toHead || !mAniRoot) return;
    mAniRoot->SetLocalRotation(q);
}

void LR_EmitterCell::ToDirect(eDirectionType direction) {
    SetQuaternion(engine::Quaternion::Euler(HeadAngles(direction)));
}
