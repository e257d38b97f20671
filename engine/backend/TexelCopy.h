#pragma once
// Copies a texture rectangle at its own size straight into an ARGB8888 surface, tinted and
// blended pixel for pixel as SDL's software renderer does for SDL_RenderCopyF, without the
// renderer's per-call work and format conversion.

#include <SDL.h>

#include "engine/backend/TriangleFill.h"

namespace engine {

// `source` in texels (inside the texture), `target` in picture pixels (its size the source's;
// its position truncated to whole pixels, as SDL does); nothing is drawn outside `clip`.
void CopyTexels(SDL_Surface& picture, const SDL_Rect& clip, const TexturePixels& texture,
                const SDL_Rect& source, const SDL_FRect& target, SDL_Color tint,
                SDL_BlendMode blend);

}  // namespace engine
