/*
 * Checks a box stored as a center and extents (half sizes) but built from a center and a full
 * size. Corners and size are derived from those two fields, so the growth tests judge the box by
 * its corners, while the overlap tests treat its faces as part of it.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"

namespace {

using engine::Bounds;
using engine::Vector3;

TEST(Bounds, SizeMinMaxFollowCenterAndExtents) {
    const Bounds b{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}};
    EXPECT_EQ(b.extents, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(b.size(), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b.min(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 4.0f, 6.0f));
    Bounds fromCorners;
    fromCorners.SetMinMax({0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 6.0f});
    EXPECT_EQ(fromCorners, b);
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds b{Vector3::zero, Vector3::zero};
    b.Encapsulate({1.0f, -2.0f, 0.0f});
    EXPECT_EQ(b.min(), Vector3(0.0f, -2.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(1.0f, 0.0f, 0.0f));
    // The added box spans (4, -1, -1) to (6, 1, 1), so y stays at -2 below while the other faces
    // move out.
    b.Encapsulate(Bounds{{5.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}});
    EXPECT_EQ(b.min(), Vector3(0.0f, -2.0f, -1.0f));
    EXPECT_EQ(b.max(), Vector3(6.0f, 1.0f, 1.0f));
    b.Encapsulate({3.0f, 0.0f, 0.0f});  // already inside: unchanged
    EXPECT_EQ(b.max(), Vector3(6.0f, 1.0f, 1.0f));
    b.Expand(2.0f);
    // The amount is added to the full size, so each face moves by half: 6 becomes 7.
    EXPECT_EQ(b.max(), Vector3(7.0f, 2.0f, 2.0f));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    const Bounds b{Vector3::zero, {2.0f, 2.0f, 2.0f}};
    EXPECT_TRUE(b.Contains({1.0f, 1.0f, 1.0f}));  // a corner
    EXPECT_TRUE(b.Contains({0.0f, -0.5f, 0.2f}));
    EXPECT_FALSE(b.Contains({1.01f, 0.0f, 0.0f}));
    EXPECT_TRUE(b.Intersects({{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}));  // touching faces
    EXPECT_TRUE(b.Intersects({{0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}}));
    // Only z is apart, 1 against 1.1; one separated axis is enough.
    EXPECT_FALSE(b.Intersects({{2.0f, 2.0f, 2.1f}, {2.0f, 2.0f, 2.0f}}));
}

}  // namespace
