#include "engine/backend/TriangleFill.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/backend/TexelBlend.h"

namespace engine {
namespace {

// Corners live on a grid of half pixels, so that pixel centres are whole points of it.
constexpr int kFixedBits = 1;

struct Point {
    std::int64_t x, y;
};

std::int64_t Cross(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether pixels on the edge from a to b belong to the triangle: top and left edges do.
bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Floor division for a positive divisor.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// A value given at each corner, as its weights against the pixel's weights of corners 0 and 1
// and its step per pixel along a row, worked out once per triangle.
struct Gradient {
    std::int64_t weight0, weight1, base, stepQuotient, stepRemainder;
};

// One texture coordinate along a row: floor(numerator / area) kept as quotient and remainder,
// moved by a whole step per pixel.
struct Walk {
    std::int64_t quotient, remainder, stepQuotient, stepRemainder, area;

    Walk(std::int64_t numerator, const Gradient& gradient, std::int64_t area)
        : quotient(FloorDiv(numerator, area)),
          remainder(numerator - quotient * area),
          stepQuotient(gradient.stepQuotient),
          stepRemainder(gradient.stepRemainder),
          area(area) {}

    void Step() {
        quotient += stepQuotient;
        if (StepCarries()) ++quotient;
    }

    // The remainder's part of a step: whether it carries into the quotient.
    bool StepCarries() {
        remainder += stepRemainder;
        if (remainder < area) return false;
        remainder -= area;
        return true;
    }

    // How many of the next steps (at most `limit`) leave the quotient as it is: while the
    // remainder does not carry when the step is nothing, or carries each time when it is one
    // less. Magnified textures and slowly shaded colours hold a value over several pixels.
    std::int64_t StepsUnchanged(std::int64_t limit) const {
        if (limit == 0) return 0;
        if (stepQuotient == 0) {
            if (remainder + stepRemainder >= area) return 0;
            if (stepRemainder == 0) return limit;
            return std::min(limit, (area - 1 - remainder) / stepRemainder);
        }
        if (stepQuotient == -1) {
            const std::int64_t fall = area - stepRemainder;  // what each carrying step takes off
            if (remainder < fall) return 0;
            return std::min(limit, remainder / fall);
        }
        return 0;
    }

    // Whether a step moves the value by at most half a unit, so that runs are long enough to be
    // worth looking for.
    bool Slow() const {
        return (stepQuotient == 0 && 2 * stepRemainder <= area) ||
               (stepQuotient == -1 && 2 * (area - stepRemainder) <= area);
    }

    void Advance(std::int64_t steps) {
        if (steps == 1) return Step();
        const std::int64_t total = remainder + steps * stepRemainder;
        quotient += steps * stepQuotient + total / area;
        remainder = total % area;
    }
};

// A triangle's corners on the half-pixel grid, the pixels it may cover and its edge weights: the
// rows of covered pixels are walked by ForEachRun.
struct Raster {
    Point d[3];
    std::int64_t area = 0;  // twice the triangle's area on the grid, positive
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::int64_t rowWeight[3], stepX[3], stepY[3], bias[3];

    // False when no pixel can be covered.
    bool Set(const SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* corners) {
        for (int i = 0; i < 3; ++i) {
            d[i] = {
                static_cast<std::int64_t>(static_cast<int>(corners[i].position.x)) << kFixedBits,
                static_cast<std::int64_t>(static_cast<int>(corners[i].position.y)) << kFixedBits};
        }
        area = Cross(d[0], d[1], d[2]);
        if (area == 0) return false;
        // The pixels the corners span, within the picture and the clip.
        const std::int64_t low[2] = {std::min({d[0].x, d[1].x, d[2].x}),
                                     std::min({d[0].y, d[1].y, d[2].y})};
        const std::int64_t high[2] = {std::max({d[0].x, d[1].x, d[2].x}),
                                      std::max({d[0].y, d[1].y, d[2].y})};
        const std::int64_t left = low[0] >> kFixedBits, top = low[1] >> kFixedBits;
        x0 = std::max<std::int64_t>({left, 0, clip.x});
        y0 = std::max<std::int64_t>({top, 0, clip.y});
        x1 = std::min<std::int64_t>(
            {left + ((high[0] - low[0]) >> kFixedBits), target.w, clip.x + clip.w});
        y1 = std::min<std::int64_t>(
            {top + ((high[1] - low[1]) >> kFixedBits), target.h, clip.y + clip.h});
        if (x0 >= x1 || y0 >= y1) return false;

        const bool clockwise = area > 0;
        const std::int64_t sign = clockwise ? 1 : -1;
        area *= sign;
        // Edge weights at the centre of the first pixel, and their steps per pixel.
        const Point centre{(x0 << kFixedBits) + (1 << kFixedBits) / 2,
                           (y0 << kFixedBits) + (1 << kFixedBits) / 2};
        const int edges[3][2] = {{1, 2}, {2, 0}, {0, 1}};
        for (int e = 0; e < 3; ++e) {
            const Point a = d[edges[e][0]], b = d[edges[e][1]];
            rowWeight[e] = sign * Cross(a, b, centre);
            stepX[e] = sign * ((a.y - b.y) << kFixedBits);
            stepY[e] = sign * ((b.x - a.x) << kFixedBits);
            bias[e] = TopLeft(a, b, clockwise) ? 0 : -1;
        }
        return true;
    }

    // Calls run(first pixel, count, w0, w1) for each row's run of covered pixels, w0 and w1 the
    // first pixel's weights of corners 0 and 1.
    template <typename Run>
    void ForEachRun(SDL_Surface& target, Run&& run) {
        auto* row = static_cast<std::uint8_t*>(target.pixels) + y0 * target.pitch;
        for (std::int64_t y = y0; y < y1; ++y, row += target.pitch) {
            // Every weight plus its bias at least 0.
            std::int64_t from = 0, to = x1 - x0;
            for (int e = 0; e < 3; ++e) {
                const std::int64_t w = rowWeight[e] + bias[e];
                if (stepX[e] > 0) {
                    from = std::max(from, FloorDiv(-w + stepX[e] - 1, stepX[e]));
                } else if (stepX[e] < 0) {
                    to = std::min(to, FloorDiv(w, -stepX[e]) + 1);
                } else if (w < 0) {
                    to = 0;
                }
            }
            if (from < to) {
                run(reinterpret_cast<std::uint32_t*>(row) + x0 + from, to - from,
                    rowWeight[0] + from * stepX[0], rowWeight[1] + from * stepX[1]);
            }
            for (int e = 0; e < 3; ++e) rowWeight[e] += stepY[e];
        }
    }

    Gradient GradientOf(const std::int64_t (&at)[3]) const {
        Gradient gradient{at[0] - at[2], at[1] - at[2], at[2] * area, 0, 0};
        const std::int64_t step = stepX[0] * gradient.weight0 + stepX[1] * gradient.weight1;
        gradient.stepQuotient = FloorDiv(step, area);
        gradient.stepRemainder = step - gradient.stepQuotient * area;
        return gradient;
    }
    // The value at the centre of a pixel of weights w0, w1, rounded down, walked along the row.
    Walk Along(std::int64_t w0, std::int64_t w1, const Gradient& gradient) const {
        return Walk(w0 * gradient.weight0 + w1 * gradient.weight1 + gradient.base, gradient, area);
    }
};

// The corners' colours walked along a row, one walk per channel (alpha, red, green, blue).
struct ColourWalks {
    const Raster& raster;
    Gradient channels[4];

    ColourWalks(const Raster& raster, const SDL_Vertex* corners) : raster(raster) {
        std::int64_t at[4][3];
        for (int i = 0; i < 3; ++i) {
            const SDL_Color& c = corners[i].color;
            at[0][i] = c.a, at[1][i] = c.r, at[2][i] = c.g, at[3][i] = c.b;
        }
        for (int k = 0; k < 4; ++k) channels[k] = raster.GradientOf(at[k]);
    }

    struct Row {
        Walk walks[4];

        SDL_Color colour() const {
            return {static_cast<std::uint8_t>(walks[1].quotient),
                    static_cast<std::uint8_t>(walks[2].quotient),
                    static_cast<std::uint8_t>(walks[3].quotient),
                    static_cast<std::uint8_t>(walks[0].quotient)};
        }
        std::uint32_t word() const {
            return static_cast<std::uint32_t>(walks[0].quotient << 24 | walks[1].quotient << 16 |
                                              walks[2].quotient << 8 | walks[3].quotient);
        }
        bool slow() const {
            return std::all_of(std::begin(walks), std::end(walks),
                               [](const Walk& w) { return w.Slow(); });
        }
        void Step() {
            for (Walk& walk : walks) walk.Step();
        }
    };

    Row Along(std::int64_t w0, std::int64_t w1) const {
        return {{raster.Along(w0, w1, channels[0]), raster.Along(w0, w1, channels[1]),
                 raster.Along(w0, w1, channels[2]), raster.Along(w0, w1, channels[3])}};
    }
};

bool OneColour(const SDL_Vertex* corners) {
    const auto same = [](const SDL_Color& x, const SDL_Color& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    return same(corners[0].color, corners[1].color) && same(corners[0].color, corners[2].color);
}

}  // namespace

bool FillTexturedTriangle(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* corners,
                          const TexturePixels& texture, SDL_BlendMode blend) {
    std::int64_t u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = static_cast<int>(corners[i].tex_coord.x * static_cast<float>(texture.width));
        v[i] = static_cast<int>(corners[i].tex_coord.y * static_cast<float>(texture.height));
    }
    // Texture coordinates on the far edge of the part used are taken one texel in.
    for (std::int64_t* axis : {u, v}) {
        const std::int64_t low = std::min({axis[0], axis[1], axis[2]});
        const std::int64_t high = std::max({axis[0], axis[1], axis[2]});
        for (int i = 0; i < 3 && high != low; ++i) axis[i] -= axis[i] == high;
    }
    for (int i = 0; i < 3; ++i) {
        if (u[i] < 0 || u[i] >= texture.width || v[i] < 0 || v[i] >= texture.height) return false;
    }
    Raster raster;
    if (!raster.Set(target, clip, corners)) return true;
    const Gradient columns = raster.GradientOf(u), lines = raster.GradientOf(v);

    if (!OneColour(corners)) {
        // Each pixel tinted by the corners' colours at its centre.
        const ColourWalks colours(raster, corners);
        raster.ForEachRun(target, [&](std::uint32_t* pixel, std::int64_t count, std::int64_t w0,
                                      std::int64_t w1) {
            Walk column = raster.Along(w0, w1, columns), line = raster.Along(w0, w1, lines);
            ColourWalks::Row shade = colours.Along(w0, w1);
            std::int64_t at = line.quotient * texture.width + column.quotient;
            const std::int64_t step = line.stepQuotient * texture.width + column.stepQuotient;
            for (std::int64_t x = 0; x < count; ++x, ++pixel) {
                *pixel = BlendTexel(*pixel, texture.pixels[at], TexelTint(shade.colour()), blend);
                at += step;
                if (column.StepCarries()) ++at;
                if (line.StepCarries()) at += texture.width;
                shade.Step();
            }
        });
        return true;
    }
    const TexelTint tint(corners[0].color);
    // Where the texture is magnified, a run of pixels that take the same texel is put at once. How
    // a run is put is chosen once: untinted texels need no arithmetic when they are written as they
    // are, or when they are wholly opaque or transparent.
    const auto fill = [&](auto put) {
        raster.ForEachRun(target, [&](std::uint32_t* pixel, std::int64_t count, std::int64_t w0,
                                      std::int64_t w1) {
            Walk column = raster.Along(w0, w1, columns), line = raster.Along(w0, w1, lines);
            if (!column.Slow() || !line.Slow()) {
                // The texel's index walked as one: the quotients' steps, and a texel or a line
                // more where a remainder carries.
                std::int64_t at = line.quotient * texture.width + column.quotient;
                const std::int64_t step = line.stepQuotient * texture.width + column.stepQuotient;
                for (std::int64_t x = 0; x < count; ++x, ++pixel) {
                    put(pixel, 1, texture.pixels[at]);
                    at += step;
                    if (column.StepCarries()) ++at;
                    if (line.StepCarries()) at += texture.width;
                }
                return;
            }
            while (count > 0) {
                std::int64_t same = column.StepsUnchanged(count - 1);
                if (same > 0) same = line.StepsUnchanged(same);
                put(pixel, same + 1,
                    texture.pixels[line.quotient * texture.width + column.quotient]);
                pixel += same + 1;
                count -= same + 1;
                column.Advance(same + 1);
                line.Advance(same + 1);
            }
        });
    };
    if (tint.none() && blend == SDL_BLENDMODE_NONE) {
        fill([](std::uint32_t* pixel, std::int64_t count, std::uint32_t texel) {
            std::fill_n(pixel, count, texel);
        });
    } else if (tint.none() && blend == SDL_BLENDMODE_BLEND) {
        fill([&](std::uint32_t* pixel, std::int64_t count, std::uint32_t texel) {
            const std::uint32_t alpha = texel >> 24;
            if (alpha == 255) {
                std::fill_n(pixel, count, texel);
            } else if (alpha != 0) {
                for (std::int64_t x = 0; x < count; ++x) {
                    pixel[x] = BlendTexel(pixel[x], texel, tint, blend);
                }
            }
        });
    } else {
        fill([&](std::uint32_t* pixel, std::int64_t count, std::uint32_t texel) {
            for (std::int64_t x = 0; x < count; ++x) {
                pixel[x] = BlendTexel(pixel[x], texel, tint, blend);
            }
        });
    }
    return true;
}

void FillShadedTriangle(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* corners) {
    Raster raster;
    if (!raster.Set(target, clip, corners)) return;
    const ColourWalks colours(raster, corners);
    raster.ForEachRun(
        target, [&](std::uint32_t* pixel, std::int64_t count, std::int64_t w0, std::int64_t w1) {
            ColourWalks::Row shade = colours.Along(w0, w1);
            if (!shade.slow()) {
                for (std::int64_t x = 0; x < count; ++x, ++pixel) {
                    *pixel = shade.word();
                    shade.Step();
                }
                return;
            }
            // Slowly shaded, a run of pixels of one colour is written at once.
            while (count > 0) {
                std::int64_t same = count - 1;
                for (const Walk& walk : shade.walks) same = walk.StepsUnchanged(same);
                std::fill_n(pixel, same + 1, shade.word());
                pixel += same + 1;
                count -= same + 1;
                for (Walk& walk : shade.walks) walk.Advance(same + 1);
            }
        });
}

}  // namespace engine
