/*
 * Checks one coin through its life: ComeOut hops it onto the ground, where it rests, and
 * GotoDispear flies it to a target while it shrinks. On arrival it releases its piece of the
 * counter, hides its sprite and stays half a second before it is destroyed. The counter and the
 * coin are joined only by that piece, which may be null. The remaining tests run the same path
 * headless, without a trail, and on a hidden object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/viewmodel/UIDltNumber.h"
#include "game/fight/views/FightViewRes.h"
#include "tests/game_fight/support/FightRunnerFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

class GroundLootTest : public fight_testing::FightRunnerFixture {
protected:
    void SetUp() override {
        FightRunnerFixture::SetUp();
        coin = engine::Object::Instantiate(FightViewRes::GetGrundLoot(0));
        ASSERT_TRUE(coin);
        root = coin->gameObject();
        // The counter starts at 100, so a released piece shows up as a clear step from a known
        // amount.
        counter.SetAs(100.0f);
    }
    Vector3 Position() const { return root->transform()->position(); }

    GroundLoot* coin = nullptr;
    Ref<GameObject> root;
    UIDltNumber counter;
};

TEST_F(GroundLootTest, ComingOutHopsInAnArcOntoTheGroundPoint) {
    const Vector3 landing(-1, 0, -1);
    coin->ComeOut(landing, 0.5f);
    EXPECT_FALSE(coin->mTrilRoot->activeSelf());
    // The hop takes 0.5 s, so this is its midpoint.
    StepSeconds(0.25);
    // Halfway along a curve bent up by 0.85 at both inner points: 0.6375 up.
    EXPECT_NEAR(Position().y, 0.6375f, 0.05f);
    StepSeconds(0.25);
    EXPECT_EQ(Position(), landing);
    EXPECT_FALSE(coin->isMove());
    // A coin that has landed waits without a time limit; only being sent or cleared removes it.
    StepSeconds(2.0);
    EXPECT_TRUE(root);
}

TEST_F(GroundLootTest, TheFlightReleasesItsStepOnArrivalThenTheCoinGoesHalfASecondLater) {
    // The rise from 100 to 130 is cut into three pieces of 10. Only the first goes with this coin,
    // so its arrival must show 110 and not 130.
    const auto pieces = counter.SetValue(130.0f, 3);
    const Vector3 target(4, 6, 0);
    coin->GotoDispear(target, 1.0f, pieces[0]);
    EXPECT_TRUE(coin->isMove());
    EXPECT_TRUE(coin->mTrilRoot->activeSelf());
    // The trail is held separately to check at the end that it goes together with the coin.
    const Ref<GameObject> trail = coin->mTrilRoot;

    StepSeconds(0.5);
    EXPECT_NEAR(Position().x, 2.0f, 0.1f);
    // The scale falls evenly from 1 to 0.05, so halfway it is (1 + 0.05) / 2 = 0.525.
    EXPECT_NEAR(coin->mScaleRoot->transform()->localScale().x, 0.525f, 0.03f);
    EXPECT_EQ(counter.ShowValue(), 100.0f);
    StepSeconds(0.5);
    EXPECT_EQ(Position(), target);
    EXPECT_FLOAT_EQ(coin->mScaleRoot->transform()->localScale().x, 0.05f);
    EXPECT_EQ(counter.ShowValue(), 110.0f);
    // Only the sprite is hidden on arrival; the object itself lives on for the last half second.
    EXPECT_FALSE(coin->mSpr->gameObject()->activeSelf());

    // This wait and the next add up to 0.5 s, so the coin is seen alive just before its end and
    // gone right at it.
    StepSeconds(0.484375);
    ASSERT_TRUE(root);
    StepSeconds(0.015625);
    EXPECT_FALSE(root);
    EXPECT_FALSE(trail);
    EXPECT_TRUE(log_.errors().empty());
}

// Headless a coin neither hops nor shrinks; its flight keeps its time, so the counter steps up
// and the coin goes in the frames of a drawn one.
TEST_F(GroundLootTest, HeadlessACoinStaysPutAndStillArrivesOnTime) {
    struct Run {
        int arrival = 0;  // frames from the send to the counter's step
        int gone = 0;     // to the coin's destruction
    };
    // Indexed by the headless flag: entry 0 is the drawn run and entry 1 the headless one.
    Run runs[2];
    for (const bool headless : {false, true}) {
        engine::Application::SetHeadless(headless);
        GroundLoot* sent = engine::Object::Instantiate(FightViewRes::GetGrundLoot(0));
        const Ref<GameObject> sentRoot(sent->gameObject());
        const Vector3 start = sent->transform()->position();
        sent->ComeOut(Vector3(-1, 0, -1), 0.5f);
        StepSeconds(0.5);
        // The comparison must be true headless and false when drawn, so one line covers both
        // rounds.
        EXPECT_EQ(sent->transform()->position() == start, headless);
        // The counter goes back to 100 each round, otherwise the 110 of the first round would hide
        // the step of the second.
        counter.SetAs(100.0f);
        const auto pieces = counter.SetValue(130.0f, 3);
        sent->GotoDispear(Vector3(4, 6, 0), 1.0f, pieces[0]);
        Run& run = runs[headless];
        // The limit of 128 frames ends the loop even if the coin is never destroyed.
        for (int frame = 1; frame <= 128 && sentRoot; ++frame) {
            Step();
            // Zero means not yet arrived, so only the first frame that shows 110 is kept.
            if (!run.arrival && counter.ShowValue() == 110.0f) run.arrival = frame;
            if (sentRoot && !headless && run.arrival == frame) {
                EXPECT_FLOAT_EQ(sent->mScaleRoot->transform()->localScale().x, 0.05f);
            }
            if (sentRoot && headless) {
                EXPECT_EQ(sent->mScaleRoot->transform()->localScale().x, 1.0f);
            }
            if (!sentRoot) run.gone = frame;
        }
    }
    EXPECT_GT(runs[false].arrival, 60);
    // Frame numbers must match exactly, so the counter steps at the same moment with or without
    // drawing.
    EXPECT_EQ(runs[true].arrival, runs[false].arrival);
    EXPECT_EQ(runs[true].gone, runs[false].gone);
    EXPECT_GT(runs[false].gone, runs[false].arrival + 30);
}

TEST_F(GroundLootTest, ACoinWithoutTrailOrStepFliesAndGoesWithoutErrors) {
    engine::Object::Destroy(coin->mTrilRoot.get());
    // The field is cleared along with the object, and the frame after it lets the destruction
    // finish before the coin moves.
    coin->mTrilRoot = nullptr;
    Step();
    coin->ComeOut(Vector3(0, 0, -1), 0.5f);
    StepSeconds(0.5);
    coin->GotoDispear(Vector3(3, 3, 3), 0.5f, nullptr);
    // The flight of 0.5 s and the half second after it add up to exactly this wait.
    StepSeconds(1.0);
    EXPECT_FALSE(root);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(GroundLootTest, ACoinSentWhileHiddenIsStillDestroyed) {
    // The object stays inactive throughout, so the coin's removal must not depend on it being
    // shown. The wait of 1.5 s is the 1 s flight plus the half second after arrival.
    root->SetActive(false);
    coin->GotoDispear(Vector3(3, 3, 3), 1.0f, nullptr);
    StepSeconds(1.5);
    EXPECT_FALSE(root);
}

}  // namespace
