#pragma once
// Blends one colour over a rectangle of an ARGB8888 surface, pixel for pixel as SDL's software
// renderer does for SDL_RenderFillRectF with blending (the colour times its alpha, over the
// pixel times what is left of it, by 255ths; adding saturates and keeps the pixel's alpha),
// cheaper: two channels are worked out at once in one word.

#include <SDL.h>

namespace engine {

// `area` in picture pixels, its corner and size truncated to whole pixels as SDL does (at least
// one pixel across); nothing is drawn outside `clip`. `blend` is SDL_BLENDMODE_BLEND or
// SDL_BLENDMODE_ADD.
void BlendRect(SDL_Surface& picture, const SDL_Rect& clip, const SDL_FRect& area, SDL_Color color,
               SDL_BlendMode blend);

}  // namespace engine
