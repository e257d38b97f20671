#pragma once
// Fills triangles straight into an ARGB8888 surface, pixel for pixel as SDL's software renderer
// fills them for SDL_RenderGeometry (SDL 2's per-pixel triangle path), at a fraction of the
// cost: that path tests every pixel of the triangle's bounding box and converts, tints and blends
// each one through its generic routine, while this works out each row's run of covered pixels
// and walks the texture (or the colours) along it.
//
// The same rules as that renderer, so the pictures do not move:
// - corners and texture coordinates are truncated to whole pixels and texels;
// - a pixel is covered when its centre is inside, edges shared by two triangles belong to one of
//   them (the top-left rule);
// - the texel is the one the barycentric weights of the pixel's centre pick, rounded down, and
//   texture coordinates on the far edge of the texture's used part are taken one texel in;
// - tint and alpha tint, then no blending, alpha blending or additive blending, with integer
//   arithmetic by 255.

#include <SDL.h>

#include <cstdint>

namespace engine {

struct TexturePixels {
    const std::uint32_t* pixels = nullptr;  // ARGB8888 words, rows from the top
    int width = 0;
    int height = 0;
};

// The three corners in picture pixels with normalised texture coordinates (x right, y down) and
// their colours: where they differ, each pixel's tint is the corners' colours weighted by its
// centre, rounded down, as the shaded fill below takes them. Draws nothing outside `clip`.
// `target` must be ARGB8888. False, drawing nothing, when a texture coordinate lies outside the
// texture.
bool FillTexturedTriangle(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* corners,
                          const TexturePixels& texture, SDL_BlendMode blend);

// The same for a triangle without texture whose corners may differ in colour, written without
// blending: each channel of a pixel is the corners' weighted by the pixel centre, rounded down.
void FillShadedTriangle(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* corners);

}  // namespace engine
