// The drops of a won board over the first content pack with scripted draws: the money, the
// weapon roll's bounds moved by the last roll, the bag limits, the skill roll, the box roll,
// the bag items and their prices, the weapon names of a box, and a level without a map.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/resource/GameTool_Resource.h"
#include "tests/game_data/support/EconomyFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Lines = std::vector<std::string>;
using testing_support::ScriptedRandom;

constexpr const char* kSword = "deploy_weapon_steelgrain";
constexpr const char* kThump = "deploy_enchan_thump2hits";

// Every test here starts from one-name weapon and skill pools, so the name a roll picks is known
// in advance. The pools and mLastWeaponCount are static members of GameTool_DropOut, and tests
// overwrite them freely. SetUp therefore puts the pools back, while a test whose weapon bounds
// matter has to know the last count it starts from.
class DropOutTest : public game_data_testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        GameTool_DropOut::_weaponDropList = {kSword};
        GameTool_DropOut::_SkillDropList = {kThump};
    }
    // Section and level are what select the map; the page stays 0 throughout.
    static RunLevelTray Run(int section, int level) {
        RunLevelTray run;
        run.mSection = section;
        run.mLevel = level;
        run.mPage = 0;
        return run;
    }
    // Only the number of records matters to the bag limit, so they are default-built. The call
    // also shrinks a fuller bag, such as 102 records down to 100.
    void FillWeapons(int count) { Bag().mListBagWeapon.resize(static_cast<std::size_t>(count)); }
};

TEST_F(DropOutTest, MoneyGoesStraightIntoTheSave) {
    EXPECT_EQ(GameTool_DropOut::MoneyDrop(Run(1, 2)), 40);
    EXPECT_EQ(GameTool_DropOut::MoneyDrop(Run(1, 1)), 20);
    // Both drops add up in the save: 40 from level 2 and 20 from level 1.
    EXPECT_EQ(Common().GetMoney(), 60);
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(DropOutTest, MoneySaturatesAndNeverGoesBelowZero) {
    struct Case {
        std::int64_t before;
        int currency;
        std::int64_t after;
    };
    constexpr std::int64_t kMax = INT64_MAX;
    // The cases sit on both sides of the upper edge. From kMax - 40 a gain of 40 lands exactly on
    // kMax, from kMax - 39 it would overflow by one and is held there, and from kMax - 41 it stops
    // at kMax - 1. A loss of 40 from 10 would give -30 and is held at 0.
    for (const Case& c : {Case{kMax, 40, kMax}, Case{kMax - 39, 40, kMax},
                          Case{kMax - 40, 40, kMax}, Case{kMax - 41, 40, kMax - 1},
                          Case{10, -40, 0}, Case{100, -40, 60}, Case{100, 40, 140}}) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.currency);
        Common().mPlayerSave.mMoney = c.before;
        MapDesign* map = GameTool_Resource::GetMainMap(1, 2);
        ASSERT_NE(map, nullptr);
        const int currency = map->currency;
        // The map is changed in place and MoneyDrop reads this same object, so the currency must
        // be put back before the next case.
        map->currency = c.currency;
        // The result is the map's currency, not the change in the save: at kMax it is still 40
        // although the money stays the same.
        EXPECT_EQ(GameTool_DropOut::MoneyDrop(Run(1, 2)), c.currency);
        map->currency = currency;
        EXPECT_EQ(Common().GetMoney(), c.after);
    }
}

TEST_F(DropOutTest, TheWeaponBoundsMoveUpBySevenForEveryWeaponOfTheLastRoll) {
    struct Case {
        int last, r, count;
    };
    // After an empty roll, r gives nothing up to 35, one weapon from 36, two from 66 and three
    // from 91. Each weapon of the last roll raises these bounds by 7: after three weapons the
    // first is 36 + 21 = 57 and the second 66 + 21 = 87, and after one weapon the first is 43.
    const std::vector<Case> cases = {
        {0, 0, 0},
        {0, 35, 0},
        {0, 36, 1},
        {0, 65, 1},
        {0, 66, 2},
        {0, 90, 2},
        {0, 91, 3},
        {0, 99, 3},
        {3, 56, 0},
        {3, 57, 1},
        {3, 86, 1},
        {3, 87, 2},
        {3, 99, 2},  // 111 and 121 are
                     // out of reach:
                     // never 3
        {1, 42, 0},
        {1, 43, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " " + std::to_string(c.r));
        Bag().mListBagWeapon.clear();
        // Each roll overwrites the count, so it is set anew for every case; otherwise a case would
        // inherit the bounds of the one before.
        GameTool_DropOut::mLastWeaponCount = c.last;
        ScriptedRandom random{c.r};  // the weapons' own rolls come from the seeded generator
        EXPECT_EQ(GameTool_DropOut::CreateWeaponForLevelWin(Run(1, 2)), c.count > 0);
        // The new count replaces the old one even when it is 0, which brings the bounds back down
        // for the next roll.
        EXPECT_EQ(GameTool_DropOut::mLastWeaponCount, c.count);
        ASSERT_EQ(Bag().mListBagWeapon.size(), static_cast<std::size_t>(c.count));
        for (const BagWeaponSaveStruct& weapon : Bag().mListBagWeapon) {
            EXPECT_EQ(weapon._resName, kSword);
            EXPECT_EQ(weapon._droplevel, 2);  // the map's totalMapIndex
            EXPECT_EQ(weapon._level, 1);
            EXPECT_EQ(weapon._intensifylevel, 0);
        }
    }
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(DropOutTest, TheBagLimitsAndAnEmptyPoolStopARollWithoutADraw) {
    FillWeapons(99);
    {
        // A 99 gives three weapons only when the last count is 0; after a roll of three it would
        // give two.
        ScriptedRandom random{99};
        // The limit is checked once before the roll and not for each weapon, so a bag may end
        // above 100.
        EXPECT_TRUE(GameTool_DropOut::CreateWeaponForLevelWin(Run(1, 1)));
        EXPECT_EQ(Bag().mListBagWeapon.size(), 102u);  // 99 can still take three
    }
    FillWeapons(100);
    GameTool_DropOut::mLastWeaponCount = 2;
    ScriptedRandom random{99};
    EXPECT_FALSE(GameTool_DropOut::CreateWeaponForLevelWin(Run(1, 1)));
    // A refused roll keeps the last count, unlike a roll that gives nothing, which sets it to 0.
    EXPECT_EQ(GameTool_DropOut::mLastWeaponCount, 2);
    // The bag is emptied so that the empty pool is the only reason left to refuse.
    Bag().mListBagWeapon.clear();
    GameTool_DropOut::_weaponDropList.clear();
    EXPECT_FALSE(GameTool_DropOut::CreateWeaponForLevelWin(Run(1, 1)));

    Bag().mListBagSkill.resize(100);
    EXPECT_FALSE(GameTool_DropOut::CreateSkillForLevelWin(Run(1, 1)));
    Bag().mListBagSkill.clear();
    GameTool_DropOut::_SkillDropList.clear();
    EXPECT_FALSE(GameTool_DropOut::CreateSkillForLevelWin(Run(1, 1)));
    // The single draw queued before the four refusals is still there, so none of them reached the
    // generator.
    EXPECT_EQ(random.remaining(), 1u);
    EXPECT_EQ(GameTool_DropOut::mLastWeaponCount, 2);
}

TEST_F(DropOutTest, TheSkillRollAndBothRollsOfAWonBoard) {
    {
        // 50 is the highest draw that gives no skill; the 51 scripted below is the lowest that
        // gives one.
        ScriptedRandom random{50};
        EXPECT_FALSE(GameTool_DropOut::CreateSkillForLevelWin(Run(1, 1)));
        EXPECT_TRUE(Bag().mListBagSkill.empty());
    }
    // The weapon roll gives nothing, the skill roll still runs: r 51, the name, its attack.
    ScriptedRandom random{0, 51, 0, 0.0f, 0.0f};
    EXPECT_TRUE(GameTool_DropOut::CreateLootsLevelWin(Run(1, 2)));
    EXPECT_TRUE(Bag().mListBagWeapon.empty());
    ASSERT_EQ(Bag().mListBagSkill.size(), 1u);
    EXPECT_EQ(Bag().mListBagSkill[0]._resName, kThump);
    EXPECT_EQ(Bag().mListBagSkill[0]._droplevel, 2);
    EXPECT_EQ(random.remaining(), 0u);

    GameTool_DropOut::_SkillDropList = {"no_such_skill"};
    // 99 wins the roll and 0 picks the only name. The lookup then fails, so no attack is drawn.
    // The result tells that the roll was won, not that the bag grew.
    ScriptedRandom unknown{99, 0};
    EXPECT_TRUE(GameTool_DropOut::CreateSkillForLevelWin(Run(1, 1)));  // true, nothing added
    EXPECT_EQ(Bag().mListBagSkill.size(), 1u);
    EXPECT_EQ(log_.errors(), Lines{"技能:no_such_skill,配置找不到"});
}

TEST_F(DropOutTest, BoxWeaponsTakeTheHigherQualityForOneappPlusOneDrawsInAHundred) {
    int higher = 0;
    for (int r = 0; r < 100; ++r) {
        ScriptedRandom random{r};
        const BagWeaponSaveStruct weapon =
            GameTool_DropOut::CreateWeaponFBox(kSword, 3, false, 20, 80);
        // A box called with false gives quality 2 or 3, one called with true gives 3 or 4.
        ASSERT_TRUE(weapon._quality == 2 || weapon._quality == 3) << r;
        if (weapon._quality == 3) ++higher;
        EXPECT_EQ(weapon._level, 3);
        EXPECT_EQ(weapon._droplevel, 1);
    }
    // The draw is compared inclusively: with a chance of 20 the draws 0 to 20 win, which makes 21
    // of the 100.
    EXPECT_EQ(higher, 21);
    // CreateWeaponFBox also puts the weapon it returns into the bag, so a caller must not add it
    // again.
    EXPECT_EQ(Bag().mListBagWeapon.size(), 100u);
    // The same inclusive edge with a chance of 10: draw 10 still gets the higher quality, 11 does
    // not.
    const std::vector<std::pair<int, int>> orange = {{10, 4}, {11, 3}};
    for (const auto& [r, quality] : orange) {
        ScriptedRandom random{r};
        EXPECT_EQ(GameTool_DropOut::CreateWeaponFBox(kSword, 1, true, 10, 90)._quality, quality);
    }
}

TEST_F(DropOutTest, BagItemsAndTheirPrices) {
    // Level 1: currency 20, ratio 0.4: B = 50, S = 30.
    struct Case {
        std::vector<engine::ScriptedDraw> draws;
        eItemType type;
        std::string name;
        float value, open, sold;
        eItemAmplificationType amplification;
    };
    const float none = 0.0f;
    const auto A = eItemAmplificationType::None;
    // The first draw chooses between useful items (up to 80) and junk (from 81). For useful items
    // the second draw picks the kind, and for a box the third picks purple at 50 and orange at 51.
    // For junk the second draw offers an amplification from 51, and the third picks one of three
    // variants, 0 to 33, 34 to 66 or 67 to 99. In terms of B and S, a purple box opens for 3 × 50
    // = 150 and sells for 1.5 × 30 = 45.
    const std::vector<Case> cases = {
        {{0, 0, 1}, eItemType::physics, "physicsget_2", 0.06666667f, 125, 30 / 1.4f, A},
        {{80, 64, 2}, eItemType::element, "element_3", 0.06666667f, 125, 30 / 1.4f, A},
        {{0, 85}, eItemType::weaponChip, "weaponchip_1", 8, 125, 30 / 1.4f, A},
        {{0, 86, 50, 0}, eItemType::weaponboxpurple, "weaponboxpurple", none, 150, 45, A},
        {{0, 99, 51, 0}, eItemType::weaponboxorange, "weaponboxorange", none, 250, 75, A},
        {{81, 50, 0}, eItemType::junksell, "junksell_1", none, 10, 22.5f, A},
        {{81, 50, 34}, eItemType::junksell, "junksell_2", none, 10, 33, A},
        {{81, 50, 67}, eItemType::junksell, "junksell_3", none, 10, 45, A},
        {{81, 51, 33},
         eItemType::junksell,
         "junksell_Amp_opendesc",
         none,
         10,
         22.5f,
         eItemAmplificationType::openDesc},
        {{81, 51, 66},
         eItemType::junksell,
         "junksell_Amp_soldup",
         none,
         10,
         22.5f,
         eItemAmplificationType::solidMoneyUp},
        {{81, 51, 99},
         eItemType::junksell,
         "junksell_Amp_weaponup",
         none,
         10,
         22.5f,
         eItemAmplificationType::weaponRateUP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random{};
        for (const engine::ScriptedDraw& draw : c.draws) random.Queue({draw});
        // The item is only returned, not put into the bag. Otherwise the openDesc and soldup cases
        // would already hold the two amplified items that stop the weaponup case.
        const std::optional<BagItemSaveStruct> item =
            GameTool_DropOut::CreateItemForLevelWin(Run(1, 1));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->_type, c.type);
        EXPECT_EQ(item->_iteminfoname, c.name);
        EXPECT_FLOAT_EQ(item->_value, c.value);
        EXPECT_FLOAT_EQ(item->_opencost, c.open);
        EXPECT_FLOAT_EQ(item->_soldcost, c.sold);
        EXPECT_EQ(item->mApmlification, c.amplification);
        // An empty queue shows that the branch took exactly the listed number of draws, which
        // differs by kind: two for a chip, four for a box.
        EXPECT_EQ(random.remaining(), 0u);
    }
    EXPECT_EQ(GameTool_DropOut::GetBoxMoneyShare(*GameTool_Resource::GetMainMap(1, 1)), 30);

    // Two amplified items in the bag: no further amplification is offered (no draw for it).
    BagItemSaveStruct amplified;
    amplified.mApmlification = eItemAmplificationType::openDesc;
    Bag().AddItemSaveStruct(amplified);
    Bag().AddItemSaveStruct(amplified);
    // 81 selects junk. As the amplification draw is skipped, 99 is read as the variant and gives
    // the third one; with that draw it would have meant an amplified item.
    ScriptedRandom random{81, 99};
    EXPECT_EQ(GameTool_DropOut::CreateItemForLevelWin(Run(1, 1))->_iteminfoname, "junksell_3");
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(DropOutTest, ItemsComeInSmallBatchesWhileTheBagHasRoom) {
    // The first draw, 2, is the size of the batch; each junk item then takes three draws.
    ScriptedRandom random{2, 81, 50, 0, 81, 50, 0};  // two items, both junk
    EXPECT_TRUE(GameTool_DropOut::CreateItems(Run(1, 1)));
    EXPECT_EQ(Bag().mListBagItem.size(), 2u);
    EXPECT_GT(GameTool_DropOut::mLastCreateTime, 0);
    EXPECT_EQ(random.remaining(), 0u);
    Bag().mListBagItem.resize(51);
    // A bag of 51 items refuses the whole batch and is left as it was.
    EXPECT_FALSE(GameTool_DropOut::CreateItems(Run(1, 1)));
    EXPECT_EQ(Bag().mListBagItem.size(), 51u);
}

TEST_F(DropOutTest, WeaponNamesOfABoxAreDifferentPoolNames) {
    // Asking for more names than the pool holds gives the names there are, without repeating one.
    EXPECT_EQ(GameTool_DropOut::GetRandomWeaponNames(2), kSword);  // one name: alone
    GameTool_DropOut::_weaponDropList = {"a", "b", "c"};
    // Draw 2 takes c and draw 0 then takes a. The names are joined in the order drawn, not in pool
    // order.
    ScriptedRandom random{2, 0};
    EXPECT_EQ(GameTool_DropOut::GetRandomWeaponNames(2), "c,a");
    GameTool_DropOut::_weaponDropList.clear();
    EXPECT_EQ(GameTool_DropOut::GetRandomWeaponNames(2), "");
}

TEST_F(DropOutTest, ALevelWithoutAMapGivesNothingWithOneLine) {
    // 99 would win both the weapon and the skill roll, so three untouched draws show that the
    // missing map stops each call before it rolls.
    ScriptedRandom random{99, 99, 99};
    GameTool_DropOut::mLastWeaponCount = 1;
    const RunLevelTray lost = Run(1, 21);
    EXPECT_EQ(GameTool_DropOut::MoneyDrop(lost), 0);
    EXPECT_FALSE(GameTool_DropOut::CreateWeaponForLevelWin(lost));
    EXPECT_FALSE(GameTool_DropOut::CreateSkillForLevelWin(lost));
    EXPECT_FALSE(GameTool_DropOut::CreateItems(lost));
    EXPECT_FALSE(GameTool_DropOut::CreateItemForLevelWin(lost));
    EXPECT_EQ(GameTool_DropOut::mLastWeaponCount, 1);
    EXPECT_TRUE(Bag().mListBagWeapon.empty());
    EXPECT_TRUE(Bag().mListBagSkill.empty());
    EXPECT_TRUE(Bag().mListBagItem.empty());
    EXPECT_EQ(Common().GetMoney(), 0);
    EXPECT_EQ(random.remaining(), 3u);
    // Each of the five calls reports the missing map once, so the same line comes five times.
    EXPECT_EQ(log_.errors(), Lines(5, "主线关卡读取出错1-21"));
}

}  // namespace
