// The skill popup over the skill page of the game's scene, opened from each of its places (a bag
// card, an edit view cell, and a running machine cell through the shell's screen module): the
// owned and the record-less fill, the kind labels, an assist skill, the extra hits that the
// deployed weapons' affixes give and their colour, and decomposing with its refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/EventData.h"
#include "framework/core/request/Interface.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/machine/CellInfoRequests.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "tests/game_screens/charge/ItemPopupFixture.h"

namespace screens_testing {
namespace {

using engine::Color;

class SkillPopupTest : public ItemPopupFixture {
protected:
    void SetUp() override {
        ItemPopupFixture::SetUp();
        // A known sum to start from, so that the decomposing test can expect exactly 1000 plus the
        // price.
        Common().mPlayerSave.mMoney = 1000;
    }

    // The popup opened from `from` for the bag skill `guid` (none: a record-less preview of the
    // starting skill from the map's place, 2); the edit view's cell (0, 2) must hold the skill.
    void OpenFrom(int from, const std::string& guid) {
        // Each place goes by its own road: the bag taps the card, the edit view gets a click on
        // its cell, and any other value sends the request of a running machine's cell. The first
        // two return early, so the request is built only for the last.
        if (from == FCanvas_SkillsInfo::kFromBag) return TapSkillCard(guid);
        if (from == FCanvas_SkillsInfo::kFromEditCell) {
            engine::PointerEventData click;
            return SkillCellAt({0, 2}).OnPointerClick(&click);
        }
        IT_Fight_ShowSkillInfo request;
        // An empty guid finds no record and leaves the pointer null. The definition then comes
        // from the starting skill instead of from the record, which is what makes the popup a
        // preview.
        request.mSkillSave = Bag().GetBagSkillSaveFormRes(guid);
        request.mLRSkillCell = request.mSkillSave
                                   ? GameTool_Resource::GetLocalRes_Skill(*request.mSkillSave)
                                   : &Thump();
        Interface::Call(request);  // as a running machine's cell asks the shell
    }
    static ChaSkillGridEditor& SkillCellAt(Vector2I pos) {
        // The loop ends only on a match, so pos must be one of the machine's skill cells.
        for (std::size_t i = 0;; ++i) {
            if (SkillCell(i).mUniquePos == pos) return SkillCell(i);
        }
    }
    static int ShownQualityEft() {
        // Gives the index of the one quality effect that is shown, -1 when none is and -2 when
        // several are. Once at -2 it stays there, so a third shown effect can't turn the result
        // back into a valid index.
        int shown = -1;
        const auto& efts = Skill().mQualityEfts;
        for (std::size_t i = 0; i < efts.size(); ++i) {
            if (Shown(efts[i])) shown = shown == -1 ? static_cast<int>(i) : -2;
        }
        return shown;
    }
};

TEST_F(SkillPopupTest, AnOwnedSkillFromEachPlaceAndASkillWithoutRecord) {
    // The numbers trace into the cases below: level 4 reads "lv4", the extra energy of 1 on the
    // preview's 2 reads "3", and the value 3.7 is cut to "3", not rounded to 4. Quality 1 picks
    // both the back colour and the effect with index 1.
    BagSkillSaveStruct& skill = AddSkill("s2", kThump, 1, 3.7f);
    skill._level = 4;
    skill._exEnergy = 1;
    skill._droplevel = 3;
    // The case from the edit view clicks cell (0, 2), which has to hold the skill for the popup to
    // open with its record.
    Layout({{{0, 2}, "s2"}});
    struct Case {
        int from;
        std::string guid;
        bool button, owned;
        std::string level, energy, extra;
        Color back;
        int eft;
    };
    const Color blue = GameTool_Vals::GetColorFQuality_Skill(1);
    // Only the bag offers the decompose button, though the price shows for an owned skill from
    // every place. The last case has no record and falls back to level 1, the skill's own energy,
    // no extra and quality 0.
    for (const Case& c : {Case{0, "s2", true, true, "lv4", "3", "3", blue, 1},
                          Case{1, "s2", false, true, "lv4", "3", "3", blue, 1},
                          Case{2, "s2", false, true, "lv4", "3", "3", blue, 1},
                          Case{2, "", false, false, "lv1", "2", "0",
                               GameTool_Vals::GetColorFQuality_Skill(0), 0}}) {
        SCOPED_TRACE("from " + std::to_string(c.from) + (c.owned ? " owned" : " preview"));
        OpenFrom(c.from, c.guid);
        FCanvas_SkillsInfo& popup = Skill();
        EXPECT_TRUE(popup.gameObject()->activeInHierarchy());
        EXPECT_EQ(popup.saveData().has_value(), c.owned);
        EXPECT_EQ(Text(popup.mNameTxt), "重击两连");
        EXPECT_EQ(Shown(popup.mResolveButton), c.button);
        EXPECT_EQ(popup.mResolveMoney->gameObject()->activeSelf(), c.owned);
        if (c.owned) {
            EXPECT_EQ(Text(popup.mResolveMoney),
                      ToolCore::ValueShortUnit(GameTool_Vals::ResolveSkill(skill), 1));
        }
        EXPECT_EQ(Shown(popup.mexAtkRoot), c.owned);
        EXPECT_EQ(Text(popup.mLvTxt), c.level);
        EXPECT_EQ(Text(popup.mEnergyTxt), c.energy);
        EXPECT_EQ(Text(popup.mExatkValue), c.extra);
        EXPECT_EQ(Text(popup.menchantType), "分裂技能") << "the starting skill counts as selfadd";
        EXPECT_EQ(Text(popup.mDmgValue), "80.0%");
        EXPECT_EQ(Text(popup.mHitsValue), "2");
        EXPECT_EQ(popup.mHitsValue->color(), Color::white);
        EXPECT_EQ(Text(popup.mskillModeTxt), "连续攻击2次");
        EXPECT_TRUE(Shown(popup.mHarmRoot));
        EXPECT_TRUE(Shown(popup.UpDmgObjInifo));
        EXPECT_TRUE(Shown(popup.mAtkModeShowRoot));
        EXPECT_FALSE(Shown(popup.mAssistModeShowRoot));
        EXPECT_EQ(popup.mBack->color(), c.back);
        EXPECT_EQ(ShownQualityEft(), c.eft);
        // Closed again before the next place opens it, so that the check for a visible popup
        // speaks for that opening and not for the one before.
        popup.Hide();
    }
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

TEST_F(SkillPopupTest, TheKindLabelAndElementFollowTheAbility) {
    AddSkill("fire", "deploy_enchan_scorch", 0);
    TapSkillCard("fire");
    EXPECT_EQ(Text(Skill().menchantType), "攻击技能");
    EXPECT_EQ(Text(Skill().mDmgValue), "60.0%");
    EXPECT_TRUE(Shown(Skill().mElementIcon_fire));
    EXPECT_FALSE(Shown(Skill().mElementIcon_ice));
    EXPECT_FALSE(Shown(Skill().mElementIcon_elect));
    // Changes the kind on the shared definition and asks KindText directly, with no popup to
    // refill. The old kind goes back within each turn, because the fixture doesn't keep this
    // skill's values.
    for (const auto& [kind, label] : {std::pair{eAttackDetailType::diffusion, "分裂技能"},
                                      std::pair{eAttackDetailType::longrange, "分裂技能"},
                                      std::pair{eAttackDetailType::selfadd, "分裂技能"},
                                      std::pair{eAttackDetailType::assist, "辅助技能"},
                                      std::pair{eAttackDetailType::attack, "攻击技能"}}) {
        LR_SkillCell& scorch = *GameTool_Resource::GetLocalRes_Skill("deploy_enchan_scorch");
        const eAttackDetailType was = scorch._AbilityObj->_attackType;
        scorch._AbilityObj->_attackType = kind;
        EXPECT_EQ(FCanvas_SkillsInfo::KindText(scorch), label);
        scorch._AbilityObj->_attackType = was;
    }
    Thump()._AbilityObj->_attackType = eAttackDetailType::attack;
    // The same kind that gave the attack label for the scorch skill leaves the starting skill with
    // the split label, so the kind field alone doesn't decide the text.
    EXPECT_EQ(FCanvas_SkillsInfo::KindText(Thump()), "分裂技能");
}

TEST_F(SkillPopupTest, AnAssistSkillShowsItsBonusInsteadOfTheDamageGroups) {
    // Turns the starting skill into an assist by its definition alone; the fixture puts the
    // ability type back after the test. The record's 12.7 is cut to 12 and shown as a percentage,
    // hence "+1200.0%".
    Thump()._AbilityObj->_abilitytype = eAbilityConfigType::Assist;
    AddSkill("s2", kThump, 0, 12.7f);
    TapSkillCard("s2");
    FCanvas_SkillsInfo& popup = Skill();
    EXPECT_FALSE(Shown(popup.mHarmRoot));
    EXPECT_FALSE(Shown(popup.UpDmgObjInifo));
    EXPECT_FALSE(Shown(popup.mAtkModeShowRoot));
    EXPECT_TRUE(Shown(popup.mAssistModeShowRoot));
    EXPECT_EQ(Text(popup.mAssistUpValue), "+1200.0%");
    EXPECT_EQ(Text(popup.mskillModeTxt), Thump().GetDesc(0.0f));
}

TEST_F(SkillPopupTest, TheHitTextCountsTheChanceOfOneMoreAndTurnsRedForOwnedOrWeaponHits) {
    // The whole part of the hits is written as a number and the fraction as a chance of one more:
    // 2 + 0.25 gives "2+1(25%)". This share belongs to the definition, not to a record, so the
    // text stays white. The fixture restores the value.
    Thump()._appendPb = 0.25f;
    OpenFrom(2, "");
    EXPECT_EQ(Text(Skill().mHitsValue), "2+1(25%)");
    EXPECT_EQ(Skill().mHitsValue->color(), Color::white);

    // The record's own hit joins the sum, 2 + 1 + 0.25, which gives "3+1(25%)" and turns the text
    // red.
    AddSkill("s2")._exApnd = 1.0f;
    TapSkillCard("s2");
    EXPECT_EQ(Text(Skill().mHitsValue), "3+1(25%)");
    EXPECT_EQ(Skill().mHitsValue->color(), Color::red);
}

TEST_F(SkillPopupTest, TheDeployedWeaponsAppendAffixesForThisSkillAddHits) {
    AddSkill("s2");
    BagWeaponSaveStruct& sword = AddWeapon("w2");
    // Of the three affixes only the append one counts as a hit; the damage and crit values would
    // show up as fractions in the sums below if they were added too.
    sword._affixs = {Affix("affix_thump_append", 1.0f), Affix("affix_thump_dmg", 0.2f),
                     Affix("affix_critrate", 0.05f)};
    Layout({{{0, 1}, "w2"}, {{0, 2}, "s2"}});
    // The second argument is the place the popup opens from. The edit view (1) counts the weapons
    // of the working layout at once, the bag (0) counts none, and the running machine (2) counts
    // those of the saved layout, so it gives 0 until the save below.
    EXPECT_FLOAT_EQ(FCanvas_SkillsInfo::WeaponsAppendBonus(Thump(), 1), 1.0f);
    EXPECT_FLOAT_EQ(FCanvas_SkillsInfo::WeaponsAppendBonus(Thump(), 0), 0.0f);
    EXPECT_FLOAT_EQ(FCanvas_SkillsInfo::WeaponsAppendBonus(Thump(), 2), 0.0f) << "not saved yet";

    struct Case {
        int from;
        std::string hits;
        Color color;
    };
    Page().SaveDeployClickEvent();  // the layout in use from now on
    // The skill's own 2 hits stay white from the bag, and the weapon's 1.0 makes them 3 and red
    // from the other two places. The mode text has to name the same number.
    for (const Case& c :
         {Case{0, "2", Color::white}, Case{1, "3", Color::red}, Case{2, "3", Color::red}}) {
        SCOPED_TRACE(c.from);
        OpenFrom(c.from, "s2");
        EXPECT_EQ(Text(Skill().mHitsValue), c.hits);
        EXPECT_EQ(Skill().mHitsValue->color(), c.color);
        EXPECT_EQ(Text(Skill().mskillModeTxt), "连续攻击" + c.hits + "次");
    }
}

TEST_F(SkillPopupTest, DecomposingAnOwnedSkillPaysAndItsRefusalsAreSilent) {
    AddSkill("s2", kThump, 0)._droplevel = 3;
    AddSkill("s3", "deploy_enchan_scorch", 0)._droplevel = 3;
    // Puts s3 on a cell and leaves s2 free, so the first refusal comes from s3 being in use and s2
    // can still be decomposed.
    Layout({{{0, 2}, "s3"}});

    TapSkillCard("s3");
    Skill().resolveClickEvent();
    EXPECT_NE(Bag().GetBagSkillSaveFormRes("s3"), nullptr) << "equipped";
    OpenFrom(2, "");
    Skill().resolveClickEvent();
    EXPECT_TRUE(Skill().gameObject()->activeSelf()) << "no record";

    // Copied by value, since decomposing takes the record out of the bag and the expected price is
    // worked out from it.
    const BagSkillSaveStruct record = *Bag().GetBagSkillSaveFormRes("s2");
    const int money = GameTool_Vals::ResolveSkill(record);
    TapSkillCard("s2");
    // Drops the sounds of opening the card, so that the list checked below holds only those of the
    // decomposing.
    TakeSounds();
    const int before = saves();
    Skill().resolveClickEvent();
    EXPECT_EQ(Bag().GetBagSkillSaveFormRes("s2"), nullptr);
    EXPECT_EQ(Common().GetMoney(), 1000 + money);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_FALSE(Skill().gameObject()->activeSelf());
    EXPECT_EQ(FCanvas_TipsShow::Instance()->mContext->text(),
              "获得金钱:" + std::to_string(money) + "\n");
    EXPECT_EQ(TakeSounds(),
              (std::vector<std::string>{"event:/UI/UI_Return", "event:/UI/UI_Decompose"}));

    // The layout is emptied first so that the skill left over is not in use, and the refusal can
    // only come from its being the last one. The guid is copied so that the lookup afterwards
    // doesn't depend on the bag's entry.
    Layout({});
    Bag().mListBagSkill.resize(1);
    const std::string last = Bag().mListBagSkill[0]._Guid;
    TapSkillCard(last);
    Skill().resolveClickEvent();
    EXPECT_NE(Bag().GetBagSkillSaveFormRes(last), nullptr) << "the last skill";
}

}  // namespace
}  // namespace screens_testing
