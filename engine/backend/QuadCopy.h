#pragma once
// Whether a projected quad can be drawn as a copy of a texture rectangle (SDL_RenderCopyF, or
// SDL_RenderCopyExF for a mirrored one) instead of two triangles through SDL_RenderGeometry,
// whose per-pixel path in SDL's software renderer costs several times more.
//
// A quad qualifies when its four corners, in order around it, make a rectangle with edges along
// the picture's axes, its four colours are equal, and its texture coordinates make a rectangle
// with edges along the texture's axes that maps each corner onto a corner (no quarter turn) and
// lies on whole texture pixels. Rotated, skewed or perspective quads, gradients and sub-pixel
// texture windows stay geometry.
//
// The target lands on whole pixels by one of two rules (PixelEdges): the pixels whose centres
// are inside, as a triangle filler that samples pixel centres covers them; or the pixels SDL's
// software renderer fills for the quad's two triangles, whose corners it truncates to whole
// pixels first. A copy that stands in for what that renderer drew as triangles takes the second,
// so it covers the same pixels.

#include <SDL.h>

#include <optional>

namespace engine {

enum class PixelEdges { Nearest, Truncated };

struct QuadCopy {
    SDL_Rect source;  // texture pixels; the whole rectangle of a quad without texture
    SDL_FRect target;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color;
};

// `corners` points at the quad's four corners, in order around it: positions in picture pixels,
// texture coordinates normalised (x right, y down). `textureWidth` and `textureHeight` are 0 for a
// quad without texture, whose texture coordinates are then ignored.
std::optional<QuadCopy> AsQuadCopy(const SDL_Vertex* corners, int textureWidth, int textureHeight,
                                   PixelEdges edges = PixelEdges::Nearest);

}  // namespace engine
