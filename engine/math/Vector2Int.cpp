/*
 * Does integer grid arithmetic, leaving the integers only for lengths, which are floats. Distance
 * subtracts as integers and then uses magnitude, while the three rounding functions bring a float
 * vector back to cells.
 */
#include "engine/math/Vector2Int.h"

#include <ostream>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

float Vector2Int::magnitude() const {
    // Each product is formed in float, so large components do not overflow int here.
    return Mathf::Sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y);
}
int Vector2Int::sqrMagnitude() const {
    // The sum has to fit in an int: a lone component of 46340 still does, 46341 does not.
    return x * x + y * y;
}
void Vector2Int::Set(int newX, int newY) {
    *this = {newX, newY};
}
void Vector2Int::Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
    return (a - b).magnitude();
}
Vector2Int Vector2Int::Min(Vector2Int a, Vector2Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2Int Vector2Int::Max(Vector2Int a, Vector2Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}
Vector2Int Vector2Int::Scale(Vector2Int a, Vector2Int b) {
    return a * b;
}
// For negative input this goes away from zero: -1.5 becomes -2, where CeilToInt gives -1.
Vector2Int Vector2Int::FloorToInt(Vector2 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}
Vector2Int Vector2Int::CeilToInt(Vector2 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}
Vector2Int Vector2Int::RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

Vector2Int operator/(Vector2Int v, int d) {
    // Integer division by zero is undefined in C++, so the check must come before the divisions.
    if (d == 0) {
        Debug::LogError("Vector2Int: division by zero");
        return Vector2Int::zero;
    }
    return {v.x / d, v.y / d};
}

std::ostream& operator<<(std::ostream& out, Vector2Int v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine
