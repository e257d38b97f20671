#include "engine/backend/TexelCopy.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/backend/TexelBlend.h"

namespace engine {
namespace {

constexpr std::uint32_t kPairMask = 0x00ff00ff;

// SDL blends an untinted copy through its per-pixel alpha blitter, which divides by 256: each
// colour moves towards the texel's by its alpha (below + ((texel - below) * alpha >> 8), written
// as (texel * alpha + below * (256 - alpha)) >> 8, which never passes 16 bits, so red and blue
// share one product), the alpha grows by what is left of it. Wholly opaque texels are written as
// they are and wholly transparent ones leave the pixel; a choice instead of a branch, so the
// compiler can blend several pixels at once.
std::uint32_t BlendUntinted(std::uint32_t under, std::uint32_t texel) {
    const std::uint32_t a = texel >> 24, left = 256 - a;
    const std::uint32_t redBlue =
        (((texel & kPairMask) * a + (under & kPairMask) * left) >> 8) & kPairMask;
    const std::uint32_t green = (((texel & 0xff00) * a + (under & 0xff00) * left) >> 8) & 0xff00;
    const std::uint32_t alpha = (a + (((under >> 24) * (255 - a)) >> 8)) << 24;
    const std::uint32_t blended = alpha | redBlue | green;
    return a == 255 ? texel : a == 0 ? under : blended;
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
    const auto count = static_cast<std::size_t>(x1 - x0);
    // The loop is chosen once per copy.
    const auto eachRow = [&](auto copyRow) {
        for (int y = y0; y < y1; ++y) {
            auto* pixel = reinterpret_cast<std::uint32_t*>(
                              static_cast<std::uint8_t*>(picture.pixels) + y * picture.pitch) +
                          x0;
            const std::uint32_t* texel =
                texture.pixels + static_cast<std::ptrdiff_t>(source.y + y - top) * texture.width +
                source.x + x0 - left;
            copyRow(pixel, texel);
        }
    };
    if (untinted && blend == SDL_BLENDMODE_NONE) {
        eachRow([count](std::uint32_t* pixel, const std::uint32_t* texel) {
            std::copy_n(texel, count, pixel);
        });
    } else if (untinted && blend == SDL_BLENDMODE_BLEND) {
        eachRow([count](std::uint32_t* pixel, const std::uint32_t* texel) {
            for (std::size_t x = 0; x < count; ++x) pixel[x] = BlendUntinted(pixel[x], texel[x]);
        });
    } else {
        // Each blend mode its own loop, so that each vectorises.
        const auto tintRows = [&](auto mode) {
            eachRow([&](std::uint32_t* pixel, const std::uint32_t* texel) {
                for (std::size_t x = 0; x < count; ++x) {
                    pixel[x] = BlendTexel(pixel[x], texel[x], tinted, mode);
                }
            });
        };
        switch (blend) {
            case SDL_BLENDMODE_NONE:
                return tintRows(std::integral_constant<SDL_BlendMode, SDL_BLENDMODE_NONE>{});
            case SDL_BLENDMODE_ADD:
                return tintRows(std::integral_constant<SDL_BlendMode, SDL_BLENDMODE_ADD>{});
            default:
                return tintRows(std::integral_constant<SDL_BlendMode, SDL_BLENDMODE_BLEND>{});
        }
    }
}

}  // namespace engine
