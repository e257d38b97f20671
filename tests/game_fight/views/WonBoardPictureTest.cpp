// An offscreen picture of a board just won on the fight root of the content pack, through the
// pack's fight camera: the numbers of the last blows rising, the hearts of two enemies still
// standing, coins in flight to the money counter and the HUD below. The picture is left in the
// build folder ("screenshot-<test>.png") to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"
#include "game/fight/views/loot/uiFightStuffMgr.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_fight/support/FightStageFixture.h"
#include "tests/game_fight/support/OnePageMap.h"

namespace {

using State = ehookFightProcess;
using engine::Vector3;

class WonBoardPictureTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        picture_.Open();
        UseFightFixtures();
    }
    // Section 1, level 3: one 5×5 page of slimes and the three skilled enemies.
    void WriteBoard() {
        const std::vector<fight_testing::PageUnit> units{
            {{0, 0}, "emy_slime"},  {{2, 0}, "emy_slime"},  {{4, 0}, "emy_slime"},
            {{1, 1}, "emy_healer"}, {{3, 1}, "emy_slime"},  {{0, 2}, "emy_slime"},
            {{2, 2}, "emy_slime"},  {{4, 2}, "emy_ghost"},  {{1, 3}, "emy_slime"},
            {{3, 3}, "emy_slime"},  {{0, 4}, "emy_bomber"}, {{4, 4}, "emy_bomber"}};
        Write("Maps/main/s1/MapDesign3.json", fight_testing::OnePageMap(1, 3, 1200.0f, 260, units));
    }
    // The machine stands below the board as every Ready builds it from the saved layout; this
    // stage has no charge module, so the picture puts the pack's first machine in its place.
    void ShowMachine() {
        auto* runner = Ex_GameObject::FindComponentInChild<FightChargeModelRun>(fightRoot_);
        ASSERT_NE(runner, nullptr);
        const ChargeMachineTopStamp* stamp =
            GameTool_Resource::GetLocalRes_ChargeMachine("BaseEnchantMachine", 1);
        ASSERT_NE(stamp, nullptr);
        engine::GameObject* machine = engine::Object::Instantiate(stamp->gameObject());
        Ex_Transform::toParentClear(machine->transform(), runner->mChargeMachineRoot->transform());
        const ChargeMachineTopStamp* shown = machine->GetComponent<ChargeMachineTopStamp>();
        Ex_GameObject::to(shown->mEditRoot, false);
        Ex_GameObject::to(shown->mRunRoot, true);
    }
    // The screen pixel of a world position through the fight camera (rows from the top).
    engine::Color32 PixelAt(Vector3 world) const {
        const Vector3 screen = camera_->mCamera->WorldToScreenPoint(world);
        return picture_.Pixel(static_cast<int>(screen.x),
                              camera_->mCamera->pixelHeight() - 1 - static_cast<int>(screen.y));
    }

    render_testing::OffscreenPicture picture_;
    GameFightCameraMgr* camera_ = nullptr;
};

TEST_F(WonBoardPictureTest, AWonBoardShowsItsNumbersHeartsFlyingCoinsAndTheHud) {
    WriteBoard();
    Launch();
    const engine::GameObject* lens =
        engine::Resources::Load<engine::GameObject>("Prefab/Camera/FightCamera");
    ASSERT_NE(lens, nullptr);
    camera_ = engine::Object::Instantiate(lens)->GetComponent<GameFightCameraMgr>();
    MHGlobalData::instance()->mGamePlayCamera = camera_;
    CurrentLevelInfo& farthest = Farthest();
    farthest.mMaxLevelSection = 1;
    farthest.mMaxLevel = 3;
    farthest.mExps = 165;
    farthest.mSepLevel = 1;
    Common().mPlayerSave.mMoney = 12840;
    Play(1, 3, 0);
    ShowMachine();
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);

    // The fight goes on: the two bombers fall first and their blasts catch their neighbours,
    // then blows fell the rest one after the other, the last three a critical, a fire and a
    // light one whose numbers still rise; the healer and the ghost stand wounded.
    const std::shared_ptr<EnemyUnit> healer = board().GetEnemyAtPos({1, 1});
    const std::shared_ptr<EnemyUnit> ghost = board().GetEnemyAtPos({4, 2});
    for (const auto& [enemy, left] : {std::pair{healer, 0.6f}, std::pair{ghost, 0.35f}}) {
        enemy->mHp = static_cast<int>(static_cast<float>(enemy->mMaxHp) * left);
        enemy->UpdateAll();
    }
    const std::vector<Vector2I> blows{{0, 4}, {4, 4}, {0, 0}, {2, 0}, {4, 0}, {3, 1}, {0, 2}};
    for (const Vector2I& pos : blows) {
        const std::shared_ptr<EnemyUnit> enemy = board().GetEnemyAtPos(pos);
        if (enemy->isAlive()) GameTool_Battle::ExcuteEnemyAtkHandler(enemy, 5000.0f);
        Step(7);
    }
    const std::vector<std::tuple<Vector2I, int, bool, engine::Color>> last{
        {{2, 2}, 3860, true, GameTool_Battle::kTextCrit},
        {{1, 3}, 1520, false, GameTool_Battle::kTextFire},
        {{3, 3}, 1740, false, GameTool_Battle::kTextLight}};
    for (const auto& [pos, value, crit, colour] : last) {
        const std::shared_ptr<EnemyUnit> enemy = board().GetEnemyAtPos(pos);
        GameTool_Battle::CreateFlyHurt(true, value, enemy->mResRoot->GetHpPos(), crit, colour);
        Kill(enemy);
        Step(5);
    }
    // The board is won (the developers' shortcut settles it with the two still standing) and
    // the coins take off for the counter.
    const std::vector<engine::Ref<GroundLoot>> coins = board().mStuffMgr->mLoots;
    ASSERT_GE(coins.size(), 20u);
    process().KillAllEnemy();
    ASSERT_EQ(process().fightSign(), State::Over);
    Step(27);
    picture_.Take();

    // Hearts stand over the two enemies, red in their lower part, which their hit points fill.
    for (const auto& enemy : {healer, ghost}) {
        const Vector3 heart = enemy->mHpBar->transform()->position() + Vector3(0, -0.09f, 0);
        const engine::Color32 pixel = PixelAt(heart);
        EXPECT_GT(pixel.r, pixel.g + 80) << enemy->mPos.ToString();
    }
    // Every coin is on its way: between the board and the counter, gold where it is.
    int flying = 0;
    for (const engine::Ref<GroundLoot>& coin : coins) {
        ASSERT_TRUE(coin);
        EXPECT_TRUE(coin->isMove());
        flying += coin->mSpr->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(flying, static_cast<int>(coins.size()));
    const engine::Color32 coin = PixelAt(coins.front()->transform()->position());
    EXPECT_GT(coin.r, coin.b + 60);
    // The money counter waits for the coins: they carry the board's money.
    uiFightChargeModelRun& hud = *fight().muiFight;
    EXPECT_EQ(hud.GlodDltNumber().ShowValue(), 12840.0f);
    EXPECT_EQ(hud.GlodDltNumber().LogicValue(), static_cast<float>(Common().GetMoney()));
    EXPECT_GT(Common().GetMoney(), 12840);
    // The HUD's panel at the bottom: slate.
    const engine::Color32 panel = picture_.Pixel(270, 930);
    EXPECT_LT(std::abs(panel.r - 46), 12);
    EXPECT_LT(std::abs(panel.b - 87), 12);
}

}  // namespace
