/*
 * Checks the points laid out for rows, columns and grids around an anchor, and the extent of a set
 * of points. Neighbours lie one step apart, which is the size plus the gap, and the side says
 * which part of the layout sits on the anchor. Rows run to the right and columns down whatever the
 * side, so a side shifts the whole set and does not reverse it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/utils/tool/ToolCore.h"

namespace {

using engine::Vector2;
using Points = std::vector<Vector2>;

// Expected offsets from the anchor along the one axis that varies. Three points span 2 × 12 = 24,
// so Right shifts a row by −24 and Mid by −12; halfAdd takes off another 5, half the size of 10.
struct LineCase {
    eDirectionType side;
    bool halfAdd;
    std::vector<float> expected;
};

// Three points of size 10 with a gap of 2 (a step of 12) around the anchor (0, 0).
const LineCase kRows[] = {
    {eDirectionType::Left, false, {0, 12, 24}},
    {eDirectionType::Right, false, {-24, -12, 0}},
    {eDirectionType::Mid, false, {-12, 0, 12}},
    {eDirectionType::Left, true, {-5, 7, 19}},
    {eDirectionType::Mid, true, {-17, -5, 7}},
    {eDirectionType::Up, false, {0, 12, 24}},  // not a row side: no shift
};

// Here y falls from point to point, so Down shifts by +24 and Mid by +12 to bring the anchor to
// the last or middle point. halfAdd still subtracts 5.
const LineCase kColumns[] = {
    {eDirectionType::Up, false, {0, -12, -24}},   {eDirectionType::Down, false, {24, 12, 0}},
    {eDirectionType::Mid, false, {12, 0, -12}},   {eDirectionType::Up, true, {-5, -17, -29}},
    {eDirectionType::Left, false, {0, -12, -24}},  // not a column side: no shift
};

TEST(ToolCoreLayoutTest, RowsRunRightFromTheirAnchorSide) {
    for (const LineCase& row : kRows) {
        Points expected;
        // Only x changes along a row; y stays at the anchor's 7, with halfAdd too.
        for (float x : row.expected) expected.push_back({x + 100.0f, 7.0f});
        EXPECT_EQ(ToolCore::GetPosSort2DHortizontal({100, 7}, row.side, 3, 10, 2, row.halfAdd),
                  expected)
            << "side " << static_cast<int>(row.side) << ", half " << row.halfAdd;
    }
    EXPECT_TRUE(
        ToolCore::GetPosSort2DHortizontal({1, 1}, eDirectionType::Mid, 0, 10, 2, false).empty());
    // A single point spans nothing, so even Right leaves it on the anchor.
    EXPECT_EQ(ToolCore::GetPosSort2DHortizontal({1, 1}, eDirectionType::Right, 1, 10, 2, false),
              (Points{{1, 1}}));
}

TEST(ToolCoreLayoutTest, ColumnsRunDownFromTheirAnchorSide) {
    for (const LineCase& column : kColumns) {
        Points expected;
        for (float y : column.expected) expected.push_back({-3.0f, y + 50.0f});
        EXPECT_EQ(ToolCore::GetPosSort2DVertical({-3, 50}, column.side, 3, 10, 2, column.halfAdd),
                  expected)
            << "side " << static_cast<int>(column.side) << ", half " << column.halfAdd;
    }
    // A negative count gives an empty list, as zero does for rows.
    EXPECT_TRUE(
        ToolCore::GetPosSort2DVertical({0, 0}, eDirectionType::Up, -2, 10, 2, false).empty());
}

struct GridCase {
    Vector2 count;
    eDirectionType side;
    Points expected;
};

TEST(ToolCoreLayoutTest, GridsGoRowByRowFromTheTop) {
    const Vector2 anchor{10, 20};
    // A count of 0 × 0 still gives the anchor, but 3 × 0 gives nothing. Fractions are cut off, so
    // 2.9 columns are 2. For RightDown with 2 × 2, x shifts by −4 and y by +7, so the first point
    // is (6, 27) and the last is the anchor. Left centres the rows: 20 + 7 / 2 = 23.5.
    const GridCase cases[] = {
        {{1, 1}, eDirectionType::LeftUp, {{10, 20}}},
        {{0, 0}, eDirectionType::Mid, {{10, 20}}},
        {{2, 1}, eDirectionType::LeftUp, {{10, 20}, {14, 20}}},
        {{2, 1}, eDirectionType::Mid, {{8, 20}, {12, 20}}},
        {{3, 0}, eDirectionType::Mid, {}},
        // Columns 4 apart (size 3, gap 1), rows 7 apart (size 5, gap 2).
        {{2, 2}, eDirectionType::RightDown, {{6, 27}, {10, 27}, {6, 20}, {10, 20}}},
        {{2.9f, 2}, eDirectionType::Left, {{10, 23.5f}, {14, 23.5f}, {10, 16.5f}, {14, 16.5f}}},
        {{3, 2}, eDirectionType::Up, {{6, 20}, {10, 20}, {14, 20}, {6, 13}, {10, 13}, {14, 13}}},
    };
    for (const GridCase& grid : cases) {
        const Points field =
            ToolCore::GetPosSort2DField(anchor, grid.side, grid.count, {3, 5}, {1, 2}, false);
        EXPECT_EQ(field, grid.expected) << grid.count << " side " << static_cast<int>(grid.side);
        // Despite its name, this variant has to return the same points in the same row-by-row
        // order.
        EXPECT_EQ(ToolCore::GetPosSort2DFieldVerticalColumn(anchor, grid.side, grid.count, {3, 5},
                                                            {1, 2}, false),
                  field);
    }
    // Half sizes move every point half a cell left and down.
    EXPECT_EQ(
        ToolCore::GetPosSort2DField(anchor, eDirectionType::LeftUp, {2, 1}, {3, 5}, {1, 2}, true),
        (Points{{8.5f, 17.5f}, {12.5f, 17.5f}}));
}

TEST(ToolCoreLayoutTest, FieldSizeIsTheExtentOfThePoints) {
    // Largest minus smallest on each axis: 4 − 1 = 3 and 5 − (−1) = 6. These are distances between
    // points, so a single point gives zero.
    EXPECT_EQ(ToolCore::GetFieldSize({{1, 5}, {4, -1}}), Vector2(3, 6));
    EXPECT_EQ(ToolCore::GetFieldSize({{2, 2}}), Vector2(0, 0));
    // Beyond the old ±99 999 sentinels.
    EXPECT_EQ(ToolCore::GetFieldSize({{200000, 150000}, {300000, 250000}}),
              Vector2(100000, 100000));
    // An empty list has no extent.
    EXPECT_EQ(ToolCore::GetFieldSize({}), Vector2(0, 0));
}

}  // namespace
