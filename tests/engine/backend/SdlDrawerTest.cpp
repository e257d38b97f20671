// The drawer's own economies, on SDL's software renderer over a small surface: what leaves no
// mark costs no call, and a stretched picture is stretched once and kept only while it is drawn.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/backend/SdlDrawer.h"
#include "engine/math/Color32.h"
#include "engine/render/DrawList.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::DrawItem;

constexpr int kWidth = 40;
constexpr int kHeight = 20;
constexpr SDL_Color kBackground{0, 0, 0, 255};

// A pass whose clip space is the picture: x / z and y / z from -1 to 1 across it, y up; points
// of negative z are behind the camera.
class SdlDrawerTest : public render_testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        drawer_ = std::make_unique<engine::SdlDrawer>(renderer_);
        pass_.viewport = {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
        pass_.viewProjection.SetRow(3, {0, 0, 1, 0});
    }
    void TearDown() override {
        drawer_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        RenderTest::TearDown();
    }

    // A rectangle between picture pixels (left, top) and (right, bottom), the way sprites give
    // their corners, at depth `w`.
    static DrawItem Rectangle(float left, float top, float right, float bottom, Color color,
                              float w = 1.0f) {
        const auto clip = [&](float x, float y) {
            return engine::Vector3((x / kWidth * 2.0f - 1.0f) * w, (1.0f - y / kHeight * 2.0f) * w,
                                   w);
        };
        DrawItem item;
        item.vertices = {{clip(left, bottom), color, {0, 0}},
                         {clip(left, top), color, {0, 1}},
                         {clip(right, top), color, {1, 1}},
                         {clip(right, bottom), color, {1, 0}}};
        item.indices = {0, 1, 2, 0, 2, 3};
        return item;
    }

    int DrawnCalls(const std::vector<DrawItem>& items) {
        engine::DrawList list;
        list.passes.push_back(pass_);
        list.passes.back().items = items;
        drawer_->Draw(list, kWidth, kHeight, kBackground);
        return drawer_->itemDrawCalls();
    }

    Color32 Pixel(int column, int row) const {
        const auto* bytes =
            static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + column * 4;
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlDrawer> drawer_;
    engine::DrawPass pass_;
};

TEST_F(SdlDrawerTest, WhatLeavesNoMarkCostsNoCallAndWhatShowsInPartStillDraws) {
    struct Case {
        std::string name;
        DrawItem item;
        int calls;
    };
    DrawItem clippedAway = Rectangle(2, 2, 10, 10, Color::red);
    clippedAway.clipped = true;
    clippedAway.clipRect = {20, 0, 10, 20};  // pixels from the bottom-left corner
    DrawItem clippedInPart = clippedAway;
    clippedInPart.clipRect = {5, 0, 10, 20};
    const std::vector<Case> cases = {
        {"inside", Rectangle(2, 2, 10, 10, Color::red), 1},
        {"right of the picture", Rectangle(41, 2, 50, 10, Color::red), 0},
        {"above the picture", Rectangle(2, -12, 10, -2, Color::red), 0},
        {"touching the left edge from outside", Rectangle(-8, 2, 0, 10, Color::red), 0},
        {"half on the picture", Rectangle(-4, 2, 4, 10, Color::red), 1},
        {"outside its clip rectangle", clippedAway, 0},
        {"partly inside its clip rectangle", clippedInPart, 1},
        {"wholly transparent", Rectangle(2, 2, 10, 10, Color(1, 0, 0, 0)), 0},
        {"behind the camera", Rectangle(2, 2, 10, 10, Color::red, -1.0f), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DrawnCalls({c.item}), c.calls);
    }

    DrawnCalls({Rectangle(-4, 2, 4, 10, Color::red)});
    EXPECT_EQ(Pixel(1, 5), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(5, 5), Color32(0, 0, 0, 255));
}

TEST_F(SdlDrawerTest, AStretchedPictureIsKeptWhileItIsDrawnAtItsSize) {
    // Columns of 0, 85, 170 and 255 red: a stretch shows in every pixel between them.
    std::vector<Color32> pixels;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            pixels.emplace_back(static_cast<std::uint8_t>(column * 85), 0, 0, 255);
        }
    }
    auto* texture = engine::Texture2D::Create("ramp", 4, 2, pixels);
    DrawItem stretched = Rectangle(0, 0, 16, 8, Color::white);
    stretched.texture = texture;

    DrawnCalls({stretched});
    std::vector<Color32> first;
    for (int column = 0; column < 16; ++column) first.push_back(Pixel(column, 4));
    EXPECT_EQ(drawer_->stretchedPictures(), 1);
    EXPECT_LT(first.front().r, first.back().r);

    // The kept stretch gives the same pixels, and one is kept however often it is drawn.
    for (int frame = 0; frame < 3; ++frame) DrawnCalls({stretched});
    for (int column = 0; column < 16; ++column) EXPECT_EQ(Pixel(column, 4), first[column]);
    EXPECT_EQ(drawer_->stretchedPictures(), 1);

    // A picture drawn at a new size each frame keeps only the size of the last.
    for (int size = 9; size < 14; ++size) {
        DrawItem growing = Rectangle(0, 0, static_cast<float>(size), 8, Color::white);
        growing.texture = texture;
        DrawnCalls({growing});
    }
    EXPECT_EQ(drawer_->stretchedPictures(), 1);
    DrawnCalls({});
    EXPECT_EQ(drawer_->stretchedPictures(), 0);

    // Mirrored pictures are stretches of their own; one at its own size is copied as it is.
    DrawItem mirrored = Rectangle(16, 0, 0, 8, Color::white);
    mirrored.texture = texture;
    DrawItem asItIs = Rectangle(20, 0, 24, 2, Color::white);
    asItIs.texture = texture;
    DrawnCalls({stretched, mirrored, asItIs});
    EXPECT_EQ(drawer_->stretchedPictures(), 2);
    for (int column = 0; column < 16; ++column) EXPECT_EQ(Pixel(15 - column, 4), first[column]);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(Pixel(20 + column, 1), pixels[static_cast<std::size_t>(column)]);
    }

    // The kept stretches hold no more pixels than the picture (40 x 20): one more of 30 x 20
    // is stretched as it is drawn, the same way, until the others have gone.
    DrawItem wide = Rectangle(0, 0, 30, 20, Color::white);
    wide.texture = texture;
    EXPECT_EQ(DrawnCalls({stretched, mirrored, wide}), 3);
    EXPECT_EQ(drawer_->stretchedPictures(), 2);
    std::vector<Color32> drawnAsItIs;
    for (int column = 0; column < 30; ++column) drawnAsItIs.push_back(Pixel(column, 10));
    DrawnCalls({wide});
    EXPECT_EQ(drawer_->stretchedPictures(), 0);
    DrawnCalls({wide});
    EXPECT_EQ(drawer_->stretchedPictures(), 1);
    for (int column = 0; column < 30; ++column) EXPECT_EQ(Pixel(column, 10), drawnAsItIs[column]);
}

TEST_F(SdlDrawerTest, WhatItDrawsIntoItsOwnPictureIsThePixelsSdlDraws) {
    // Noise with holes: every texel and every blend shows if it is sampled wrong.
    std::vector<Color32> texels;
    std::uint32_t seed = 5;
    for (int i = 0; i < 7 * 5; ++i) {
        seed = seed * 1664525u + 1013904223u;
        texels.emplace_back(static_cast<std::uint8_t>(seed >> 24),
                            static_cast<std::uint8_t>(seed >> 16),
                            static_cast<std::uint8_t>(seed >> 8),
                            i % 5 == 0 ? 0 : static_cast<std::uint8_t>(seed | 0x80));
    }
    auto* texture = engine::Texture2D::Create("noise", 7, 5, texels);
    const auto clip = [](float x, float y) {
        return engine::Vector3(x / kWidth * 2.0f - 1.0f, 1.0f - y / kHeight * 2.0f, 1.0f);
    };
    // Corners in order around the quad, the whole texture over it.
    const auto quad = [&](std::vector<engine::Vector2> at, Color color) {
        DrawItem item;
        item.texture = texture;
        const engine::Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            item.vertices.push_back({clip(at[i].x, at[i].y), color, uvs[i]});
        }
        item.indices = {0, 1, 2, 0, 2, 3};
        return item;
    };
    DrawItem skewed =
        quad({{3.2f, 17.5f}, {5.1f, 2.3f}, {19.8f, 3.7f}, {18.3f, 18.9f}}, Color::white);
    DrawItem over = quad({{12.6f, 15.2f}, {10.4f, 1.1f}, {31.7f, 0.4f}, {33.9f, 16.6f}},
                         Color(1.0f, 0.6f, 0.2f, 0.7f));
    DrawItem added = over;
    added.blend = engine::DrawBlend::Additive;
    for (auto& vertex : added.vertices) vertex.position.x += 0.3f;
    DrawItem clipped =
        quad({{20.5f, 19.5f}, {22.1f, -3.3f}, {45.2f, 1.2f}, {41.7f, 22.4f}}, Color::white);
    clipped.clipped = true;
    clipped.clipRect = {24, 4, 11, 9};
    DrawItem upright =
        quad({{25.5f, 18.0f}, {25.5f, 6.0f}, {37.5f, 6.0f}, {37.5f, 18.0f}}, Color::white);
    DrawItem ownSize =
        quad({{2.0f, 19.0f}, {2.0f, 14.0f}, {9.0f, 14.0f}, {9.0f, 19.0f}}, Color::white);
    DrawItem ownSizeTinted = quad({{6.0f, 17.0f}, {6.0f, 12.0f}, {13.0f, 12.0f}, {13.0f, 17.0f}},
                                  Color(0.9f, 0.5f, 0.7f, 0.6f));
    DrawItem mirrored =
        quad({{9.0f, 19.0f}, {9.0f, 14.0f}, {2.0f, 14.0f}, {2.0f, 19.0f}}, Color::white);
    // A dim over the whole picture, as a popup's.
    DrawItem veil = Rectangle(0, 0, kWidth, kHeight, Color(0.0f, 0.0f, 0.0f, 0.7f));
    DrawItem shaded = skewed;
    shaded.vertices[2].color = Color::green;
    // Overlapping triangles of one item, later over earlier.
    // A mesh's face without texture, lit unevenly, opaque and then translucent (SDL's).
    DrawItem lit = skewed;
    lit.texture = nullptr;
    lit.kind = engine::DrawKind::Mesh;
    lit.vertices[1].color = Color(0.2f, 0.5f, 0.9f);
    lit.vertices[3].color = Color(0.8f, 0.1f, 0.3f);
    DrawItem litThrough = lit;
    litThrough.vertices[0].color.a = 0.5f;
    // Sprites whose light varies across them, upright (not a copy, being of several colours),
    // translucent in part, and a mesh's face lit so without texture.
    DrawItem uprightLit = upright;
    uprightLit.vertices[0].color = Color(0.9f, 0.7f, 0.5f);
    uprightLit.vertices[2].color = Color(0.6f, 0.8f, 1.0f, 0.8f);
    DrawItem uprightLitMesh = uprightLit;
    uprightLitMesh.texture = nullptr;
    uprightLitMesh.kind = engine::DrawKind::Mesh;
    uprightLitMesh.vertices[2].color.a = 1.0f;
    // Level top and bottom, slanted sides; then slanted within a pixel of an upright rectangle.
    DrawItem trapezoid =
        quad({{4.0f, 18.0f}, {8.0f, 3.0f}, {17.0f, 3.0f}, {21.0f, 18.0f}}, Color::white);
    DrawItem nearlyUpright =
        quad({{5.2f, 15.8f}, {5.6f, 5.1f}, {20.3f, 5.7f}, {20.9f, 15.2f}}, Color::white);
    DrawItem folded = skewed;
    folded.indices = {0, 1, 2, 0, 2, 3, 1, 3, 0};
    for (auto& vertex : folded.vertices) vertex.position.x += 0.9f;

    const auto drawn = [&](const std::vector<DrawItem>& items, bool ownPicture, int* filled) {
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
        std::vector<std::uint32_t> pixels;
        {
            engine::SdlDrawer drawer(renderer, ownPicture ? picture : nullptr);
            engine::DrawList list;
            list.passes.push_back(pass_);
            list.passes.back().items = items;
            drawer.Draw(list, kWidth, kHeight, {30, 60, 90, 255});
            SDL_RenderPresent(renderer);
            const auto* words = static_cast<const std::uint32_t*>(picture->pixels);
            pixels.assign(words, words + kWidth * kHeight);
            *filled = drawer.filledTriangles() + drawer.copiedPictures();
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(picture);
        return pixels;
    };
    struct Case {
        std::string name;
        std::vector<DrawItem> items;
        int filled;
    };
    const std::vector<Case> cases = {
        {"skewed", {skewed}, 2},
        {"translucent over it", {skewed, over}, 4},
        {"added over it", {skewed, added}, 4},
        {"clipped", {clipped}, 2},
        {"upright and stretched: kept and copied", {upright}, 1},
        {"at its own size, tinted and translucent", {ownSize, ownSizeTinted}, 2},
        {"at its own size, mirrored: kept and copied", {mirrored}, 1},
        {"shaded", {shaded}, 2},
        {"upright and lit unevenly, over another", {skewed, uprightLit}, 4},
        {"upright and lit unevenly without texture", {uprightLitMesh}, 2},
        {"dimmed", {skewed, veil}, 3},
        {"folded, order kept", {folded}, 3},
        {"lit unevenly without texture", {lit}, 2},
        {"lit unevenly and translucent: SDL's", {litThrough}, 0},
        {"level top and bottom", {trapezoid}, 2},
        {"slanted within a pixel", {nearlyUpright}, 2},
        {"all of them",
         {upright, skewed, shaded, ownSize, over, lit, added, ownSizeTinted, litThrough, clipped,
          trapezoid, folded, uprightLit},
         22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int filled = 0, unused = 0;
        const std::vector<std::uint32_t> own = drawn(c.items, true, &filled);
        const std::vector<std::uint32_t> sdl = drawn(c.items, false, &unused);
        EXPECT_EQ(filled, c.filled);
        int differing = 0;
        for (std::size_t i = 0; i < own.size(); ++i) differing += own[i] != sdl[i];
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
