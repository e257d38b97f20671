/*
 * Checks when four SDL vertices can be drawn as one rectangle copy instead of triangles.
 * AsQuadCopy gets the corners and the texture size and returns a source, a target, a flip and a
 * colour, or nothing if the quad has to stay triangles. The table starts from one plain rectangle
 * and changes a single property per case. The later tests pass a texture size of zero, which means
 * a plain filled rectangle, and compare the two rules for edges that fall between pixels.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "engine/backend/QuadCopy.h"

namespace {

using Corners = std::array<SDL_Vertex, 4>;

constexpr SDL_Color kWhite{255, 255, 255, 255};

// A 40 × 20 pixel quad at (10, 30) in picture pixels, corners in the order the sprite and image
// geometry gives them (bottom-left, top-left, top-right, bottom-right of the picture), over the
// whole of a texture.
Corners Rectangle() {
    // The cases below rely on this order: 0 and 1 are the left edge, 2 and 3 the right. Picture y
    // grows downwards, so the bottom corners have the larger y and texture coordinate 1.
    return {{{{10, 50}, kWhite, {0, 1}},
             {{10, 30}, kWhite, {0, 0}},
             {{50, 30}, kWhite, {1, 0}},
             {{50, 50}, kWhite, {1, 1}}}};
}

// When source is empty the target and flip are not compared, so those rows leave them blank.
struct Case {
    std::string name;
    Corners corners;
    std::optional<SDL_Rect> source;  // nothing: the quad must stay triangles
    SDL_FRect target;
    int flip;
};

// Takes the corners by value, so each case alters its own copy. The change is a plain function
// pointer, so the lambdas passed in cannot capture.
Corners With(Corners corners, void (*change)(Corners&)) {
    change(corners);
    return corners;
}

TEST(QuadCopy, TellsTextureRectanglesFromQuadsThatNeedTriangles) {
    const std::vector<Case> cases = {
        {"whole texture", Rectangle(), SDL_Rect{0, 0, 8, 4}, {10, 30, 40, 20}, SDL_FLIP_NONE},
        {"sub-pixel corners round as the triangles cover",
         With(Rectangle(),
              [](Corners& c) {
                  // The left edge at 10.4 rounds to 10 and the right edge at 50.6 to 51, so the
                  // target is 41 wide. The edges are rounded, not the width of 40.2.
                  c[0].position.x = c[1].position.x = 10.4f;
                  c[2].position.x = c[3].position.x = 50.6f;
              }),
         SDL_Rect{0, 0, 8, 4},
         {10, 30, 41, 20},
         SDL_FLIP_NONE},
        {"mirrored across",
         With(Rectangle(),
              [](Corners& c) {
                  // Swapping 0 and 1 covers the same part of the texture, so the source stays
                  // whole and just the flip changes.
                  for (SDL_Vertex& v : c) v.tex_coord.x = 1 - v.tex_coord.x;
              }),
         SDL_Rect{0, 0, 8, 4},
         {10, 30, 40, 20},
         SDL_FLIP_HORIZONTAL},
        {"upside down",
         With(Rectangle(),
              [](Corners& c) {
                  for (SDL_Vertex& v : c) v.tex_coord.y = 1 - v.tex_coord.y;
              }),
         SDL_Rect{0, 0, 8, 4},
         {10, 30, 40, 20},
         SDL_FLIP_VERTICAL},
        {"a window of whole texture pixels",
         With(Rectangle(),
              [](Corners& c) {
                  for (SDL_Vertex& v : c) {
                      // Across, 0..1 becomes 0.25..0.75, which is pixels 2 to 6 of a texture 8
                      // wide. Down, it becomes 0..0.5, which is pixels 0 to 2 of 4.
                      v.tex_coord.x = v.tex_coord.x * 0.5f + 0.25f;
                      v.tex_coord.y *= 0.5f;
                  }
              }),
         SDL_Rect{2, 0, 4, 2},
         {10, 30, 40, 20},
         SDL_FLIP_NONE},
        {"a window between texture pixels",
         With(Rectangle(),
              [](Corners& c) {
                  // 0.3 of 4 pixels is 1.2, which a source rectangle in whole pixels cannot
                  // express.
                  for (SDL_Vertex& v : c) v.tex_coord.y *= 0.3f;
              }),
         std::nullopt,
         {},
         0},
        {"rotated a little",
         With(Rectangle(), [](Corners& c) { c[1].position.x += 0.5f; }),
         std::nullopt,
         {},
         0},
        {"a quarter turn of the texture",
         With(Rectangle(),
              [](Corners& c) {
                  // Moves each texture coordinate on by one corner. The first is saved because the
                  // loop overwrites it before the last corner needs it. The texture's x then runs
                  // down the sides of the quad, which a mirror flip cannot produce.
                  const SDL_FPoint first = c[0].tex_coord;
                  for (int i = 0; i < 3; ++i) c[i].tex_coord = c[i + 1].tex_coord;
                  c[3].tex_coord = first;
              }),
         std::nullopt,
         {},
         0},
        {"a colour gradient",
         With(Rectangle(), [](Corners& c) { c[2].color.g = 0; }),
         std::nullopt,
         {},
         0},
        {"no area",
         With(Rectangle(), [](Corners& c) { c[1].position = c[0].position; }),
         std::nullopt,
         {},
         0},
        {"texture repeated beyond its edge",
         With(Rectangle(),
              [](Corners& c) {
                  // The coordinates now reach 2, twice the texture's width, and a single copy
                  // cannot repeat the texture.
                  for (SDL_Vertex& v : c) v.tex_coord.x *= 2;
              }),
         std::nullopt,
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<engine::QuadCopy> copy = engine::AsQuadCopy(c.corners.data(), 8, 4);
        // An ASSERT, because the lines below read both optionals; a mismatch ends the test here,
        // with the case name in the trace.
        ASSERT_EQ(copy.has_value(), c.source.has_value());
        if (!copy) continue;
        EXPECT_EQ(copy->source.x, c.source->x);
        EXPECT_EQ(copy->source.y, c.source->y);
        EXPECT_EQ(copy->source.w, c.source->w);
        EXPECT_EQ(copy->source.h, c.source->h);
        EXPECT_EQ(copy->target.x, c.target.x);
        EXPECT_EQ(copy->target.y, c.target.y);
        EXPECT_EQ(copy->target.w, c.target.w);
        EXPECT_EQ(copy->target.h, c.target.h);
        EXPECT_EQ(static_cast<int>(copy->flip), c.flip);
    }
}

TEST(QuadCopy, AQuadWithoutTextureIsAFilledRectangleOfItsColour) {
    Corners corners = Rectangle();
    for (SDL_Vertex& v : corners) {
        v.color = {10, 20, 30, 128};
        // The four corners share one texture point. On a real texture that would be a source
        // without area, so the quad is accepted just because the size passed below is zero.
        v.tex_coord = {0.37f, 0.41f};  // ignored
    }
    const std::optional<engine::QuadCopy> copy = engine::AsQuadCopy(corners.data(), 0, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->target.w, 40);
    EXPECT_EQ(copy->target.h, 20);
    EXPECT_EQ(copy->color.a, 128);
    EXPECT_EQ(copy->color.b, 30);
}

TEST(QuadCopy, EdgesBetweenPixelsLandByTheRuleAsked) {
    // Corners at 10.6 .. 50.4 across and 30.5 .. 49.7 down.
    Corners corners = With(Rectangle(), [](Corners& c) {
        // The comparisons with the middle of the quad, 30 across and 40 down, tell the left and
        // top corners from the right and bottom ones.
        for (SDL_Vertex& v : c) {
            v.position.x += v.position.x < 30 ? 0.6f : 0.4f;
            v.position.y += v.position.y < 40 ? 0.5f : -0.3f;
        }
    });
    // With no rule given, edges go to the nearest pixel: 10.6 to 11 and 50.4 to 50 give a width of
    // 39, and 30.5 to 31 and 49.7 to 50 give a height of 19.
    const std::optional<engine::QuadCopy> nearest = engine::AsQuadCopy(corners.data(), 0, 0);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->target.x, 11);  // the pixels whose centres are inside
    EXPECT_EQ(nearest->target.y, 31);  // 30.5 rounds away from zero
    EXPECT_EQ(nearest->target.w, 39);
    EXPECT_EQ(nearest->target.h, 19);
    // Here the fractions are dropped: 10 to 50 is 40 wide, and 30 to 49 is 19 high. The height
    // equals the one above, so it is the top edge that tells the two rules apart vertically.
    const std::optional<engine::QuadCopy> truncated =
        engine::AsQuadCopy(corners.data(), 0, 0, engine::PixelEdges::Truncated);
    ASSERT_TRUE(truncated);
    EXPECT_EQ(truncated->target.x, 10);  // what the software renderer's triangles fill
    EXPECT_EQ(truncated->target.y, 30);
    EXPECT_EQ(truncated->target.w, 40);
    EXPECT_EQ(truncated->target.h, 19);
}

}  // namespace
