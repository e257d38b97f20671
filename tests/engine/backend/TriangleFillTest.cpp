// The triangle fillers against SDL's own software renderer: the same triangles drawn both ways
// over the same noisy picture must give the same pixels, every one of them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/backend/TriangleFill.h"
#include "tests/engine/backend/SoftwarePicture.h"

namespace {

// Neither side is a power of two and the two differ, so texel borders fall at fractions such as
// 1/13 that a float can only round, and a mixed-up width and height would change the pixels
// sampled.
constexpr int kTextureWidth = 13;
constexpr int kTextureHeight = 9;

// Corners are in picture pixels and may lie outside the picture; uvs are fractions of the texture,
// from 0 to 1, with `uvs[i]` belonging to `corners[i]`.
struct Triangle {
    SDL_FPoint corners[3];
    SDL_FPoint uvs[3];
};

// One drawing in one of three modes. With `shades` empty, `color` tints the texture at each
// corner. With shades alone no texture is drawn, and `color` and `blend` have no effect on the
// pixels. With `shadesTexture` as well, the shades tint the texture in place of `color`. The last
// two members have defaults so that a plain case can stop at `clip`.
struct Case {
    std::string name;
    std::vector<Triangle> triangles;
    SDL_Color color;
    SDL_BlendMode blend;
    SDL_Rect clip;  // the whole picture when empty
    // Without texture, each corner its own colour of these (in turn), written without blending.
    std::vector<SDL_Color> shades = {};
    // With the shades, whether they tint the texture (blended by `blend`) instead.
    bool shadesTexture = false;
};

class TriangleFillTest : public backend_testing::SoftwarePictureTest {
protected:
    void SetUp() override {
        SoftwarePictureTest::SetUp();
        MakeNoiseTexture(kTextureWidth, kTextureHeight, 7);
    }

    // Draws the case with SDL and with the filler over the same noise; the pixels that differ.
    std::string Differences(const Case& drawn, std::uint32_t seed) {
        const SDL_Rect whole{0, 0, kWidth, kHeight};
        // Only the width decides whether a clip was given: `{}` has w 0 and becomes the whole
        // picture.
        const SDL_Rect clip = drawn.clip.w > 0 ? drawn.clip : whole;
        const bool shaded = !drawn.shades.empty() && !drawn.shadesTexture;
        std::vector<SDL_Vertex> vertices;
        for (const Triangle& triangle : drawn.triangles) {
            for (int i = 0; i < 3; ++i) {
                // `vertices.size()` is the number pushed so far, hence the index of the vertex
                // being built. With three shades both triangles of a quad take 0, 1, 2; with four,
                // the first takes 0, 1, 2 and the second 3, 0, 1, so a shared corner can differ in
                // colour on either side of the diagonal.
                const SDL_Color color = drawn.shades.empty()
                                            ? drawn.color
                                            : drawn.shades[vertices.size() % drawn.shades.size()];
                vertices.push_back({triangle.corners[i], color, triangle.uvs[i]});
            }
        }
        std::string refused;
        const auto bySdl = [&] {
            // Set on every call, with null switching clipping off, so that the clip of an earlier
            // case can't linger in the renderer.
            SDL_RenderSetClipRect(renderer_, drawn.clip.w > 0 ? &clip : nullptr);
            SDL_SetTextureBlendMode(texture_, drawn.blend);
            // SDL blends untextured geometry by the renderer's draw mode and textured geometry by
            // the texture's. NONE here matches FillShadedTriangle, which takes no blend mode.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(renderer_, shaded ? nullptr : texture_, vertices.data(),
                               static_cast<int>(vertices.size()), nullptr, 0);
        };
        const auto byItself = [&] {
            // SDL gets no index list above, so it too takes each three consecutive vertices as one
            // triangle, in this order. The order matters where blended triangles touch the same
            // pixel.
            for (std::size_t i = 0; i < vertices.size(); i += 3) {
                if (shaded) {
                    engine::FillShadedTriangle(*surface_, clip, &vertices[i]);
                } else if (!engine::FillTexturedTriangle(*surface_, clip, &vertices[i], texels(),
                                                         drawn.blend)) {
                    refused = "triangle " + std::to_string(i / 3) + " refused";
                }
            }
        };
        // This method hides the base's one of the same name, hence the qualified call. Both
        // lambdas capture by reference, so `refused` has its answer only once the call returns. A
        // refusal is reported in place of the pixel differences; an empty string means a match.
        const std::string differences = SoftwarePictureTest::Differences(seed, bySdl, byItself);
        return refused.empty() ? differences : refused;
    }
};

// A quad split on its diagonal, corners in order around it, the whole texture over it.
std::vector<Triangle> Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d,
                           SDL_FPoint uvA = {0, 0}, SDL_FPoint uvC = {1, 1}) {
    // The uvs form an upright rectangle, so B and D follow from A and C. With uvA (1, 0) and uvC
    // (0, 1), B gets (0, 0) and D (1, 1): u runs backwards from a to b, which mirrors the texture.
    const SDL_FPoint uvB{uvC.x, uvA.y}, uvD{uvA.x, uvC.y};
    // Both halves share the edge from a to c, so a pixel on the diagonal that is drawn twice or by
    // neither half, unlike in SDL, shows up as a difference.
    return {{{a, b, c}, {uvA, uvB, uvC}}, {{a, c, d}, {uvA, uvC, uvD}}};
}

// Tinting by 255 in every channel leaves the texels as they are.
constexpr SDL_Color kWhite{255, 255, 255, 255};

// A textured case also demands that the filler accept its triangles, since a refusal fails the
// comparison. That includes the flat one, whose three corners all have y 5 and enclose no area.
TEST_F(TriangleFillTest, NamedShapesCoverAndSampleAsSdlDoes) {
    const std::vector<Case> cases = {
        {"a skewed quad, opaque",
         Quad({10.3f, 5.2f}, {40.8f, 7.9f}, {37.1f, 38.6f}, {8.4f, 35.5f}),
         kWhite,
         SDL_BLENDMODE_NONE,
         {}},
        {"a skewed quad, blended",
         Quad({10.3f, 5.2f}, {40.8f, 7.9f}, {37.1f, 38.6f}, {8.4f, 35.5f}),
         kWhite,
         SDL_BLENDMODE_BLEND,
         {}},
        {"tinted and translucent",
         Quad({3.5f, 2.5f}, {60.2f, 4.1f}, {55.9f, 44.4f}, {1.2f, 40.0f}),
         {200, 120, 40, 150},
         SDL_BLENDMODE_BLEND,
         {}},
        {"added",
         Quad({3.5f, 2.5f}, {60.2f, 4.1f}, {55.9f, 44.4f}, {1.2f, 40.0f}),
         {90, 255, 180, 200},
         SDL_BLENDMODE_ADD,
         {}},
        {"counter-clockwise",
         Quad({8.4f, 35.5f}, {37.1f, 38.6f}, {40.8f, 7.9f}, {10.3f, 5.2f}),
         kWhite,
         SDL_BLENDMODE_BLEND,
         {}},
        {"mirrored texture",
         Quad({5, 5}, {50, 9}, {47, 40}, {6, 37}, {1, 0}, {0, 1}),
         kWhite,
         SDL_BLENDMODE_BLEND,
         {}},
        {"part of the texture",
         Quad({5, 5}, {50, 9}, {47, 40}, {6, 37}, {0.25f, 0.3f}, {0.7f, 0.9f}),
         kWhite,
         SDL_BLENDMODE_NONE,
         {}},
        {"past every edge of the picture",
         Quad({-20.7f, -9.3f}, {80.2f, -4.6f}, {75.5f, 60.1f}, {-15.2f, 55.8f}),
         kWhite,
         SDL_BLENDMODE_BLEND,
         {}},
        // Large weights: every row's divisions far from the picture's small numbers.
        {"corners thousands of pixels away, lit across",
         {{{{-3000.5f, -2000.2f}, {4000.7f, 30.1f}, {20.3f, 5000.9f}},
           {{0, 0}, {1, 0.1f}, {0.2f, 1}}}},
         kWhite,
         SDL_BLENDMODE_BLEND,
         {},
         {{250, 20, 90, 255}, {10, 240, 60, 100}, {90, 30, 250, 200}},
         true},
        {"clipped",
         Quad({3.5f, 2.5f}, {60.2f, 4.1f}, {55.9f, 44.4f}, {1.2f, 40.0f}),
         kWhite,
         SDL_BLENDMODE_BLEND,
         {12, 7, 25, 19}},
        {"thin sliver",
         {{{{2.2f, 3.1f}, {61.7f, 5.4f}, {30.1f, 4.6f}}, {{0, 0}, {1, 0}, {0.5f, 1}}}},
         kWhite,
         SDL_BLENDMODE_NONE,
         {}},
        {"a pixel or less",
         {{{{20.2f, 20.1f}, {21.9f, 20.3f}, {20.5f, 21.8f}}, {{0, 0}, {1, 0}, {0, 1}}}},
         kWhite,
         SDL_BLENDMODE_NONE,
         {}},
        {"flat",
         {{{{5, 5}, {20, 5}, {40, 5}}, {{0, 0}, {1, 0}, {0, 1}}}},
         kWhite,
         SDL_BLENDMODE_NONE,
         {}},
        {"larger than its texture and smaller",
         Quad({0.5f, 0}, {64, 1.5f}, {63, 48}, {0, 46.5f}, {0, 0}, {0.2f, 0.3f}),
         kWhite,
         SDL_BLENDMODE_NONE,
         {}},
        // Magnified, one texel is put over a run of pixels: runs that rise and fall.
        {"a few texels over the whole picture, mirrored",
         Quad({-2.5f, -1.2f}, {66.3f, 2.7f}, {64.1f, 49.6f}, {0.4f, 47.2f}, {0.3f, 0.35f},
              {0.12f, 0.1f}),
         kWhite,
         SDL_BLENDMODE_BLEND,
         {}},
        {"a few texels over the whole picture, tinted",
         Quad({-2.5f, -1.2f}, {66.3f, 2.7f}, {64.1f, 49.6f}, {0.4f, 47.2f}, {0.1f, 0.6f},
              {0.25f, 0.8f}),
         {255, 255, 120, 255},
         SDL_BLENDMODE_BLEND,
         {}},
        {"shaded",
         Quad({3.5f, 2.5f}, {60.2f, 4.1f}, {55.9f, 44.4f}, {1.2f, 40.0f}),
         kWhite,
         SDL_BLENDMODE_NONE,
         {},
         {{255, 0, 0, 255}, {0, 255, 0, 255}, {10, 20, 250, 128}}},
        {"shaded, nearly one colour",
         Quad({10.3f, 5.2f}, {40.8f, 7.9f}, {37.1f, 38.6f}, {8.4f, 35.5f}),
         kWhite,
         SDL_BLENDMODE_NONE,
         {4, 4, 30, 30},
         {{90, 91, 92, 255}, {91, 91, 93, 255}, {90, 92, 92, 255}, {92, 90, 91, 255}}},
        {"shaded, gentle slopes up and down",
         Quad({-3.5f, 1.5f}, {67.2f, 4.1f}, {62.9f, 47.4f}, {1.2f, 45.0f}),
         kWhite,
         SDL_BLENDMODE_NONE,
         {},
         {{200, 60, 30, 255}, {190, 70, 40, 250}, {210, 52, 20, 255}}},
        // Sprites whose light varies across them: the texture tinted by a colour per pixel.
        {"lit across, opaque",
         Quad({3.5f, 2.5f}, {60.2f, 4.1f}, {55.9f, 44.4f}, {1.2f, 40.0f}),
         kWhite,
         SDL_BLENDMODE_NONE,
         {},
         {{255, 0, 0, 255}, {0, 255, 0, 255}, {10, 20, 250, 255}},
         true},
        {"lit across, blended and translucent in part",
         Quad({10.3f, 5.2f}, {40.8f, 7.9f}, {37.1f, 38.6f}, {8.4f, 35.5f}),
         kWhite,
         SDL_BLENDMODE_BLEND,
         {},
         {{200, 180, 160, 255}, {90, 255, 30, 128}, {255, 255, 255, 0}, {12, 40, 200, 220}},
         true},
        {"lit across, added, magnified and mirrored",
         Quad({-2.5f, -1.2f}, {66.3f, 2.7f}, {64.1f, 49.6f}, {0.4f, 47.2f}, {0.3f, 0.35f},
              {0.12f, 0.1f}),
         kWhite,
         SDL_BLENDMODE_ADD,
         {},
         {{250, 240, 230, 255}, {245, 242, 229, 250}, {251, 239, 233, 255}},
         true},
        // Two edges along the axes: SDL turns only quads of one colour into copies.
        {"lit across, upright and clipped",
         Quad({4, 3}, {52, 3}, {52, 41}, {4, 41}),
         kWhite,
         SDL_BLENDMODE_BLEND,
         {7, 5, 40, 30},
         {{255, 255, 255, 255}, {200, 210, 220, 255}, {120, 130, 140, 200}},
         true},
        {"one colour without texture",
         Quad({-5.5f, 2.5f}, {60.2f, -4.1f}, {70.9f, 44.4f}, {1.2f, 50.0f}),
         kWhite,
         SDL_BLENDMODE_NONE,
         {},
         {{40, 80, 120, 255}}},
    };
    for (const Case& drawn : cases) {
        EXPECT_EQ(Differences(drawn, 11), "") << drawn.name;
    }
}

TEST_F(TriangleFillTest, SeededRandomTrianglesCoverAndSampleAsSdlDoes) {
    // The fixed seed repeats the same triangles on every run with one standard library. The
    // standard fixes the generator's output but not how the distributions map it, so a round may
    // hold another triangle elsewhere.
    std::mt19937 random(2024);
    // Corners reach up to 10 pixels past each side, so that some triangles have to be cut at the
    // picture's edges.
    std::uniform_real_distribution<float> x(-10.0f, kWidth + 10.0f), y(-10.0f, kHeight + 10.0f),
        uv(0.0f, 1.0f);
    const SDL_BlendMode blends[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    for (int round = 0; round < 1000; ++round) {
        Triangle triangle;
        for (int i = 0; i < 3; ++i) {
            // Braces evaluate left to right, which fixes the order of the draws; as arguments of a
            // function call they could come in either order.
            triangle.corners[i] = {x(random), y(random)};
            triangle.uvs[i] = {uv(random), uv(random)};
        }
        const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xff); };
        Case drawn{"random", {triangle}, {byte(), byte(), byte(), byte()}, blends[round % 3], {}};
        // Of each four rounds, two use one colour, the third tints the texture by the shades and
        // the fourth draws the shades alone. As 3 and 4 share no factor, twelve rounds pair each
        // blend with each mode: rounds 2, 6 and 10 tint by shades with ADD, NONE and BLEND.
        if (round % 4 >= 2) {
            drawn.shades = {
                drawn.color, {byte(), byte(), byte(), byte()}, {byte(), byte(), byte(), byte()}};
            drawn.shadesTexture = round % 4 == 2;
        }
        EXPECT_EQ(Differences(drawn, static_cast<std::uint32_t>(round)), "") << "round " << round;
    }
}

}  // namespace
