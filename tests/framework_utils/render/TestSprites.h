#pragma once
// Sprites of a chosen pixel size and density for the presentation tests, kept alive by the
// stock that made them.

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Color32.h"

class SpriteStock {
public:
    engine::Sprite* Make(int width, int height, float pixelsPerUnit) {
        auto texture = engine::Texture2D::Create(
            "solid", width, height,
            std::vector<engine::Color32>(static_cast<std::size_t>(width * height),
                                         engine::Color32(255, 255, 255, 255)));
        auto sprite = engine::Sprite::Create(
            texture.get(), engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
            {0.5f, 0.5f}, pixelsPerUnit);
        textures_.push_back(std::move(texture));
        sprites_.push_back(std::move(sprite));
        return sprites_.back().get();
    }

private:
    std::vector<std::unique_ptr<engine::Texture2D>> textures_;
    std::vector<std::unique_ptr<engine::Sprite>> sprites_;
};
