#include "engine/backend/RectBlend.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr std::uint32_t kPairMask = 0x00ff00ff;

// Two channels held 16 bits apart, each times `factor` / 255 rounded down: x / 255 is
// (x + 1 + x / 256) / 256 for every product of two bytes, and no lane carries into the other.
std::uint32_t ScalePair(std::uint32_t pair, std::uint32_t factor) {
    const std::uint32_t product = pair * factor;
    return ((product + 0x00010001 + ((product >> 8) & kPairMask)) >> 8) & kPairMask;
}

}  // namespace

void BlendRect(SDL_Surface& picture, const SDL_Rect& clip, const SDL_FRect& area, SDL_Color color,
               SDL_BlendMode blend) {
    const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
    // SDL fills at least one pixel across.
    const int width = std::max(static_cast<int>(area.w), 1);
    const int height = std::max(static_cast<int>(area.h), 1);
    const int x0 = std::max({left, clip.x, 0}), y0 = std::max({top, clip.y, 0});
    const int x1 = std::min({left + width, clip.x + clip.w, picture.w});
    const int y1 = std::min({top + height, clip.y + clip.h, picture.h});
    if (x0 >= x1 || y0 >= y1) return;
    const std::uint32_t a = color.a;
    const std::uint32_t r = color.r * a / 255, g = color.g * a / 255, b = color.b * a / 255;
    const bool adds = blend == SDL_BLENDMODE_ADD;
    // The colour's share, as pairs of channels: red and blue, alpha and green.
    const std::uint32_t redBlue = r << 16 | b, alphaGreen = a << 16 | g, remaining = 255 - a;
    for (int y = y0; y < y1; ++y) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture.pixels) +
                                                       y * picture.pitch) +
                      x0;
        auto* const end = pixel + (x1 - x0);
        if (adds) {
            for (; pixel != end; ++pixel) {
                const std::uint32_t under = *pixel;
                const auto sum = [&](int shift, std::uint32_t add) {
                    return std::min<std::uint32_t>(255, ((under >> shift) & 0xff) + add) << shift;
                };
                *pixel = (under & 0xff000000) | sum(16, r) | sum(8, g) | sum(0, b);
            }
            continue;
        }
        // The pixel's share plus the colour's never passes 255.
        for (; pixel != end; ++pixel) {
            const std::uint32_t under = *pixel;
            *pixel = (ScalePair(under & kPairMask, remaining) + redBlue) |
                     (ScalePair((under >> 8) & kPairMask, remaining) + alphaGreen) << 8;
        }
    }
}

}  // namespace engine
