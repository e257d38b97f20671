/*
 * Converts between world space and a trunk's upright frame, using a pair of opposite rotations
 * fixed at construction.
 */
#include "tools/content/tree/TreeFrame.h"

using engine::Quaternion;
using engine::Vector3;

TreeFrame::TreeFrame(Vector3 origin, Vector3 direction)
    : origin_(origin),
      toUp_(Quaternion::FromToRotation(direction, Vector3::up)),
      fromUp_(Quaternion::FromToRotation(Vector3::up, direction)) {}

Vector3 TreeFrame::Side(Vector3 direction) {
    // Direction (0.6, 0.8) gives side (0.8, -0.6).
    Vector3 side = Vector3::Cross(direction, Vector3::forward).normalized();
    side.z = 0.0f;
    return side;
}

Vector3 TreeFrame::ToLocal(Vector3 world) const {
    return toUp_ * (world - origin_);
}

Vector3 TreeFrame::ToWorld(Vector3 local) const {
    // Undoes ToLocal in reverse order: rotate first, then add the origin.
    return fromUp_ * local + origin_;
}

engine::Vector2 TreeFrame::UV(Vector3 world, float uvWidth, float uvHeight) const {
    const Vector3 local = ToLocal(world);
    return {local.x / uvWidth, local.y / uvHeight};
}
