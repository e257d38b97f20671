// An enemy's view: its facing by cell, the animation rules (the skill clip shields it from hit
// reactions until it ends), the ends of clips, the red flash of a hit, and the death with its
// remains. Frames are 1/64 s.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "game/fight/board/enemy/Event_Enemy_AnimationEvent.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

// Drives an enemy's view through a real board page, frame by frame, and reads back the clip name,
// sprite colours, positions and active flags. Apart from the facing test, the tests start from
// One(), which builds a single-enemy page, runs a frame and hands out the view while the fixture
// keeps its unit. Calls such as beHit() and PlayAnimation() act at once, whereas the ends of clips
// and the fade of the flash need frames. Expected values therefore depend on the exact number of
// steps taken since the triggering call.
class EnemyViewTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpBoard();
    }
    // One enemy of `kind` at (2, 2) of a 5×5 page; one frame has run.
    LREnemy& One(const std::string& kind = "emy_test") {
        Page({false, 10, {{{2, 2}, kind}}});
        Step();
        enemy = At(2, 2);
        return *enemy->mResRoot;
    }
    // Gives an empty string when the view has no animator or no clip has been named, so a
    // comparison fails plainly instead of dereferencing null.
    std::string Current(const LREnemy& view) const {
        return view.AnimatorCtrl() && view.AnimatorCtrl()->aniStr() ? *view.AnimatorCtrl()->aniStr()
                                                                    : "";
    }
    // The flash's colour after `steps` frame steps: the start takes the first step at once, then
    // one a frame, linear from red to white over 0.3 s.
    static Color FlashAt(int steps) {
        // Not clamped: 19 steps give about 0.99, but 20 would give 1.04, so the finished flash has
        // to be compared with white instead.
        const float share = static_cast<float>(steps) * (1.0f / 64.0f) / LREnemy::kFlashTime;
        return {1.0f, share, share, 1.0f};
    }
    // Frames until the time has passed (1/64 s each).
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 64.0f + 0.5f)); }

    // Set by One(); the death test needs the unit itself to empty its hit points and book the
    // death.
    std::shared_ptr<EnemyUnit> enemy;
};

TEST_F(EnemyViewTest, FacingTurnsThePictureByRowAndColumnOfItsBoard) {
    struct Case {
        Vector2I pos;
        bool is66;
        Vector3 angles;
    };
    // The row (y) sets the x angle and the column (x) the y angle: on 5×5, (4, 1) gives -8 from
    // row 1 and 25 from column 4. Cells off the board, such as (5, 5) on 5×5 or (6, -1) on 6×6,
    // get no turn.
    const Case cases[] = {
        {{0, 0}, false, {-11, -25, 0}}, {{2, 2}, false, {0, 0, 0}}, {{4, 1}, false, {-8, 25, 0}},
        {{3, 4}, false, {11, 15, 0}},   {{5, 5}, false, {0, 0, 0}}, {{0, 0}, true, {-11, -25, 0}},
        {{2, 3}, true, {0, -5, 0}},     {{3, 1}, true, {-5, 5, 0}}, {{5, 5}, true, {11, 25, 0}},
        {{6, -1}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyUnit::FacingAngles(c.pos, c.is66), c.angles)
            << c.pos.ToString() << (c.is66 ? " 6x6" : " 5x5");
    }
    Page({true, 10, {{{0, 5}}}});
    const Vector3 turned = At(0, 5)->mResRoot->mRenderObj->transform()->localEulerAngles();
    EXPECT_NEAR(turned.x, 11.0f, 1e-3f);
    // Euler angles read back from the transform lie in 0 to 360, so the -25 of column 0 appears as
    // 335.
    EXPECT_NEAR(turned.y, 360.0f - 25.0f, 1e-3f);
}

TEST_F(EnemyViewTest, AnEnemyComesOutThenIdlesAndAHitReactionReturnsToIdle) {
    LREnemy& view = One();
    EXPECT_EQ(Current(view), "dh_rc");
    Seconds(1.0f);
    EXPECT_EQ(Current(view), "dh_huxi");
    view.beHit();
    EXPECT_EQ(Current(view), "dh_shouji");
    Seconds(0.25f);
    EXPECT_EQ(Current(view), "dh_huxi");
}

TEST_F(EnemyViewTest, TheSkillClipIgnoresHitReactionsUntilItEnds) {
    LREnemy& view = One();
    view.PlayAnimation(eEnemyAnimationName::useskill, 0);
    EXPECT_TRUE(view.mIsIgronHurt);
    Seconds(0.25f);
    view.beHit();
    EXPECT_EQ(Current(view), "dh_jineng");
    EXPECT_EQ(view.mRoleSprs.front()->color(), FlashAt(1));  // the flash still runs
    // Asking for the hit clip directly is refused as well, so the shield does not depend on going
    // through beHit().
    view.PlayAnimation(eEnemyAnimationName::behit, 0);
    EXPECT_EQ(Current(view), "dh_jineng");
    Seconds(0.5f);  // the clip's 0.75 s are over
    // One spare frame, so that the end of the clip has been handled before the state is read.
    Step();
    EXPECT_EQ(Current(view), "dh_huxi");
    EXPECT_FALSE(view.mIsIgronHurt);
    view.beHit();
    EXPECT_EQ(Current(view), "dh_shouji");

    // Another state played during the skill clip lifts the shield too.
    view.PlayAnimation(eEnemyAnimationName::useskill, 0);
    view.PlayAnimation(eEnemyAnimationName::idle, 0);
    EXPECT_FALSE(view.mIsIgronHurt);
    view.PlayAnimation(eEnemyAnimationName::behit, 0);
    EXPECT_EQ(Current(view), "dh_shouji");
}

TEST_F(EnemyViewTest, TheFlashRunsFromRedToWhiteOverThreeTenthsOfASecond) {
    LREnemy& view = One();
    view.beHit();
    ASSERT_EQ(view.mRoleSprs.size(), 2u);
    for (const auto& sprite : view.mRoleSprs) EXPECT_EQ(sprite->color(), FlashAt(1));
    Step(8);
    for (const auto& sprite : view.mRoleSprs) EXPECT_EQ(sprite->color(), FlashAt(9));
    Step(10);  // 19 steps: 0.297 s
    EXPECT_EQ(view.mRoleSprs.front()->color(), FlashAt(19));
    // The twentieth step reaches 0.3125 s, past the 0.3 s of the flash, and the colour stops at
    // exactly white.
    Step();
    for (const auto& sprite : view.mRoleSprs) EXPECT_EQ(sprite->color(), Color::white);
}

TEST_F(EnemyViewTest, AnEnemyWithoutAnimatorOnlyFlashesAndUsesItsOwnPosition) {
    LREnemy& view = One("emy_still");
    EXPECT_FALSE(view.AnimatorCtrl());
    view.beHit();
    EXPECT_EQ(view.mRoleSprs.front()->color(), FlashAt(1));
    view.PlayDead();
    // With no animator there is no dead clip to wait for: no remains are made and the picture
    // stays visible.
    EXPECT_FALSE(view.mSkeletonBody);
    EXPECT_TRUE(view.mRenderObj->activeSelf());
    EXPECT_EQ(view.GetHitPos(), view.GetStandPos());
    EXPECT_EQ(view.GetHpPos(), view.GetStandPos());
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(EnemyViewTest, DeathPlaysTheDeadClipHidesThePictureAtItsEndAndLeavesRemains) {
    LREnemy& view = One();
    // This kind has its own hit and hit-point anchors, 6 and 12 above its feet; emy_still falls
    // back to the standing position for both.
    EXPECT_EQ(view.GetHitPos(), view.GetStandPos() + Vector3(0, 6, 0));
    EXPECT_EQ(view.GetHpPos(), view.GetStandPos() + Vector3(0, 12, 0));
    // Hit points go to 0 before the death is booked, the state a killing hit leaves behind.
    enemy->mHp = 0;
    zone_->EmyDead(enemy);
    EXPECT_EQ(Current(view), "dh_si");
    EXPECT_FALSE(enemy->mHpBar->activeSelf());
    ASSERT_TRUE(view.mSkeletonBody);
    EXPECT_EQ(view.mSkeletonBody->transform()->parent(), view.mSkeletonObj->transform());
    const auto* remains = view.mSkeletonBody->GetComponent<AnimatorControl>();
    ASSERT_TRUE(remains);
    EXPECT_EQ(*remains->aniStr(), "dh_rc");
    EXPECT_TRUE(view.mRenderObj->activeSelf());
    Seconds(0.5f);
    Step();
    EXPECT_FALSE(view.mRenderObj->activeSelf());
    EXPECT_EQ(*remains->aniStr(), "dh_huxi");  // the remains lie still after coming out
    view.EmyDeadBodyTC();
    EXPECT_EQ(*remains->aniStr(), "dh_tc");
    Seconds(0.5f);
    Step();
    // Unlike the coming-out clip, this one does not fall back to idle when its time is over.
    EXPECT_EQ(*remains->aniStr(), "dh_tc");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(EnemyViewTest, AnimationEventsOfTheModelReachTheEnemysOwnBus) {
    LREnemy& view = One();
    struct Listener : IEventListener {
        std::vector<std::string> names;
        void On(Event_Enemy_AnimationEvent& e) { names.push_back(e._name); }
        void ListEventMethods(EventMethodList& methods) override { methods.Add<&Listener::On>(); }
    } listener;
    view.AddEventObj(&listener);
    ASSERT_TRUE(view.mAnimationCall);
    view.mAnimationCall->EventAnimation("heal");
    // Once removed, the listener must miss the second event; the first arrived without a frame
    // step, as the bus delivers during the call.
    view.RemoveEventObj(&listener);
    view.mAnimationCall->EventAnimation("blast");
    EXPECT_EQ(listener.names, std::vector<std::string>{"heal"});
}

}  // namespace
