#pragma once
// A small ARGB8888 picture with SDL's software renderer over it, for drawing the same thing the
// renderer's way and the drawer's own way over the same noise and comparing every pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/TriangleFill.h"
#include "engine/math/Color32.h"

namespace backend_testing {

class SoftwarePictureTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override;
    void TearDown() override;

    // A texture of seeded noise uploaded as the drawer uploads textures: a third each of opaque,
    // transparent and translucent texels, as sprites have.
    void MakeNoiseTexture(int width, int height, std::uint32_t seed);
    engine::TexturePixels texels() const;

    // Both drawings over the same seeded noise; "" when they agree, else how many pixels differ
    // and the first of them.
    std::string Differences(std::uint32_t seed, const std::function<void()>& bySdl,
                            const std::function<void()>& byItself);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<engine::Color32> texels_;
    std::vector<std::uint32_t> words_;  // the same as the drawer keeps them
    int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace backend_testing
