// The neighbourhood queries of the enemy board, each against a board with a dead enemy on it:
// which cells each looks at, in which order, and whether dead enemies count; then the group
// queries with the pruning of the triples.

#include <gtest/gtest.h>

#include <functional>

#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using fight_testing::UnitSpec;

// Asks the board zone for neighbours, rows, columns and groups, and compares the answers as text,
// so that order is checked along with content. The tests place enemies through the board helper,
// which kills some of them afterwards, then run a table of queries held as lambdas. The lambdas
// read the zone when they are called, so the board must be set up before a case runs.
class BoardQueriesTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpBoard();
    }
    // Places the enemies on a new 5×5 (or 6×6) page, then kills those listed in `dead`.
    void Board(const std::vector<Vector2I>& cells, const std::vector<Vector2I>& dead = {},
               bool is66 = false) {
        std::vector<UnitSpec> units;
        for (Vector2I cell : cells) units.push_back({cell});
        Page({is66, 10, units});
        for (Vector2I cell : dead) Kill(cell);
    }
    // Hit points go to 0 before the death is booked, as the board's death call does not set them
    // here. The assertion ends only this helper when the cell is empty; the calling test carries
    // on.
    void Kill(Vector2I cell) {
        const auto enemy = zone_->GetEnemyAtPos(cell);
        ASSERT_TRUE(enemy);
        enemy->mHp = 0;
        zone_->EmyDead(enemy);
    }
};

// y\x  0 1 2 3 4
//  0   A . B . .
//  1   . C . . D
//  2   E . f . .        f: dead
//  3   . . . . .
//  4   G . . . H
TEST_F(BoardQueriesTest, EveryCellQueryLooksAtItsCellsInOrderAndCountsWhomItSays) {
    Board({{0, 0}, {2, 0}, {1, 1}, {4, 1}, {0, 2}, {2, 2}, {0, 4}, {4, 4}}, {{2, 2}});
    struct Case {
        const char* query;
        std::function<std::string()> run;
        const char* expected;
    };
    // Neighbours come row by row from the top and left to right within a row; cells off the layout
    // are left out and do not wrap round.
    const Case cases[] = {
        {"GetEnemyRoundFor8 (1, 1)",
         [&] {
             return Cells(zone_->GetEnemyRoundFor8({1, 1}));
         },
         "(0, 0) (2, 0) (0, 2) (2, 2)"},
        {"GetEnemyRoundFor8 (1, 3)",
         [&] {
             // Row 3 holds nobody, so the result jumps from row 2 to row 4; the dead enemy at (2,
             // 2) is included.
             return Cells(zone_->GetEnemyRoundFor8({1, 3}));
         },
         "(0, 2) (2, 2) (0, 4)"},
        {"GetEnemyRoundFor8Alive (1, 1)",
         [&] {
             // The same cell as the first case, but the dead enemy at (2, 2) drops out.
             return Cells(zone_->GetEnemyRoundFor8Alive({1, 1}));
         },
         "(0, 0) (2, 0) (0, 2)"},
        {"GetEnemyVHFor4 (1, 0)",
         [&] {
             // The cell above (1, 0) is off the board, which leaves left, right and below.
             return Cells(zone_->GetEnemyVHFor4({1, 0}));
         },
         "(0, 0) (2, 0) (1, 1)"},
        {"GetEnemyVHFor4 (2, 1)",
         [&] {
             return Cells(zone_->GetEnemyVHFor4({2, 1}));
         },
         "(2, 0) (1, 1) (2, 2)"},
        {"GetEnemyObliqueFor4 (1, 1)",
         [&] {
             return Cells(zone_->GetEnemyObliqueFor4({1, 1}));
         },
         "(0, 0) (2, 0) (0, 2) (2, 2)"},
        {"GetEmptyVHFor4 (2, 1)",
         [&] {
             // Above and left stand living enemies and below lies the dead one, which still
             // occupies its cell, so only the right-hand cell is empty.
             return Cells(zone_->GetEmptyVHFor4({2, 1}));
         },
         "(3, 1)"},
        {"GetEmptyVHFor4 (1, 2)",
         [&] {
             return Cells(zone_->GetEmptyVHFor4({1, 2}));
         },
         "(1, 3)"},
        {"GetZoneGridVHFor4 (4, 2)",
         [&] {
             // This query returns cells whether or not anyone stands on them. The right neighbour
             // would be (5, 2), off the layout.
             return Cells(zone_->GetZoneGridVHFor4({4, 2}));
         },
         "(4, 1) (3, 2) (4, 3)"},
        {"GetZoneGridVHFor4 (1, 1)",
         [&] {
             return Cells(zone_->GetZoneGridVHFor4({1, 1}));
         },
         "(1, 0) (0, 1) (2, 1) (1, 2)"},
        {"GetZoneGridObliqueFor4 (0, 0)",
         [&] {
             return Cells(zone_->GetZoneGridObliqueFor4({0, 0}));
         },
         "(1, 1)"},
        {"GetZoneGridObliqueFor4 (3, 3)",
         [&] {
             return Cells(zone_->GetZoneGridObliqueFor4({3, 3}));
         },
         "(2, 2) (4, 2) (2, 4) (4, 4)"},
        {"GetEnemyRightColumn3 (1, 1)",
         [&] {
             // Looks at (2, 0), (2, 1) and (2, 2): the middle one is empty and the dead enemy on
             // the last one counts.
             return Cells(zone_->GetEnemyRightColumn3({1, 1}));
         },
         "(2, 0) (2, 2)"},
        {"GetEnemyLeftColumn3 (1, 1)",
         [&] {
             return Cells(zone_->GetEnemyLeftColumn3({1, 1}));
         },
         "(0, 0) (0, 2)"},
        {"GetEnemyTopRow3 (1, 1)",
         [&] {
             return Cells(zone_->GetEnemyTopRow3({1, 1}));
         },
         "(0, 0) (2, 0)"},
        {"GetEnemyDownRow3 (1, 1)",
         [&] {
             return Cells(zone_->GetEnemyDownRow3({1, 1}));
         },
         "(0, 2) (2, 2)"},
        {"GetEnemyDownRow3 (4, 4)",
         [&] {
             // The row below the last one does not exist, so the result is empty and not an error.
             return Cells(zone_->GetEnemyDownRow3({4, 4}));
         },
         ""},
        {"GetEnemyByRow 0", [&] { return Cells(zone_->GetEnemyByRow(0)); }, "(0, 0) (2, 0)"},
        {"GetEnemyByRow 2", [&] { return Cells(zone_->GetEnemyByRow(2)); }, "(0, 2)"},
        {"GetEnemyByColumn 4", [&] { return Cells(zone_->GetEnemyByColumn(4)); }, "(4, 1) (4, 4)"},
        {"GetEnemyByColumn 3", [&] { return Cells(zone_->GetEnemyByColumn(3)); }, ""},
        {"GetEnemyAlone", [&] { return Cells(zone_->GetEnemyAlone()); }, "(4, 1) (0, 4) (4, 4)"},
        {"GetEnemyEnclosure",
         [&] {
             // One entry for each living enemy in alive-list order, with the number of living
             // enemies on its eight neighbouring cells. (1, 1) has 3, from (0, 0), (2, 0) and (0,
             // 2); the dead one at (2, 2) neither adds to it nor gets an entry.
             std::string text;
             for (const EnemyAroundTray& row : zone_->GetEnemyEnclosure())
                 text += row.mEnemy->mPos.ToString() + "=" + std::to_string(row.roundValue) + " ";
             return text;
         },
         "(0, 0)=1 (2, 0)=1 (1, 1)=3 (4, 1)=0 (0, 2)=1 (0, 4)=0 (4, 4)=0 "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.query;
}

TEST_F(BoardQueriesTest, PositionLookupsSeeTheDeadOnTheirCellAndNothingOffTheLayout) {
    Board({{1, 1}, {3, 3}}, {{3, 3}});
    // A dead enemy can still be found on its cell by the plain lookup, and it is the same object
    // that the dead list holds.
    EXPECT_EQ(zone_->GetEnemyAtPos({3, 3}), zone_->deadList().front());
    EXPECT_FALSE(zone_->GetliveEnemyAtPos({3, 3}));
    EXPECT_EQ(zone_->GetliveEnemyAtPos({1, 1}), zone_->aliveList().front());
    EXPECT_FALSE(zone_->GetEnemyAtPos({2, 2}));
    // The column 5 and, below, the row 5 lie just past the 5×5 layout, where the last cell is (4,
    // 4).
    EXPECT_FALSE(zone_->GetZoneGrid(5, 2));
    EXPECT_FALSE(zone_->GetZoneGrid({4, 5}));
    EXPECT_TRUE(zone_->GetZoneGrid(4, 4));
    EXPECT_EQ(Cells(zone_->GetEnemyVHFor4({4, 2})), "");

    // The same column 5 exists once the page is 6×6, so the bounds follow the layout in use.
    Board({{5, 0}}, {}, true);
    EXPECT_TRUE(zone_->GetZoneGrid(5, 2));
    EXPECT_EQ(Cells(zone_->GetEnemyVHFor4({4, 0})), "(5, 0)");
}

TEST_F(BoardQueriesTest, GroupQueriesPairWithAnyPartnerAndTriplesDropPairsOnlyBesideATriple) {
    struct Case {
        const char* what;
        std::vector<Vector2I> cells;
        std::vector<Vector2I> dead;
        bool is66;
        std::function<std::vector<EnemyGroup>()> run;
        const char* expected;
    };
    // A null list makes the query start from every living enemy on the board.
    const EnemyUnits* all = nullptr;
    // Declared outside the cases because the query is given its address; the case that uses it
    // fills it when it runs.
    EnemyUnits chosen;
    // Each living enemy starts a group with the partners found on the next cells to the right or
    // below. In the first case (2, 0) gives a triple, while (2, 1) and (4, 0) give only pairs; one
    // triple is enough to drop all pairs. Without any triple the pairs stay, even (2, 0) with (2,
    // 2) across the empty (2, 1).
    const Case cases[] = {
        {"vertical triples beside a pair are pruned to the triple",
         {{2, 0}, {2, 1}, {2, 2}, {4, 0}, {4, 1}},
         {},
         false,
         [&] { return zone_->GetEnemyVerticalFor3(all); },
         "[(2, 0) (2, 1) (2, 2)]"},
        {"only pairs: all stay, one across an empty cell",
         {{2, 0}, {2, 2}, {0, 3}, {0, 4}},
         {},
         false,
         [&] { return zone_->GetEnemyVerticalFor3(all); },
         "[(2, 0) (2, 2)] [(0, 3) (0, 4)]"},
        {"horizontal triples: the pair of the next cell and the far pair go",
         {{0, 0}, {1, 0}, {2, 0}, {0, 4}, {1, 4}},
         {},
         false,
         [&] { return zone_->GetEnemyHorizonFor3(all); },
         "[(0, 0) (1, 0) (2, 0)]"},
        {"two triples stay in their order",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {},
         false,
         [&] { return zone_->GetEnemyHorizonFor3(all); },
         "[(0, 0) (1, 0) (2, 0)] [(1, 0) (2, 0) (3, 0)]"},
        {"dead partners count, dead starters do not",
         {{0, 0}, {1, 0}, {2, 0}},
         {{1, 0}, {2, 0}},
         false,
         [&] { return zone_->GetEnemyHorizonFor3(all); },
         "[(0, 0) (1, 0) (2, 0)]"},
        {"the 6×6 board's last column takes part",
         {{3, 5}, {5, 5}},
         {},
         true,
         [&] { return zone_->GetEnemyHorizonFor3(all); },
         "[(3, 5) (5, 5)]"},
        {"vertical pairs with a dead partner",
         {{1, 0}, {1, 1}, {3, 2}, {3, 3}},
         {{1, 1}},
         false,
         [&] { return zone_->GetEnemyVerticalFor2(all); },
         "[(1, 0) (1, 1)] [(3, 2) (3, 3)]"},
        {"pairs of a given list only",
         {{1, 0}, {1, 1}, {3, 2}, {3, 3}},
         {},
         false,
         [&] {
             // The list limits who may start a group, not who may join: (3, 3) is not in it and is
             // still found as the partner. The enemy is looked up here because it must belong to
             // this case's board.
             chosen = {zone_->GetEnemyAtPos({3, 2})};
             return zone_->GetEnemyVerticalFor2(&chosen);
         },
         "[(3, 2) (3, 3)]"},
        {"horizontal pairs end at the layout's edge",
         {{3, 0}, {4, 0}, {4, 2}},
         {},
         false,
         [&] { return zone_->GetEnemyHorizonFor2(all); },
         "[(3, 0) (4, 0)]"},
    };
    for (const Case& c : cases) {
        Board(c.cells, c.dead, c.is66);
        const std::vector<EnemyGroup> groups = c.run();
        EXPECT_EQ(Cells(groups), c.expected) << c.what;
        // The queries leave the group's value at 0.
        for (const EnemyGroup& group : groups) EXPECT_EQ(group._value, 0) << c.what;
    }
}

}  // namespace
