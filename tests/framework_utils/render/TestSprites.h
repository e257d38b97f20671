#pragma once
// Sprites of a chosen pixel size and density for the presentation tests (owned by Resources).

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Color32.h"

class SpriteStock {
public:
    engine::Sprite* Make(int width, int height, float pixelsPerUnit) {
        engine::Texture2D* texture = engine::Texture2D::Create(
            "solid", width, height,
            std::vector<engine::Color32>(static_cast<std::size_t>(width * height),
                                         engine::Color32(255, 255, 255, 255)));
        return engine::Sprite::Create(
            texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
            {0.5f, 0.5f}, pixelsPerUnit);
    }
};
