// The role page: each item kind's row and prices under each pending boost, the red or white open
// price following the money, selling (paid only once the item has left the bag, the junk boost
// left pending), opening each kind (the boost used up, too little money refused), box weapons and
// their quality rolls, boxes that name no weapon definition, the totals following the money and
// chip changes, the time online every frame, and a won board's refresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/event/EventInterface.h"
#include "game/screens/charge/uiPageCharge.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "tests/game_screens/role/RolePageFixture.h"

namespace screens_testing {
namespace {

using Boost = eItemAmplificationType;

class RolePageTest : public RolePageFixture {};

TEST_F(RolePageTest, EachKindShowsItsTextAndPricesUnderEachBoost) {
    struct Case {
        BagItemSaveStruct item;
        Boost pending;
        std::string content;
        bool openShown;
        std::string open;
        std::string sale;
    };
    // The names in the box's text come out in this order.
    const std::string both = std::string(kSword) + "," + kSpear;
    // The row rounds the value (12.6 shows 13), but prices are cut to whole numbers. openDesc
    // halves the open price: 7 gives 3.5, shown as 3. solidMoneyUp doubles the sale price after
    // the cut: 5.9 becomes 5, then 10, not 11. weaponRateUP doubles a box's better chance, 10 to
    // 20 for orange and 20 to 40 for purple, and the last number is what remains of 100.
    const std::vector<Case> cases = {
        {Physics(12.6f, 7, 5.9f), Boost::None, "物理+13", true, "-7", "+5"},
        {Physics(12.6f, 7, 5.9f), Boost::openDesc, "物理+13", true, "-3", "+5"},
        {Physics(12.6f, 7, 5.9f), Boost::solidMoneyUp, "物理+13", true, "-7", "+10"},
        {Physics(12.6f, 7, 5.9f), Boost::weaponRateUP, "物理+13", true, "-7", "+5"},
        {Element(2, 40, 3), Boost::None, "元素+2", true, "-40", "+3"},
        {Chips(30, 15, 6), Boost::openDesc, "碎片+30", true, "-7", "+6"},
        {Box(eItemType::weaponboxorange, both), Boost::None, "钢纹剑,霜尖枪|10|90", true, "-10",
         "+8"},
        {Box(eItemType::weaponboxorange, both), Boost::weaponRateUP, "钢纹剑,霜尖枪|20|80", true,
         "-10", "+8"},
        {Box(eItemType::weaponboxpurple, kSpear), Boost::None, "霜尖枪|20|80", true, "-10", "+8"},
        {Box(eItemType::weaponboxpurple, kSpear), Boost::weaponRateUP, "霜尖枪|40|60", true, "-10",
         "+8"},
        {Junk(9.5f, Boost::solidMoneyUp), Boost::None, "卖掉它", false, "-10", "+9"},
        {Junk(9.5f, Boost::openDesc), Boost::solidMoneyUp, "卖掉它", false, "-10", "+18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content + " under boost " + std::to_string(static_cast<int>(c.pending)));
        // Set before Items, because the reset inside it writes the texts and prices for the boost
        // pending at that moment.
        Bag().mNextAmplification = c.pending;
        Items({c.item});
        ASSERT_EQ(Page().chunks().size(), 1u);
        EXPECT_EQ(Row(0).ContetTxt->text(), c.content);
        EXPECT_EQ(Row(0).getBtnObj->activeSelf(), c.openShown);
        EXPECT_TRUE(Row(0).soldBtnObj->activeSelf());
        // Read for junk too: its open button is hidden, yet its price text is still filled in.
        EXPECT_EQ(OpenPrice(0), c.open);
        EXPECT_EQ(SalePrice(0), c.sale);
        EXPECT_NE(Row(0).IconImg->sprite(), nullptr);
        EXPECT_TRUE(Row(0).gameObject()->activeSelf());
    }
    // The last case was junk, so its row is the one still standing.
    EXPECT_EQ(Row(0).titleTxt->text(), "废品");
    // The row prototype itself stays hidden while the rows on show are active.
    EXPECT_FALSE(Page().ChunkProto->gameObject()->activeSelf());
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

TEST_F(RolePageTest, TheTotalsAndTheOpenPriceFollowTheMoneyAndChips) {
    // Written straight into the save, so these numbers reach the page through the reset in Items.
    Common().mPlayerSave.mMoney = 99;
    Common().mPlayerSave.mAddphysics = 4;
    Common().mPlayerSave.mAddelement = 6;
    Items({Physics(1, 100), Junk(1, Boost::None)});
    EXPECT_EQ(Page().mMoney->text(), "99");
    EXPECT_EQ(Page().mAtkphysicsTxt->text(), "4");
    EXPECT_EQ(Page().mAtkelementTxt->text(), "6");
    // Looks the row up on each call, so it reads the current row even if the rows were rebuilt in
    // between.
    const auto colour = [] { return RoleItemChunk::PriceText(Row(0).getBtnObj)->color(); };
    EXPECT_EQ(colour(), engine::Color::red);

    // From here on no test line resets the page; the texts and the colour must follow the change
    // by themselves. The sum goes from 99 to exactly the price of 100.
    Common().AddMoney(1);
    EXPECT_EQ(Page().mMoney->text(), "100");
    EXPECT_EQ(colour(), engine::Color::white) << "100 is enough for a price of 100";
    Common().AddWeaponchip(12);
    Common().AddBreakchip(3);
    EXPECT_EQ(Page().mWeaponchipTxt->text(), "12");
    EXPECT_EQ(Page().mBreakchipTxt->text(), "3");
    Common().SetMoney(5);
    EXPECT_EQ(Page().mMoney->text(), "5");
    EXPECT_EQ(colour(), engine::Color::red);
}

TEST_F(RolePageTest, SellingPaysOnceTheItemIsGoneAndLeavesTheJunkBoostPending) {
    // The three sales run in this order, always on row 0: 1000 + 10 = 1010, then 7.9 cut to 7 and
    // doubled makes 1024, then 4 doubled makes 1032.
    Items({Junk(10, Boost::solidMoneyUp), Physics(1, 10, 7.9f), Junk(4, Boost::openDesc)});
    int before = saves();
    Page().btnClickSold(&Row(0));
    EXPECT_EQ(Common().GetMoney(), 1010);
    // The boost carried by the junk just sold, now waiting for the next sale or opening.
    EXPECT_EQ(Bag().mNextAmplification, Boost::solidMoneyUp);
    EXPECT_EQ(Bag().mListBagItem.size(), 2u);
    EXPECT_EQ(Page().chunks().size(), 2u) << "the rows are rebuilt";
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(SalePrice(0), "+14") << "the next sale pays double";

    // Row 0 is now the physics item, since the first sale rebuilt the rows.
    Page().btnClickSold(&Row(0));
    EXPECT_EQ(Common().GetMoney(), 1024);
    EXPECT_EQ(Bag().mNextAmplification, Boost::None) << "a sale uses the boost up";

    // The boost is set by hand here, so the page needs a reset before its row matches.
    Bag().mNextAmplification = Boost::solidMoneyUp;
    Page().Reset();
    Page().btnClickSold(&Row(0));
    EXPECT_EQ(Common().GetMoney(), 1032) << "selling junk under the boost pays double";
    // The pending boost is used up first and the junk's own is stored after it; the other way
    // round, openDesc would be lost.
    EXPECT_EQ(Bag().mNextAmplification, Boost::openDesc) << "and leaves its own boost";
    EXPECT_TRUE(Bag().mListBagItem.empty());
    EXPECT_TRUE(Page().chunks().empty());
}

TEST_F(RolePageTest, ARowWhoseItemLeftTheBagNeitherPaysNorOpens) {
    Bag().mNextAmplification = Boost::openDesc;
    Items({Junk(10, Boost::solidMoneyUp), Physics(5, 10)});
    // These rows are kept on purpose while the bag is emptied behind the page's back without a
    // reset, so both still show items that are gone.
    RoleItemChunk& junk = Row(0);
    RoleItemChunk& physics = Row(1);
    Bag().mListBagItem.clear();
    const int before = saves();
    Page().btnClickSold(&junk);
    Page().btnClickOpen(&physics);
    EXPECT_EQ(Common().GetMoney(), 1000);
    EXPECT_EQ(Common().mPlayerSave.mAddphysics, 0);
    // Neither replaced by the junk's solidMoneyUp nor used up by the opening.
    EXPECT_EQ(Bag().mNextAmplification, Boost::openDesc);
    EXPECT_EQ(saves(), before);
}

TEST_F(RolePageTest, OpeningGivesTheEffectTakesTheCostAndUsesTheBoostUp) {
    struct Case {
        BagItemSaveStruct item;
        Boost pending;
        std::int64_t money;
        int physics, element, chips;
    };
    // The effect is cut, not rounded: 12.6 adds 12 although its row shows 13. Under openDesc the
    // cost of 7 falls to 3, leaving 997. The other boosts don't change these costs, so 7 leaves
    // 993 and 9 leaves 991, but they are used up all the same.
    const std::vector<Case> cases = {
        {Physics(12.6f, 7), Boost::openDesc, 997, 12, 0, 0},
        {Physics(12.6f, 7), Boost::solidMoneyUp, 993, 12, 0, 0},
        {Element(3.9f, 20), Boost::None, 980, 0, 3, 0},
        {Chips(30.5f, 9), Boost::weaponRateUP, 991, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item._iteminfoname);
        // A fresh save for each case, so that the totals below hold only this item's effect.
        Common().mPlayerSave = {};
        Common().mPlayerSave.mMoney = 1000;
        Bag().mNextAmplification = c.pending;
        // The extra junk shows that only the opened item leaves the bag.
        Items({c.item, Junk(1, Boost::None)});
        const int before = saves();
        Page().btnClickOpen(&Row(0));
        EXPECT_EQ(Common().GetMoney(), c.money);
        EXPECT_EQ(Common().mPlayerSave.mAddphysics, c.physics);
        EXPECT_EQ(Common().mPlayerSave.mAddelement, c.element);
        EXPECT_EQ(Common().GetWeaponchip(), c.chips);
        EXPECT_EQ(Bag().mNextAmplification, Boost::None);
        EXPECT_EQ(Bag().mListBagItem, std::vector<BagItemSaveStruct>{Junk(1, Boost::None)});
        EXPECT_EQ(saves(), before + 1);
        EXPECT_EQ(Page().mMoney->text(), std::to_string(c.money));
    }

    // Only the junk from the last case is left, so row 0 is now an item that has no opening.
    const int before = saves();
    Page().btnClickOpen(&Row(0));
    EXPECT_EQ(Bag().mListBagItem.size(), 1u) << "junk cannot be opened";
    EXPECT_EQ(saves(), before);
}

TEST_F(RolePageTest, TooLittleMoneyOpensNothing) {
    Common().mPlayerSave.mMoney = 99;
    Bag().mNextAmplification = Boost::weaponRateUP;
    // Both cost 100, one more than the player has; a plain item and a box must be refused alike.
    Items({Physics(5, 100), Box(eItemType::weaponboxorange, kSpear, 100)});
    const std::size_t weapons = Bag().mListBagWeapon.size();
    const int before = saves();
    Page().btnClickOpen(&Row(0));
    Page().btnClickOpen(&Row(1));
    EXPECT_EQ(Common().GetMoney(), 99);
    EXPECT_EQ(Common().mPlayerSave.mAddphysics, 0);
    EXPECT_EQ(Bag().mListBagItem.size(), 2u);
    EXPECT_EQ(Bag().mListBagWeapon.size(), weapons);
    // A refused opening must not use up the boost.
    EXPECT_EQ(Bag().mNextAmplification, Boost::weaponRateUP);
    EXPECT_EQ(saves(), before);
}

TEST_F(RolePageTest, ABoxGivesItsWeaponWithTheBetterQualityBelowItsChance) {
    struct Case {
        eItemType type;
        Boost pending;
        int roll;
        int quality;
        std::string colour;
    };
    // The better quality comes when the roll is below the chance. An orange box has 10, so 9 still
    // gives quality 4 and 50 gives 3; under the boost it has 20, so 19 is the last good roll. A
    // purple box has 20, or 40 under the boost, and gives quality 3 or 2. The colour belongs to
    // the quality, not to the box.
    const std::vector<Case> cases = {
        {eItemType::weaponboxorange, Boost::weaponRateUP, 0, 4, "FF9D09"},
        {eItemType::weaponboxorange, Boost::weaponRateUP, 19, 4, "FF9D09"},
        {eItemType::weaponboxorange, Boost::weaponRateUP, 99, 3, "D200C8"},
        {eItemType::weaponboxorange, Boost::None, 9, 4, "FF9D09"},
        {eItemType::weaponboxorange, Boost::None, 50, 3, "D200C8"},
        {eItemType::weaponboxpurple, Boost::None, 19, 3, "D200C8"},
        {eItemType::weaponboxpurple, Boost::weaponRateUP, 39, 3, "D200C8"},
        {eItemType::weaponboxpurple, Boost::weaponRateUP, 70, 2, "00CEFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("roll " + std::to_string(c.roll));
        Bag().mNextAmplification = c.pending;
        Items({Box(c.type, std::string(kSword) + "," + kSpear, 10, 3)});
        // Counted anew for each case, because the weapons from earlier cases stay in the bag.
        const std::size_t cards = uiPageCharge::Current()->mBagPackWeaponRoot->weapons().size();
        const std::size_t weapons = Bag().mListBagWeapon.size();
        // The draws are taken in this order: 1 picks the second name of the list, then the roll
        // decides the quality. An extra or swapped draw in the opening code would shift these
        // results.
        engine::Random::Script({1, c.roll});  // the spear, then the quality roll
        Page().btnClickOpen(&Row(0));
        ASSERT_EQ(Bag().mListBagWeapon.size(), weapons + 1);
        const BagWeaponSaveStruct& weapon = Bag().mListBagWeapon.back();
        EXPECT_EQ(weapon._resName, kSpear);
        EXPECT_EQ(weapon._quality, c.quality);
        // The level is the box's value.
        EXPECT_EQ(weapon._level, 3);
        EXPECT_EQ(Bag().mNextAmplification, Boost::None);
        EXPECT_TRUE(Bag().mListBagItem.empty());
        ASSERT_TRUE(FCanvas_TipsShow::InstanceIsActive());
        EXPECT_EQ(FCanvas_TipsShow::Instance()->mTitle->text(), "获得武器");
        EXPECT_EQ(FCanvas_TipsShow::Instance()->mContext->text(),
                  "<color=#" + c.colour + ">霜尖枪</color>x1\n");
        EXPECT_EQ(uiPageCharge::Current()->mBagPackWeaponRoot->weapons().size(), cards + 1)
            << "the skill page shows the new weapon";
        // The script is shared by the whole program, so it is dropped before anything else draws.
        engine::Random::ClearScript();
    }
}

TEST_F(RolePageTest, ABoxThatNamesNoWeaponDefinitionIsRefusedAndTakesNothing) {
    // A lone comma yields no usable name, and the last name has no definition; each is refused in
    // the same way.
    for (const std::string names : {"", ",", "no_such_weapon"}) {
        SCOPED_TRACE("\"" + names + "\"");
        // Emptied on each round, so that the single error counted below belongs to this box.
        log_.clear();
        Items({Box(eItemType::weaponboxorange, names, 10)});
        const std::size_t weapons = Bag().mListBagWeapon.size();
        const int before = saves();
        Page().btnClickOpen(&Row(0));
        // The cost of 10 is not taken, so the weapon has to be found before the money and the item
        // go.
        EXPECT_EQ(Common().GetMoney(), 1000);
        EXPECT_EQ(Bag().mListBagItem.size(), 1u);
        EXPECT_EQ(Bag().mListBagWeapon.size(), weapons);
        EXPECT_EQ(saves(), before);
        ASSERT_EQ(log_.errors().size(), 1u);
        EXPECT_NE(log_.errors()[0].find("Role page: the box \"t_box\""), std::string::npos);
    }
}

TEST_F(RolePageTest, TheRoleTabShowsTheBagAndTheTimeOnlineEveryFrame) {
    // Filled without a reset; opening the tab has to build the rows.
    Bag().mListBagItem = {Physics(1), Junk(2, Boost::None)};
    Common().mPlayerSave.mPlayTime = 3725.0f;
    TabBar().GetTab(eGameTopTable::Role)->ClickEvent();
    Step();
    EXPECT_TRUE(Main().mGamePageRole->activeSelf());
    EXPECT_EQ(Page().chunks().size(), 2u);
    // 3725 s is 1 h, 2 min and 5 s.
    EXPECT_EQ(Page().mPlayerTimeTxt->text(), "在线时间:01:02:05");
    // Written straight into the save with no reset; one frame later the page shows it, with the
    // half second dropped.
    Common().mPlayerSave.mPlayTime = 3726.5f;
    Step();
    EXPECT_EQ(Page().mPlayerTimeTxt->text(), "在线时间:01:02:06");
}

TEST_F(RolePageTest, AWonBoardThatChangedTheBagRebuildsTheRows) {
    Items({});
    // Pushed in directly, so the page still has no rows until the event arrives.
    Bag().mListBagItem.push_back(Chips(3));
    EventInterface::BroadCastEvent<Event_Game_UpdateWeaponsEvent>();
    // Checked without a Step in between: the rows are rebuilt during the broadcast itself.
    ASSERT_EQ(Page().chunks().size(), 1u);
    EXPECT_EQ(Row(0).ContetTxt->text(), "碎片+3");
}

}  // namespace
}  // namespace screens_testing
