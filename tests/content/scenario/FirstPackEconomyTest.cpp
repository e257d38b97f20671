// A new player's first steps through the economy of the first content pack: the level-1 reward,
// then ten won boards over levels 1 to 3 with a fixed seed (money and loot of each), checked
// against the pack's maps and rules, repeated with the same seed for the same bag, and saved
// and loaded back equal (as far as the save's float form goes: a float is stored with 7
// significant digits, so a rolled value may come back one unit of the 7th digit apart).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/tuning/Vals_Game.h"
#include "tests/game_data/support/EconomyFixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr std::uint32_t kSeed = 20260304;
constexpr int kBoards = 10;

class FirstPackEconomyTest : public game_data_testing::EconomyFixture {
protected:
    // The level-1 reward of a new player, then the boards; returns the money the boards gave.
    std::int64_t Play() {
        engine::Random::InitState(kSeed);
        EXPECT_TRUE(data_->mLevelReward->AppendReward(1, 1));
        std::int64_t money = 0;
        for (int board = 0; board < kBoards; ++board) {
            RunLevelTray run;
            run.mSection = 1;
            run.mLevel = 1 + board % 3;
            run.mPage = 0;
            money += GameTool_DropOut::MoneyDrop(run);
            GameTool_DropOut::CreateLootsLevelWin(run);
        }
        return money;
    }

    // The bag without the identifiers, which come from their own source.
    static GameSave_Bagpack Anonymous(const GameSave_Bagpack& bag) {
        GameSave_Bagpack copy;
        copy.mListBagWeapon = bag.mListBagWeapon;
        copy.mListBagSkill = bag.mListBagSkill;
        for (BagWeaponSaveStruct& weapon : copy.mListBagWeapon) weapon._Guid.clear();
        for (BagSkillSaveStruct& skill : copy.mListBagSkill) skill._Guid.clear();
        return copy;
    }
};

TEST_F(FirstPackEconomyTest, TenBoardsOfANewPlayer) {
    const std::int64_t money = Play();
    // Levels 1, 2, 3, 1, 2, 3, 1, 2, 3, 1.
    const int currency[] = {GameTool_Resource::GetMainMap(1, 1)->currency,
                            GameTool_Resource::GetMainMap(1, 2)->currency,
                            GameTool_Resource::GetMainMap(1, 3)->currency};
    EXPECT_EQ(money, 4 * currency[0] + 3 * currency[1] + 3 * currency[2]);
    EXPECT_EQ(Common().GetMoney(), money);  // the level-1 reward gives no money

    const GameSave_Bagpack& bag = Bag();
    EXPECT_FALSE(bag.mListBagWeapon.empty());
    EXPECT_LE(bag.mListBagWeapon.size(), 3u * kBoards);
    EXPECT_LE(bag.mListBagSkill.size(), static_cast<std::size_t>(kBoards));
    for (const BagWeaponSaveStruct& weapon : bag.mListBagWeapon) {
        EXPECT_EQ(weapon._resName, "deploy_weapon_steelgrain");
        ASSERT_GE(weapon._droplevel, 1);
        ASSERT_LE(weapon._droplevel, 3);
        EXPECT_LE(weapon._quality, Vals_Game::Inst()->GetMaxQualitFromLevel(weapon._droplevel));
        EXPECT_EQ(weapon._affixs.size(), static_cast<std::size_t>(weapon._quality));
        EXPECT_GT(weapon._baseAtk, 0.0f);
        EXPECT_TRUE(weapon._isNew);
    }
    for (const BagSkillSaveStruct& skill : bag.mListBagSkill) {
        EXPECT_EQ(skill._resName, "deploy_enchan_thump2hits");
        EXPECT_GE(skill._exAtk, 1.0f);
    }
    EXPECT_EQ(log_.errors(), Lines{});

    // The same seed from the same start gives the same bag.
    const GameSave_Bagpack first = Anonymous(bag);
    GameTool_DropOut::Reset();
    Bag().mListBagWeapon.clear();
    Bag().mListBagSkill.clear();
    Common().SetMoney(0);
    EXPECT_EQ(Play(), money);
    EXPECT_EQ(Anonymous(Bag()).mListBagWeapon, first.mListBagWeapon);
    EXPECT_EQ(Anonymous(Bag()).mListBagSkill, first.mListBagSkill);

    // Saved and loaded back equal, every rolled value to the bit.
    const std::vector<BagWeaponSaveStruct> weapons = Bag().mListBagWeapon;
    const std::vector<BagSkillSaveStruct> skills = Bag().mListBagSkill;
    const ChargeDeploySaveStruct layouts = Common().mChargEdeploy;
    ASSERT_TRUE(GameSaveMgr::Instance().SaveAll());
    GameSaveMgr::ReleaseInstance();
    EXPECT_EQ(GameSaveMgr::Instance().loadState(), eSaveLoadState::Loaded);
    EXPECT_EQ(Bag().mListBagWeapon, weapons);
    EXPECT_EQ(Bag().mListBagSkill, skills);
    EXPECT_EQ(Common().GetMoney(), money);
    EXPECT_EQ(Common().mChargEdeploy.mEdepolyList, layouts.mEdepolyList);
    EXPECT_EQ(log_.errors(), Lines{});
}

}  // namespace
