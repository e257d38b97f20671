// What no play could have put in a save is dropped at load with one line each: a second bag
// record of one _Guid, and placements that name nothing, put an item on a cell of the other
// kind, or place one item twice on a page. A placement of an item the bag no longer holds stays,
// as the game itself writes such saves.

#include <gtest/gtest.h>

#include "tests/game_data/save/GameSaveFixture.h"

namespace {

using game_data_testing::GameSaveFixture;
using Lines = std::vector<std::string>;

BagWeaponSaveStruct Weapon(const std::string& guid, const std::string& name) {
    BagWeaponSaveStruct weapon;
    weapon._Guid = guid;
    weapon._resName = name;
    return weapon;
}

BagSkillSaveStruct Skill(const std::string& guid, const std::string& name) {
    BagSkillSaveStruct skill;
    skill._Guid = guid;
    skill._resName = name;
    return skill;
}

ChargeDeploySingle Layout(std::vector<ChargeDeployGrid> firstPage,
                          std::vector<ChargeDeployGrid> secondPage) {
    ChargeDeploySingle layout;
    layout.mSelectEnchantSysName = "BaseEnchantMachine";
    layout.Init();
    layout.mPages[0].mCDGridList = std::move(firstPage);
    layout.mPages[1].mCDGridList = std::move(secondPage);
    return layout;
}

using LoadedSaveRepairTest = GameSaveFixture;

TEST_F(LoadedSaveRepairTest, ImpossibleRecordsAndPlacementsAreDroppedWithOneLineEach) {
    Bag().mListBagWeapon = {Weapon("w-1", "sword"), Weapon("w-2", "bow"), Weapon("w-1", "copy")};
    Bag().mListBagSkill = {Skill("s-1", "fire"), Skill("s-1", "copy")};
    // Row 1 holds weapon cells, rows 2 and 3 skill cells.
    Common().mChargEdeploy.mEdepolyList.push_back(
        Layout({{0, 1, "w-1"},
                {1, 1, ""},
                {2, 1, "s-1"},
                {0, 2, "w-2"},
                {3, 1, "w-1"},
                {4, 1, "sold"},
                {0, 3, "s-1"},
                {1, 2, "s-1"}},
               // The same item on another page is another layout of it.
               {{0, 1, "w-1"}, {2, 2, "s-1"}}));
    StoreAndRestart(SaveText());

    ASSERT_EQ(Bag().mListBagWeapon.size(), 2u);
    EXPECT_EQ(Bag().mListBagWeapon[0]._resName, "sword");
    EXPECT_EQ(Bag().mListBagWeapon[1]._resName, "bow");
    ASSERT_EQ(Bag().mListBagSkill.size(), 1u);
    EXPECT_EQ(Bag().mListBagSkill[0]._resName, "fire");
    const ChargeDeploySingle& layout = Common().mChargEdeploy.mEdepolyList.at(0);
    EXPECT_EQ(layout.mPages[0].mCDGridList,
              (std::vector<ChargeDeployGrid>{{0, 1, "w-1"}, {4, 1, "sold"}, {0, 3, "s-1"}}));
    EXPECT_EQ(layout.mPages[1].mCDGridList,
              (std::vector<ChargeDeployGrid>{{0, 1, "w-1"}, {2, 2, "s-1"}}));
    const std::string page = "The save's placement of \"BaseEnchantMachine\" page 0 at ";
    EXPECT_EQ(log_.errors(),
              (Lines{"The save's bag holds a second weapon \"w-1\" (copy); the first is kept",
                     "The save's bag holds a second skill \"s-1\" (copy); the first is kept",
                     page + "(1, 1) \"\" names no item; it is dropped",
                     page + "(2, 1) \"s-1\" puts a skill on a weapon cell; it is dropped",
                     page + "(0, 2) \"w-2\" puts a weapon on a skill cell; it is dropped",
                     page + "(3, 1) \"w-1\" places an item placed earlier on the same page; it "
                            "is dropped",
                     page + "(1, 2) \"s-1\" places an item placed earlier on the same page; it "
                            "is dropped"}));

    // Dropped once: the save written after the load holds none of it.
    log_.clear();
    ASSERT_TRUE(GameSaveMgr::Instance().SaveAll());
    StoreAndRestart(SaveText());
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(LoadedSaveRepairTest, TenThousandPlacementsOfOneWeaponLeaveOne) {
    Bag().mListBagWeapon = {Weapon("w-1", "sword")};
    std::vector<ChargeDeployGrid> placements(10000, ChargeDeployGrid{0, 1, "w-1"});
    Common().mChargEdeploy.mEdepolyList.push_back(Layout(std::move(placements), {}));
    StoreAndRestart(SaveText());
    EXPECT_EQ(Common().mChargEdeploy.mEdepolyList.at(0).mPages[0].mCDGridList,
              (std::vector<ChargeDeployGrid>{{0, 1, "w-1"}}));
    EXPECT_EQ(log_.errors().size(), 9999u);
}

}  // namespace
