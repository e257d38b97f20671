/*
 * Checks the coins of a dead enemy from drop to collection: how many fall, where they land, how
 * the shown money climbs as they arrive, and which coins stay listed. CreateGlod adds coins to
 * mLoots, StartToCollect sends the resting ones to the HUD's gold anchor, and ClearAll drops those
 * that were not sent. Scripted random sources fix the counts, landing spots and flight times, so a
 * script must list its values in the order the code draws them. Time moves only through Step and
 * StepSeconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"
#include "game/fight/views/loot/uiFightStuffMgr.h"
#include "tests/game_fight/support/FightRunnerFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::ScriptedDraw;
using engine::Vector3;
using testing_support::ScriptedPresentationRandom;
using testing_support::ScriptedRandom;

class CoinsTest : public fight_testing::FightRunnerFixture {
protected:
    // Builds the smallest scene the coins need: a ground object under the board to parent them,
    // and a HUD panel whose gold anchor is the flight's target.
    void SetUp() override {
        FightRunnerFixture::SetUp();
        GameObject* board = GameObject::Create("board");
        GameObject* ground = GameObject::Create("ground");
        ground->transform()->SetParent(board->transform(), false);
        stuff = board->AddComponent<uiFightStuffMgr>();
        stuff->mParent = ground;
        GameObject* panel = GameObject::Create("FightDownUICanvas");
        hud = panel->AddComponent<uiFightChargeModelRun>();
        GameObject* anchor = GameObject::Create("gold");
        anchor->transform()->SetPosition(Vector3(0, 8, -2));
        hud->mGlodTrans = anchor->transform();
    }
    static std::int64_t& Money() { return GameSave_Common::instance()->mPlayerSave.mMoney; }
    // Counts listed coins that still exist and have not been sent. A coin that is hopping out also
    // counts, since isMove turns true only with the flight.
    std::size_t Resting() const {
        return static_cast<std::size_t>(
            std::count_if(stuff->mLoots.begin(), stuff->mLoots.end(),
                          [](const Ref<GroundLoot>& coin) { return coin && !coin->isMove(); }));
    }

    uiFightStuffMgr* stuff = nullptr;
    uiFightChargeModelRun* hud = nullptr;
};

struct DropCase {
    const char* name;
    int count;                        // the game's draw
    // The second number of a triple, dy, moves the coin along z, as the board lies flat.
    std::vector<ScriptedDraw> draws;  // the presentation's: (dx, dy, distance) per coin
    std::vector<Vector3> landings;    // offsets from the standing point
};

class CoinDrop : public CoinsTest, public testing::WithParamInterface<DropCase> {};

TEST_P(CoinDrop, CoinsHopToTheirScriptedSpotsBesideTheDeadEnemy) {
    const DropCase& c = GetParam();
    ScriptedRandom random({c.count});
    // The coin count comes from the game's random source and the looks from the presentation's.
    // With separate scripts, a draw from the wrong source shows up as a wrong remaining count.
    ScriptedPresentationRandom looks;
    for (const ScriptedDraw& draw : c.draws) looks.Queue({draw});
    const Vector3 stand(2, 0.5f, 3);
    stuff->CreateGlod(stand);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(looks.remaining(), 0u);
    ASSERT_EQ(stuff->mLoots.size(), c.landings.size());
    // One sound is played for the whole drop, not one for each coin.
    EXPECT_EQ(Played(), std::vector<std::string>{"event:/Main/Main_Coin_Drop"});
    StepSeconds(0.5);
    for (std::size_t i = 0; i < c.landings.size(); ++i) {
        const GroundLoot* coin = stuff->mLoots[i].get();
        EXPECT_EQ(coin->transform()->parent(), stuff->mParent->transform());
        const Vector3 at = coin->transform()->position() - stand;
        EXPECT_NEAR(at.x, c.landings[i].x, 1e-5f) << i;
        // Coins land at the height of the standing point, here 0.5, so the offset in y is exactly
        // zero.
        EXPECT_EQ(at.y, 0.0f) << i;
        EXPECT_NEAR(at.z, c.landings[i].z, 1e-5f) << i;
    }
}

// A diagonal direction is scaled to unit length before the distance applies, so the longest hop of
// 1.2 gives about 0.849 on each axis.
const float kDiagonal = 1.2f / std::sqrt(2.0f);

// The distance draw runs from 0.35 at 0 to 1.2 at 1, so 0.5 gives 0.35 + 0.5 * 0.85 = 0.775. A
// direction of (0, 0) leaves the coin on the spot whatever its distance draw.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinDrop,
    testing::Values(
        DropCase{"TwoOneOnTheSpot", 2, {-1, 0, 0.0f, 0, 0, 0.5f}, {{-0.35f, 0, 0}, {0, 0, 0}}},
        DropCase{"ThreeEveryWay",
                 3,
                 {-1, -1, 1.0f, 0, -1, 0.5f, -1, 0, 1.0f},
                 {{-kDiagonal, 0, -kDiagonal}, {0, 0, -0.775f}, {-1.2f, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinsTest, ADeathDropsTwoOrThreeCoinsNeverOneOrFour) {
    engine::Random::InitState(7);
    std::set<std::size_t> counts;
    for (int i = 0; i < 60; ++i) {
        const std::size_t before = stuff->mLoots.size();
        stuff->CreateGlod(Vector3(0, 0, 0));
        // No frame passes between drops, so no coin goes away meanwhile and the growth of the list
        // is exactly the number dropped.
        counts.insert(stuff->mLoots.size() - before);
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3}));
}

TEST_F(CoinsTest, AWinCountsTheMoneyUpCoinByCoinToTheNewAmountWithinAboutASecond) {
    Money() = 100;
    // The shown number starts level with the save, so every later rise comes from the collection.
    hud->GlodDltNumber().SetValue(100.0f, 0);
    {
        // The block ends this script before the flight factors get theirs. The two drops make 2 +
        // 3 = 5 coins.
        ScriptedRandom drops({2, 3});
        stuff->CreateGlod(Vector3(0, 0, 0));
        stuff->CreateGlod(Vector3(1, 0, 1));
    }
    StepSeconds(0.5);
    Money() = 150;  // the settlement added the board's money

    // Evenly spaced factors give the five coins different arrival times. Coins landing in one
    // frame would merge into a single rise and spoil the count of steps.
    ScriptedRandom factors({0.0f, 0.25f, 0.5f, 0.75f, 1.0f});  // 0.9 to 1.1 s
    stuff->StartToCollect(1.0f, *hud);
    // Sending the coins must not change the shown money; each arrival then releases its own piece
    // of the 50.
    EXPECT_EQ(hud->GlodDltNumber().ShowValue(), 100.0f);
    std::vector<double> steps;  // seconds after the win at which the shown money rose
    float shown = 100.0f;
    for (int frame = 1; frame <= 80; ++frame) {
        Step();
        if (hud->GlodDltNumber().ShowValue() != shown) {
            shown = hud->GlodDltNumber().ShowValue();
            steps.push_back(frame * kFrame);
        }
    }
    EXPECT_EQ(shown, 150.0f);
    ASSERT_EQ(steps.size(), 5u) << testing::PrintToString(steps);
    // One frame of slack on each side allows for arrivals being seen only at frame ends.
    EXPECT_GE(steps.front(), 0.9 - kFrame);
    EXPECT_LE(steps.back(), 1.1 + kFrame);
    EXPECT_GT(steps.back(), 1.0);
    // A second collection finds no resting coin: nothing is sent or cut again.
    stuff->StartToCollect(1.0f, *hud);
    EXPECT_EQ(hud->GlodDltNumber().ShowValue(), 150.0f);
}

TEST_F(CoinsTest, ClearingRemovesTheRestingCoinsAndLeavesTheFlyingOnesToFinish) {
    // The draws in order: two coins for the first drop, a flight factor for each of them, then
    // three coins for the second drop.
    ScriptedRandom random({2, 1.0f, 1.0f, 3});
    stuff->CreateGlod(Vector3(0, 0, 0));
    stuff->StartToCollect(1.0f, *hud);
    stuff->CreateGlod(Vector3(1, 0, 1));
    // The copy keeps hold of all five coins after ClearAll shortens the list, so their destruction
    // can be checked one by one.
    const std::vector<Ref<GroundLoot>> all = stuff->mLoots;
    stuff->ClearAll();
    EXPECT_EQ(stuff->mLoots.size(), 2u);
    Step();
    EXPECT_TRUE(all[0] && all[1]);
    EXPECT_FALSE(all[2] || all[3] || all[4]);
    // The longest flight takes 1.1 s and the coin stays half a second more, 1.6 s in all, so this
    // wait is enough.
    StepSeconds(1.75);
    EXPECT_FALSE(all[0] || all[1]);
}

TEST_F(CoinsTest, TheListKeepsOnlyLiveCoinsOverManyBoards) {
    engine::Random::InitState(11);
    for (int board = 0; board < 40; ++board) {
        stuff->CreateGlod(Vector3(0, 0, 0));
        stuff->CreateGlod(Vector3(1, 0, 0));
        // Two drops of at most three coins make six, so a higher count would mean that coins of
        // earlier boards are still listed.
        EXPECT_LE(stuff->mLoots.size(), 6u) << board;  // this board's coins only
        StepSeconds(0.5);
        stuff->StartToCollect(1.0f, *hud);
        EXPECT_EQ(Resting(), 0u) << board;
        StepSeconds(2.0);
    }
    stuff->ClearAll();
    EXPECT_TRUE(stuff->mLoots.empty());
}

}  // namespace
