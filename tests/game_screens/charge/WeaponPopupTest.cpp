// The weapon popup over the skill page of the game's scene: its fill from bag records (every
// text and colour), enhancing with scripted rolls, the silent refusals, decomposing, the affix
// reroll panel, the money listener, and the three mended faults (a popup destroyed at its hide
// leaves no listener; a definition without search modes or a popup without bullets shows none;
// a drop level without its table row sells no enhancement).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "tests/game_screens/charge/ItemPopupFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace screens_testing {
namespace {

using engine::Color;

// Opens the popup by tapping a bag card in the running scene, then checks what it shows and what
// its buttons do to the save. Tests write a bag record first and tap its card afterwards, because
// the popup takes its texts from the record when it is opened or Reset. They press a button by
// calling its handler and compare the record, the money or chips, the save count, the sounds and
// the page's card with what was there before. The helpers look up the record and the card anew at
// each call, so a test can go on after the bag's list has changed.
class WeaponPopupTest : public ItemPopupFixture {
protected:
    void SetUp() override {
        ItemPopupFixture::SetUp();
        Common().mPlayerSave.mAddphysics = 0;
        // Several expected values start from this sum: the fill reads it as "1.0k" and the
        // decomposing tests count up from it.
        Common().mPlayerSave.mMoney = 1000;
    }

    // The steel-grain sword "w2" in the bag, its popup opened from its bag card.
    BagWeaponSaveStruct& Open(int quality, int level, float baseAtk = 10.0f) {
        BagWeaponSaveStruct& weapon = AddWeapon("w2", quality, baseAtk);
        // Set before the tap, since the fill reads the level as the popup opens; a field changed
        // later shows after a Reset().
        weapon._intensifylevel = level;
        TapWeaponCard("w2");
        return weapon;
    }
    // Looks the record up by its guid at each call instead of keeping a reference, because the
    // tests resize the bag's list and erase from it. Gives null once the weapon has been
    // decomposed.
    static BagWeaponSaveStruct* W2() { return Bag().GetBagWeaponSaveFormGuid("w2"); }
    // The index of the one quality effect shown, -1 when none or several are.
    static int ShownQualityEft() {
        int shown = -1;
        const auto& efts = Weapon().mQualityEfts;
        for (std::size_t i = 0; i < efts.size(); ++i) {
            if (!Shown(efts[i])) continue;
            // A second lit effect ends the search with -1, so overlapping effects fail a case just
            // as a missing one does.
            if (shown != -1) return -1;
            shown = static_cast<int>(i);
        }
        return shown;
    }
    // Takes the texts in the popup's list order, which is the order of the record's affixes, so a
    // whole vector can be compared at once.
    static std::vector<std::string> AffixRows() {
        std::vector<std::string> rows;
        for (const auto& row : Weapon().affixList()) {
            rows.push_back(row->GetComponentInChildren<engine::Text>(true)->text());
        }
        return rows;
    }
    // The icon is found by its name "chip" beside the cost text, so both have to stay under one
    // parent.
    static engine::GameObject* Chip() {
        return Weapon().mUpgradeValueTxt->transform()->parent()->Find("chip")->gameObject();
    }
    static Color CostColor() { return Weapon().mUpgradeValueTxt->color(); }
    // Searches the page's cards, not the popup, to show that a change has reached the list behind
    // it. A missing card yields "(no card)", a text that can be compared after a decomposition.
    static std::string CardName(const std::string& guid) {
        for (const auto& card : Page().mBagPackWeaponRoot->weapons()) {
            if (card->saveData()._Guid == guid) return card->mNameTxt->text();
        }
        return "(no card)";
    }
};

TEST_F(WeaponPopupTest, TheFillShowsEveryValueOfTheRecord) {
    // One record and the texts it must produce. dps is the attack plus the added attack over the 2
    // seconds of mTimeTxt: (20 + 4) / 2 = 12 in the first case. In the last, the shortened texts
    // would give (4.0k + 1.7k) / 2 = 2.85k while 2.87k is expected, so the division has to use the
    // unrounded values.
    struct Case {
        int quality, level;
        float baseAtk, appendpb;
        // -3 must read like 0 and 5 like 1, so an index outside the definition's search modes
        // still ends on one of them.
        int searchIndex;
        std::vector<AffixSaveStruct> affixs;
        std::string name, dps, atk, added, mode, hits, levelText, cost, chance;
        // costRed is false in all four cases, since 1000 covers the dearest price here, 60.
        // chipShown is false just where the level is at its ceiling and there is nothing to buy.
        bool costRed, chipShown;
        int eft;
    };
    const std::string front = "造成100%的伤害,攻击最前排的敌人";
    const std::string strongest = "造成100%的伤害,攻击生命最高的敌人";
    // One hit plus _appendpb gives the hits text: 1 + 1.5 is two sure hits and a 50% chance of
    // another, "2+1(50%)", and 1 + 0.25 is "1+1(25%)"; without a fraction no chance is written.
    // The price grows by 10 for five levels: 10 at level 0, 30 at 14, 60 at 29. Level 15 is the
    // ceiling of quality 2, so "Max" replaces the price and the button text loses its chance.
    const std::vector<Case> cases = {
        {2,
         14,
         10.0f,
         1.5f,
         5,
         {Affix("affix_physicsdmg", 0.12f), Affix("affix_critrate", 0.04f),
          Affix("affix_thump_append", 1.0f)},
         "钢纹剑<color=#E1D442><size=55>+14</size></color>",
         "12",
         "20",
         "+4",
         strongest,
         "2+1(50%)",
         "+14",
         "30",
         "强化(65%成功)",
         false,
         true,
         2},
        {2,
         15,
         10.0f,
         0.0f,
         1,
         {},
         "钢纹剑<color=#E1D442><size=55>+15</size></color>",
         "12",
         "20",
         "+4",
         strongest,
         "1",
         "Max(+15)",
         "Max",
         "强化",
         false,
         false,
         2},
        {0,
         0,
         1.0f,
         0.0f,
         -3,
         {},
         "钢纹剑<color=#E1D442><size=55>+0</size></color>",
         "1",
         "2",
         "+0",
         front,
         "1",
         "+0",
         "10",
         "强化(95%成功)",
         false,
         true,
         0},
        {5,
         29,
         2000.0f,
         0.25f,
         0,
         {Affix("affix_lefttoright", 1.0f)},
         "钢纹剑<color=#E1D442><size=55>+29</size></color>",
         "2.87k",
         "4.0k",
         "+1.7k",
         front,
         "1+1(25%)",
         "+29",
         "60",
         "强化(20%成功)",
         false,
         true,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("quality " + std::to_string(c.quality) + " level " + std::to_string(c.level));
        // Dropping the former case's record keeps the guid "w2" unique, so the lookup and the tap
        // find the record of this case.
        Bag().mListBagWeapon.resize(1);  // the starting weapon only
        BagWeaponSaveStruct& weapon = AddWeapon("w2", c.quality, c.baseAtk);
        weapon._intensifylevel = c.level;
        weapon._appendpb = c.appendpb;
        weapon._searchIndex = c.searchIndex;
        weapon._affixs = c.affixs;
        TapWeaponCard("w2");
        FCanvas_WeponInfo& popup = Weapon();
        EXPECT_TRUE(popup.gameObject()->activeInHierarchy());
        EXPECT_EQ(Text(popup.mNameTxt), c.name);
        EXPECT_EQ(Text(popup.mEnergyTxt), "3");
        EXPECT_EQ(Text(popup.mTimeTxt), "2s");
        EXPECT_EQ(Text(popup.mDpsTxt), c.dps);
        EXPECT_EQ(Text(popup.matksTxt), c.atk);
        EXPECT_TRUE(Shown(popup.mAddAtkText));
        EXPECT_EQ(Text(popup.mAddAtkText), c.added);
        EXPECT_EQ(Text(popup.matkModeTxt), c.mode);
        EXPECT_EQ(Text(popup.mHitsValue), c.hits);
        EXPECT_EQ(Text(popup.mintensifyLvTxt), c.levelText);
        EXPECT_EQ(Text(popup.mUpgradeValueTxt), c.cost);
        EXPECT_EQ(CostColor(), c.costRed ? Color::red : Color::black);
        EXPECT_EQ(Chip()->activeSelf(), c.chipShown);
        EXPECT_EQ(Text(popup.mintensifyText), c.chance);
        EXPECT_EQ(Text(popup.mGlobalMoneyText), "1.0k");
        EXPECT_EQ(popup.mBack->color(), GameTool_Vals::GetColorFormQuality(c.quality));
        EXPECT_EQ(ShownQualityEft(), c.eft);
        // Fatal on a mismatch, as the loop below indexes the rows by the record's affixes.
        ASSERT_EQ(popup.affixList().size(), c.affixs.size());
        for (std::size_t i = 0; i < c.affixs.size(); ++i) {
            const auto* bullet = popup.affixList()[i]->GetComponentInChildren<engine::Image>(true);
            // The first three rows have a bullet each and later rows share the third: index 3
            // would give min(3, 2) = 2.
            EXPECT_EQ(bullet->sprite(), popup.mAffixHeadSpr[std::min<std::size_t>(i, 2)].get());
        }
        EXPECT_EQ(popup.mScopeLegend->transform()->childCount(), 1);
        EXPECT_FALSE(Shown(popup.mafreshAffix->gameObject()));
    }
    // The last case has one affix after cases with three and none, so rows left over from an
    // earlier fill would show here.
    EXPECT_EQ(AffixRows().size(), 1u);
    // A fill can look right and still have logged an error, so a logged line fails the test and is
    // printed.
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

TEST_F(WeaponPopupTest, TheAffixRowsReadTheirDescriptionsAndTheLastBulletServesLaterRows) {
    BagWeaponSaveStruct& weapon = AddWeapon("w2", 4);
    // Shares are written as percentages, 0.12 as "+12.0%", while the 1.0 of the append affix is a
    // plain count, "+1".
    weapon._affixs = {Affix("affix_physicsdmg", 0.12f), Affix("affix_critrate", 0.04f),
                      Affix("affix_thump_append", 1.0f), Affix("affix_active_crit", 0.2f)};
    // This condition puts the words for "the second activated enchant skill's" in front of the
    // fourth row's description.
    weapon._affixs[3]._eActivetype = "t2";
    TapWeaponCard("w2");
    EXPECT_EQ(AffixRows(),
              (std::vector<std::string>{"物理伤害 +12.0%", "暴击率 +4.0%", "重击两连的追加次数 +1",
                                        "第二个激活的附魔技能的暴击伤害 +20.0%"}));
    const auto* fourth = Weapon().affixList()[3]->GetComponentInChildren<engine::Image>(true);
    EXPECT_EQ(fourth->sprite(), Weapon().mAffixHeadSpr.back().get());
    // The template must stay hidden, or it would stand in the list as one row too many.
    EXPECT_FALSE(Shown(Weapon().mAffixProto));

    // A refill replaces the rows rather than adding to them.
    W2()->_affixs.resize(1);
    // The record was cut behind the open popup, so Reset() fills it again. The step then lets the
    // replaced rows be freed before the children are counted.
    Weapon().Reset();
    Step();
    EXPECT_EQ(AffixRows(), (std::vector<std::string>{"物理伤害 +12.0%"}));
    EXPECT_EQ(Weapon().mAffixProto->transform()->parent()->childCount(), 2) << "template and row";
}

TEST_F(WeaponPopupTest, AnEnhancementPaysRollsSavesAndPlaysItsEffectWhateverTheRoll) {
    struct Case {
        float draw;
        int level;
        bool enhanced;
    };
    // The draws sit on both sides of the edge of a 95% chance: 0.95 still succeeds and 0.96 fails.
    // From level 4 a success also crosses into the next price, 10 to 20, so a cost line that was
    // not refreshed would show.
    for (const Case& c : {Case{0.95f, 5, true}, Case{0.96f, 4, false}}) {
        SCOPED_TRACE(c.draw);
        Bag().mListBagWeapon.resize(1);
        Common().mPlayerSave.mMoney = 100;
        Open(1, 4);
        // Empties the recorded sounds, so that those of opening the popup are not counted below.
        TakeSounds();
        const int before = saves();
        // Installed once the popup is open and holding a single draw, so a remaining() of 0 below
        // means that the press itself used it.
        testing_support::ScriptedRandom random({c.draw});
        Weapon().upgradeClickEvent();
        EXPECT_EQ(Common().GetMoney(), 90) << "paid 50 / 5 at level 4";
        EXPECT_EQ(W2()->_intensifylevel, c.level);
        // The popup's own data must agree with the bag's record, whichever way the roll went.
        EXPECT_EQ(Weapon().saveData()._intensifylevel, c.level);
        EXPECT_EQ(saves(), before + 1);
        EXPECT_EQ(random.remaining(), 0u);
        const std::vector<std::string> sounds = TakeSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), FCanvas_WeponInfo::kEnhanceSound),
                  c.enhanced ? 1 : 0);
        EXPECT_TRUE(Shown(Weapon().intensifyEft->gameObject()));
        EXPECT_EQ(Text(Weapon().mintensifyLvTxt), "+" + std::to_string(c.level));
        EXPECT_EQ(Text(Weapon().mUpgradeValueTxt), c.enhanced ? "20" : "10");
        EXPECT_EQ(Text(Weapon().mGlobalMoneyText), "90");
        // The card writes the level in size 35 where the popup uses 55, so the two names differ
        // for the same weapon.
        EXPECT_EQ(CardName("w2"),
                  "钢纹剑<color=#E1D442><size=35>+" + std::to_string(c.level) + "</size></color>");
        Step(60);  // the effect hides itself
        EXPECT_FALSE(Shown(Weapon().intensifyEft->gameObject()));
    }
}

TEST_F(WeaponPopupTest, EnhancingIsRefusedSilentlyAtTheCeilingOrShortOfMoney) {
    struct Case {
        int quality, level;
        std::int64_t money;
        bool refused;
    };
    // The ceiling is tried with ample money and the price at a level far from the ceiling, so one
    // rule at a time does the refusing. Against a price of 10, holding 9 is refused, while exactly
    // 10 is enough and leaves 0.
    for (const Case& c : {Case{2, 15, 1000, true}, Case{0, 0, 9, true}, Case{0, 0, 10, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.money));
        Bag().mListBagWeapon.resize(1);
        Common().mPlayerSave.mMoney = c.money;
        Open(c.quality, c.level);
        // At the ceiling the line stays black although nothing can be bought, so red is not the
        // sign of every refusal.
        EXPECT_EQ(CostColor(), c.money < 10 ? Color::red : Color::black);
        TakeSounds();
        const int before = saves();
        // A draw of 0 would succeed, so an unchanged level means that the press was refused and
        // not that a roll failed.
        testing_support::ScriptedRandom random({0.0f});
        Weapon().upgradeClickEvent();
        EXPECT_EQ(Common().GetMoney(), c.refused ? c.money : c.money - 10);
        EXPECT_EQ(W2()->_intensifylevel, c.refused ? c.level : c.level + 1);
        EXPECT_EQ(saves(), c.refused ? before : before + 1);
        if (c.refused) {
            EXPECT_TRUE(TakeSounds().empty());
            EXPECT_EQ(random.remaining(), 1u) << "no roll";
            EXPECT_FALSE(Shown(Weapon().intensifyEft->gameObject()));
        }
    }
}

TEST_F(WeaponPopupTest, DecomposingPaysSavesRebuildsThePageAndTellsThePlayer) {
    BagWeaponSaveStruct& weapon = AddWeapon("w2", 3, 10.0f);
    weapon._intensifylevel = 12;
    weapon._droplevel = 2;
    TapWeaponCard("w2");
    // Worked out by the game's own formula before the press, because the record is gone
    // afterwards.
    const int money = GameTool_Vals::ResolveWeapon(weapon);
    // With a payout of 0 the money check below would pass without proving that anything was paid.
    ASSERT_GT(money, 0);
    TakeSounds();
    const int before = saves();

    Weapon().resolveClickEvent();

    EXPECT_EQ(W2(), nullptr);
    EXPECT_EQ(Common().GetMoney(), 1000 + money);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_FALSE(Weapon().gameObject()->activeSelf());
    EXPECT_EQ(CardName("w2"), "(no card)");
    FCanvas_TipsShow& tips = *FCanvas_TipsShow::Instance();
    EXPECT_TRUE(tips.gameObject()->activeInHierarchy());
    EXPECT_EQ(tips.mTitle->text(), "分解");
    EXPECT_EQ(tips.mContext->text(), "获得金钱:" + std::to_string(money) + "\n");
    // The whole list is compared, so the order counts too, and a further sound would fail the
    // test.
    EXPECT_EQ(TakeSounds(),
              (std::vector<std::string>{"event:/UI/UI_Return", "event:/UI/UI_Decompose"}));
}

TEST_F(WeaponPopupTest, DecomposingAnEquippedWeaponOrTheLastButOneIsRefused) {
    AddWeapon("w2");
    // The starting weapon is still in the bag, so being in the layout is the one reason to refuse
    // here.
    Layout({{{0, 1}, "w2"}});
    TapWeaponCard("w2");
    Weapon().resolveClickEvent();
    EXPECT_NE(W2(), nullptr) << "equipped";
    EXPECT_TRUE(Weapon().gameObject()->activeSelf());

    // With the layout emptied w2 is no longer equipped; what refuses now is that the bag would be
    // left without a weapon.
    Layout({});
    Bag().mListBagWeapon.erase(Bag().mListBagWeapon.begin());  // w2 alone
    // Tapped again after the erasure, since removing the first record can move the one of w2.
    TapWeaponCard("w2");
    const int before = saves();
    TakeSounds();
    Weapon().resolveClickEvent();
    EXPECT_NE(W2(), nullptr) << "the last weapon";
    EXPECT_EQ(saves(), before);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Common().GetMoney(), 1000);
}

TEST_F(WeaponPopupTest, ARerollSpendsChipsForGoodAndOnlySaveReplacesTheAffixes) {
    BagWeaponSaveStruct& weapon = Open(3, 0);
    // Kept apart from the record, so it stays the measure after the record's affixes have been
    // replaced.
    const std::vector<AffixSaveStruct> own = {Affix("affix_physicsdmg", 0.12f),
                                              Affix("affix_critrate", 0.04f),
                                              Affix("affix_thump_append", 1.0f)};
    weapon._affixs = own;
    // The popup was opened before the affixes were set, so it is filled again before the reroll
    // panel opens.
    Weapon().Reset();
    Common().mPlayerSave.mWeaponchip = 100;  // exactly one reroll at level 0
    Weapon().randomAffixBtn();
    weaponinfo_afreshAffixCanvas& panel = *Weapon().mafreshAffix;
    EXPECT_TRUE(panel.gameObject()->activeInHierarchy());
    // mMoney shows weapon chips here, not money: 100 held against a price of 100, which is just
    // enough for a black cost.
    EXPECT_EQ(Text(panel.mMoney), "100");
    EXPECT_EQ(Text(panel.mCostTxt), "100");
    EXPECT_EQ(panel.mCostTxt->color(), Color::black);
    EXPECT_EQ(panel.affixSave(), own);
    EXPECT_EQ(panel.affixList().size(), 3u);

    const int before = saves();
    // A reroll pays and saves at once, before the player has decided to keep the result. It
    // changes the panel's candidates; the record keeps its own affixes until SaveBtn().
    panel.randomAffixBtn();
    EXPECT_EQ(Common().GetWeaponchip(), 0);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(panel.affixSave().size(), 3u);
    EXPECT_NE(panel.affixSave(), own);
    EXPECT_EQ(W2()->_affixs, own) << "not the weapon's yet";
    EXPECT_EQ(Text(panel.mMoney), "0");
    EXPECT_EQ(panel.mCostTxt->color(), Color::red);
    panel.randomAffixBtn();
    EXPECT_EQ(saves(), before + 1) << "no chips left: nothing";

    const std::vector<AffixSaveStruct> candidates = panel.affixSave();
    // Cancelling does not save: the before + 3 further down is made up of two rerolls and one
    // SaveBtn().
    panel.CancelBtn();
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    EXPECT_EQ(W2()->_affixs, own);

    // Pays for one more reroll and leaves 50.
    Common().mPlayerSave.mWeaponchip = 150;
    Weapon().randomAffixBtn();
    EXPECT_EQ(panel.affixSave(), own) << "the candidates start from the weapon's own again";
    panel.randomAffixBtn();
    const std::vector<AffixSaveStruct> kept = panel.affixSave();
    panel.SaveBtn();
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    EXPECT_EQ(W2()->_affixs, kept);
    EXPECT_EQ(saves(), before + 3);
    std::vector<std::string> shown;
    // The new affixes are not scripted, so the expected rows are built from the description of
    // whatever was rolled.
    for (const AffixSaveStruct& affix : kept) {
        shown.push_back(
            MHAffixUpgrade::instance()->GetAffixJsonTray(affix._resName)->GetDesc(affix));
    }
    EXPECT_EQ(AffixRows(), shown);
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

TEST_F(WeaponPopupTest, TheRerollListTakesTheHeightOfItsRowsOverElevenFrames) {
    BagWeaponSaveStruct& weapon = Open(2, 0);
    weapon._affixs = {Affix("affix_physicsdmg", 0.12f), Affix("affix_critrate", 0.04f)};
    Weapon().Reset();
    Weapon().randomAffixBtn();
    weaponinfo_afreshAffixCanvas& panel = *Weapon().mafreshAffix;
    // Taken before the list grows, as the frames must change its height alone.
    const float width = panel.mContextRoot->sizeDelta().x;
    // The height is reached over several frames, so the comparison waits for the full count.
    Step(weaponinfo_afreshAffixCanvas::kHeightFrames);
    float rows = 0.0f;
    for (const auto& row : panel.affixList()) rows += row->rectTransform()->rect().height;
    // Guards the equality below, which would also hold for rows of no height in a list of no
    // height.
    EXPECT_GT(rows, 0.0f);
    EXPECT_EQ(panel.mContextRoot->sizeDelta().y, rows);
    EXPECT_EQ(panel.mContextRoot->sizeDelta().x, width);
}

TEST_F(WeaponPopupTest, AMoneyChangeRefreshesTheCostLineOnlyWhileShown) {
    // Exactly the price at level 0, so losing 1 turns the line red and getting it back would turn
    // it black.
    Common().mPlayerSave.mMoney = 10;
    Open(0, 0);
    EXPECT_EQ(CostColor(), Color::black);
    // No step follows, so the popup has to refresh within AddMoney() itself.
    Common().AddMoney(-1);
    EXPECT_EQ(CostColor(), Color::red);
    EXPECT_EQ(Text(Weapon().mGlobalMoneyText), "9");

    Weapon().Hide();
    // The money is back at 10 and would read black if the hidden popup still listened.
    Common().AddMoney(1);
    EXPECT_EQ(CostColor(), Color::red) << "hidden: not refreshed";
    EXPECT_EQ(Text(Weapon().mGlobalMoneyText), "9");
}

TEST_F(WeaponPopupTest, AHiddenPopupIsTheSameObjectAndAPopupDestroyedAtItsHideLeavesNoListener) {
    Open(0, 0);
    // The Ref turns false once its object is freed, so it can tell a reused popup from a destroyed
    // one.
    engine::Ref<FCanvas_WeponInfo> first = &Weapon();
    first->Hide();
    TapWeaponCard("w2");
    EXPECT_EQ(&Weapon(), first.get()) << "reused";

    // With this flag set, Hide() destroys the popup instead of keeping it for the next opening.
    first->misHideToDestory = true;
    first->Hide();
    Step();  // the sweep frees it
    EXPECT_FALSE(first);
    Common().AddMoney(5);  // no listener of a freed popup may be called
    // Opening again has to make a fresh popup that listens for itself; the -5 brings the money
    // back to 1000.
    TapWeaponCard("w2");
    EXPECT_NE(&Weapon(), nullptr);
    Common().AddMoney(-5);
    EXPECT_EQ(Text(Weapon().mGlobalMoneyText), "1.0k");
}

TEST_F(WeaponPopupTest, NoSearchModeShowsNoModeTextOrLegendAndNoBulletsShowNone) {
    // Cleared on the weapon's definition, not on the bag record, because the search modes belong
    // to the definition.
    GameTool_Resource::GetLocalRes_Weapon(kSword)->_SearchSys.clear();
    BagWeaponSaveStruct& weapon = AddWeapon("w2", 1);
    weapon._affixs = {Affix("affix_critrate", 0.04f)};
    // Fetched through Instance() before the tap, because the bullets have to be gone when the fill
    // runs.
    FCanvas_WeponInfo& popup = *FCanvas_WeponInfo::Instance();
    popup.mAffixHeadSpr.clear();
    TapWeaponCard("w2");
    // The text stops after the damage and its comma, where the mode would follow.
    EXPECT_EQ(Text(popup.matkModeTxt), "造成100%的伤害,");
    EXPECT_EQ(popup.mScopeLegend->transform()->childCount(), 0);
    ASSERT_EQ(popup.affixList().size(), 1u);
    // The row itself stays; its image is switched off for want of a sprite.
    EXPECT_FALSE(popup.affixList()[0]->GetComponentInChildren<engine::Image>(true)->enabled());
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(WeaponPopupTest, ADropLevelWithoutItsTableRowSellsNoEnhancement) {
    BagWeaponSaveStruct& weapon = AddWeapon("w2", 1);
    // Without a table row for 999 no price can be worked out. kNoPrice stands in its place, and
    // the line is red even though 1000 would cover the prices seen in the other tests.
    weapon._droplevel = 999;
    TapWeaponCard("w2");
    EXPECT_EQ(Text(Weapon().mUpgradeValueTxt), FCanvas_WeponInfo::kNoPrice);
    EXPECT_EQ(CostColor(), Color::red);
    // Discards what the fill may have logged, so that the single error counted below comes from
    // the press.
    log_.clear();
    const int before = saves();
    testing_support::ScriptedRandom random({0.0f});
    Weapon().upgradeClickEvent();
    EXPECT_EQ(Common().GetMoney(), 1000);
    EXPECT_EQ(W2()->_intensifylevel, 0);
    EXPECT_EQ(saves(), before);
    // This refusal has to be reported and to name the drop level, so that the faulty record can be
    // traced.
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_NE(log_.errors()[0].find("999"), std::string::npos) << log_.errors()[0];
}

}  // namespace
}  // namespace screens_testing
