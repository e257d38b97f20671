// The board directions of the battle helpers: the direction from one cell to another, a random
// direction that stays on the board, and the neighbour in a direction.

#include <gtest/gtest.h>

#include <vector>

#include "game/fight/board/GameTool_Battle.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using D = eDirectionType;
using testing_support::ScriptedRandom;

TEST(BoardDirectionsTest, TheColumnDecidesBeforeTheRow) {
    struct Case {
        Vector2I from, to;
        D expected;
    };
    const std::vector<Case> cases{
        {{2, 2}, {3, 2}, D::Right}, {{2, 2}, {1, 2}, D::Left},  {{2, 2}, {2, 3}, D::Down},
        {{2, 2}, {2, 1}, D::Up},    {{2, 2}, {3, 1}, D::Right}, {{2, 2}, {1, 3}, D::Left},
        {{2, 2}, {2, 2}, D::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.ToString());
        EXPECT_EQ(GameTool_Battle::GetEnemyDirect(c.from, c.to), c.expected);
    }
}

TEST(BoardDirectionsTest, ARandomDirectionStaysOnTheBoard) {
    struct Case {
        Vector2I pos;
        int width, height;
        std::vector<D> candidates;  // in the order the draw indexes them
    };
    const std::vector<Case> cases{
        {{0, 0}, 5, 5, {D::Right, D::Down}},
        {{4, 4}, 5, 5, {D::Left, D::Up}},
        {{2, 2}, 5, 5, {D::Right, D::Left, D::Down, D::Up}},
        {{0, 2}, 1, 5, {D::Down, D::Up}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos.ToString());
        for (int i = 0; i < static_cast<int>(c.candidates.size()); ++i) {
            ScriptedRandom random{i};
            EXPECT_EQ(GameTool_Battle::GetRandomDirect(c.pos, c.width, c.height),
                      c.candidates[static_cast<std::size_t>(i)]);
            EXPECT_EQ(random.remaining(), 0u);
        }
    }
    // A 1 x 1 board has no neighbour: Mid, and nothing is drawn.
    ScriptedRandom random{0};
    EXPECT_EQ(GameTool_Battle::GetRandomDirect({0, 0}, 1, 1), D::Mid);
    EXPECT_EQ(random.remaining(), 1u);
}

TEST(BoardDirectionsTest, TheNeighbourInADirectionMayLieOffTheBoard) {
    const std::vector<std::pair<D, Vector2I>> cases{
        {D::Left, {-1, 0}},    {D::Right, {1, 0}},
        {D::Up, {0, -1}},      {D::Down, {0, 1}},
        {D::LeftUp, {-1, -1}}, {D::LeftDown, {-1, 1}},
        {D::RightUp, {1, -1}}, {D::RightDown, {1, 1}},
        {D::Mid, {0, 0}},      {static_cast<D>(42), {0, 0}},
    };
    for (const auto& [direct, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(direct));
        EXPECT_EQ(GameTool_Battle::GetPosFromDirect({0, 0}, direct), expected);
    }
}

}  // namespace
