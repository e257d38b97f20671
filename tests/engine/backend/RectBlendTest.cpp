// Blended fills against SDL's own software renderer, pixel for pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/RectBlend.h"
#include "tests/engine/backend/SoftwarePicture.h"

namespace {

using RectBlendTest = backend_testing::SoftwarePictureTest;

// Each case is drawn twice over the same noise, once by SDL and once by BlendRect, and Differences
// compares the two pixel by pixel. An exact match is asked for, so a blend rounded one step
// differently from SDL's fails.
TEST_F(RectBlendTest, FillsLandAndBlendAsSdlFillsThem) {
    const SDL_Rect clip{10, 5, 20, 14};
    struct Case {
        std::string name;
        SDL_FRect area;
        SDL_Color color;
        SDL_BlendMode blend;
        const SDL_Rect* clip;
    };
    // The fractional areas test how edges are rounded to pixels. "between pixels" runs from 7.6 to
    // 28.3 across and 3.3 to 14.8 down, and "thinner than a pixel" from 5.2 to 5.8, wholly inside
    // column 5. "past the corners" reaches 83.3 by 66.8, beyond all four sides of the 64 x 48
    // picture.
    const std::vector<Case> cases = {
        {"dimmed", {0, 0, kWidth, kHeight}, {0, 0, 0, 178}, SDL_BLENDMODE_BLEND, nullptr},
        {"tinted", {5, 4, 30, 20}, {200, 120, 40, 90}, SDL_BLENDMODE_BLEND, nullptr},
        {"nearly opaque", {5, 4, 30, 20}, {20, 220, 140, 254}, SDL_BLENDMODE_BLEND, nullptr},
        {"added", {5, 4, 30, 20}, {90, 255, 180, 200}, SDL_BLENDMODE_ADD, nullptr},
        {"between pixels",
         {7.6f, 3.3f, 20.7f, 11.5f},
         {60, 70, 80, 128},
         SDL_BLENDMODE_BLEND,
         nullptr},
        {"past the corners",
         {-6.7f, -3.2f, 90.0f, 70.0f},
         {60, 70, 80, 128},
         SDL_BLENDMODE_BLEND,
         nullptr},
        {"clipped", {0, 0, kWidth, kHeight}, {250, 10, 10, 100}, SDL_BLENDMODE_ADD, &clip},
        {"thinner than a pixel",
         {5.2f, 4.0f, 0.6f, 10.0f},
         {60, 70, 80, 128},
         SDL_BLENDMODE_BLEND,
         nullptr},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const SDL_Rect whole{0, 0, kWidth, kHeight};
        // The renderer keeps its clip, blend mode and colour between calls, so each drawing sets
        // them all. The null clip matters too: it turns clipping off, or the "clipped" case's
        // rectangle would still hold for the case after it.
        const auto bySdl = [&] {
            SDL_RenderSetClipRect(renderer_, c.clip);
            SDL_SetRenderDrawBlendMode(renderer_, c.blend);
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(renderer_, &c.area);
        };
        // BlendRect takes a rectangle rather than a pointer, so no clip is given as the whole
        // picture.
        const auto byItself = [&] {
            engine::BlendRect(*surface_, c.clip ? *c.clip : whole, c.area, c.color, c.blend);
        };
        // The case's index seeds the noise, so a failing case meets the same background on every
        // run.
        EXPECT_EQ(Differences(static_cast<std::uint32_t>(i), bySdl, byItself), "") << c.name;
    }
}

// Rows are filled several pixels at a time: every row length around the vectors' widths, at the
// picture's left and right ends, with the colour's alpha at its ends and between.
TEST_F(RectBlendTest, RowsOfEveryLengthLandAsSdlFillsThem) {
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    std::uint32_t seed = 100;
    for (const SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
        for (const Uint8 alpha : {Uint8{0}, Uint8{1}, Uint8{128}, Uint8{255}}) {
            const SDL_Color color{250, 7, 255, alpha};
            for (int width = 1; width <= 11; ++width) {
                // The last start puts the row's end two pixels past the right edge. A width of 5
                // starts at 61 and shows columns 61 to 63, while widths 1 and 2 start at 65 and 64
                // and must leave the noise untouched.
                for (const float x : {0.0f, 5.0f, static_cast<float>(kWidth - width + 2)}) {
                    const SDL_FRect area{x, 3.0f, static_cast<float>(width), 4.0f};
                    const auto bySdl = [&] {
                        SDL_RenderSetClipRect(renderer_, nullptr);
                        SDL_SetRenderDrawBlendMode(renderer_, blend);
                        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
                        SDL_RenderFillRectF(renderer_, &area);
                    };
                    const auto byItself = [&] {
                        engine::BlendRect(*surface_, whole, area, color, blend);
                    };
                    // Each combination gets noise of its own, from seed 101 on.
                    EXPECT_EQ(Differences(++seed, bySdl, byItself), "")
                        << "blend " << blend << ", alpha " << int{alpha} << ", " << width
                        << " pixels from x " << x;
                }
            }
        }
    }
}

}  // namespace
