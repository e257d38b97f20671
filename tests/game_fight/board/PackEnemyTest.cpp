// The pack's own enemy on the board: the first level's slime stands, comes out, is hit, dies
// with its remains and sounds, and revives after 2.5 s.

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Follows one enemy built from the pack's real templates through a whole life, by its clips, its
// sounds and its visible body. The steps build on one another, and reading the sounds also empties
// their record, so each check sees only what was played since the last one.
class PackEnemyTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpBoard();
    }
};

TEST_F(PackEnemyTest, TheFirstLevelsSlimeLivesDiesAndRevivesOnThePacksTemplates) {
    // The pack must be in use before the reset, which builds the enemy from it.
    UsePack();
    ResetBoard(1);
    ASSERT_EQ(Cells(zone_->EnemyList()), "(2, 1)");
    const auto slime = At(2, 1);
    EXPECT_EQ(slime->mHp, 40);
    LREnemy& view = *slime->mResRoot;
    ASSERT_TRUE(view.AnimatorCtrl());
    EXPECT_EQ(*view.AnimatorCtrl()->aniStr(), "dh_rc");
    EXPECT_TRUE(view.mAnimationCall);
    EXPECT_TRUE(view.GetHpObj());
    EXPECT_NE(view.GetHitPos(), view.GetStandPos());
    EXPECT_TRUE(slime->mHpBar);
    EXPECT_EQ(Sounds(), Lines{"event:/Monster/Monster_1_Appear"});
    Step(64);
    EXPECT_EQ(*view.AnimatorCtrl()->aniStr(), "dh_huxi");
    view.beHit();
    EXPECT_EQ(Sounds(), Lines{"event:/Monster/Monster_1_Attacked"});

    slime->mHp = 0;
    // The revive is granted by hand, and before the death is booked, so that this death leads to a
    // revival.
    slime->SetReviveCount(1);
    zone_->EmyDead(slime);
    EXPECT_EQ(Sounds(), Lines{"event:/Monster/Monster_1_Dead"});
    ASSERT_TRUE(view.mSkeletonBody);
    EXPECT_TRUE(view.mSkeletonBody->GetComponent<AnimatorControl>());
    Step(64);
    EXPECT_FALSE(view.mRenderObj->activeSelf());
    // 64 + 96 = 160 frames of 1/64 s make 2.5 s.
    Step(96);  // 2.5 s after the death
    EXPECT_TRUE(slime->isAlive());
    EXPECT_TRUE(view.mRenderObj->activeSelf());
    EXPECT_EQ(Sounds(), Lines{"event:/Monster/Monster_1_Appear"});
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
