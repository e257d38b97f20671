// Deaths and revives on the board: the booking between the lists, the revive's timing by the
// length of the come-out clip (frames of 1/64 s), what the enemy is while a revive is pending,
// the sounds of a life, and a reset that ends a pending revive.

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Kills enemies on small pages and steps the clock frame by frame to see when and how they return.
// A death moves the unit from the alive list to the dead list and, if a revive is left, starts a
// fight routine that later moves it back. Meanwhile the unit is neither alive nor truly dead,
// which keeps the board from being won. The tests cover that timing, the bookkeeping around it,
// and what happens when the routine is stopped or the board is rebuilt.
class EnemyReviveTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpBoard();
    }
    // Sets the hit points to 0 first and then books the death. The returned shared pointer keeps
    // the unit alive, so tests that wait for it to expire store the result in a weak pointer.
    std::shared_ptr<EnemyUnit> KillAt(int x, int y) {
        auto enemy = At(x, y);
        enemy->mHp = 0;
        zone_->EmyDead(enemy);
        return enemy;
    }
    // Gives "none" when there are no remains, when they have no animator, or when no clip is set,
    // so a comparison never reads through null.
    static std::string Remains(const LREnemy& view) {
        const auto* control =
            view.mSkeletonBody ? view.mSkeletonBody->GetComponent<AnimatorControl>() : nullptr;
        return control && control->aniStr() ? *control->aniStr() : "none";
    }
    static std::string Current(const LREnemy& view) {
        const auto* control = view.AnimatorCtrl();
        return control && control->aniStr() ? *control->aniStr() : "none";
    }
};

TEST_F(EnemyReviveTest, ARevivalTakesTwoAndAHalfSecondsOrTheComeOutClipWhenThatIsLonger) {
    struct Case {
        const char* kind;
        int comeOutFrame;  // frames after the death when the come-out starts
        int reviveFrame;   // frames after the death when the revive is booked
    };
    // The whole wait is the longer of 2.5 s and the clip, and the clip is timed to end with it.
    // For 1.0 s that is 96 + 64 = 160 frames; for 3.0 s the clip starts at once and takes 192.
    const Case cases[] = {
        {"emy_test", 96, 160},    // clip 1.0 s: 1.5 s of waiting, then the clip
        {"emy_slow", 0, 192},     // clip 3.0 s: no first wait
        {"emy_still", 160, 160},  // no animator: 2.5 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The second enemy stays alive, so the list order can show that the revived one is added
        // at the end.
        Page({false, 10, {{{1, 1}, c.kind, 1.0f}, {{3, 3}}}});
        Step();
        const auto enemy = KillAt(1, 1);
        const LREnemy& view = *enemy->mResRoot;
        const bool animated = view.AnimatorCtrl() != nullptr;
        // Frame 0 is the moment of death itself and is checked without a step, because the slow
        // kind starts its come-out right there.
        for (int frame = 0; frame <= c.reviveFrame; ++frame) {
            if (frame > 0) Step();
            if (frame == c.comeOutFrame && animated) {
                EXPECT_EQ(Remains(view), "dh_tc") << frame;
                EXPECT_EQ(Current(view), "dh_rc") << frame;
                EXPECT_TRUE(view.mRenderObj->activeSelf()) << frame;
            }
            // On the last frame the enemy is already back, so the checks for a pending revive must
            // not run on it.
            if (frame == c.reviveFrame) break;
            EXPECT_FALSE(enemy->isAlive()) << frame;
            EXPECT_FALSE(enemy->isTrueDead()) << frame;
            EXPECT_FALSE(zone_->IsEmyAllDead()) << frame;
            EXPECT_EQ(Cells(zone_->deadList()), "(1, 1)") << frame;
        }
        EXPECT_TRUE(enemy->isAlive());
        EXPECT_EQ(enemy->mHp, enemy->mMaxHp);
        EXPECT_GT(enemy->mHp, 0);
        EXPECT_EQ(enemy->ReviveCount(), 0);
        EXPECT_EQ(Cells(zone_->aliveList()), "(3, 3) (1, 1)");
        EXPECT_TRUE(zone_->deadList().empty());
        EXPECT_TRUE(enemy->mHpBar->activeSelf());
        EXPECT_TRUE(view.mRenderObj->activeSelf());
        EXPECT_TRUE(log_.errors().empty());
    }
}

TEST_F(EnemyReviveTest, AnEnemyWithOneReviveDiesRevivesAtFullHitPointsAndThenStaysDead) {
    Page({false, 10, {{{0, 0}, "emy_test", 1.0f}, {{0, 1}}, {{4, 0}}}});
    EXPECT_EQ(Sounds(), (Lines{"event:/Monster/Test_Appear", "event:/Monster/Test_Appear",
                               "event:/Monster/Test_Appear"}));
    Step();
    At(0, 0)->mResRoot->beHit();
    EXPECT_EQ(Sounds(), Lines{"event:/Monster/Test_Hit"});

    const auto enemy = KillAt(0, 0);
    EXPECT_EQ(Sounds(), Lines{"event:/Monster/Test_Dead"});
    EXPECT_EQ(Cells(zone_->aliveList()), "(0, 1) (4, 0)");
    EXPECT_EQ(Cells(zone_->deadList()), "(0, 0)");
    EXPECT_EQ(zone_->GetEnemyAtPos({0, 0}), enemy);
    EXPECT_FALSE(zone_->GetliveEnemyAtPos({0, 0}));
    // The dead enemy on (0, 0) still takes up its cell, so that cell is not offered as empty.
    EXPECT_EQ(Cells(zone_->GetEmptyVHFor4({1, 0})), "(2, 0) (1, 1)");
    EXPECT_EQ(Cells(zone_->GetEnemyRoundFor8({1, 0})), "(0, 0) (0, 1)");
    // (0, 1) counts as alone although (0, 0) lies next to it, since the enemy there is dead.
    EXPECT_EQ(Cells(zone_->GetEnemyAlone()), "(0, 1) (4, 0)");

    KillAt(0, 1);
    KillAt(4, 0);
    EXPECT_FALSE(zone_->IsEmyAllDead());  // (0, 0) waits for its revive
    Step(160);
    // Both later deaths and the one revival are in the record, as it was last read before them.
    EXPECT_EQ(Sounds(), (Lines{"event:/Monster/Test_Dead", "event:/Monster/Test_Dead",
                               "event:/Monster/Test_Appear"}));
    EXPECT_EQ(enemy->mHp, enemy->mMaxHp);
    EXPECT_EQ(Cells(zone_->aliveList()), "(0, 0)");
    EXPECT_FALSE(zone_->IsEmyAllDead());

    // Revived, it is last in the alive list's order.
    WriteMap({});
    Page({false, 10, {{{0, 0}, "emy_test", 1.0f}, {{2, 0}}}});
    KillAt(0, 0);
    Step(160);
    EXPECT_EQ(Cells(zone_->GetEnemyByRow(0)), "(2, 0) (0, 0)");
    EXPECT_EQ(Cells(zone_->GetEnemyAlone()), "(2, 0) (0, 0)");

    // The only revive was spent on the first death, so this one is final as soon as it is booked.
    const auto again = KillAt(0, 0);
    EXPECT_TRUE(again->isTrueDead());
    EXPECT_EQ(again->ReviveCount(), 0);
    // 200 frames go well past the 160 a revival would take.
    Step(200);
    EXPECT_FALSE(again->isAlive());
    EXPECT_EQ(Cells(zone_->deadList()), "(0, 0)");
    KillAt(2, 0);
    EXPECT_TRUE(zone_->IsEmyAllDead());
}

TEST_F(EnemyReviveTest, ADeathOrRevivalBookedTwiceIsRefusedWithOneLine) {
    Page({false, 10, {{{2, 2}}}});
    const auto enemy = KillAt(2, 2);
    zone_->EmyDead(enemy);
    zone_->EmyDead(nullptr);
    zone_->EmyRevive(nullptr);
    EXPECT_EQ(Cells(zone_->deadList()), "(2, 2)");
    EXPECT_TRUE(zone_->aliveList().empty());
    // This revival is accepted, even without a revive left, because the enemy is on the dead list;
    // the next call finds it alive and is refused. That makes four refusals, logged in call order.
    zone_->EmyRevive(enemy);
    zone_->EmyRevive(enemy);
    EXPECT_EQ(Cells(zone_->aliveList()), "(2, 2)");
    EXPECT_TRUE(zone_->deadList().empty());
    EXPECT_EQ(
        log_.errors(),
        (Lines{"uiFightEnemyZone.EmyDead: the enemy at (2, 2) is not alive on the board; its "
               "death is not booked again",
               "uiFightEnemyZone.EmyDead: an empty enemy is not alive on the board; its death is "
               "not booked again",
               "uiFightEnemyZone.EmyRevive: an empty enemy is not dead on the board; no revive is "
               "booked",
               "uiFightEnemyZone.EmyRevive: the enemy at (2, 2) is not dead on the board; no "
               "revive is booked"}));
}

TEST_F(EnemyReviveTest, ARevivalIsAFightRoutineThatABreakStops) {
    Page({false, 10, {{{2, 2}, "emy_test", 1.0f}}});
    const auto enemy = KillAt(2, 2);
    ASSERT_EQ(process().fightCoroutines().size(), 1u);
    // At frame 100 the come-out has begun, at 96, but the revive is not yet booked, so the break
    // falls in the middle of the routine.
    Step(100);
    process().StopAllCoroutine();
    Step(200);
    // Nothing finishes the stopped revival: the enemy stays on the dead list, yet does not count
    // as truly dead.
    EXPECT_FALSE(enemy->isAlive());
    EXPECT_FALSE(enemy->isTrueDead());
    EXPECT_EQ(Cells(zone_->deadList()), "(2, 2)");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(EnemyReviveTest, AResetDuringAPendingRevivalEndsItQuietly) {
    Page({false, 10, {{{2, 2}, "emy_test", 3.0f}}});
    const std::weak_ptr<EnemyUnit> enemy = KillAt(2, 2);
    Step(100);
    // The new page replaces the board while the old enemy's routine is still waiting.
    Page({false, 10, {{{1, 1}}}});
    // Runs past frame 160, when the old revive would have been booked; the old unit must be gone
    // by then and must not turn up in the new lists.
    Step(200);
    EXPECT_TRUE(enemy.expired());
    EXPECT_EQ(Cells(zone_->aliveList()), "(1, 1)");
    EXPECT_TRUE(zone_->deadList().empty());
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
