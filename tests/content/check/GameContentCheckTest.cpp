// The game's content refers only to what exists and keeps the game's rules; each rule, broken in
// a small copy of the pack, is reported in exactly its own lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentValidator.h"
#include "engine/core/Application.h"
#include "game/data/check/GameContentCheck.h"
#include "game/data/check/SoundRules.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

// Holds the content check to two things: on the pack as it is it finds nothing, and on a copy
// broken on purpose it gives the expected lines. Most broken copies are rows of four tables;
// ExpectEachReported takes each row through a new copy, its edit and a full CheckAll, and compares
// whole lists, so an extra line or another order fails too. The remaining tests remove, write or
// edit files themselves. The tables rest on the unbroken pack being free of faults, since a
// standing one would turn up in their results as well.
struct BrokenPack;

// The method takes the vector by reference, so the type may still be incomplete here; its body has
// to stay below the definition of BrokenPack.
class GameContentCheckTest : public game_data_testing::PackFixture {
protected:
    // Each broken copy of the pack gives exactly its faults.
    void ExpectEachReported(const std::vector<BrokenPack>& packs);
};

TEST_F(GameContentCheckTest, TheGamesContentRefersOnlyToWhatExists) {
    const std::vector<std::string> faults = engine::ContentValidator::CheckAll();
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST_F(GameContentCheckTest, ThePackKeepsEveryRule) {
    // When this fails, look here before the broken cases: a fault in the pack itself would stand
    // among their lines too.
    EXPECT_EQ(GameContentCheck::CheckAll(), Lines{});
}

// One broken copy of the pack per rule: the file, the change, the faults it must give.
struct BrokenPack {
    const char* rule;
    const char* file;
    // Changes the parsed file in place; one edit may break several rows, to cover the variants of
    // a rule in a single copy.
    std::function<void(Json&)> edit;
    // The whole result in the order the check gives it, which need not be the order of the edits.
    Lines faults;
};

Json& Fields(Json& templ) {
    // Returns a reference into the document, so an assignment to a field changes the pack's copy.
    // A name that is not there is added by operator[] and raises no error, so a misspelt field
    // shows up as a missing fault.
    return templ["components"][0]["fields"];
}

// Takes `name` out of the list `column` of every reward row.
void EraseFromRows(Json& rows, const char* column, const std::string& name) {
    for (Json& row : rows) {
        // The list is built anew and put in place of the old one, since erasing while walking it
        // would upset the loop. Every entry equal to the name goes, and a row left with none keeps
        // an empty list.
        Json kept = Json::array();
        for (const Json& entry : row[column])
            if (entry != name) kept.push_back(entry);
        row[column] = kept;
    }
}

// Gives the definition's ability child, a component of type `from`, the type `to` instead.
void RetypeAbility(Json& templ, const std::string& from, const std::string& to) {
    // Only the direct children are searched, not the root's own components. The type's name is
    // swapped and the fields stay, so the definition still has an ability and only the abandoned
    // type is reported.
    for (Json& child : templ["children"])
        for (Json& component : child["components"])
            if (component["type"] == from) component["type"] = to;
}

// These strings are built at start-up, and the tables that use them are built when first asked
// for, so the strings are ready by then.
const std::string kRewards = "Config_Json/mainlevelReward.json";
const std::string kCapacity = "Config_Json/fightingCapacity.json";
const std::string kAffixes = "Config_Json/affixability.json";
const std::string kMap2 = "Maps/main/s1/MapDesign2.json";
const std::string kWeapon = "Prefab/Weapon/deploy_weapon_steelgrain.json";
const std::string kRow0 = "row 0 (section 1 level 1) ";
// For the case where the rewards stay as they are and the tuning loses the machine: five reward
// rows then give the same text.
const std::string kNotTuned =
    "formationunlock: machine \"BaseEnchantMachine\" is not in Vals_Game.mChargeFormations";

// The rules over the tables.
const std::vector<BrokenPack>& BrokenTablePacks() {
    // Built at the first call and kept, so the reference returned stays valid; the edits hold no
    // state and work only on the document handed to them.
    static const std::vector<BrokenPack> cases{
        {"a reward skill has its template",
         "Config_Json/mainlevelReward.json",
         [](Json& t) { t[0]["unlockenchant"].push_back("deploy_enchan_gone"); },
         {kRewards + ": " + kRow0 +
          "unlockenchant[1]: no skill template \"Prefab/Skills/deploy_enchan_gone\""}},
        {"a reward weapon has its template",
         "Config_Json/mainlevelReward.json",
         [](Json& t) { t[0]["weaponunlock"][0] = "deploy_weapon_gone"; },
         {kRewards + ": " + kRow0 +
          "weaponunlock[0]: no weapon template \"Prefab/Weapon/deploy_weapon_gone\""}},
        {"a reward weapon text has its form and its template",
         "Config_Json/mainlevelReward.json",
         [](Json& t) {
             // The x fails the form, so this text gets the form fault; the next one is well formed
             // and fails on its weapon. Two rows keep the two faults apart.
             t[1]["weaponget"] = "deploy_weapon_steelgrain,1,x,0";
             t[2]["weaponget"] = "deploy_weapon_gone,1,1,0";
         },
         {kRewards + ": row 1 (section 1 level 2) weaponget: \"deploy_weapon_steelgrain,1,x,0\" is "
                     "not \"<weapon>,<quality>,<level>,<intensify>\"",
          kRewards + ": row 2 (section 1 level 3) weaponget: no weapon template "
                     "\"Prefab/Weapon/deploy_weapon_gone\""}},
        {"a granted machine level has its template",
         "Config_Json/mainlevelReward.json",
         [](Json& t) { t[1]["formationunlock"] = "BaseEnchantMachine,9"; },
         {kRewards + ": row 1 (section 1 level 2) formationunlock: no machine template "
                     "\"Prefab/ChargeFormation/BaseEnchantMachine/ChargeMachine9\""}},
        {"a granted machine is a tuned machine",
         "Config_Json/mainlevelReward.json",
         [](Json& t) { t[0]["formationunlock"] = "OtherMachine,1"; },
         {kRewards + ": " + kRow0 +
              "formationunlock: machine \"OtherMachine\" is not in Vals_Game.mChargeFormations",
          kRewards + ": " + kRow0 +
              "formationunlock: no machine template "
              "\"Prefab/ChargeFormation/OtherMachine/ChargeMachine1\""}},
        {"a machine grant has its form",
         "Config_Json/mainlevelReward.json",
         [](Json& t) { t[0]["formationunlock"] = "BaseEnchantMachine"; },
         {kRewards + ": " + kRow0 +
          "formationunlock: \"BaseEnchantMachine\" is not \"<machine>,<machine level>\""}},
        {"reward levels are unique",
         "Config_Json/mainlevelReward.json",
         [](Json& t) { t[2]["id"] = 1; },
         {kRewards + ": row 2: section 1 level 1 repeats row 0"}},
        {"capacity ids are unique",
         "Config_Json/fightingCapacity.json",
         [](Json& t) { t[2]["id"] = 2; },
         {kCapacity + ": row 2: id 2 repeats row 1",
          "Maps/main/s1/MapDesign3.json: totalMapIndex: no fightingCapacity row 3"}},
        {"capacity lists hold what the formulas read",
         "Config_Json/fightingCapacity.json",
         [](Json& t) {
             // Each list is cut below what the formulas read: 2 entries where they read 6, 1 or
             // none where they read 2, none where they read 1. Within a row the faults follow the
             // check's order of columns, so fvefficient comes before skilladds, though it is
             // edited after it.
             t[0]["fve_relative"] = Json::array({0.5, 1.0});
             t[1]["skilladds"] = Json::array({0.8});
             t[1]["fvefficient"] = Json::array();
             t[2]["skill_qu_prob"] = Json::array();
             t[2]["fve_relative_prob"] = Json::array();
         },
         {kCapacity + ": row 0 (id 1) fve_relative: 2 entries; the formulas read 6",
          kCapacity + ": row 1 (id 2) fvefficient: 0 entries; the formulas read 2",
          kCapacity + ": row 1 (id 2) skilladds: 1 entries; the formulas read 2",
          kCapacity + ": row 2 (id 3) fve_relative_prob: 0 entries; the formulas read 1",
          kCapacity + ": row 2 (id 3) skill_qu_prob: 0 entries; the formulas read 1"}},
        {"item ids are unique",
         "Config_Json/iteminfo.json",
         // A second row of the first id (every id a drop gives keeps its row).
         [](Json& t) { t.insert(t.begin() + 1, t[0]); },
         {"Config_Json/iteminfo.json: row 1: id \"junksell_1\" repeats row 0"}},
        {"every affix pool holds a row",
         "Config_Json/affixability.json",
         [](Json& t) {
             // The later row goes first: erasing row 2 before it would move the enchanActive row
             // from 5 to 4.
             t.erase(5);  // the enchanActive row
             t.erase(2);  // the linetoward row
         },
         {kAffixes + ": no row in the pool linetoward",
          kAffixes + ": no row in the pool enchanActive"}},
        {"affix rows name their kinds and skill",
         "Config_Json/affixability.json",
         [](Json& t) {
             // Three rows each get one wrong name, so every line can be traced to its row. The row
             // with the wrong mainType gives one line only: no fault of its subType follows.
             t[0]["subType"] = "physics";
             t[1]["mainType"] = "propertee";
             t[3]["enchanres"] = "deploy_enchan_gone";
         },
         {kAffixes + ": row 0 (id \"affix_physicsdmg\") subType: \"physics\" is no "
                     "eAffixSubProperty",
          kAffixes + ": row 1 (id \"affix_critrate\") mainType: \"propertee\" is no "
                     "eAffixMainType",
          kAffixes + ": row 3 (id \"affix_thump_dmg\") enchanres: no skill template "
                     "\"Prefab/Skills/deploy_enchan_gone\""}},
        {"affix slots and values have their lengths",
         "Config_Json/affixability.json",
         [](Json& t) {
             // activeType still has its three names, so the two lists no longer match; the unknown
             // t9 inside it is reported on top of that.
             t[5]["activePb"] = Json::array({1});
             t[5]["activeType"][1] = "t9";
             // Neither a fixed value (1 entry) nor a range (2), and the empty list below breaks
             // the same rule from the other side.
             t[0]["upgradeGroup"] = Json::array({0.1, 0.2, 0.3});
             t[4]["upgradeGroup"] = Json::array();
         },
         {kAffixes + ": row 0 (id \"affix_physicsdmg\") upgradeGroup: 3 entries; a fixed value "
                     "is 1, a range 2",
          kAffixes + ": row 4 (id \"affix_thump_append\") upgradeGroup: 0 entries; a fixed value "
                     "is 1, a range 2",
          kAffixes + ": row 5 (id \"affix_active_crit\") activeType: 3 entries, but activePb "
                     "has 1",
          kAffixes + ": row 5 (id \"affix_active_crit\") activeType[1]: \"t9\" is no "
                     "eAffixEnchanActive"}},
    };
    return cases;
}

// The rules over maps, definitions, tuning, sounds and scenes: each case copies the whole pack,
// so they are a test of their own beside the tables' (one test of both outlasted the time limit
// on a busy machine).
const std::vector<BrokenPack>& BrokenContentPacks() {
    static const std::vector<BrokenPack> cases{
        {"a map's drop level has its row and its map",
         "Maps/main/s1/MapDesign2.json",
         [](Json& t) { t["totalMapIndex"] = 27; },
         {kMap2 + ": totalMapIndex: no fightingCapacity row 27",
          kMap2 + ": totalMapIndex: no map \"Maps/main/s1/MapDesign27\" (the item factory reads "
                  "section 1)"}},
        {"a map stands at its path and keeps its order",
         "Maps/main/s1/MapDesign2.json",
         [](Json& t) {
             // The path s1/MapDesign2 is what counts, so section 2 and level 3 inside the file
             // both contradict it.
             t["sectionIndex"] = 2;
             t["mapIndex"] = 3;
             // 20 after 30 breaks the rising order and is reported at its place, 1; the 60 after
             // it is in order again.
             t["evaluates"] = Json::array({30, 20, 60});
             // The copied page carries pageindex 0 along but stands second, where 1 is expected.
             t["pageList"].push_back(t["pageList"][0]);
         },
         {kMap2 + ": sectionIndex: 2, but the map is at section 1",
          kMap2 + ": mapIndex: 3, but the map is at level 2",
          kMap2 + ": pageList[1].pageindex: 0, but the page is at 1",
          kMap2 + ": evaluates[1]: below the entry before it; the speed grades go fastest first"}},
        {"a map's enemies and buffs have their catalogue entries",
         "Maps/main/s1/MapDesign2.json",
         [](Json& t) {
             Json& unit = t["pageList"][0]["units"][1];
             unit["enemyCache"] = "emy_gone";
             unit["buffs"] = Json::array({{{"_buffName", "BDC_Gone"}, {"_value", 1}}});
         },
         {kMap2 + ": pageList[0].units[1].enemyCache: no enemy catalogue entry "
                  "\"Editor/EnemyEditorCache/emy_gone\"",
          kMap2 + ": pageList[0].units[1].buffs[0]._buffName: no buff catalogue entry "
                  "\"Editor/BuffEditorCache/BDC_Gone\""}},
        {"a map's enemies stand on its page's board",
         "Maps/main/s1/MapDesign2.json",
         [](Json& t) {
             // Both sides of the board: with 5 columns x = 5 is the first place past the edge, and
             // y = -1 lies before the start.
             t["pageList"][0]["units"][0]["posI"] = {{"x", 5}, {"y", 1}};
             t["pageList"][0]["units"][1]["posI"] = {{"x", 3}, {"y", -1}};
         },
         {kMap2 + ": pageList[0].units[0].posI: (5, 1) is off the page's 5×5 board",
          kMap2 + ": pageList[0].units[1].posI: (3, -1) is off the page's 5×5 board"}},
        {"a map's enemies start with hit points",
         "Maps/main/s1/MapDesign2.json",
         [](Json& t) { t["pageList"][0]["mHpBaseValue"] = 0.5; },
         {kMap2 + ": pageList[0].units[0].enemyCache: the enemy starts with 0 hit points "
                  "(LREnemy._hpRate 1 × mHpBaseValue 0.5); it needs at least 1",
          kMap2 + ": pageList[0].units[1].enemyCache: the enemy starts with 0 hit points "
                  "(LREnemy._hpRate 1 × mHpBaseValue 0.5); it needs at least 1"}},
        {"a map has a page",
         "Maps/main/s1/MapDesign2.json",
         [](Json& t) { t["pageList"] = Json::array(); },
         {kMap2 + ": pageList: no page"}},
        {"every counted level has its map",
         "Vals/Vals_LevelInfo.json",
         [](Json& t) {
             // The first count claims 21 levels for section 1, one more than it has maps; the
             // second is covered by maps and gives no fault.
             Fields(t)["mMainMaxLevel"] = Json::array({21, 20});
         },
         {"Vals/Vals_LevelInfo.json: mMainMaxLevel[0]: no map \"Maps/main/s1/MapDesign21\""}},
        {"a weapon cycles, searches and has its model",
         "Prefab/Weapon/deploy_weapon_steelgrain.json",
         [](Json& t) {
             // The rule is on the sum of the two times, so both are set to 0 and a single line
             // results.
             Fields(t)["_ChargeTime"] = 0;
             Fields(t)["_CoolTime"] = 0;
             Fields(t)["_SearchSys"] = Json::array();
             Fields(t)["_prefabName"] = "gone";
         },
         {kWeapon + ": LR_WeaponCell._ChargeTime + _CoolTime: the weapon's cycle must be above 0",
          kWeapon + ": LR_WeaponCell._SearchSys: no search mode",
          kWeapon + ": LR_WeaponCell._prefabName: no weapon model \"Prefab/WeaponModel/gone\""}},
        {"a weapon has its ability",
         "Prefab/Weapon/deploy_weapon_steelgrain.json",
         [](Json& t) { Fields(t)["_AbilityObj"] = Json(); },
         {kWeapon + ": LR_WeaponCell._AbilityObj: no ability",
          "abilities: LRAW_seekdownfor1: no weapon or skill definition carries it (_AbilityObj), "
          "so no player can use it"}},
        {"a skill has its ability",
         "Prefab/Skills/deploy_skill_Defult.json",
         [](Json& t) { Fields(t)["_AbilityObj"] = Json(); },
         {"Prefab/Skills/deploy_skill_Defult.json: LR_SkillCell._AbilityObj: no ability"}},
        {"the per-quality lists are not empty",
         "Vals/Vals_Game.json",
         [](Json& t) { Fields(t)["mWeaponUpgradeCost"] = Json::array(); },
         {"Vals/Vals_Game.json: mWeaponUpgradeCost: empty; it is read by quality"}},
        {"the new player's machine is a tuned machine",
         "Vals/Vals_Game.json",
         [](Json& t) { Fields(t)["mChargeFormations"][0]["_name"] = "OtherMachine"; },
         {kRewards + ": " + kRow0 + kNotTuned,
          kRewards + ": row 3 (section 1 level 4) " + kNotTuned,
          kRewards + ": row 7 (section 1 level 8) " + kNotTuned,
          kRewards + ": row 12 (section 1 level 13) " + kNotTuned,
          kRewards + ": row 20 (section 2 level 1) " + kNotTuned,
          "new player: machine: \"BaseEnchantMachine\" is not in Vals_Game.mChargeFormations"}},
        {"the sound bank has every constant path",
         "Sounds/SoundBank.json",
         [](Json& t) { t["events"].erase("event:/UI/UI_Sell"); },
         {"Sounds/SoundBank.json: SoundConst: no sound event \"event:/UI/UI_Sell\" in "
          "Sounds/SoundBank.json"}},
        {"the sound bank has every weapon sound, empty ones included",
         "Prefab/Weapon/deploy_weapon_steelgrain.json",
         [](Json& t) {
             // Weapon sounds are looked up under event:/Main/. An empty name is looked up too, as
             // the bare prefix, and the bank has no such event; for enemies an empty name is
             // passed over.
             Fields(t)["_sound_fly"] = "Gone";
             Fields(t)["_sound_hit"] = "";
         },
         {kWeapon + ": LR_WeaponCell._sound_fly: no sound event \"event:/Main/Gone\" in "
                    "Sounds/SoundBank.json",
          kWeapon + ": LR_WeaponCell._sound_hit: no sound event \"event:/Main/\" in "
                    "Sounds/SoundBank.json"}},
        {"a scene whose objects take clicks has an event system",
         "Scenes/Game.json",
         [](Json& t) {
             Json& roots = t["roots"];
             for (std::size_t i = 0; i < roots.size(); ++i) {
                 // value() gives an empty text for a root without a name and adds nothing to the
                 // document, as operator[] would.
                 if (roots[i].value("name", "") == "EventSystem") roots.erase(i);
             }
         },
         {"Scenes/Game.json: TopFightMode/FightDownUICanvas/Panel/Challenge: handles pointer "
          "events, but the scene has no EventSystem"}},
    };
    return cases;
}

// The rules of what a player can own and use, in a table of their own: each case copies the
// whole pack, and one table of every rule would outlast a test's time limit on a busy machine.
const std::vector<BrokenPack>& BrokenReachPacks() {
    static const std::vector<BrokenPack> cases{
        {"every weapon can be owned; a reward weapon counts",
         "Config_Json/mainlevelReward.json",
         [](Json& t) {
             // This weapon has no other source than the column it is taken from, so it alone is
             // reported.
             EraseFromRows(t, "weaponunlock", "deploy_weapon_skyfang");
             EraseFromRows(t, "weaponunlock", "deploy_weapon_titanmaul");  // a weaponget still
         },
         {"Prefab/Weapon/deploy_weapon_skyfang.json: no level reward unlocks or gives the weapon "
          "(mainlevelReward weaponunlock, weaponget), so no player can own it"}},
        {"every skill can be owned; the new player's gear counts",
         "Config_Json/mainlevelReward.json",
         [](Json& t) {
             // Both skills lose their rewards, but only hail is reported: the other is still owned
             // through the new player's gear.
             EraseFromRows(t, "unlockenchant", "deploy_enchan_hail");
             EraseFromRows(t, "unlockenchant", "deploy_enchan_thump2hits");
         },
         {"Prefab/Skills/deploy_enchan_hail.json: no level reward unlocks the skill "
          "(mainlevelReward unlockenchant), so no player can own it"}},
        {"every weapon ability is carried",
         "Prefab/Weapon/deploy_weapon_skyfang.json",
         [](Json& t) { RetypeAbility(t, "LRAW_seekupfor1", "LRAW_seekdownfor1"); },
         {"abilities: LRAW_seekupfor1: no weapon or skill definition carries it (_AbilityObj), so "
          "no player can use it"}},
        {"every skill ability is carried",
         "Prefab/Skills/deploy_enchan_hail.json",
         [](Json& t) {
             // The ice type is exchanged for the fire one, not removed, so the definition still
             // has an ability and only the type left without a carrier is reported.
             RetypeAbility(t, "LRAS_Spread_globalRandForIce", "LRAS_Spread_globalRandForFire");
         },
         {"abilities: LRAS_Spread_globalRandForIce: no weapon or skill definition carries it "
          "(_AbilityObj), so no player can use it"}},
    };
    return cases;
}

// The item texts of what the drops give, in a table of their own for the same reason.
const std::vector<BrokenPack>& BrokenItemTextPacks() {
    static const std::vector<BrokenPack> cases{
        {"every item a drop gives has its text row",
         "Config_Json/iteminfo.json",
         [](Json& t) {
             // Two rows go in one pass by being left out of a new list, which needs no care for
             // shifting indices; each gives a line of its own.
             Json kept = Json::array();
             for (const Json& row : t)
                 if (row["id"] != "element_2" && row["id"] != "junksell_Amp_soldup")
                     kept.push_back(row);
             t = kept;
         },
         {"Config_Json/iteminfo.json: element_2: no row for the item, which a won board can give "
          "(the role page would show it without its texts)",
          "Config_Json/iteminfo.json: junksell_Amp_soldup: no row for the item, which a won board "
          "can give (the role page would show it without its texts)"}},
        {"the text row's icon exists",
         "Config_Json/iteminfo.json",
         [](Json& t) {
             // The row stays, with an icon name that leads to no sprite in Sprites/Game/Items, so
             // the fault is the icon's and not a missing row's.
             for (Json& row : t)
                 if (row["id"] == "weaponboxorange") row["iconname"] = "boxgone";
         },
         {"Config_Json/iteminfo.json: weaponboxorange: iconname: no sprite "
          "Sprites/Game/Items/boxgone"}},
    };
    return cases;
}

void GameContentCheckTest::ExpectEachReported(const std::vector<BrokenPack>& packs) {
    for (const BrokenPack& broken : packs) {
        SCOPED_TRACE(broken.rule);
        // A new copy for each case keeps the edits from adding up; the edit must come after it, or
        // it would go into the copy of the case before.
        UsePackCopy();
        Edit(broken.file, broken.edit);
        // An EXPECT, so that a case that fails does not keep the later ones from running.
        EXPECT_EQ(GameContentCheck::CheckAll(), broken.faults);
    }
}

TEST_F(GameContentCheckTest, EachBrokenTableRuleIsReportedInItsOwnLines) {
    ExpectEachReported(BrokenTablePacks());
}

TEST_F(GameContentCheckTest, EachBrokenMapAndDefinitionRuleIsReportedInItsOwnLines) {
    ExpectEachReported(BrokenContentPacks());
}

TEST_F(GameContentCheckTest, EachBrokenOwnershipRuleIsReportedInItsOwnLines) {
    ExpectEachReported(BrokenReachPacks());
}

TEST_F(GameContentCheckTest, EachBrokenItemTextRuleIsReportedInItsOwnLines) {
    ExpectEachReported(BrokenItemTextPacks());
}

// The templates the fight loads by a fixed path, each deleted in its own copy of the pack: the
// check names it (the game would only log it, or for the damage text say nothing at all).
TEST_F(GameContentCheckTest, EachTemplateTheFightLoadsByAFixedPathIsNamedWhenMissing) {
    struct Case {
        const char* file;
        Lines faults;
    };
    // Rooms go by the level within its section: each room serves two levels of each section.
    const auto room = [](int level, const char* name) {
        // Level 3, for example, gives four lines: MapDesign3 and MapDesign18 of section 1, then
        // the same two of section 2, in the order the check reports the maps.
        Lines faults;
        for (int section : {1, 2})
            for (int at : {level, level + 15})
                faults.push_back("Maps/main/s" + std::to_string(section) + "/MapDesign" +
                                 std::to_string(at) + ".json: room: no template \"Prefab/Room/" +
                                 name + "\"");
        return faults;
    };
    // The utility templates give one line each, the rooms one for each map that names them.
    for (const Case& c : {Case{"Prefab/Utils/SkeletonBody.json",
                               {"the fight: no template \"Prefab/Utils/SkeletonBody\""}},
                          Case{"Prefab/Utils/GroundLoot_gold.json",
                               {"the fight: no template \"Prefab/Utils/GroundLoot_gold\""}},
                          Case{"Prefab/Utils/EmyHeartHp.json",
                               {"the fight: no template \"Prefab/Utils/EmyHeartHp\""}},
                          Case{"Prefab/Utils/FlyHurtText.json",
                               {"the fight: no template \"Prefab/Utils/FlyHurtText\""}},
                          Case{"Prefab/Room/Room1_1.json", room(1, "Room1_1")},
                          Case{"Prefab/Room/Room1_3.json", room(3, "Room1_3")}}) {
        SCOPED_TRACE(c.file);
        UsePackCopy();
        Remove(c.file);
        EXPECT_EQ(GameContentCheck::CheckAll(), c.faults);
    }
}

// Enemy definitions belong to the fight; the rule reads their sound names from the template.
TEST_F(GameContentCheckTest, TheSoundBankHasEveryEnemySoundAndEmptyOnesAreNotPlayed) {
    UsePackCopy();
    // One name that the bank has, one that it lacks and one empty: only the second may give a
    // line.
    Write("Prefab/Enemy/Enemy_Test.json", R"({"children": [{"components": [{"type": "LREnemy",
        "fields": {"_sound_comeout": "Monster_1_Appear", "_sound_behit": "Monster_9_Attacked",
                   "_sound_dead": ""}}]}]})");
    ContentFaults faults;
    // Runs the sound rules alone, so that what other rules might say of so bare an enemy stays out
    // of the result.
    SoundRules::Check(faults);
    EXPECT_EQ(faults.lines(), Lines{"Prefab/Enemy/Enemy_Test.json: LREnemy._sound_behit: no sound "
                                    "event \"event:/Monster/Monster_9_Attacked\" in "
                                    "Sounds/SoundBank.json"});
}

TEST_F(GameContentCheckTest, MissingTablesAndTuningAreFaults) {
    UsePackCopy();
    Remove("Config_Json/iteminfo.json");
    Remove("Vals/Vals_Config.json");
    // The file is there and is valid JSON, but its id is a number where a row has text: a fault of
    // reading, not a missing table.
    Write("Config_Json/affixability.json", R"([{"id": 3}])");
    const Lines faults = GameContentCheck::CheckAll();
    // One line each for the tuning, the missing table and the table that does not read, then five
    // for the empty pools. An ASSERT, since the lines below index into the list.
    ASSERT_EQ(faults.size(), 8u);
    EXPECT_EQ(faults[0], "Vals/Vals_Config.json: no tuning object");
    EXPECT_EQ(faults[1], "Config_Json/iteminfo.json: the table is missing");
    // rfind from 0 tests for a prefix: the rest of the line tells why the reading failed, and its
    // wording is left out of the comparison.
    EXPECT_EQ(faults[2].rfind("Config_Json/affixability.json: does not read as rows: ", 0), 0u)
        << faults[2];
    // With no affix rows, every pool is empty.
    for (std::size_t i = 3; i < faults.size(); ++i)
        EXPECT_EQ(faults[i].rfind("Config_Json/affixability.json: no row in the pool ", 0), 0u)
            << faults[i];
}

TEST_F(GameContentCheckTest, TheEnginesFaultsComeFirstForTheGamesFolders) {
    UsePackCopy();
    Edit("Editor/BuffEditorCache/BDC_Revive.json",
         [](Json& t) { Fields(t)["mBuffType"] = "Burning"; });
    const Lines faults = GameContentCheck::CheckAll();
    ASSERT_FALSE(faults.empty());
    // Only the first line is compared, and only up to its path: the test is about the order, not
    // the wording or what may follow.
    EXPECT_EQ(faults.front().rfind("Editor/BuffEditorCache/BDC_Revive.json: ", 0), 0u)
        << faults.front();
}

}  // namespace
