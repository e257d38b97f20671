// What a new player starts with, and the records' own small operations.

#include <gtest/gtest.h>

#include "framework/core/date/DateUtil.h"
#include "tests/game_data/save/GameSaveFixture.h"

namespace {

using game_data_testing::GameSaveFixture;

// The values are widened to double so that one table can hold integers, floats and list sizes
// alike. The comparison is still exact: 1e9 fits a float without rounding, so a best time stored
// as a float equals the 1e9 written here.
TEST_F(GameSaveFixture, ANewSaveHasTheNewPlayersValues) {
    const GameSave_Common& common = Common();
    const GameSave_Bagpack& bag = Bag();
    const CurrentLevelInfo& farthest = common.mLevelSave.mRunMaxLevelInfo;
    struct Case {
        const char* what;
        double actual;
        double expected;
    };
    const Case cases[] = {
        {"guide state", double(common.mPlayerSave.mGuideState), 0},
        {"guide step", double(common.mPlayerSave.mGuideIndex), 0},
        {"money", double(common.GetMoney()), 0},
        {"weapon chips", double(common.GetWeaponchip()), 0},
        {"break chips", double(common.GetBreakchip()), 0},
        {"save time", double(common.mPlayerSave._SaveTime), 0},
        {"section", double(common.mLevelSave.mSection), 1},
        {"level", double(common.mLevelSave.mLevel), 1},
        {"page", double(common.mLevelSave.mLevelPage), 0},
        {"farthest state", double(farthest.mState), 0},
        {"farthest section", double(farthest.mMaxLevelSection), 1},
        {"farthest level", double(farthest.mMaxLevel), 1},
        {"best time", double(farthest.mBestTime), 1e9},
        {"experience", double(farthest.mExps), 0},
        {"speed step", double(farthest.mSepLevel), -1},
        {"layouts", double(common.mChargEdeploy.mEdepolyList.size()), 0},
        {"bag weapons", double(bag.mListBagWeapon.size()), 0},
        {"bag skills", double(bag.mListBagSkill.size()), 0},
        {"bag items", double(bag.mListBagItem.size()), 0},
        {"next boost", double(bag.mNextAmplification), 0},
        {"toggles", double(common.mPlayerSave.fastSoldBtns.size()), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(common.mChargEdeploy.mSelectEnchantSysName, "BaseEnchantMachine");
}

// mSelectEnchantSysName is optional: a bare record leaves it unset, while a new player's save
// names "BaseEnchantMachine". With no name set, the lookup of the current layout gives null.
TEST_F(GameSaveFixture, ARecordOnItsOwnHasNoSelectedMachine) {
    EXPECT_FALSE(ChargeDeploySaveStruct{}.mSelectEnchantSysName.has_value());
    Common().mChargEdeploy.mSelectEnchantSysName.reset();
    EXPECT_EQ(Common().GetCurrentDeploySingle(), nullptr);
}

TEST_F(GameSaveFixture, LayoutsAreFoundByMachineName) {
    GameSave_Common& common = Common();
    // A machine is already selected here but the list is still empty, so a selected name does not
    // promise a layout and the result can be null.
    EXPECT_EQ(common.GetCurrentDeploySingle(), nullptr);
    for (const char* name : {"Other", "BaseEnchantMachine", "BaseEnchantMachine"}) {
        ChargeDeploySingle single;
        single.mSelectEnchantSysName = name;
        common.mChargEdeploy.mEdepolyList.push_back(single);
    }
    // Entries 1 and 2 carry the same name, and the first of them is found. The addresses match
    // because the lookups hand out the list's own elements, so a change through the pointer
    // changes the save.
    EXPECT_EQ(common.GetCurrentDeploySingle(), &common.mChargEdeploy.mEdepolyList[1]);
    EXPECT_EQ(common.GetDeploySingleStruct("Other"), &common.mChargEdeploy.mEdepolyList[0]);
    EXPECT_EQ(common.GetDeploySingleStruct("None"), nullptr);
}

TEST_F(GameSaveFixture, TheLastSaveTimeIsNowUntilASaveWasWritten) {
    // With _SaveTime at 0 the answer comes from the clock and cannot be known in advance, so it is
    // bracketed by one reading before the call and one after it.
    const DateTime before = DateUtil::NowDateTime();
    const DateTime never = Common().GetLastSaveTime();
    EXPECT_GE(never, before);
    EXPECT_LE(never, DateUtil::NowDateTime());

    Common().mPlayerSave._SaveTime = DateUtil::GetTimeStamp(*DateTime::FromParts(2025, 6, 1, 8));
    EXPECT_EQ(Common().GetLastSaveTime(), *DateTime::FromParts(2025, 6, 1, 8));
}

TEST(CurrentLevelInfoTest, ANewFarthestLevelStartsItsRecordsAgainButKeepsTheState) {
    CurrentLevelInfo info;
    // After Reset() the records are moved off their start values, so one that NextLevelReset(2, 7)
    // left alone would show: 30 must go back to 1e9, 500 to 0 and 2 to -1, while mState keeps its
    // 1.
    info.Reset();
    info.mState = 1;
    info.mBestTime = 30.0f;
    info.mExps = 500.0f;
    info.mSepLevel = 2;
    info.NextLevelReset(2, 7);
    EXPECT_EQ(info.mState, 1);
    EXPECT_EQ(info.mMaxLevelSection, 2);
    EXPECT_EQ(info.mMaxLevel, 7);
    EXPECT_EQ(info.mBestTime, 1e9f);
    EXPECT_EQ(info.mExps, 0.0f);
    EXPECT_EQ(info.mSepLevel, -1);
}

TEST(BagRecordCopyTest, CopiesTakeWhatTheyNameAndNothingElse) {
    // The fields are filled by position, so reordering the struct's members changes what these
    // numbers mean. None of them is zero or empty, so a field lost in the copy shows as a
    // difference.
    const BagSkillSaveStruct skill{"s", "skill", 3, 4, true, 1.5f, 0.25f, 2, 9};
    BagSkillSaveStruct expectedSkill = skill;
    expectedSkill._droplevel = 0;
    EXPECT_EQ(skill.Copy(), expectedSkill);

    BagWeaponSaveStruct weapon;
    weapon._Guid = "w";
    weapon._resName = "sword";
    weapon._level = 2;
    weapon._intensifylevel = 3;
    weapon._isNew = true;
    weapon._quality = 4;
    weapon._moreEnergy = 5;
    weapon._appendpb = 0.5f;
    weapon._baseAtk = 6.5f;
    weapon._droplevel = 7;
    weapon._searchIndex = 1;
    weapon._affixs = {{"a", 1, "t1", 0.5f}};
    BagWeaponSaveStruct expectedWeapon = weapon;
    // These three fields go back to zero in a copy, and the rest must match the source. That
    // includes _Guid, which stays "w", so a copy is not a new item by its id.
    expectedWeapon._appendpb = 0.0f;
    expectedWeapon._droplevel = 0;
    expectedWeapon._searchIndex = 0;
    EXPECT_EQ(weapon.Copy(), expectedWeapon);
}

}  // namespace
