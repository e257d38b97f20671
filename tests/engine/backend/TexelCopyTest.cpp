// Copies at their own size against SDL's own software renderer: the same copy drawn both ways
// over the same noisy picture must give the same pixels, every one of them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/TexelCopy.h"
#include "tests/engine/backend/SoftwarePicture.h"

namespace {

// The width is no multiple of 3, so the noise's cycle of opaque, transparent and translucent
// texels shifts from one row to the next.
constexpr int kTextureWidth = 23;
constexpr int kTextureHeight = 17;

class TexelCopyTest : public backend_testing::SoftwarePictureTest {
protected:
    // The base class goes first, because the texture is made with its renderer.
    void SetUp() override {
        SoftwarePictureTest::SetUp();
        MakeNoiseTexture(kTextureWidth, kTextureHeight, 3);
    }

    // The target takes its size from the source, so nothing is scaled and only the position can
    // fall between pixels. This hides the base class's Differences, which it calls with the two
    // drawings.
    std::string Differences(SDL_Rect source, SDL_FPoint at, SDL_Color tint, SDL_BlendMode blend,
                            const SDL_Rect* clip, std::uint32_t seed) {
        const SDL_FRect target{at.x, at.y, static_cast<float>(source.w),
                               static_cast<float>(source.h)};
        // The clip stays with the renderer, and the blend mode and tint stay with the texture, so
        // every copy sets them all, white and null included, or an earlier case would show in a
        // later one.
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
    // "past the bottom-right corner" would end at 73.5 by 55.9 on a picture of 64 x 48, so only
    // its upper left part shows. "outside" starts at column 70, where both ways must leave the
    // noise as it was.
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

// Rows are blended several pixels at a time: every row length around the vectors' widths, at
// the picture's left and right ends, each with its transparent, opaque and translucent texels,
// untinted and with tints of 255 in some channels, in each blend mode.
TEST_F(TexelCopyTest, RowsOfEveryLengthLandAsSdlCopiesThem) {
    struct Tint {
        std::string name;
        SDL_Color tint;
    };
    // An alpha of 254 is one step from none at all, so a shortcut meant for 255 but taken here
    // would show.
    const std::vector<Tint> tints = {{"untinted", {255, 255, 255, 255}},
                                     {"faded only", {255, 255, 255, 254}},
                                     {"tinted, opaque", {255, 90, 255, 255}}};
    std::uint32_t seed = 100;
    for (const Tint& t : tints) {
        for (const SDL_BlendMode blend :
             {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE, SDL_BLENDMODE_ADD}) {
            for (int width = 1; width <= 11; ++width) {
                // The last start ends the row two pixels past the right edge: a width of 4 starts
                // at 62 and shows two texels, and widths of 1 and 2 show none.
                for (const float x : {0.0f, 3.0f, static_cast<float>(kWidth - width + 2)}) {
                    // The corner moves with the width, so rows begin at different texels, yet
                    // stays inside the texture: it reaches at most column 13 of 23 and row 12 of
                    // 17. Six rows are enough for even a single column to meet each kind of alpha
                    // twice, as a step down a row moves 23 texels on in a cycle of 3.
                    const SDL_Rect source{width % 5, width % 7, width, 6};
                    EXPECT_EQ(Differences(source, {x, 2.0f}, t.tint, blend, nullptr, ++seed), "")
                        << t.name << ", blend " << blend << ", " << width << " texels from x " << x;
                }
            }
        }
    }
}

}  // namespace
