// The level rewards over a reward table of the test's own: the accumulated page, the machine
// capacities read from the machine templates (a fixture machine of 3 weapon cells gives 3),
// granting a level (pools, machine levels, the reward weapon, money, the unlocked items past
// level 1, the enchant affixes), a machine without a saved layout, and the start-up rebuild.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/reward/LevelRewardMgr.h"
#include "tests/game_data/support/EconomyFixture.h"

namespace {

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

constexpr const char* kSword = "deploy_weapon_steelgrain";
constexpr const char* kThump = "deploy_enchan_thump2hits";
constexpr const char* kBase = "BaseEnchantMachine";

// Builds the text of a machine template with a single ChargeMachineTopStamp. The counts become the
// machine's capacities, so a test can pick them freely: Machine(2, 3, 5, 2.0f) gives index 2, 3
// weapons and 5 skills.
std::string Machine(int level, int weapons, int skills, float skillAddition) {
    return R"({"components": [{"type": "ChargeMachineTopStamp", "fields": {"mEnchantName": "Tri",
      "mIndex": )" +
           std::to_string(level) + R"(, "mSkillAddition": )" + std::to_string(skillAddition) +
           R"(, "mWeaponCount": )" + std::to_string(weapons) + R"(, "mSkillCount": )" +
           std::to_string(skills) + "}}]}";
}

class LevelRewardTest : public game_data_testing::EconomyFixture {
protected:
    // The order matters: the pack copy is set up before the writes, and the tables load last so
    // that they read the rows and templates written here.
    void SetUp() override {
        EconomyFixture::SetUp();
        UsePackCopy();
        // The rows are chosen for their clashes. Row 2 unlocks the sword of row 1 again, row 3
        // names Tri at a lower level than row 2, and the id of the section 2 row is higher than
        // those of section 1.
        Write("Config_Json/mainlevelReward.json", std::string(R"([
  {"id": 1, "section": 1, "unlockenchant": [")") + kThump +
                                                      R"("], "weaponunlock": [")" + kSword + R"("],
   "formationunlock": "BaseEnchantMachine,1", "weaponget": "", "money": 0},
  {"id": 2, "section": 1, "unlockenchant": [], "weaponunlock": [")" +
                                                      kSword + R"("],
   "formationunlock": "Tri,2", "weaponget": ")" + kSword +
                                                      R"(,1,1,0", "money": 100},
  {"id": 3, "section": 1, "unlockenchant": [")" + kThump +
                                                      R"("], "weaponunlock": [],
   "formationunlock": "Tri,1", "weaponget": "", "money": 200},
  {"id": 9, "section": 2, "unlockenchant": [], "weaponunlock": ["late"],
   "formationunlock": "", "weaponget": "", "money": 5}
])");
        Write("Prefab/ChargeFormation/Tri/ChargeMachine1.json", Machine(1, 1, 2, 0.0f));
        Write("Prefab/ChargeFormation/Tri/ChargeMachine2.json", Machine(2, 3, 5, 2.0f));
        LoadTables();
    }
    LevelRewardMgr& Rewards() { return *data_->mLevelReward; }
    // Gives -1 when the machine has no saved layout, so a missing layout cannot pass for a machine
    // level.
    static int MachineLevel(const std::string& machine) {
        const ChargeDeploySingle* layout = Common().GetDeploySingleStruct(machine);
        return layout ? layout->mMaxLevel : -1;
    }
};

TEST_F(LevelRewardTest, TheAccumulatedPageGathersEveryRowUpToTheLevel) {
    const std::optional<LevelRewardPage> page = Rewards().GetRewardAcc(1, 2);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->fsection, 1);
    EXPECT_EQ(page->flevel, 1);  // the first row's
    EXPECT_EQ(page->weaponGet, "");
    EXPECT_EQ(page->moneys, 0);
    EXPECT_EQ(page->unlockenchant, Names{kThump});
    EXPECT_EQ(page->weaponunlock, (Names{kSword, kSword}));  // duplicates stay
    // Each "name,level" text is split over two parallel lists: "Tri,2" puts "Tri" at index 1 here
    // and 2 at index 1 of the levels.
    EXPECT_EQ(page->formation, (Names{kBase, "Tri"}));
    EXPECT_EQ(page->formationlevel, (std::vector<int>{1, 2}));

    // A row of section 2 belongs to every level of section 3, whatever its id.
    EXPECT_EQ(Rewards().GetRewardAcc(3, 1)->weaponunlock, (Names{kSword, kSword, "late"}));
    // The row of section 2 has id 9, above level 8, so only the rows of section 1 count and "late"
    // stays out.
    EXPECT_EQ(Rewards().GetRewardAcc(2, 8)->weaponunlock, (Names{kSword, kSword}));
    // No row has an id of 0 or less in section 1, and an empty gathering gives no page rather than
    // a blank one.
    EXPECT_FALSE(Rewards().GetRewardAcc(1, 0));
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(LevelRewardTest, CapacitiesComeFromTheMachineTemplates) {
    // Level 1 unlocks only the base machine, which has no template written by this test; the 2 and
    // 4 are those of its own template.
    EXPECT_EQ(Rewards().GetMaxMachineWeaponCount(1, 1), 2);
    EXPECT_EQ(Rewards().GetMaxMachineSkillCount(1, 1), 4);
    EXPECT_EQ(Rewards().GetMaxMachineWeaponCount(1, 2), 3);  // Tri at machine level 2
    // The largest value over all unlocked machines wins, not the latest: row 3 adds Tri level 1
    // with 2 skills, but Tri level 2 from row 2 still gives 5.
    EXPECT_EQ(Rewards().GetMaxMachineSkillCount(1, 3), 5);
    EXPECT_EQ(Rewards().GetMaxMachineWeaponCount(1, 0), 1);  // no page: at least 1
    // Tri level 2 carries the skill addition of 2.0 and wins over the base machine, which is alone
    // at level 1. Without a page there is no machine to return, hence the null below.
    ChargeMachineTopStamp* best = Rewards().GetMaxMachineAtkAddtion(1, 2);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->mEnchantName, "Tri");
    EXPECT_EQ(Rewards().GetMaxMachineAtkAddtion(1, 1)->mEnchantName, kBase);
    EXPECT_EQ(Rewards().GetMaxMachineAtkAddtion(1, 0), nullptr);
    EXPECT_EQ(log_.errors(), Lines{});

    // Row 1 now unlocks no machine, and row 2 names a level of Tri for which no template was
    // written.
    Write("Config_Json/mainlevelReward.json", R"([
  {"id": 1, "section": 1, "formationunlock": ""},
  {"id": 2, "section": 1, "formationunlock": "Tri,7"}])");
    engine::Resources::UnloadAll();  // the table's text was loaded already
    LoadTables();
    EXPECT_EQ(Rewards().GetMaxMachineWeaponCount(1, 1), 1);  // no machine at all
    // The unknown machine counts for nothing, so the floor of 1 applies here too.
    EXPECT_EQ(Rewards().GetMaxMachineSkillCount(1, 2), 1);
    EXPECT_EQ(log_.errors(), Lines{"mainlevelReward: no machine template Tri level 7"});
}

TEST_F(LevelRewardTest, GrantingLevelsAccumulatesWhatTheyUnlock) {
    ASSERT_EQ(Common().GetDeploySingleStruct(kBase), nullptr);  // a new save has no layout yet
    ASSERT_TRUE(Rewards().AppendReward(1, 1));
    // The unlocked names go into the static drop lists, which later loot is drawn from.
    EXPECT_EQ(GameTool_DropOut::_SkillDropList, Names{kThump});
    EXPECT_EQ(GameTool_DropOut::_weaponDropList, Names{kSword});
    EXPECT_EQ(MachineLevel(kBase), 1);  // its layout made, then raised
    EXPECT_EQ(Common().GetDeploySingleStruct(kBase)->mPages.size(), 3u);
    EXPECT_TRUE(Bag().mListBagWeapon.empty());  // level 1 unlocks only into the pools
    EXPECT_TRUE(Bag().mListBagSkill.empty());
    // Unlocking the thump skill also switches on the affix that belongs to it.
    EXPECT_TRUE(affixes_->GetAffixJsonTray("affix_thump_dmg")->misActive);

    // A grant adds its own row only, unlike the accumulated page: the second sword in the pool is
    // from row 2, and row 1 is not applied again.
    ASSERT_TRUE(Rewards().AppendReward(1, 2));
    EXPECT_EQ(GameTool_DropOut::_weaponDropList, (Names{kSword, kSword}));
    EXPECT_EQ(MachineLevel("Tri"), 2);
    ASSERT_EQ(Bag().mListBagWeapon.size(), 2u);  // the reward weapon, then the unlocked one
    for (const BagWeaponSaveStruct& weapon : Bag().mListBagWeapon) {
        EXPECT_EQ(weapon._resName, kSword);
        EXPECT_EQ(weapon._quality, 1);
        // The drop level is the level granted, for the reward weapon as for the unlocked one.
        EXPECT_EQ(weapon._droplevel, 2);
        EXPECT_EQ(weapon._affixs.size(), 1u);
    }
    EXPECT_EQ(Common().GetMoney(), 100);

    ASSERT_TRUE(Rewards().AppendReward(1, 3));
    EXPECT_EQ(MachineLevel("Tri"), 2);  // a lower machine level keeps the higher one
    ASSERT_EQ(Bag().mListBagSkill.size(), 1u);
    EXPECT_EQ(Bag().mListBagSkill[0]._resName, kThump);
    EXPECT_EQ(Bag().mListBagSkill[0]._quality, 0);
    EXPECT_EQ(Bag().mListBagSkill[0]._droplevel, 3);
    // The 100 of level 2 plus the 200 of level 3.
    EXPECT_EQ(Common().GetMoney(), 300);
    EXPECT_EQ(log_.errors(), Lines{});

    EXPECT_FALSE(Rewards().AppendReward(1, 8));  // no row: nothing
    // A refused grant must leave money and pools as they were; the two thumps are from levels 1
    // and 3.
    EXPECT_EQ(Common().GetMoney(), 300);
    EXPECT_EQ(GameTool_DropOut::_SkillDropList, (Names{kThump, kThump}));
}

TEST_F(LevelRewardTest, TheStartUpRebuildReplacesThePoolsAndRaisesTheMachines) {
    // The stale names show that the rebuild clears the pools first: appending would leave them in
    // front.
    GameTool_DropOut::_SkillDropList = {"stale"};
    GameTool_DropOut::_weaponDropList = {"stale"};
    // The rebuild takes its level from the save's highest run, so this must be set before the
    // call.
    Common().mLevelSave.mRunMaxLevelInfo.NextLevelReset(1, 3);
    Rewards().AutoAppendReward();
    EXPECT_EQ(GameTool_DropOut::_SkillDropList, (Names{kThump, kThump}));
    EXPECT_EQ(GameTool_DropOut::_weaponDropList, (Names{kSword, kSword}));
    EXPECT_EQ(MachineLevel(kBase), 1);
    EXPECT_EQ(MachineLevel("Tri"), 2);
    // Items and money are not given again, or every start would pay the 300 of levels 2 and 3 once
    // more.
    EXPECT_TRUE(Bag().mListBagWeapon.empty());
    EXPECT_EQ(Common().GetMoney(), 0);
    EXPECT_TRUE(affixes_->GetAffixJsonTray("affix_thump_dmg")->misActive);

    RunLevelTray run;
    run.mSection = 1;
    run.mLevel = 2;
    // Given a run, the rebuild goes by that run's level. At level 2 row 3 is left out, so the pool
    // shrinks from two thumps to one.
    GameTool_DropOut::AutoAppendReward(run);
    EXPECT_EQ(GameTool_DropOut::_SkillDropList, Names{kThump});
    EXPECT_EQ(GameTool_DropOut::_weaponDropList, (Names{kSword, kSword}));
    EXPECT_EQ(log_.errors(), Lines{});
}

}  // namespace
