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
// The target is rounded to whole pixels the way the triangle filler covers them (a pixel is
// covered when its centre is inside), so the copy covers the same pixels as the triangles.

#include <SDL.h>

#include <optional>

namespace engine {

struct QuadCopy {
    SDL_Rect source;  // texture pixels; the whole rectangle of a quad without texture
    SDL_FRect target;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color;
};

// `corners` points at the quad's four corners, in order around it: positions in picture pixels,
// texture coordinates normalised (x right, y down). `textureWidth` and `textureHeight` are 0 for a
// quad without texture, whose texture coordinates are then ignored.
std::optional<QuadCopy> AsQuadCopy(const SDL_Vertex* corners, int textureWidth, int textureHeight);

}  // namespace engine
