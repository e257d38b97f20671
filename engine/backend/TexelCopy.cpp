#include "engine/backend/TexelCopy.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/backend/TexelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Four pixels of BlendUntinted at once, each channel in a 16-bit lane: colours as
// (texel * a + below * (256 - a)) >> 8, the alpha as (256 * a + below * (255 - a)) >> 8, which is
// a + (below * (255 - a) >> 8). Neither sum passes 255 * 256, so one 16-bit product each.
__m128i BlendUntintedFour(__m128i under, __m128i texel) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_srli_epi32(texel, 24);
    // Each pixel's alpha in its four lanes.
    const __m128i pairs = _mm_or_si128(alphas, _mm_slli_epi32(alphas, 16));
    const __m128i spread[2] = {_mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs)};
    // The texel's alpha lane is taken as 256, the pixel's alpha lane weighed by 255 - a.
    const __m128i colours = _mm_and_si128(texel, _mm_set1_epi32(0x00ffffff));
    const __m128i lane256 = _mm_set1_epi64x(std::int64_t{0x0100} << 48);
    const __m128i left = _mm_set1_epi64x(0x00ff010001000100);
    const __m128i texels[2] = {_mm_or_si128(_mm_unpacklo_epi8(colours, zero), lane256),
                               _mm_or_si128(_mm_unpackhi_epi8(colours, zero), lane256)};
    const __m128i belows[2] = {_mm_unpacklo_epi8(under, zero), _mm_unpackhi_epi8(under, zero)};
    __m128i halves[2];
    for (int i = 0; i < 2; ++i) {
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(texels[i], spread[i]),
                          _mm_mullo_epi16(belows[i], _mm_sub_epi16(left, spread[i])));
        halves[i] = _mm_srli_epi16(sum, 8);
    }
    const __m128i blended = _mm_packus_epi16(halves[0], halves[1]);
    const __m128i opaque = _mm_cmpeq_epi32(alphas, _mm_set1_epi32(255));
    const __m128i transparent = _mm_cmpeq_epi32(alphas, zero);
    const __m128i kept =
        _mm_or_si128(_mm_and_si128(transparent, under), _mm_andnot_si128(transparent, blended));
    return _mm_or_si128(_mm_and_si128(opaque, texel), _mm_andnot_si128(opaque, kept));
}

// Each 16-bit lane divided by 255, rounded down, as SDL's tint and blend divide: exact for
// every product of two bytes.
__m128i DivideBy255(__m128i products) {
    return _mm_mulhi_epu16(_mm_add_epi16(products, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

// Two pixels of BlendTexel at once, each channel in a 16-bit lane: the texel tinted, then for
// blending its colours times its alpha (its alpha lane times 255, which keeps it), over the
// pixel times what is left of it; adding keeps the pixel's alpha.
template <SDL_BlendMode kBlend>
__m128i BlendTintedTwo(__m128i under, __m128i texel, __m128i tint) {
    const __m128i tinted = DivideBy255(_mm_mullo_epi16(texel, tint));
    if constexpr (kBlend == SDL_BLENDMODE_NONE) {
        return tinted;
    } else {
        const __m128i alphas =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xff), 0xff);  // lane 3 in all four
        const __m128i weights = _mm_max_epi16(alphas, _mm_set1_epi64x(std::int64_t{255} << 48));
        const __m128i coloured = DivideBy255(_mm_mullo_epi16(tinted, weights));
        if constexpr (kBlend == SDL_BLENDMODE_ADD) {
            // Past 255 only until the lanes are packed back into bytes, which saturates.
            return _mm_add_epi16(under,
                                 _mm_and_si128(coloured, _mm_set1_epi64x(0x0000ffffffffffff)));
        } else {
            const __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), alphas);
            return _mm_add_epi16(coloured, DivideBy255(_mm_mullo_epi16(under, left)));
        }
    }
}
#endif

void BlendUntintedRow(std::uint32_t* pixel, const std::uint32_t* texel, std::size_t count) {
    std::size_t x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        auto* below = reinterpret_cast<__m128i*>(pixel + x);
        _mm_storeu_si128(
            below, BlendUntintedFour(_mm_loadu_si128(below),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel + x))));
    }
#endif
    for (; x < count; ++x) pixel[x] = BlendUntinted(pixel[x], texel[x]);
}

template <SDL_BlendMode kBlend>
void BlendTintedRow(std::uint32_t* pixel, const std::uint32_t* texel, std::size_t count,
                    TexelTint tint) {
    std::size_t x = 0;
#if defined(__SSE2__)
    const __m128i lanes = _mm_set_epi16(static_cast<short>(tint.a), static_cast<short>(tint.r),
                                        static_cast<short>(tint.g), static_cast<short>(tint.b),
                                        static_cast<short>(tint.a), static_cast<short>(tint.r),
                                        static_cast<short>(tint.g), static_cast<short>(tint.b));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4) {
        auto* below = reinterpret_cast<__m128i*>(pixel + x);
        const __m128i under = _mm_loadu_si128(below);
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel + x));
        const __m128i low = BlendTintedTwo<kBlend>(_mm_unpacklo_epi8(under, zero),
                                                   _mm_unpacklo_epi8(texels, zero), lanes);
        const __m128i high = BlendTintedTwo<kBlend>(_mm_unpackhi_epi8(under, zero),
                                                    _mm_unpackhi_epi8(texels, zero), lanes);
        _mm_storeu_si128(below, _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) pixel[x] = BlendTexel(pixel[x], texel[x], tint, kBlend);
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
            BlendUntintedRow(pixel, texel, count);
        });
    } else {
        // Each blend mode its own row loop.
        const auto tintRows = [&](auto mode) {
            eachRow([&](std::uint32_t* pixel, const std::uint32_t* texel) {
                BlendTintedRow<decltype(mode)::value>(pixel, texel, count, tinted);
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
