#pragma once
// Grey copies of textures, for the "sprite-gray" shader (Shader.h): a 2D draw has no pixel
// shader, so the greying is baked into a texture the renderer draws instead of the original.
//
//   const Texture2D* drawn = GrayTexture::For(*texture, material->GetFloat("_gray"));
//
// `amount` is clamped to [0, 1] and rounded to sixteenths; 0 gives the texture itself. Every
// texel becomes lerp(colour, luminance, amount), luminance = 0.299 r + 0.587 g + 0.114 b, alpha
// kept. Copies are made once per texture and step and owned by Resources (like
// Texture2D::Create); one that was freed is made again when next asked for.

#include "engine/math/Color.h"

namespace engine {

class Texture2D;

struct GrayTexture {
    static const Texture2D* For(const Texture2D& texture, float amount);
    // The same mix for a colour (a sprite's tint), so a grey sprite is grey whatever its tint.
    static Color Mix(Color color, float amount);
};

}  // namespace engine
