// Building a page on the enemy board: which layout, which page, the enemies' values from the
// template and the page, revives from the buffs, where the enemies and their hearts stand, and
// what a bad unit or a bad hit-point base does.

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using fight_testing::UnitSpec;
using Lines = std::vector<std::string>;

// Builds pages through the fixture and checks the board that results. A page or a written map goes
// in, the board zone turns its units into enemies on cells, and the tests read back the lists, the
// cells, the scene objects and the error log. The log gathers lines across a test, so it is
// cleared where only the next build's lines are to be counted.
class BoardPagesTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpBoard();
    }
};

// Runs the same page on both layouts. The corner cell (4, 4) or (5, 5) exists only if the right
// layout was chosen, or is its last cell.
TEST_F(BoardPagesTest, APageStandsOnItsLayoutWithTruncatedHitPointsAndItsRevives) {
    struct Case {
        bool is66;
        Vector2I corner;  // the last cell of the layout
        float hpBase;
        int hp;  // trunc(1.5 × hpBase)
    };
    // The bases are picked so that truncating differs from rounding up: 1.5 × 10.9 = 16.35 gives
    // 16, and 1.5 × 7 = 10.5 gives 10.
    for (const Case& c : {Case{false, {4, 4}, 10.9f, 16}, Case{true, {5, 5}, 7.0f, 10}}) {
        SCOPED_TRACE(c.is66 ? "6x6" : "5x5");
        // The third value of a unit is its revive buff, a float that is truncated: 2.7 gives 2
        // revives, 0.0 gives none, and the corner unit, which leaves it out, also has none.
        Page({c.is66,
              c.hpBase,
              {{{2, 1}, "emy_test", 2.7f}, {c.corner, "emy_still"}, {{0, 0}, "emy_test", 0.0f}}});
        EXPECT_EQ(zone_->mChooseEnemyPos, c.is66 ? zone_->m66Postion : zone_->m55Postion);
        EXPECT_EQ(zone_->m55Postion->gameObject()->activeSelf(), !c.is66);
        EXPECT_EQ(zone_->m66Postion->gameObject()->activeSelf(), c.is66);
        // The enemy list keeps the order in which the page names its units, not the order of the
        // cells.
        EXPECT_EQ(Cells(zone_->EnemyList()), "(2, 1) " + c.corner.ToString() + " (0, 0)");
        EXPECT_EQ(Cells(zone_->aliveList()), Cells(zone_->EnemyList()));
        EXPECT_TRUE(zone_->deadList().empty());

        const auto first = At(2, 1);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->mHp, c.hp);
        EXPECT_EQ(first->mMaxHp, c.hp);
        EXPECT_EQ(first->ReviveCount(), 2);
        EXPECT_EQ(At(0, 0)->ReviveCount(), 0);
        EXPECT_EQ(At(c.corner.x, c.corner.y)->ReviveCount(), 0);
        // This kind's hit points equal the truncated base, 10 or 7, so the factor 1.5 comes from
        // the other kind's template and not from the page.
        EXPECT_EQ(At(c.corner.x, c.corner.y)->mHp, static_cast<int>(c.hpBase));
        EXPECT_EQ(first->mArmorValue, 3);
        EXPECT_EQ(first->mAvoidanceValue, 4);
        EXPECT_EQ(first->mResiFire, 10);
        EXPECT_EQ(first->mResiIce, -20);
        EXPECT_EQ(first->mResiLight, 30);
        // The enemy refers to its cell through a weak pointer, so it has to be locked before it
        // can be compared.
        EXPECT_EQ(first->mZoneGrid.lock(), zone_->GetZoneGrid({2, 1}));
        EXPECT_EQ(zone_->GetZoneGrid({2, 1})->mEnemyList.size(), 1u);

        // The enemy stands on its marker under the enemy root, named by template and cell; its
        // heart display hangs at "hppos", or 30 units above the marker without one.
        const engine::Vector3 marker =
            zone_->GetZoneGrid({2, 1})->mBordPos->transform()->position();
        engine::GameObject* body = first->mResRoot->gameObject();
        EXPECT_EQ(body->name(), "Enemy_Test:2_1");
        EXPECT_EQ(body->transform()->parent(), zone_->EmyRoot->transform());
        EXPECT_EQ(body->transform()->position(), marker);
        ASSERT_TRUE(first->mHpBar);
        EXPECT_EQ(first->mHpBar->transform()->parent(), body->transform());
        EXPECT_EQ(first->mHpBar->transform()->position(), marker + engine::Vector3(0, 12, 0));
        const auto still = At(c.corner.x, c.corner.y);
        EXPECT_EQ(still->mHpBar->transform()->position(),
                  still->mResRoot->transform()->position() + engine::Vector3(0, 30, 0));
        EXPECT_TRUE(log_.errors().empty());
    }
}

TEST_F(BoardPagesTest, TheSavedPageIsBuiltNotTheTraysAndItIsKeptInsideTheMap) {
    // Page 0 is 5×5 and page 1 is 6×6 with a unit on (5, 5), so the cells alone tell which page
    // was built.
    const int level = WriteMap({{false, 10, {{{0, 0}}}}, {true, 10, {{{5, 5}}, {{1, 1}}}}});
    GameSave_Common::instance()->mLevelSave.mLevelPage = 1;
    ResetBoard(level);  // the tray names page 0
    EXPECT_EQ(Cells(zone_->EnemyList()), "(5, 5) (1, 1)");

    // The map's last page is 1, so a saved 7 is brought down to 1, written back to the save and
    // logged once.
    GameSave_Common::instance()->mLevelSave.mLevelPage = 7;
    log_.clear();
    ResetBoard(level);
    EXPECT_EQ(Cells(zone_->EnemyList()), "(5, 5) (1, 1)");
    EXPECT_EQ(GameSave_Common::instance()->mLevelSave.mLevelPage, 1);
    EXPECT_EQ(log_.errors().size(), 1u);
}

TEST_F(BoardPagesTest, ABadUnitIsSkippedWithOneLineAndTheRestStand) {
    // On a 5×5 layout x runs from 0 to 4, so 5 and -1 both miss. Good units stand before, between
    // and after the bad ones, which shows that a skip does not end the build.
    Page({false, 10, {{{1, 0}}, {{5, 2}}, {{2, 0}, "emy_nobody"}, {{-1, 0}}, {{3, 0}}}});
    EXPECT_EQ(Cells(zone_->EnemyList()), "(1, 0) (3, 0)");
    EXPECT_EQ(log_.errors(),
              (Lines{"uiFightEnemyZone: map 1-1 unit \"emy_test\" at (5, 2) stands off the "
                     "board's layout; the unit is skipped",
                     "uiFightEnemyZone: map 1-1 unit \"emy_nobody\" at (2, 0) names no enemy "
                     "entry; the unit is skipped",
                     "uiFightEnemyZone: map 1-1 unit \"emy_test\" at (-1, 0) stands off the "
                     "board's layout; the unit is skipped"}));
}

TEST_F(BoardPagesTest, AnEnemyWithoutHitPointsIsLoggedAndBookedTrulyDeadSoTheBoardCanBeWon) {
    // 1.5 × 0.5 = 0.75 truncates to 0 hit points. The three revives asked for must be dropped too,
    // since a dead enemy with a revive pending keeps the board from counting as all dead.
    Page({false, 0.5f, {{{2, 2}, "emy_test", 3.0f}}});
    EXPECT_EQ(log_.errors(), Lines{"关卡1_1,关卡HP数据有问题：0.5"});
    const auto enemy = At(2, 2);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->mHp, 0);
    EXPECT_EQ(enemy->ReviveCount(), 0);
    EXPECT_TRUE(enemy->isTrueDead());
    EXPECT_TRUE(zone_->aliveList().empty());
    EXPECT_EQ(Cells(zone_->deadList()), "(2, 2)");
    EXPECT_FALSE(enemy->mResRoot->mRenderObj->activeSelf());
    EXPECT_FALSE(enemy->mHpBar->activeSelf());
    EXPECT_TRUE(zone_->IsEmyAllDead());
}

TEST_F(BoardPagesTest, AResetDestroysTheLastBoardsEnemiesAndAMissingMapLeavesItEmpty) {
    Page({false, 10, {{{0, 0}}, {{1, 0}}}});
    // A weak pointer is needed here: a shared one would itself keep the unit alive and it could
    // never expire.
    const std::weak_ptr<EnemyUnit> old = At(0, 0);
    const engine::Ref<LREnemy> oldBody = old.lock()->mResRoot;
    ResetBoard(99);  // no such map
    // The old unit and its body are checked one frame after the reset.
    Step();
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(oldBody);
    EXPECT_TRUE(zone_->EnemyList().empty());
    EXPECT_FALSE(zone_->GetZoneGrid({0, 0})->GetEnemy());
    // A board without enemies counts as all dead.
    EXPECT_TRUE(zone_->IsEmyAllDead());
    EXPECT_EQ(log_.errors(), Lines{"主线关卡读取出错1-99"});
}

}  // namespace
