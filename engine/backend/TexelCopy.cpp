#include "engine/backend/TexelCopy.h"

#include <algorithm>
#include <cstdint>

#include "engine/backend/TexelBlend.h"

namespace engine {
namespace {

// SDL blends an untinted copy through its per-pixel alpha blitter, which divides by 256:
// each colour moves towards the texel's by its alpha, the alpha grows by what is left of it.
std::uint32_t BlendUntinted(std::uint32_t under, Color32 texel) {
    const int a = texel.a;
    const auto channel = [&](int source, int shift) {
        const int below = static_cast<int>((under >> shift) & 0xff);
        return static_cast<std::uint32_t>((((source - below) * a) >> 8) + below) << shift;
    };
    const std::uint32_t alpha = a + (((under >> 24) * (255 - a)) >> 8);
    return alpha << 24 | channel(texel.r, 16) | channel(texel.g, 8) | channel(texel.b, 0);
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
        const Color32* texel = texture.pixels +
                               static_cast<std::ptrdiff_t>(source.y + y - top) * texture.width +
                               source.x + x0 - left;
        for (int x = x0; x < x1; ++x, ++pixel, ++texel) {
            if (untinted && blend == SDL_BLENDMODE_BLEND && texel->a != 0 && texel->a != 255) {
                *pixel = BlendUntinted(*pixel, *texel);
            } else {
                PutTexel(*pixel, *texel, tinted, untinted, blend);
            }
        }
    }
}

}  // namespace engine
