/*
 * Builds rectangles from a corner and a size and checks the edges, centre and overlap answers that
 * follow from them. Containment runs over a table of points, each tried against a rectangle and
 * the same area given with negative sizes.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

namespace {

using engine::Rect;
using engine::Vector2;

TEST(Rect, EdgesCenterAndMinMax) {
    const Rect r{1.0f, 2.0f, 4.0f, 6.0f};
    EXPECT_EQ(r.min(), Vector2(1.0f, 2.0f));
    EXPECT_EQ(r.max(), Vector2(5.0f, 8.0f));
    EXPECT_EQ(r.center(), Vector2(3.0f, 5.0f));
    EXPECT_EQ(r.size(), Vector2(4.0f, 6.0f));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f), r);
    Rect moved = r;
    // Moving the centre keeps the size: half of 4 by 6 is 2 by 3, so the corner lands at -2, -3.
    moved.SetCenter({0.0f, 0.0f});
    EXPECT_EQ(moved, Rect(-2.0f, -3.0f, 4.0f, 6.0f));
}

struct ContainsCase {
    Vector2 point;
    bool inside;
};

// Points on x = 0 or y = 0 count as inside and those on x = 10 or y = 5 do not, so rectangles laid
// side by side do not both claim a shared edge.
class RectContains : public testing::TestWithParam<ContainsCase> {};

TEST_P(RectContains, IncludesMinimumEdgesAndExcludesMaximumEdges) {
    const ContainsCase c = GetParam();
    const Rect r{0.0f, 0.0f, 10.0f, 5.0f};
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
    // The same rectangle given from its far corner contains nothing unless inverse is allowed.
    const Rect inverse{10.0f, 5.0f, -10.0f, -5.0f};
    EXPECT_FALSE(inverse.Contains(c.point));
    EXPECT_EQ(inverse.Contains(c.point, true), c.inside) << c.point;
}

INSTANTIATE_TEST_SUITE_P(
    Points, RectContains,
    testing::Values(ContainsCase{{5.0f, 2.0f}, true}, ContainsCase{{0.0f, 0.0f}, true},
                    ContainsCase{{10.0f, 2.0f}, false}, ContainsCase{{5.0f, 5.0f}, false},
                    ContainsCase{{-0.1f, 2.0f}, false}, ContainsCase{{9.99f, 4.99f}, true}));

TEST(Rect, OverlapsNeedsSharedAreaNotJustATouch) {
    const Rect r{0.0f, 0.0f, 10.0f, 10.0f};
    EXPECT_TRUE(r.Overlaps({5.0f, 5.0f, 10.0f, 10.0f}));
    EXPECT_TRUE(r.Overlaps({2.0f, 2.0f, 1.0f, 1.0f}));    // inside
    EXPECT_FALSE(r.Overlaps({10.0f, 0.0f, 5.0f, 5.0f}));  // touching edge
    EXPECT_FALSE(r.Overlaps({0.0f, 11.0f, 5.0f, 5.0f}));
    const Rect inverse{15.0f, 15.0f, -10.0f, -10.0f};
    // The negative size spans 5 to 15 on both axes, sharing 5 to 10 with r, yet it counts only
    // when inverse is allowed.
    EXPECT_FALSE(r.Overlaps(inverse));
    EXPECT_TRUE(r.Overlaps(inverse, true));
}

}  // namespace
