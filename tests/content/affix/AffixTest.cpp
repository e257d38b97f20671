// The affix module with a scripted generator: the slot sets and their weights, a roll that never
// reuses a slot, the walk over the weights and its uniform fall-back on the total, the pools by
// slot kind and the enchant-up active set, rerolls, listed affixes, active slots, descriptions,
// saved ids the table no longer has, and the layers a fight tray adds and takes off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/affix/AffixRunTray.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "tests/game_data/support/EconomyFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Lines = std::vector<std::string>;
using testing_support::ScriptedRandom;
using Kind = eAffixAssembleType;

// Drives the affix rolls with a small table of its own and, for the most part, scripted draws. A
// roll asks GetAffixAssemblesByNumber for the slots of a count, RandomAffixAssembleOne draws a
// slot by weight and takes it off the list, and CreateAffixSaveStruct fills a slot from the pool
// of its kind; FillAffix and RandomAffix deal with whole lists. AffixRunTray puts a saved affix
// onto fight stats and takes it off again. Slot weights and the unlocked skills are state that
// outlasts a call, so tests clear or sync them before they draw.
constexpr const char* kThump = "deploy_enchan_thump2hits";

class AffixTest : public game_data_testing::EconomyFixture {
protected:
    // The order matters: the pack is copied before the table is written, so the write goes to the
    // copy, and LoadTables comes last so that it reads these rows.
    void SetUp() override {
        EconomyFixture::SetUp();
        UsePackCopy();
        // One upgradeGroup value is fixed, two are a range. up_x and pb_x share a skill while up_y
        // names another, so unlocking one skill can be seen to leave the other out.
        Write("Config_Json/affixability.json", std::string(R"([
  {"id": "p_a", "desc": "物伤 +{0}", "mainType": "property", "subType": "physicsdmg",
   "upgradeGroup": [0.1, 0.2]},
  {"id": "p_b", "desc": "暴击 +{0}", "mainType": "property", "subType": "critrate",
   "upgradeGroup": [0.05]},
  {"id": "line", "desc": "从左到右", "mainType": "linetoward", "subType": "lefttoright",
   "upgradeGroup": [1]},
  {"id": "up_x", "desc": "{0}伤害 +{1}", "mainType": "enchanUp", "subType": "totalDmg",
   "enchanres": ")") + kThump + R"(", "upgradeGroup": [0.1]},
  {"id": "up_y", "desc": "{0}伤害 +{1}", "mainType": "enchanUp", "subType": "totalDmg",
   "enchanres": "other_skill", "upgradeGroup": [0.2]},
  {"id": "pb_x", "desc": "{0}追加 +{1}", "mainType": "enchanUp", "subType": "appendPb",
   "enchanres": ")" + kThump + R"(", "upgradeGroup": [2.7]},
  {"id": "act", "desc": "{0}暴伤 +{1}", "mainType": "enchanActive", "subType": "critdmg",
   "activeType": ["t1", "t2"], "activePb": [1, 3], "upgradeGroup": [0.1, 0.3]},
  {"id": "energy", "desc": "能量 +{0}", "mainType": "property", "subType": "weaponenergyadd",
   "upgradeGroup": [2.5]}
])");
        LoadTables();
    }
    MHAffixUpgrade& Affixes() { return *affixes_; }

    std::vector<float> Weights(const std::vector<AffixAssemble*>& slots) {
        std::vector<float> weights;
        for (const AffixAssemble* slot : slots) weights.push_back(slot->Pbvalue());
        return weights;
    }
    std::vector<Kind> Kinds(const std::vector<AffixAssemble*>& slots) {
        std::vector<Kind> kinds;
        for (const AffixAssemble* slot : slots) kinds.push_back(slot->type());
        return kinds;
    }
};

TEST_F(AffixTest, TheDefinitionsFallIntoTheirPools) {
    MHAffixUpgrade& affixes = Affixes();
    EXPECT_EQ(affixes.mAllocPropertys.size(), 3u);
    EXPECT_EQ(affixes.mAllocLinetoward.size(), 1u);
    EXPECT_EQ(affixes.mAllocEnchanUp.size(), 2u);
    ASSERT_EQ(affixes.mAllocEnchanUpPB.size(), 1u);
    EXPECT_EQ(affixes.mAllocEnchanUpPB[0]->mJsonData.id, "pb_x");
    EXPECT_EQ(affixes.mAllocEnchanActive.size(), 1u);
    EXPECT_EQ(affixes.AffixAsseDBF.size(), 13u);
    EXPECT_EQ(affixes.GetAffixJsonTray("line")->mlineTward, eAffixSubLineToward::lefttoright);
    // An unknown id gives null, and the empty log below shows that this lookup reports nothing
    // itself.
    EXPECT_EQ(affixes.GetAffixJsonTray("gone"), nullptr);
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(AffixTest, SlotSetsByAffixCountAndTheirLoweredWeights) {
    MHAffixUpgrade& affixes = Affixes();
    struct Set {
        int count;
        std::vector<Kind> kinds;
        std::vector<float> weights;
    };
    // Every slot starts at 1000 and a set lowers some: with two affixes the enchant-up slots drop
    // to 500, with five the second enchant slots drop to 300. Counts without a set, here 0 and 7,
    // give no slots.
    const std::vector<Set> sets = {
        {1, {Kind::property1, Kind::property2}, {1000, 1000}},
        {2,
         {Kind::property1, Kind::property2, Kind::enchanUpPb1, Kind::enchanUp1},
         {1000, 1000, 500, 500}},
        {3,
         {Kind::property1, Kind::property2, Kind::enchanActive1, Kind::linetoward,
          Kind::enchanUpPb1, Kind::enchanUp1},
         {1000, 1000, 1000, 600, 900, 900}},
        {5,
         {Kind::property1, Kind::property2, Kind::property3, Kind::linetoward, Kind::enchanUpPb1,
          Kind::enchanUpPb2, Kind::enchanUp1, Kind::enchanUp2, Kind::enchanActive1,
          Kind::enchanActive2},
         {1000, 1000, 1000, 1000, 1000, 300, 1000, 300, 1000, 300}},
        {0, {}, {}},
        {7, {}, {}},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.count);
        // A lowered weight is an addition held by the slot until it is cleared; without this the
        // linetoward slot, lowered to 600 for three affixes, could enter the set of five below its
        // 1000.
        affixes.ClearAffixAssemble();
        const std::vector<AffixAssemble*> slots = affixes.GetAffixAssemblesByNumber(set.count);
        EXPECT_EQ(Kinds(slots), set.kinds);
        EXPECT_EQ(Weights(slots), set.weights);
    }
    affixes.ClearAffixAssemble();  // every addition goes
    for (const auto& entry : affixes.AffixAsseDBF) EXPECT_FLOAT_EQ(entry.second->Pbvalue(), 1000);
}

TEST_F(AffixTest, ADrawWalksTheWeightsAndFallsBackToAUniformPickOnTheTotal) {
    MHAffixUpgrade& affixes = Affixes();
    struct Case {
        // A float is the weight draw as a share of the total, an int the index of the uniform pick
        // that follows when no slot was hit.
        std::vector<engine::ScriptedDraw> draws;
        Kind chosen;
    };
    // Weights 1000, 1000, 500, 500 (total 3000).
    const std::vector<Case> cases = {
        {{0.0f}, Kind::property1},
        {{0.5f}, Kind::property2},     // r 1500: past the first 1000, below the next
        {{0.7f}, Kind::enchanUpPb1},   // r 2100
        {{0.99f}, Kind::enchanUp1},    // r 2970
        {{1.0f, 1}, Kind::property2},  // r 3000 passes every slot: uniform index 1
    };
    for (const Case& c : cases) {
        affixes.ClearAffixAssemble();
        std::vector<AffixAssemble*> slots = affixes.GetAffixAssemblesByNumber(2);
        // No generator is passed to the module: the scripted one takes over while it is in scope,
        // so each case makes its own and starts with an empty queue.
        ScriptedRandom random{};
        for (const engine::ScriptedDraw& draw : c.draws) random.Queue({draw});
        AffixAssemble* slot = affixes.RandomAffixAssembleOne(slots);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->type(), c.chosen);
        EXPECT_EQ(slots.size(), 3u);  // taken out of the list
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST_F(AffixTest, NoSlotIsUsedTwiceInOneRoll) {
    MHAffixUpgrade& affixes = Affixes();
    affixes.ClearAffixAssemble();
    std::vector<AffixAssemble*> slots = affixes.GetAffixAssemblesByNumber(5);
    std::vector<Kind> drawn;
    // A draw of 0 picks the first slot left, so five of them walk down the list; had a drawn slot
    // stayed in it, property1 would come up five times.
    ScriptedRandom random{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // always the first slot left
    for (int i = 0; i < 5; ++i) drawn.push_back(affixes.RandomAffixAssembleOne(slots)->type());
    EXPECT_EQ(drawn, (std::vector<Kind>{Kind::property1, Kind::property2, Kind::property3,
                                        Kind::linetoward, Kind::enchanUpPb1}));
    EXPECT_EQ(slots.size(), 5u);
}

// An affix the item already has remains possible: with five candidates p_a has 1 chance in 5, p_b
// and energy 2 in 5 each.
TEST_F(AffixTest, PropertyDefinitionsNotYetPresentAreTwiceAsLikely) {
    MHAffixUpgrade& affixes = Affixes();
    std::vector<AffixSaveStruct> existing(1);
    existing[0]._resName = "p_a";
    // Candidates: p_a, p_b, energy, then p_b and energy once more.
    const std::vector<std::pair<int, std::string>> picks = {
        {0, "p_a"}, {1, "p_b"}, {2, "energy"}, {3, "p_b"}, {4, "energy"}};
    for (const auto& [index, id] : picks) {
        ScriptedRandom random{index};
        EXPECT_EQ(affixes.GetAffixJsonTray(affixes.mAllocPropertys, existing)->mJsonData.id, id);
    }
}

TEST_F(AffixTest, EnchantUpAffixesFollowTheSkillPool) {
    MHAffixUpgrade& affixes = Affixes();
    AffixAssemble slot(Kind::enchanUp1, 1000);
    const auto draw = [&](engine::ScriptedDraw index) {
        ScriptedRandom random{index};
        return affixes.CreateAffixSaveStruct(slot, {})->_resName;
    };
    // Nothing unlocked: the whole pool.
    affixes.SyncEnchanUpSkillActive();
    EXPECT_EQ(draw(1), "up_y");

    GameTool_DropOut::_SkillDropList = {kThump};
    // The sync carries the static drop list over into the misActive flags, so it has to follow
    // each change of the list.
    affixes.SyncEnchanUpSkillActive();
    EXPECT_TRUE(affixes.GetAffixJsonTray("up_x")->misActive);
    EXPECT_TRUE(affixes.GetAffixJsonTray("pb_x")->misActive);
    EXPECT_FALSE(affixes.GetAffixJsonTray("up_y")->misActive);
    EXPECT_FALSE(affixes.GetAffixJsonTray("act")->misActive);  // never marked
    EXPECT_EQ(draw(0), "up_x");                                // only the active one is a candidate

    GameTool_DropOut::_SkillDropList.clear();
    affixes.SyncEnchanUpSkillActive();
    EXPECT_FALSE(affixes.GetAffixJsonTray("up_x")->misActive);
}

TEST_F(AffixTest, AffixValuesAndActiveSlots) {
    MHAffixUpgrade& affixes = Affixes();
    {
        ScriptedRandom random{0.5f, 0.9f};  // the pick among one definition; no value draw
        const AffixSaveStruct rolled =
            *affixes.CreateAffixSaveStruct(AffixAssemble(Kind::linetoward, 1000), {});
        EXPECT_EQ(rolled._resName, "line");
        EXPECT_FLOAT_EQ(rolled._compressValue, 1.0f);  // one value: fixed, no draw
        EXPECT_EQ(rolled._eActivetype, "None");
        EXPECT_EQ(random.remaining(), 1u);
    }
    const AffixJsonTray& act = *affixes.GetAffixJsonTray("act");
    // Weights 1 and 3 over r in [0, 4].
    const std::vector<std::pair<float, std::string>> slots = {
        {0.0f, "t1"}, {0.2f, "t1"}, {0.25f, "t2"}, {0.99f, "t2"}, {1.0f, "None"}};
    for (const auto& [u, name] : slots) {
        ScriptedRandom random{u};
        EXPECT_EQ(act.RandomAeactive(), name) << u;
    }
    ScriptedRandom random{1, 0.5f, 0.5f};  // slot, its value
    const AffixSaveStruct active =
        *affixes.CreateAffixSaveStruct(AffixAssemble(Kind::enchanActive2, 1000), {});
    // The draw of 0.5 makes r = 2, past t1's 1 and within t2's share; the next 0.5 goes halfway
    // through the value range, 0.1 + 0.5 × (0.3 - 0.1) = 0.2.
    EXPECT_EQ(active._eActivetype, "t2");
    EXPECT_FLOAT_EQ(active._compressValue, 0.2f);
}

TEST_F(AffixTest, WeaponRollsRerollsAndListedAffixes) {
    MHAffixUpgrade& affixes = Affixes();
    BagWeaponSaveStruct weapon;
    weapon._quality = 0;
    weapon._affixs.resize(1);
    affixes.FillAffix(weapon);  // quality 0 leaves them
    EXPECT_EQ(weapon._affixs.size(), 1u);

    weapon._quality = 3;
    affixes.FillAffix(weapon);
    ASSERT_EQ(weapon._affixs.size(), 3u);
    // RandomAffix works on a list of its own and returns it; this copy is kept to show that the
    // weapon's list is unchanged.
    const std::vector<AffixSaveStruct> before = weapon._affixs;
    const std::vector<AffixSaveStruct> rerolled = affixes.RandomAffix(weapon._affixs);
    EXPECT_EQ(rerolled.size(), 3u);
    EXPECT_EQ(weapon._affixs, before);  // the caller replaces the list

    // A reroll draws from the slot set of its count: one affix is always a property, two are
    // never a line direction or an enchant-active slot.
    for (int roll = 0; roll < 50; ++roll) {
        // No script is in force here, so the draws vary and only what holds for any draw is
        // checked. The entries passed in are blank: it is their number that picks the slot set.
        const std::vector<AffixSaveStruct> one = affixes.RandomAffix({AffixSaveStruct{}});
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(affixes.GetAffixJsonTray(one[0]._resName)->mMainType, eAffixMainType::property);
        for (const AffixSaveStruct& affix : affixes.RandomAffix(std::vector<AffixSaveStruct>(2))) {
            const eAffixMainType type = affixes.GetAffixJsonTray(affix._resName)->mMainType;
            EXPECT_TRUE(type == eAffixMainType::property || type == eAffixMainType::enchanUp);
        }
    }

    // An empty list of ids means no change, not a weapon without affixes.
    affixes.FillAffix(weapon, {});
    EXPECT_EQ(weapon._affixs, before);
    // The listed ids replace the three rolled affixes in the order given; an unknown one is logged
    // and skipped, leaving two.
    affixes.FillAffix(weapon, {"p_b", "gone", "act"});
    ASSERT_EQ(weapon._affixs.size(), 2u);
    EXPECT_EQ(weapon._affixs[0]._resName, "p_b");
    // A listed affix gets the value 1 and not one from its upgradeGroup, which for p_b is 0.05.
    EXPECT_FLOAT_EQ(weapon._affixs[0]._compressValue, 1.0f);
    EXPECT_EQ(weapon._affixs[1]._resName, "act");
    EXPECT_NE(weapon._affixs[1]._eActivetype, "None");
    EXPECT_EQ(log_.errors(),
              Lines{"MHAffixUpgrade: affix gone is not in the affix table; it is skipped"});
}

TEST_F(AffixTest, Descriptions) {
    MHAffixUpgrade& affixes = Affixes();
    const std::string thump = GameTool_Resource::GetLocalRes_Skill(kThump)->_name;
    struct Case {
        const char* id;
        float value;
        const char* active;
        std::string text;
    };
    // Shares are printed as a percentage with one decimal, 0.1234 as 12.3%. The appendPb and
    // energy values are cut to whole numbers, not rounded: 2.7 gives 2. Where the text names a
    // skill, {0} is the skill and {1} the value.
    const std::vector<Case> cases = {
        {"p_a", 0.1234f, "None", "物伤 +12.3%"},
        {"line", 1.0f, "None", "从左到右"},
        {"up_x", 0.15f, "None", thump + "伤害 +15.0%"},
        {"pb_x", 2.7f, "None", thump + "追加 +2"},
        {"act", 0.2f, "t2", "第二个激活的附魔技能暴伤 +20.0%"},
        {"energy", 2.5f, "None", "能量 +2"},
    };
    for (const Case& c : cases) {
        AffixSaveStruct save;
        save._resName = c.id;
        save._compressValue = c.value;
        save._eActivetype = c.active;
        EXPECT_EQ(affixes.GetAffixJsonTray(c.id)->GetDesc(save), c.text) << c.id;
    }
    EXPECT_EQ(AffixJsonTray::GetDesceAffixEnchanActive("share"), "共享激活的附魔技能");
    EXPECT_EQ(AffixJsonTray::GetDesceAffixEnchanActive("None"), "");
}

TEST_F(AffixTest, ASavedIdTheTableNoLongerHasIsSkipped) {
    BagWeaponSaveStruct weapon;
    weapon._affixs.resize(3);
    weapon._affixs[0]._resName = "energy";
    weapon._affixs[0]._compressValue = 2.5f;
    weapon._affixs[1]._resName = "gone";
    weapon._affixs[1]._compressValue = 9.0f;
    weapon._affixs[2]._resName = "energy";
    weapon._affixs[2]._compressValue = 1.9f;
    // Each value is cut before it is added: 2 + 1 = 3, where the sum 4.4 would have given 4. The 9
    // of the lost id does not count.
    EXPECT_EQ(GameTool_Vals::GetWeaponAffixEnergy(weapon), 3);

    AssailantDycProperty stats;
    AffixRunTray lost(weapon._affixs[1]);
    EXPECT_EQ(lost.jsonData(), nullptr);
    lost.EnchanActiveSkillUp({&stats});
    EXPECT_EQ(stats.mEnergy.layers().size(), 1u);  // only the main layer
    EXPECT_EQ(log_.errors(),
              (Lines{"MHAffixUpgrade: affix gone is not in the affix table; it is skipped",
                     "MHAffixUpgrade: affix gone is not in the affix table; it is skipped"}));
}

TEST_F(AffixTest, ARunTrayAddsItsLayersAndUnloadRemovesExactlyThem) {
    AssailantDycProperty a, b;
    // A layer the tray did not add, there to show that Unload takes off layers and does not reset
    // the value.
    const std::shared_ptr<floatlv> other = a.mFireDmgAdd.AddAdditionValue(0.5f);

    AffixSaveStruct save;
    save._resName = "p_a";
    save._compressValue = 0.1f;
    AffixRunTray tray(save);
    // One elementdmg value goes to three stats: the same 0.1 is added to fire, ice and light, fire
    // thus reaching 0.5 + 0.1 = 0.6.
    tray.AddValueToDycProperty(eAffixSubProperty::elementdmg, a, 0.1f);
    tray.EnchanActiveSkillUp({&a, &b});  // physicsdmg on both vessels
    EXPECT_FLOAT_EQ(a.mFireDmgAdd.value(), 0.6f);
    EXPECT_FLOAT_EQ(a.mIceDmgAdd.value(), 0.1f);
    EXPECT_FLOAT_EQ(a.mLightDmgAdd.value(), 0.1f);
    EXPECT_FLOAT_EQ(a.mPhysicsDmgAdd.value(), 0.1f);
    EXPECT_FLOAT_EQ(b.mPhysicsDmgAdd.value(), 0.1f);

    struct Layer {
        eAffixSubProperty property;
        float value;
        std::function<float(const AssailantDycProperty&)> read;
    };
    const std::vector<Layer> layers = {
        {eAffixSubProperty::energydec, 1.9f, [](auto& s) { return float(s.mEnergy.value()); }},
        {eAffixSubProperty::weaponenergyadd, 3.7f,
         [](auto& s) { return float(s.mEnergy.value()); }},
        {eAffixSubProperty::chargetime, 0.25f, [](auto& s) { return s.mCoolDown.value(); }},
        {eAffixSubProperty::armorless, 0.3f, [](auto& s) { return s.mDecArmor.value(); }},
        {eAffixSubProperty::appendPb, 0.4f, [](auto& s) { return s.mAppendPbAdd.value(); }},
        {eAffixSubProperty::totalDmg, 0.5f, [](auto& s) { return s.mFinalDmgAdd.value(); }},
    };
    // Values after each step, all on the same vessel: energydec cuts 1.9 to 1 and takes it off,
    // weaponenergyadd then adds 3 of 3.7, so energy goes to -1 and on to 2. totalDmg leaves
    // mFinalDmgAdd at 0 on this path.
    const std::vector<float> expected = {-1.0f, 2.0f, 0.25f, 0.3f, 0.4f, 0.0f};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        tray.AddValueToDycProperty(layers[i].property, b, layers[i].value);
        EXPECT_FLOAT_EQ(layers[i].read(b), expected[i]) << i;
    }

    // The tray keeps track of what it added, whichever vessel or call it came from, so a single
    // Unload clears both a and b.
    tray.Unload();
    EXPECT_FLOAT_EQ(a.mFireDmgAdd.value(), 0.5f);  // the other holder's layer stays
    EXPECT_FLOAT_EQ(a.mIceDmgAdd.value(), 0.0f);
    EXPECT_FLOAT_EQ(a.mLightDmgAdd.value(), 0.0f);
    EXPECT_FLOAT_EQ(a.mPhysicsDmgAdd.value(), 0.0f);
    EXPECT_EQ(b.mEnergy.value(), 0);
    EXPECT_FLOAT_EQ(b.mCoolDown.value(), 0.0f);
    tray.Unload();  // nothing left to take off
    EXPECT_FLOAT_EQ(a.mFireDmgAdd.value(), 0.5f);
    EXPECT_EQ(log_.errors(), Lines{});
}

}  // namespace
