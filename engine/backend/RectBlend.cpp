#include "engine/backend/RectBlend.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

void BlendRect(SDL_Surface& picture, const SDL_Rect& clip, const SDL_FRect& area, SDL_Color color,
               SDL_BlendMode blend) {
    const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
    const int x0 = std::max({left, clip.x, 0}), y0 = std::max({top, clip.y, 0});
    // SDL fills at least one pixel across.
    const int width = std::max(static_cast<int>(area.w), 1);
    const int height = std::max(static_cast<int>(area.h), 1);
    const int x1 = std::min({left + width, clip.x + clip.w, picture.w});
    const int y1 = std::min({top + height, clip.y + clip.h, picture.h});
    if (x0 >= x1 || y0 >= y1) return;
    const std::uint32_t a = color.a;
    const std::uint32_t r = color.r * a / 255, g = color.g * a / 255, b = color.b * a / 255;
    const bool adds = blend == SDL_BLENDMODE_ADD;
    // What is left of each channel value under the colour.
    std::array<std::uint32_t, 256> share{};
    for (std::uint32_t value = 0; value < 256; ++value) {
        share[value] = adds ? value : (255 - a) * value / 255;
    }
    const auto mix = [&](std::uint32_t under, std::uint32_t add) {
        return std::min<std::uint32_t>(255, share[under] + add);
    };
    for (int y = y0; y < y1; ++y) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture.pixels) +
                                                       y * picture.pitch) +
                      x0;
        for (int x = x0; x < x1; ++x, ++pixel) {
            const std::uint32_t under = *pixel;
            const std::uint32_t alpha = adds ? under >> 24 : mix(under >> 24, a);
            *pixel = alpha << 24 | mix((under >> 16) & 0xff, r) << 16 |
                     mix((under >> 8) & 0xff, g) << 8 | mix(under & 0xff, b);
        }
    }
}

}  // namespace engine
