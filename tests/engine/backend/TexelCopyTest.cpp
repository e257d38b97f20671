// Copies at their own size against SDL's own software renderer: the same copy drawn both ways
// over the same noisy picture must give the same pixels, every one of them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/TexelCopy.h"
#include "engine/math/Color32.h"

namespace {

using engine::Color32;

constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr int kTextureWidth = 23;
constexpr int kTextureHeight = 17;

class TexelCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        std::mt19937 random(3);
        texels_.resize(kTextureWidth * kTextureHeight);
        for (std::size_t i = 0; i < texels_.size(); ++i) {
            const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xff); };
            // A third each of opaque, transparent and translucent texels, as sprites have.
            const std::uint8_t alpha = i % 3 == 0 ? 255 : i % 3 == 1 ? 0 : byte();
            texels_[i] = {byte(), byte(), byte(), alpha};
        }
        // Uploaded the way the drawer uploads textures.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     kTextureWidth, kTextureHeight);
        ASSERT_NE(texture_, nullptr);
        SDL_UpdateTexture(texture_, nullptr, texels_.data(), kTextureWidth * 4);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    void TearDown() override {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    std::string Differences(SDL_Rect source, SDL_FPoint at, SDL_Color tint, SDL_BlendMode blend,
                            const SDL_Rect* clip, std::uint32_t seed) {
        std::mt19937 random(seed);
        std::vector<std::uint32_t> noise(kWidth * kHeight);
        for (std::uint32_t& pixel : noise) pixel = random();
        const SDL_FRect target{at.x, at.y, static_cast<float>(source.w),
                               static_cast<float>(source.h)};
        std::memcpy(surface_->pixels, noise.data(), noise.size() * 4);
        SDL_RenderSetClipRect(renderer_, clip);
        SDL_SetTextureBlendMode(texture_, blend);
        SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture_, tint.a);
        SDL_RenderCopyF(renderer_, texture_, &source, &target);
        SDL_RenderFlush(renderer_);
        std::vector<std::uint32_t> expected(kWidth * kHeight);
        std::memcpy(expected.data(), surface_->pixels, expected.size() * 4);

        std::memcpy(surface_->pixels, noise.data(), noise.size() * 4);
        const SDL_Rect whole{0, 0, kWidth, kHeight};
        engine::CopyTexels(*surface_, clip ? *clip : whole,
                           {texels_.data(), kTextureWidth, kTextureHeight}, source, target, tint,
                           blend);
        int count = 0;
        std::string first;
        const auto* copied = static_cast<const std::uint32_t*>(surface_->pixels);
        for (int i = 0; i < kWidth * kHeight; ++i) {
            if (copied[i] == expected[i]) continue;
            if (++count == 1) {
                char line[96];
                std::snprintf(line, sizeof line, " first (%d, %d): %08x, SDL %08x", i % kWidth,
                              i / kWidth, copied[i], expected[i]);
                first = line;
            }
        }
        return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<Color32> texels_;
};

TEST_F(TexelCopyTest, CopiesLandTintAndBlendAsSdlCopiesThem) {
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    const SDL_Rect clip{10, 5, 20, 14};
    struct Case {
        std::string name;
        SDL_Rect source;
        SDL_FPoint at;
        SDL_Color tint;
        SDL_BlendMode blend;
        const SDL_Rect* clip;
    };
    const SDL_Rect whole{0, 0, kTextureWidth, kTextureHeight};
    const SDL_Rect part{3, 2, 11, 9};
    const std::vector<Case> cases = {
        {"blended", whole, {5, 4}, kWhite, SDL_BLENDMODE_BLEND, nullptr},
        {"opaque", whole, {5, 4}, kWhite, SDL_BLENDMODE_NONE, nullptr},
        {"added", whole, {5, 4}, kWhite, SDL_BLENDMODE_ADD, nullptr},
        {"tinted", whole, {5, 4}, {200, 100, 30, 255}, SDL_BLENDMODE_BLEND, nullptr},
        {"faded", whole, {5, 4}, {255, 255, 255, 90}, SDL_BLENDMODE_BLEND, nullptr},
        {"tinted, faded, added", whole, {5, 4}, {20, 200, 130, 170}, SDL_BLENDMODE_ADD, nullptr},
        {"between pixels", part, {7.6f, 3.3f}, kWhite, SDL_BLENDMODE_BLEND, nullptr},
        {"past the top-left corner", whole, {-6.7f, -3.2f}, kWhite, SDL_BLENDMODE_BLEND, nullptr},
        {"past the bottom-right corner",
         whole,
         {37.5f, 24.9f},
         kWhite,
         SDL_BLENDMODE_BLEND,
         nullptr},
        {"clipped", whole, {5, 4}, {255, 255, 255, 200}, SDL_BLENDMODE_BLEND, &clip},
        {"outside", part, {60, 4}, kWhite, SDL_BLENDMODE_BLEND, nullptr},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(
            Differences(c.source, c.at, c.tint, c.blend, c.clip, static_cast<std::uint32_t>(i)), "")
            << c.name;
    }
}

}  // namespace
