// The JSON tables: the pack's rows through their managers; a missing id answers nothing with a
// line naming the table and the id; a doubled id keeps its first row with a line at load; a
// reward row becomes its level's page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/global/MHGlobalData.h"
#include "game/data/reward/LevelRewardMgr.h"
#include "game/data/save/NewPlayerGear.h"
#include "game/data/tables/FightingValueMgr.h"
#include "game/data/tables/ItemInfoMgr.h"
#include "game/data/tables/JsonTable.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

using Lines = std::vector<std::string>;

class TablesTest : public game_data_testing::PackFixture {};

TEST_F(TablesTest, ThePacksTablesReadThroughTheirManagers) {
    FightingValueMgr capacity;
    capacity.ResLoad();
    // The counts and values in this test are the pack's own, so a change to its tables can need a
    // change here.
    ASSERT_EQ(capacity.mfvList.size(), 20u);
    const fightingCapacity* level2 = capacity.GetFightValue(2);
    ASSERT_NE(level2, nullptr);
    EXPECT_EQ(level2->id, 2);
    EXPECT_EQ(level2->loot_money, 100);
    EXPECT_EQ(level2->fve_relative.size(), 6u);

    ItemInfoMgr items;
    items.ResLoad();
    const iteminfo* junk = items.GetItemSingle("junksell_1");
    ASSERT_NE(junk, nullptr);
    EXPECT_EQ(junk->title, "破旧零件");
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(TablesTest, AMissingIdAnswersNothingWithOneLineNamingTableAndId) {
    FightingValueMgr capacity;
    capacity.ResLoad();
    ItemInfoMgr items;
    items.ResLoad();
    // Id 99 lies outside the pack's rows. Each failed lookup gives null and its own line, with a
    // number written plainly and a text id in quotes.
    EXPECT_EQ(capacity.GetFightValue(99), nullptr);
    EXPECT_EQ(items.GetItemSingle("junksell_9"), nullptr);
    EXPECT_EQ(log_.errors(), (Lines{"fightingCapacity: no row with id 99",
                                    "iteminfo: no row with id \"junksell_9\""}));
}

TEST_F(TablesTest, ADoubledIdKeepsItsFirstRowWithALineAtLoad) {
    UseEmptyRoot();
    Write("Config_Json/fightingCapacity.json",
          R"([{"id": 1, "loot_money": 10}, {"id": 2, "loot_money": 20},
              {"id": 1, "loot_money": 30}])");
    Write("Config_Json/iteminfo.json",
          R"([{"id": "a", "title": "first"}, {"id": "a", "title": "second"}])");
    FightingValueMgr capacity;
    capacity.ResLoad();
    ItemInfoMgr items;
    items.ResLoad();
    // Rows are counted from 0 in these lines: the third capacity row is "row 2" and the second
    // item row is "row 1".
    EXPECT_EQ(log_.errors(),
              (Lines{"fightingCapacity: row 2 repeats id 1; the first row with it is used",
                     "iteminfo: row 1 repeats id \"a\"; the first row with it is used"}));
    // Emptying the log separates the lines written at load from those of the lookups, which must
    // add none. The repeated row is still in mfvList, hence 3 entries; it is the lookup by id that
    // settles on the first, with 10 and not 30.
    log_.clear();
    EXPECT_EQ(capacity.mfvList.size(), 3u);
    EXPECT_EQ(capacity.GetFightValue(1)->loot_money, 10);
    EXPECT_EQ(capacity.GetFightValue(2)->loot_money, 20);
    EXPECT_EQ(items.GetItemSingle("a")->title, "first");
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(TablesTest, ATableThatIsMissingOrNotRowsGivesNoRows) {
    UseEmptyRoot();
    Write("Config_Json/iteminfo.json", R"({"id": "not a list"})");
    FightingValueMgr capacity;
    capacity.ResLoad();
    ItemInfoMgr items;
    items.ResLoad();
    EXPECT_TRUE(capacity.mfvList.empty());
    EXPECT_TRUE(items.mItemInfoList.empty());
    // The lines come in the order of the two ResLoad() calls. A missing file is reported by the
    // resource layer, while a file holding an object where a list is expected is reported for the
    // table itself.
    const Lines errors = log_.errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Resources: nothing at \"Config_Json/fightingCapacity\"");
    EXPECT_EQ(errors[1], "Config_Json/iteminfo: the table does not read as rows");
    log_.clear();
    // An empty table can still be asked: the lookup fails like that of any other missing id, with
    // null and one line.
    EXPECT_EQ(capacity.GetFightValue(1), nullptr);
    EXPECT_EQ(log_.errors(), Lines{"fightingCapacity: no row with id 1"});
}

TEST_F(TablesTest, ARewardRowIsItsLevelsPage) {
    LevelRewardMgr rewards;  // the first lookup reads the table
    // The page comes back by value in an optional. The arguments are the section and then the
    // level, both counted from 1.
    const std::optional<LevelRewardPage> first = rewards.GetRewardSingle(1, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fsection, 1);
    EXPECT_EQ(first->flevel, 1);
    // The first level's reward must name the same skill, weapon and machine as the NewPlayerGear
    // constants, so a change to either side has to be made on both.
    EXPECT_EQ(first->unlockenchant, Lines{NewPlayerGear::kSkill});
    EXPECT_EQ(first->weaponunlock, Lines{NewPlayerGear::kWeapon});
    EXPECT_EQ(first->formation, Lines{NewPlayerGear::kMachine});
    EXPECT_EQ(first->formationlevel, std::vector<int>{1});
    const std::optional<LevelRewardPage> second = rewards.GetRewardSingle(1, 2);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->formation.empty());
    EXPECT_EQ(second->weaponGet, "deploy_weapon_steelgrain,1,1,0");
    EXPECT_EQ(second->moneys, 100);
    // Section 3 and level 21 have no page. Unlike the id lookups of the other tables, this one
    // gives an empty result without a line, as the empty log below shows.
    EXPECT_FALSE(rewards.GetRewardSingle(3, 1));
    EXPECT_FALSE(rewards.GetRewardSingle(1, 21));
    EXPECT_EQ(log_.errors(), Lines{});
}

// One text and what ParseFormation makes of it. Where `read` is false, `machine` and `level` are
// the values the test started with, since a refused text must leave no partial result behind.
struct FormationText {
    const char* text;
    bool read;
    const char* machine;
    int level;
};

// The name must not be empty and everything after the first comma must be one whole number, which
// may be negative. So "M,12" gives 12, while "M,2x" and "M,1,2" are refused and not cut down to 2
// or 1.
TEST_F(TablesTest, AMachineGrantIsANameAndADecimalLevel) {
    const std::vector<FormationText> cases{
        {"BaseEnchantMachine,1", true, "BaseEnchantMachine", 1},
        {"M,12", true, "M", 12},
        {"M,-1", true, "M", -1},
        {"", false, "", 0},
        {"M", false, "", 0},
        {"M,", false, "", 0},
        {",2", false, "", 0},
        {"M,2x", false, "", 0},
        {"M,1,2", false, "", 0},
    };
    for (const FormationText& c : cases) {
        SCOPED_TRACE(c.text);
        // Both outputs start afresh for each case, so a value left by an earlier text cannot hide
        // a wrong write.
        std::string machine;
        int level = 0;
        EXPECT_EQ(LevelRewardMgr::ParseFormation(c.text, machine, level), c.read);
        EXPECT_EQ(machine, c.machine);
        EXPECT_EQ(level, c.level);
    }
}

TEST_F(TablesTest, AMalformedMachineGrantAddsNoMachineWithALine) {
    UseEmptyRoot();
    Write("Config_Json/mainlevelReward.json",
          R"([{"id": 4, "section": 2, "formationunlock": "Base", "money": 5}])");
    // The row's id serves as the level, so id 4 in section 2 is found as (2, 4). The bad grant
    // costs the page only its machine: the 5 money of the same row still arrives.
    LevelRewardMgr rewards;
    const std::optional<LevelRewardPage> page = rewards.GetRewardSingle(2, 4);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->formation.empty());
    EXPECT_EQ(page->moneys, 5);
    EXPECT_EQ(log_.errors(), Lines{"mainlevelReward: formationunlock \"Base\" of section 2 level "
                                   "4 is not \"<machine>,<level>\""});
}

TEST_F(TablesTest, TheGlobalDataModuleHandsOutTheLoadedTables) {
    EXPECT_EQ(MHGlobalData::instance(), nullptr);  // no static stage
    MHGlobalData data;
    data.InitData();
    // The pointers are checked together before the lines below go through them. InitData() fills
    // all three managers on a module that no stage holds.
    ASSERT_TRUE(data.mFightValueMgr && data.mItemInfo && data.mLevelReward);
    EXPECT_EQ(data.mFightValueMgr->GetFightValue(3)->loot_money, 150);
    EXPECT_EQ(data.mItemInfo->mItemInfoList.size(), 15u);
    EXPECT_EQ(data.mLevelReward->mRewardList.size(), 40u);
    EXPECT_EQ(log_.errors(), Lines{});
}

}  // namespace
