/*
 * Does the cell arithmetic in unsigned integers, where wrapping is defined, and packs both
 * coordinates into one 64-bit key for hashing.
 */
#include "framework/core/values/Vector2I.h"

#include <cstdint>

#include "engine/reflect/Reflect.h"

CF_REFLECT(Vector2I);

namespace {

std::uint32_t Distance(int from, int to) {
    const std::uint32_t difference =
        static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from);
    // A top bit set means to lies below from: 5 to 2 wraps to 2^32 - 3, which negates to 3.
    return static_cast<std::int32_t>(difference) < 0 ? 0u - difference : difference;
}

}  // namespace

int Vector2I::gridDis(Vector2I other) const {
    return static_cast<int>(Distance(x, other.x) + Distance(y, other.y));
}

std::size_t Vector2I::GetHashCode() const {
    const auto column = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x));
    // Going through 32 bits first stops a negative y from sign-extending over the column's half.
    const auto row = static_cast<std::uint64_t>(static_cast<std::uint32_t>(y));
    return std::hash<std::uint64_t>{}((column << 32) | row);
}

std::string Vector2I::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
