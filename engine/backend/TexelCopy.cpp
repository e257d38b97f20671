#include "engine/backend/TexelCopy.h"

#include <algorithm>
#include <cstdint>

#include "engine/backend/TexelBlend.h"

namespace engine {
namespace {

// SDL blends an untinted copy through its per-pixel alpha blitter, which divides by 256:
// each colour moves towards the texel's by its alpha, the alpha grows by what is left of it.
std::uint32_t BlendUntinted(std::uint32_t under, std::uint32_t texel) {
    const int a = static_cast<int>(texel >> 24);
    const auto channel = [&](int source, int shift) {
        const int below = static_cast<int>((under >> shift) & 0xff);
        return static_cast<std::uint32_t>((((source - below) * a) >> 8) + below) << shift;
    };
    const std::uint32_t alpha = a + (((under >> 24) * (255 - a)) >> 8);
    return alpha << 24 | channel(static_cast<int>((texel >> 16) & 0xff), 16) |
           channel(static_cast<int>((texel >> 8) & 0xff), 8) |
           channel(static_cast<int>(texel & 0xff), 0);
}

}  // namespace

void CopyTexels(SDL_Surface& picture, const SDL_Rect& clip, const TexturePixels& texture,
                const SDL_Rect& source, const SDL_FRect& target, SDL_Color tint,
                SDL_BlendMode blend) {
    const int left = static_cast<int>(target.x), top = static_cast<int>(target.y);
    const int x0 = std::max({left, clip.x, 0}), y0 = std::max({top, clip.y, 0});
    const int x1 = std::min({left + source.w, clip.x + clip.w, picture.w});
    const int y1 = std::min({top + source.h, clip.y + clip.h, picture.h});
    if (x0 >= x1 || y0 >= y1) return;
    const TexelTint tinted(tint);
    const bool untinted = tinted.none();
    for (int y = y0; y < y1; ++y) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture.pixels) +
                                                       y * picture.pitch) +
                      x0;
        const std::uint32_t* texel =
            texture.pixels + static_cast<std::ptrdiff_t>(source.y + y - top) * texture.width +
            source.x + x0 - left;
        if (untinted && blend == SDL_BLENDMODE_BLEND) {
            for (int x = x0; x < x1; ++x, ++pixel, ++texel) {
                const std::uint32_t alpha = *texel >> 24;
                if (alpha == 255) {
                    *pixel = *texel;
                } else if (alpha != 0) {
                    *pixel = BlendUntinted(*pixel, *texel);
                }
            }
            continue;
        }
        for (int x = x0; x < x1; ++x, ++pixel, ++texel) {
            PutTexel(*pixel, *texel, tinted, untinted, blend);
        }
    }
}

}  // namespace engine
