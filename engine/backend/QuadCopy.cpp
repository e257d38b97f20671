#include "engine/backend/QuadCopy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Picture pixels within which corners count as on one line; well below what a pixel shows.
constexpr float kPixelTolerance = 1e-3f;
// Texture pixels within which a texture coordinate counts as on a pixel edge.
constexpr float kTexelTolerance = 1e-2f;

bool Near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The texture pixel edge at `coordinate` (normalised, times `size` pixels), if it is a whole one
// inside the texture (the triangles would repeat or clamp a texture outside it).
std::optional<int> WholeTexel(float coordinate, int size) {
    const float texel = coordinate * static_cast<float>(size);
    const float whole = std::round(texel);
    if (!Near(texel, whole, kTexelTolerance) || whole < 0.0f || whole > static_cast<float>(size)) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

}  // namespace

std::optional<QuadCopy> AsQuadCopy(const SDL_Vertex* corners, int textureWidth, int textureHeight,
                                   PixelEdges edges) {
    const bool textured = textureWidth > 0 && textureHeight > 0;
    const bool firstHorizontal =
        Near(corners[0].position.y, corners[1].position.y, kPixelTolerance);
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& from = corners[i];
        const SDL_Vertex& to = corners[(i + 1) % 4];
        if (!SameColor(from.color, corners[0].color)) return std::nullopt;
        // Edges alternate between horizontal and vertical, and each moves the texture
        // coordinate along the matching texture axis only.
        const bool horizontal = Near(from.position.y, to.position.y, kPixelTolerance);
        const bool vertical = Near(from.position.x, to.position.x, kPixelTolerance);
        if (horizontal == vertical) return std::nullopt;  // slanted, or no length
        if (horizontal != ((i % 2 == 0) == firstHorizontal)) return std::nullopt;
        if (textured) {
            const float still =
                horizontal ? to.tex_coord.y - from.tex_coord.y : to.tex_coord.x - from.tex_coord.x;
            if (!Near(still, 0.0f, 1e-6f)) return std::nullopt;
        }
    }

    // The corners at the top-left and the bottom-right of the picture.
    int topLeft = 0, bottomRight = 0;
    for (int i = 1; i < 4; ++i) {
        const SDL_FPoint& p = corners[i].position;
        if (p.x + p.y < corners[topLeft].position.x + corners[topLeft].position.y) topLeft = i;
        if (p.x + p.y > corners[bottomRight].position.x + corners[bottomRight].position.y)
            bottomRight = i;
    }
    const SDL_Vertex& first = corners[topLeft];
    const SDL_Vertex& last = corners[bottomRight];

    QuadCopy copy;
    copy.color = first.color;
    const auto edge = [edges](float coordinate) {
        return edges == PixelEdges::Nearest ? std::round(coordinate) : std::trunc(coordinate);
    };
    const float left = edge(first.position.x), top = edge(first.position.y);
    copy.target = {left, top, edge(last.position.x) - left, edge(last.position.y) - top};
    if (!textured) {
        copy.source = {0, 0, 0, 0};
        return copy;
    }
    const std::optional<int> x0 = WholeTexel(first.tex_coord.x, textureWidth);
    const std::optional<int> y0 = WholeTexel(first.tex_coord.y, textureHeight);
    const std::optional<int> x1 = WholeTexel(last.tex_coord.x, textureWidth);
    const std::optional<int> y1 = WholeTexel(last.tex_coord.y, textureHeight);
    if (!x0 || !y0 || !x1 || !y1 || *x0 == *x1 || *y0 == *y1) return std::nullopt;
    int flip = SDL_FLIP_NONE;
    if (*x0 > *x1) flip |= SDL_FLIP_HORIZONTAL;
    if (*y0 > *y1) flip |= SDL_FLIP_VERTICAL;
    copy.flip = static_cast<SDL_RendererFlip>(flip);
    copy.source = {std::min(*x0, *x1), std::min(*y0, *y1), std::abs(*x1 - *x0),
                   std::abs(*y1 - *y0)};
    return copy;
}

}  // namespace engine
