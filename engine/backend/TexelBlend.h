#pragma once
// One texel tinted and blended over one ARGB8888 pixel the way SDL's software renderer's
// per-pixel routines do it: tint and alpha tint by 255ths, then for blending the colour times
// its alpha, over the pixel times what is left of it; adding saturates. Integer arithmetic.

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

struct TexelTint {
    std::uint32_t r, g, b, a;

    explicit TexelTint(SDL_Color color) : r(color.r), g(color.g), b(color.b), a(color.a) {}
    bool none() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// Texels are kept as the picture holds its pixels, ARGB8888 words.
inline std::vector<std::uint32_t> ArgbWords(std::span<const Color32> texels) {
    std::vector<std::uint32_t> words;
    words.reserve(texels.size());
    for (const Color32 texel : texels) {
        words.push_back(std::uint32_t{texel.a} << 24 | std::uint32_t{texel.r} << 16 |
                        std::uint32_t{texel.g} << 8 | texel.b);
    }
    return words;
}

inline std::uint32_t BlendTexel(std::uint32_t under, std::uint32_t texel, TexelTint tint,
                                SDL_BlendMode blend) {
    std::uint32_t r = ((texel >> 16) & 0xff) * tint.r / 255,
                  g = ((texel >> 8) & 0xff) * tint.g / 255, b = (texel & 0xff) * tint.b / 255,
                  a = (texel >> 24) * tint.a / 255;
    std::uint32_t ua = under >> 24, ur = (under >> 16) & 0xff, ug = (under >> 8) & 0xff,
                  ub = under & 0xff;
    if (blend == SDL_BLENDMODE_NONE) {
        ua = a, ur = r, ug = g, ub = b;
    } else {
        // Also for an opaque texel (x * 255 / 255 is x): no branch, so rows of it vectorise.
        r = r * a / 255, g = g * a / 255, b = b * a / 255;
        if (blend == SDL_BLENDMODE_ADD) {
            ur = std::min(255u, ur + r), ug = std::min(255u, ug + g), ub = std::min(255u, ub + b);
        } else {
            ur = r + (255 - a) * ur / 255, ug = g + (255 - a) * ug / 255,
            ub = b + (255 - a) * ub / 255, ua = a + (255 - a) * ua / 255;
        }
    }
    return ua << 24 | ur << 16 | ug << 8 | ub;
}

}  // namespace engine
