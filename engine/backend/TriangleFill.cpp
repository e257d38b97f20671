#include "engine/backend/TriangleFill.h"

#include <algorithm>
#include <cstdint>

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

// One texture coordinate along a row: floor(numerator / area) kept as quotient and remainder,
// moved by a whole step per pixel.
struct Walk {
    std::int64_t quotient, remainder, stepQuotient, stepRemainder, area;

    Walk(std::int64_t numerator, std::int64_t step, std::int64_t area)
        : quotient(FloorDiv(numerator, area)),
          remainder(numerator - quotient * area),
          stepQuotient(FloorDiv(step, area)),
          stepRemainder(step - stepQuotient * area),
          area(area) {}

    void Step() {
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= area) {
            remainder -= area;
            ++quotient;
        }
    }
};

struct Tint {
    std::uint32_t r, g, b, a;
};

std::uint32_t Blend(std::uint32_t under, Color32 texel, Tint tint, SDL_BlendMode blend) {
    std::uint32_t r = texel.r * tint.r / 255, g = texel.g * tint.g / 255,
                  b = texel.b * tint.b / 255, a = texel.a * tint.a / 255;
    std::uint32_t ua = under >> 24, ur = (under >> 16) & 0xff, ug = (under >> 8) & 0xff,
                  ub = under & 0xff;
    if (blend == SDL_BLENDMODE_NONE) {
        ua = a, ur = r, ug = g, ub = b;
    } else {
        if (a < 255) r = r * a / 255, g = g * a / 255, b = b * a / 255;
        if (blend == SDL_BLENDMODE_ADD) {
            ur = std::min(255u, ur + r), ug = std::min(255u, ug + g), ub = std::min(255u, ub + b);
        } else {
            ur = r + (255 - a) * ur / 255, ug = g + (255 - a) * ug / 255,
            ub = b + (255 - a) * ub / 255, ua = a + (255 - a) * ua / 255;
        }
    }
    return ua << 24 | ur << 16 | ug << 8 | ub;
}

}  // namespace

bool FillTexturedTriangle(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* corners,
                          const TexturePixels& texture, SDL_BlendMode blend) {
    Point d[3], s[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = {static_cast<std::int64_t>(static_cast<int>(corners[i].position.x)) << kFixedBits,
                static_cast<std::int64_t>(static_cast<int>(corners[i].position.y)) << kFixedBits};
        s[i] = {static_cast<int>(corners[i].tex_coord.x * static_cast<float>(texture.width)),
                static_cast<int>(corners[i].tex_coord.y * static_cast<float>(texture.height))};
    }
    std::int64_t area = Cross(d[0], d[1], d[2]);
    if (area == 0) return true;

    // Texture coordinates on the far edge of the part used are taken one texel in.
    const auto pullIn = [&](std::int64_t Point::*axis) {
        const std::int64_t low = std::min({s[0].*axis, s[1].*axis, s[2].*axis});
        const std::int64_t high = std::max({s[0].*axis, s[1].*axis, s[2].*axis});
        if (high == low) return;
        for (Point& p : s) {
            if (p.*axis == high) --(p.*axis);
        }
    };
    pullIn(&Point::x);
    pullIn(&Point::y);
    for (const Point& p : s) {
        if (p.x < 0 || p.x >= texture.width || p.y < 0 || p.y >= texture.height) return false;
    }

    // The pixels the corners span, within the picture and the clip.
    const std::int64_t left = std::min({d[0].x, d[1].x, d[2].x}) >> kFixedBits;
    const std::int64_t top = std::min({d[0].y, d[1].y, d[2].y}) >> kFixedBits;
    const std::int64_t right =
        left +
        ((std::max({d[0].x, d[1].x, d[2].x}) - std::min({d[0].x, d[1].x, d[2].x})) >> kFixedBits);
    const std::int64_t bottom =
        top +
        ((std::max({d[0].y, d[1].y, d[2].y}) - std::min({d[0].y, d[1].y, d[2].y})) >> kFixedBits);
    const std::int64_t x0 = std::max<std::int64_t>({left, 0, clip.x});
    const std::int64_t y0 = std::max<std::int64_t>({top, 0, clip.y});
    const std::int64_t x1 = std::min<std::int64_t>({right, target.w, clip.x + clip.w});
    const std::int64_t y1 = std::min<std::int64_t>({bottom, target.h, clip.y + clip.h});
    if (x0 >= x1 || y0 >= y1) return true;

    const bool clockwise = area > 0;
    const std::int64_t sign = clockwise ? 1 : -1;
    area *= sign;
    // Edge weights at the centre of the first pixel, and their steps per pixel.
    const Point centre{(x0 << kFixedBits) + (1 << kFixedBits) / 2,
                       (y0 << kFixedBits) + (1 << kFixedBits) / 2};
    const int edges[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    std::int64_t rowWeight[3], stepX[3], stepY[3], bias[3];
    for (int e = 0; e < 3; ++e) {
        const Point a = d[edges[e][0]], b = d[edges[e][1]];
        rowWeight[e] = sign * Cross(a, b, centre);
        stepX[e] = sign * ((a.y - b.y) << kFixedBits);
        stepY[e] = sign * ((b.x - a.x) << kFixedBits);
        bias[e] = TopLeft(a, b, clockwise) ? 0 : -1;
    }

    const Tint tint{corners[0].color.r, corners[0].color.g, corners[0].color.b, corners[0].color.a};
    const std::int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x;
    const std::int64_t s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
    auto* row = static_cast<std::uint8_t*>(target.pixels) + y0 * target.pitch;
    for (std::int64_t y = y0; y < y1; ++y, row += target.pitch) {
        // The covered run: every weight plus its bias at least 0.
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
        for (int e = 0; e < 3; ++e) rowWeight[e] += stepY[e];
        if (from >= to) continue;
        const std::int64_t w0 = rowWeight[0] - stepY[0] + from * stepX[0];
        const std::int64_t w1 = rowWeight[1] - stepY[1] + from * stepX[1];
        Walk u(w0 * s20x + w1 * s21x + s[2].x * area, stepX[0] * s20x + stepX[1] * s21x, area);
        Walk v(w0 * s20y + w1 * s21y + s[2].y * area, stepX[0] * s20y + stepX[1] * s21y, area);
        auto* pixel = reinterpret_cast<std::uint32_t*>(row) + x0 + from;
        for (std::int64_t x = from; x < to; ++x, ++pixel, u.Step(), v.Step()) {
            const Color32 texel = texture.pixels[v.quotient * texture.width + u.quotient];
            *pixel = Blend(*pixel, texel, tint, blend);
        }
    }
    return true;
}

}  // namespace engine
