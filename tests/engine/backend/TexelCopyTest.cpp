// Copies at their own size against SDL's own software renderer: the same copy drawn both ways
// over the same noisy picture must give the same pixels, every one of them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/TexelCopy.h"
#include "tests/engine/backend/SoftwarePicture.h"

namespace {

constexpr int kTextureWidth = 23;
constexpr int kTextureHeight = 17;

class TexelCopyTest : public backend_testing::SoftwarePictureTest {
protected:
    void SetUp() override {
        SoftwarePictureTest::SetUp();
        MakeNoiseTexture(kTextureWidth, kTextureHeight, 3);
    }

    std::string Differences(SDL_Rect source, SDL_FPoint at, SDL_Color tint, SDL_BlendMode blend,
                            const SDL_Rect* clip, std::uint32_t seed) {
        const SDL_FRect target{at.x, at.y, static_cast<float>(source.w),
                               static_cast<float>(source.h)};
        const auto bySdl = [&] {
            SDL_RenderSetClipRect(renderer_, clip);
            SDL_SetTextureBlendMode(texture_, blend);
            SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture_, tint.a);
            SDL_RenderCopyF(renderer_, texture_, &source, &target);
        };
        const auto byItself = [&] {
            const SDL_Rect whole{0, 0, kWidth, kHeight};
            engine::CopyTexels(*surface_, clip ? *clip : whole, texels(), source, target, tint,
                               blend);
        };
        return SoftwarePictureTest::Differences(seed, bySdl, byItself);
    }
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
         {50.5f, 38.9f},
         kWhite,
         SDL_BLENDMODE_BLEND,
         nullptr},
        {"clipped", whole, {5, 4}, {255, 255, 255, 200}, SDL_BLENDMODE_BLEND, &clip},
        {"outside", part, {70, 4}, kWhite, SDL_BLENDMODE_BLEND, nullptr},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(
            Differences(c.source, c.at, c.tint, c.blend, c.clip, static_cast<std::uint32_t>(i)), "")
            << c.name;
    }
}

}  // namespace
