/*
 * Draws integers and floats from one private generator, so each draw shifts those that follow.
 */
#include "game/fight/attack/projectile/ProjectileLooks.h"

#include <cstdint>
#include <random>

namespace {

std::mt19937& Looks() {
    static std::mt19937 generator(0x5eedu);
    return generator;
}

}  // namespace

int ProjectileLooks::RangeInt(int minInclusive, int maxExclusive) {
    // An empty range returns its minimum without a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(maxExclusive - minInclusive);
    // For [-60, 60) the span is 120; a draw of 250 leaves 10, giving -50.
    return minInclusive + static_cast<int>(Looks()() % span);
}

float ProjectileLooks::Range(float minInclusive, float maxInclusive) {
    const float unit = static_cast<float>(Looks()()) / static_cast<float>(std::mt19937::max());
    return minInclusive + (maxInclusive - minInclusive) * unit;
}
