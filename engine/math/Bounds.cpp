/*
 * Resizes and tests an axis-aligned box, working out its corners from center and extents when
 * needed. Growing to hold something takes the outermost corners and passes them to SetMinMax,
 * which turns them back into the stored pair.
 */
#include "engine/math/Bounds.h"

#include <ostream>

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // Extents come first because the center is built from them: 1 to 5 gives extents 2, then
    // center 3.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since the box spanning them holds the rest.
    Encapsulate(other.min());
    Encapsulate(other.max());
}

void Bounds::Expand(float amount) {
    Expand({amount, amount, amount});
}
void Bounds::Expand(Vector3 amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = min(), high = max();
    const Vector3 otherLow = other.min(), otherHigh = other.max();
    // A gap on a single axis is enough to separate the boxes.
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y &&
           high.y >= otherLow.y && low.z <= otherHigh.z && high.z >= otherLow.z;
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "Center: " << bounds.center << ", Extents: " << bounds.extents;
}

}  // namespace engine
