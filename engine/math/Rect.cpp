/*
 * Builds, recentres and tests rectangles stored as a corner and a size. Both tests compare edges
 * directly; when inverse rectangles are allowed, they first work on copies turned to positive
 * size, so the originals stay unchanged.
 */
#include "engine/math/Rect.h"

#include <ostream>

namespace engine {
namespace {

Rect WithPositiveSize(Rect rect) {
    if (rect.width < 0.0f) {
        // The corner moves before the sign flips, as it needs the negative width: x = 10 with
        // width -4 becomes x = 6 with width 4, the same area.
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0.0f) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

}  // namespace

Rect Rect::MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
}

Vector2 Rect::center() const {
    return {x + width / 2.0f, y + height / 2.0f};
}

void Rect::SetCenter(Vector2 center) {
    x = center.x - width / 2.0f;
    y = center.y - height / 2.0f;
}

void Rect::SetMinMax(Vector2 min, Vector2 max) {
    *this = MinMaxRect(min.x, min.y, max.x, max.y);
}

bool Rect::Contains(Vector2 point, bool allowInverse) const {
    const Rect self = allowInverse ? WithPositiveSize(*this) : *this;
    return point.x >= self.xMin() && point.x < self.xMax() && point.y >= self.yMin() &&
           point.y < self.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect self = allowInverse ? WithPositiveSize(*this) : *this;
    const Rect that = allowInverse ? WithPositiveSize(other) : other;
    // Strict comparisons on both axes, so rectangles sharing just an edge fail one of them.
    return that.xMax() > self.xMin() && that.xMin() < self.xMax() && that.yMax() > self.yMin() &&
           that.yMin() < self.yMax();
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << "(x:" << rect.x << ", y:" << rect.y << ", width:" << rect.width
               << ", height:" << rect.height << ')';
}

}  // namespace engine
