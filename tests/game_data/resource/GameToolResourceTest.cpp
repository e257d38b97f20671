// The asset lookup by path: every path of the first pack loads, always as the same object; a
// missing asset answers nothing with the game's own line, or with none.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/data/defs/LR_FlightPath.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/NewPlayerGear.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

using engine::Object;
using Lines = std::vector<std::string>;

class GameToolResourceTest : public game_data_testing::PackFixture {};

// One row of the table. The lookups return pointers to different asset types, and std::function
// turns each into a plain Object pointer so that they fit one list. The path is only a label for
// failure messages and is not compared with what was loaded, so keep it in step with the call.
struct Lookup {
    const char* path;
    std::function<const Object*()> load;
};

TEST_F(GameToolResourceTest, EveryPathOfThePackLoadsAsOneSharedObject) {
    const std::vector<Lookup> lookups{
        {"Prefab/Weapon/deploy_weapon_steelgrain",
         [] { return GameTool_Resource::GetLocalRes_Weapon(NewPlayerGear::kWeapon); }},
        {"Prefab/Skills/deploy_enchan_thump2hits",
         [] { return GameTool_Resource::GetLocalRes_Skill(NewPlayerGear::kSkill); }},
        {"Prefab/Skills/deploy_skill_Defult", [] { return GameTool_Resource::GetDefultSkill(); }},
        {"Prefab/ChargeFormation/BaseEnchantMachine/ChargeMachine1",
         [] { return GameTool_Resource::GetLocalRes_ChargeMachine("BaseEnchantMachine", 1); }},
        {"Maps/main/s1/MapDesign1", [] { return GameTool_Resource::GetMainMap(1, 1); }},
        {"Maps/main/s1/MapDesign2", [] { return GameTool_Resource::GetMainMap(1, 2); }},
        {"Maps/main/s1/MapDesign3", [] { return GameTool_Resource::GetMainMap(3); }},
        {"Prefab/Room/Room1_1", [] { return GameTool_Resource::GetStageRoom("Room1_1"); }},
        {"Prefab/Room/Room1_2", [] { return GameTool_Resource::GetStageRoom("Room1_2"); }},
        {"Prefab/Room/Room1_3", [] { return GameTool_Resource::GetStageRoom("Room1_3"); }},
        {"Prefab/WeaponModel/steelgrain",
         [] { return GameTool_Resource::GetWeaponModel("steelgrain"); }},
        {"Prefab/Utils/SkeletonBody", [] { return GameTool_Resource::GetSkeletonBody(); }},
        {"Prefab/Utils/GroundLoot_gold", [] { return GameTool_Resource::GetGrundLoot(7); }},
        {"Prefab/Utils/EmyHeartHp", [] { return GameTool_Resource::GetEmyHeartHpBar(); }},
        {"Prefab/Utils/FlyHurtText", [] { return GameTool_Resource::GetFlyHurtText(); }},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.path);
        // The first result is kept and compared by address with that of a second call, so a lookup
        // that made a new object each time would fail.
        const Object* first = lookup.load();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(lookup.load(), first);
    }
    // The weapon record form reads the record's definition name.
    BagWeaponSaveStruct weapon;
    // Nothing but the definition name is filled in, and the record form must still return the same
    // object as the lookup by that name.
    weapon._resName = NewPlayerGear::kWeapon;
    EXPECT_EQ(GameTool_Resource::GetLocalRes_Weapon(weapon),
              GameTool_Resource::GetLocalRes_Weapon(NewPlayerGear::kWeapon));
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(GameToolResourceTest, TheMapOfALevelNumberIsTheMapOfSectionOne) {
    // Only the path is built here, so section 12 and map 40 need no file. The first number picks
    // the folder and the second the file in it.
    EXPECT_EQ(GameTool_Resource::MainMapPath(1, 3), "Maps/main/s1/MapDesign3");
    EXPECT_EQ(GameTool_Resource::MainMapPath(12, 40), "Maps/main/s12/MapDesign40");
    const MapDesign* map = GameTool_Resource::GetMainMap(3);
    ASSERT_NE(map, nullptr);
    // The number 3 was taken as the map of section 1. The fields stored in the map itself confirm
    // it, not just the path that was used.
    EXPECT_EQ(map->sectionIndex, 1);
    EXPECT_EQ(map->mapIndex, 3);
}

// The errors are the exact lines expected for a miss; an empty list means that the lookup has to
// stay silent.
struct MissingAsset {
    const char* what;
    std::function<const Object*()> load;
    Lines errors;
};

TEST_F(GameToolResourceTest, AMissingAssetAnswersNothingWithTheGamesLineOrNone) {
    // Some lookups take no name, such as GetSkeletonBody, and can only miss when the root holds no
    // pack.
    UseEmptyRoot();
    // Map, room, model, remains and coin each log a line of their own, while weapon, skill and
    // machine lookups return null silently. A map asked for by level number alone is reported with
    // its section, so 4 appears as 1-4.
    const std::vector<MissingAsset> cases{
        {"map", [] { return GameTool_Resource::GetMainMap(2, 7); }, {"主线关卡读取出错2-7"}},
        {"map by level number",
         [] { return GameTool_Resource::GetMainMap(4); },
         {"主线关卡读取出错1-4"}},
        {"room",
         [] { return GameTool_Resource::GetStageRoom("Room9_9"); },
         {"房间资源读取出错Prefab/Room/Room9_9"}},
        {"weapon model",
         [] { return GameTool_Resource::GetWeaponModel("hammer"); },
         {"武器读取出错hammer"}},
        {"remains", [] { return GameTool_Resource::GetSkeletonBody(); }, {"尸骸读取出错"}},
        {"ground coin", [] { return GameTool_Resource::GetGrundLoot(0); }, {"地面物体读取出错"}},
        {"weapon", [] { return GameTool_Resource::GetLocalRes_Weapon("hammer"); }, {}},
        {"skill", [] { return GameTool_Resource::GetLocalRes_Skill("spark"); }, {}},
        {"empty skill cell", [] { return GameTool_Resource::GetDefultSkill(); }, {}},
        {"machine", [] { return GameTool_Resource::GetLocalRes_ChargeMachine("Base", 2); }, {}},
        // Without a line of the design's own, the line names the path: what goes missing would
        // otherwise vanish without a word.
        {"hit-point bar",
         [] { return GameTool_Resource::GetEmyHpBar(); },
         {"GameTool_Resource: no template \"Prefab/Utils/EmyHpBar\"; the fight goes on without "
          "it"}},
        {"heart bar",
         [] { return GameTool_Resource::GetEmyHeartHpBar(); },
         {"GameTool_Resource: no template \"Prefab/Utils/EmyHeartHp\"; the fight goes on "
          "without it"}},
        {"damage text",
         [] { return GameTool_Resource::GetFlyHurtText(); },
         {"GameTool_Resource: no template \"Prefab/Utils/FlyHurtText\"; the fight goes on "
          "without it"}},
    };
    for (const MissingAsset& missing : cases) {
        SCOPED_TRACE(missing.what);
        // Cleared so that each comparison sees the lines of its own lookup only.
        log_.clear();
        EXPECT_EQ(missing.load(), nullptr);
        EXPECT_EQ(log_.errors(), missing.errors);
    }
}

TEST_F(GameToolResourceTest, MachineLevelsAreTemplatesOfTheirOwnAndATemplateMustHoldItsType) {
    UseEmptyRoot();
    // Only level 2 of the machine is written, so the lookups below show whether one level ever
    // stands in for another.
    Write("Prefab/ChargeFormation/BaseEnchantMachine/ChargeMachine2.json",
          R"({"components": [{"type": "ChargeMachineTopStamp", "fields": {"mIndex": 2}}]})");
    // A template that exists but has no weapon component, which is a different case from a missing
    // file.
    Write("Prefab/Weapon/plain.json", R"({"name": "plain"})");
    const ChargeMachineTopStamp* level2 =
        GameTool_Resource::GetLocalRes_ChargeMachine("BaseEnchantMachine", 2);
    ASSERT_NE(level2, nullptr);
    EXPECT_EQ(level2->mIndex, 2);
    // Level 1 has no file and gives null, although level 2 of the same machine is there.
    EXPECT_EQ(GameTool_Resource::GetLocalRes_ChargeMachine("BaseEnchantMachine", 1), nullptr);
    EXPECT_EQ(GameTool_Resource::GetLocalRes_Weapon("plain"), nullptr);
    // This single line comes from the weapon template: a file without the needed component is
    // reported, while the missing machine level adds nothing. A missing weapon file would have
    // been silent too.
    EXPECT_EQ(log_.errors(),
              Lines{"GameTool_Resource: \"Prefab/Weapon/plain\" has no LR_WeaponCell"});
}

TEST_F(GameToolResourceTest, ThePacksMachineCountsItsCellsByRow) {
    // The machine is asked for at level 1 under the name in NewPlayerGear, and must carry that
    // same name itself.
    const ChargeMachineTopStamp* machine =
        GameTool_Resource::GetLocalRes_ChargeMachine(NewPlayerGear::kMachine, 1);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->mEnchantName, NewPlayerGear::kMachine);
    EXPECT_EQ(machine->mWeaponCount, 2);
    EXPECT_EQ(machine->mSkillCount, 4);
    // The counts are those of the placed cells: weapon cells in row 1, skill cells in rows 2, 3.
    ASSERT_TRUE(machine->mRunRoot);
    // Counted from the placed objects instead of trusting the stored numbers, so that moving or
    // adding a cell without updating the counts fails the test.
    int weapons = 0, skills = 0;
    const engine::Transform* run = machine->mRunRoot->transform();
    for (int i = 0; i < run->childCount(); ++i) {
        const std::string& name = run->GetChild(i)->gameObject()->name();
        // rfind with position 0 tests for a prefix, and the true or false result adds 1 or 0. The
        // last character of the name is read as the row, which works for rows of one digit. An
        // empty name fails the prefix test first, so back() is not called on it.
        weapons += name.rfind("Weapon_", 0) == 0 && name.back() == '1';
        skills += name.rfind("Skill_", 0) == 0 && (name.back() == '2' || name.back() == '3');
    }
    EXPECT_EQ(weapons, machine->mWeaponCount);
    EXPECT_EQ(skills, machine->mSkillCount);
    EXPECT_TRUE(machine->mEditRoot);
    // 1 + 1 × 0.6, and 1 / (1 + (r + 1) × 1 × 0.6).
    EXPECT_FLOAT_EQ(machine->GetTotalAdditon(), 1.6f);
    // With r = 0 the divisor is 1 + 1 × 1 × 0.6 = 1.6, the same as the total above, so the two
    // multiplied give 1.
    EXPECT_FLOAT_EQ(machine->GetWeaponSingleRate(0.0f), 1.0f / 1.6f);
    // With r = 1 the divisor grows to 1 + 2 × 0.6 = 2.2, and the rate falls from 0.625 to about
    // 0.455.
    EXPECT_FLOAT_EQ(machine->GetWeaponSingleRate(1.0f), 1.0f / 2.2f);
}

TEST_F(GameToolResourceTest, ThePacksWeaponReachesItsModesIconAndModel) {
    const LR_WeaponCell* weapon = GameTool_Resource::GetLocalRes_Weapon(NewPlayerGear::kWeapon);
    ASSERT_NE(weapon, nullptr);
    // Checked with ASSERT because both entries are indexed next. Their order is part of the check:
    // Down_f comes first and hp_highest second.
    ASSERT_EQ(weapon->_SearchSys.size(), 2u);
    EXPECT_EQ(weapon->_SearchSys[0]->_sdynamicType, SearchdynamicType::Down_f);
    EXPECT_EQ(weapon->_SearchSys[1]->_sdynamicType, SearchdynamicType::hp_highest);
    EXPECT_TRUE(weapon->_icon);
    // The weapon names its model by a string, and the model is looked up separately. Renaming one
    // without the other would show up here as a null model.
    const engine::GameObject* model = GameTool_Resource::GetWeaponModel(weapon->_prefabName);
    ASSERT_NE(model, nullptr);
    // The component is looked up on the returned model object; the animation references checked
    // below hang on it.
    const LR_WeaponModel* flight = model->GetComponent<LR_WeaponModel>();
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->_Slowspine);
    EXPECT_TRUE(flight->_Fastspine);
    EXPECT_TRUE(flight->_speedAni);
    // Two references resolved to one and the same object would pass the checks above, so the slow
    // and the fast animation are also compared with each other.
    EXPECT_NE(flight->_Slowspine.get(), flight->_Fastspine.get());
}

}  // namespace
