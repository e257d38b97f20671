/*
 * Gives the blending tests a small picture that both SDL's software renderer and the engine's own
 * code can write to. Differences fills it with seeded noise, lets SDL draw, keeps the result,
 * restores the same noise, lets the other drawing run and compares the two. MakeNoiseTexture holds
 * one set of texels in two forms, an SDL texture and packed words, so both sides sample the same
 * image.
 */
#include "tests/engine/backend/SoftwarePicture.h"

#include <cstdio>
#include <cstring>
#include <random>

#include "engine/backend/TexelBlend.h"

namespace backend_testing {

void SoftwarePictureTest::SetUp() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
}

// SetUp may have stopped halfway, so each pointer is checked. The texture goes before the renderer
// that owns it, and the surface last, since the renderer draws into it.
void SoftwarePictureTest::TearDown() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwarePictureTest::MakeNoiseTexture(int width, int height, std::uint32_t seed) {
    std::mt19937 random(seed);
    texels_.resize(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < texels_.size(); ++i) {
        const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xff); };
        // Alpha goes by turns: texels 0, 1 and 2 are opaque, transparent and random.
        const std::uint8_t alpha = i % 3 == 0 ? 255 : i % 3 == 1 ? 0 : byte();
        texels_[i] = {byte(), byte(), byte(), alpha};
    }
    words_ = engine::ArgbWords(texels_);
    textureWidth_ = width;
    textureHeight_ = height;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width,
                                 height);
    ASSERT_NE(texture_, nullptr);
    SDL_UpdateTexture(texture_, nullptr, texels_.data(), width * 4);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

// The result points into words_, so it holds only until the next MakeNoiseTexture.
engine::TexturePixels SoftwarePictureTest::texels() const {
    return {words_.data(), textureWidth_, textureHeight_};
}

std::string SoftwarePictureTest::Differences(std::uint32_t seed, const std::function<void()>& bySdl,
                                             const std::function<void()>& byItself) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> noise(kWidth * kHeight);
    for (std::uint32_t& pixel : noise) pixel = random();
    auto* pixels = static_cast<std::uint32_t*>(surface_->pixels);
    // One block copy is enough because 32-bit rows have no padding: 64 pixels, 256 bytes.
    std::memcpy(pixels, noise.data(), noise.size() * 4);
    bySdl();
    // SDL queues its drawing. Unflushed, it would be missing from `expected` and could land later
    // over the other drawing.
    SDL_RenderFlush(renderer_);
    const std::vector<std::uint32_t> expected(pixels, pixels + kWidth * kHeight);
    std::memcpy(pixels, noise.data(), noise.size() * 4);
    byItself();
    int count = 0;
    std::string first;
    for (int at = 0; at < kWidth * kHeight; ++at) {
        if (pixels[at] == expected[at]) continue;
        if (++count == 1) {
            char line[96];
            std::snprintf(line, sizeof line, ", first (%d, %d): %08x, SDL %08x", at % kWidth,
                          at / kWidth, pixels[at], expected[at]);
            first = line;
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ" + first;
}

}  // namespace backend_testing
