// The weapon search modes on small boards: what each mode finds, in which order, which enemies
// a draw chooses among (taken in alive-list order), how dead enemies count, and that nothing is
// found on a board whose enemies are all dead or without a mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_SearchSys.h"
#include "game/fight/board/GameTool_Battle.h"
#include "tests/game_fight/support/FightStageFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using fight_testing::UnitSpec;
using testing_support::ScriptedRandom;
using T = SearchdynamicType;

class WeaponSearchTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpBoard();
    }
    // Places the enemies on a new 5×5 page in the given order, then kills those in `dead`.
    void Board(const std::vector<Vector2I>& cells, const std::vector<Vector2I>& dead = {}) {
        std::vector<UnitSpec> units;
        for (Vector2I cell : cells) units.push_back({cell});
        Page({false, 10, units});
        for (Vector2I cell : dead) {
            const auto enemy = zone_->GetEnemyAtPos(cell);
            enemy->mHp = 0;
            zone_->EmyDead(enemy);
        }
    }
    LR_SearchSys* Mode(SearchMode mode, T type, std::vector<Vector2I> range = {}) {
        auto* search = engine::GameObject::Create("mode")->AddComponent<LR_SearchSys>();
        search->_searchMode = mode;
        search->_sdynamicType = type;
        search->mDynamicRange = std::move(range);
        return search;
    }
    // "live | dead" of one search.
    std::string Search(const LR_SearchSys* mode) {
        EnemyUnits live, dead;
        GameTool_Battle::GetSearchTarget(*zone_, mode, live, dead);
        return Cells(live) + " | " + Cells(dead);
    }
};

TEST_F(WeaponSearchTest, EachModeFindsItsEnemies) {
    struct Case {
        const char* what;
        std::vector<Vector2I> cells, dead;
        T type;
        std::vector<int> draws;  // integer results, in order
        std::string expected;
    };
    // The line board: (0, 1) is dead, (0, 2) and (0, 4) share the least column.
    const std::vector<Vector2I> lines{{0, 2}, {3, 1}, {0, 1}, {0, 4}, {2, 0}, {4, 3}};
    const std::vector<Vector2I> rows{{0, 0}, {1, 0}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
    const std::vector<Case> cases{
        {"left, first of the column", lines, {{0, 1}}, T::Left_f, {0}, "(0, 2) | "},
        {"left, second of the column", lines, {{0, 1}}, T::Left_f, {1}, "(0, 4) | "},
        {"right", lines, {{0, 1}}, T::Right_f, {0}, "(4, 3) | "},
        {"up: the least row", lines, {{0, 1}}, T::Up_f, {0}, "(2, 0) | "},
        {"down: the greatest row", lines, {{0, 1}}, T::Down_f, {0}, "(0, 4) | "},
        {"down, ties in alive order", rows, {}, T::Down_f, {2}, "(2, 3) | "},
        // (3, 3) and (4, 0) have no living neighbour; (0, 0) and (1, 0) stand together. The
        // shuffle swaps position 0 with (1 mod 2) and position 1 with (3 mod 2): reversed.
        {"alone, shuffled",
         {{0, 0}, {3, 3}, {1, 0}, {4, 0}},
         {},
         T::alone,
         {1, 3},
         "(4, 0) (3, 3) | "},
        {"alone, a dead neighbour does not count",
         {{0, 0}, {1, 0}},
         {{1, 0}},
         T::alone,
         {1},
         "(0, 0) | "},
        // Swaps with positions 2 mod 3, 2 and 3 mod 3.
        {"alone, none lonely: everyone, shuffled",
         {{0, 0}, {1, 0}, {1, 1}},
         {},
         T::alone,
         {2, 2, 3},
         "(1, 0) (0, 0) (1, 1) | "},
        {"surround: the most neighbours, in alive order",
         rows,
         {},
         T::surround,
         {},
         "(1, 0) (1, 3) | "},
        {"surround: dead neighbours do not count", rows, {{2, 3}}, T::surround, {}, "(1, 0) | "},
        {"surround: nobody surrounded gives everyone",
         {{4, 4}, {0, 0}, {2, 2}},
         {},
         T::surround,
         {},
         "(4, 4) (0, 0) (2, 2) | "},
        {"none", lines, {}, T::None, {}, " | "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board(c.cells, c.dead);
        ScriptedRandom random;
        for (const int draw : c.draws) random.Queue({draw});
        EXPECT_EQ(Search(Mode(SearchMode::dynamic, c.type)), c.expected);
        EXPECT_EQ(random.remaining(), 0u);
    }
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(WeaponSearchTest, TheStrongestIsTheFirstOfTheMostHitPoints) {
    Board({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    const auto hp = [&](int x, int hp) { zone_->GetEnemyAtPos({x, x})->mHp = hp; };
    hp(0, 10);
    hp(1, 30);
    hp(2, 20);
    hp(3, 30);
    const LR_SearchSys* strongest = Mode(SearchMode::dynamic, T::hp_highest);
    EXPECT_EQ(Search(strongest), "(1, 1) | ");
    hp(3, 31);
    EXPECT_EQ(Search(strongest), "(3, 3) | ");
}

TEST_F(WeaponSearchTest, AFixedRangeSortsItsCellsIntoLiveAndDead) {
    Board({{0, 0}, {1, 0}, {3, 0}}, {{1, 0}});
    // (2, 0) is empty and (5, 0) is off the 5×5 board; the range's order is kept.
    const LR_SearchSys* range =
        Mode(SearchMode::fixedrange, T::Left_f, {{3, 0}, {2, 0}, {5, 0}, {1, 0}, {0, 0}});
    EXPECT_EQ(Search(range), "(3, 0) (0, 0) | (1, 0)");
    EXPECT_EQ(Cells(GameTool_Battle::GetSearchZoneGrid(*zone_, range)),
              "(3, 0) (2, 0) (1, 0) (0, 0)");
}

TEST_F(WeaponSearchTest, AnAllDeadBoardOrNoModeFindsNothing) {
    Board({{0, 0}, {1, 0}}, {{0, 0}, {1, 0}});
    for (const T type :
         {T::Left_f, T::Right_f, T::Up_f, T::Down_f, T::alone, T::surround, T::hp_highest}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(Search(Mode(SearchMode::dynamic, type)), " | ");
    }
    // A fixed range still lists the dead on its cells.
    EXPECT_EQ(Search(Mode(SearchMode::fixedrange, T::None, {{1, 0}})), " | (1, 0)");
    EXPECT_EQ(Search(nullptr), " | ");
    EXPECT_TRUE(GameTool_Battle::GetSearchZoneGrid(*zone_, nullptr).empty());
}

TEST_F(WeaponSearchTest, TheDirectionBetweenEnemiesIsTheirCells) {
    Board({{2, 2}, {3, 1}});
    EXPECT_EQ(GameTool_Battle::GetEnemyDirect(*At(2, 2), *At(3, 1)), eDirectionType::Right);
    EXPECT_EQ(GameTool_Battle::GetEnemyDirect(*At(3, 1), *At(2, 2)), eDirectionType::Left);
    EXPECT_EQ(GameTool_Battle::GetEnemyDirect(*At(2, 2), *At(2, 2)), eDirectionType::Left);
}

}  // namespace
