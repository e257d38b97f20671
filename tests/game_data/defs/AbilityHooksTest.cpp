// The ability seam: a definition loaded by path holds its ability component by class name, every
// load of the definition gives the same ability object, and the chain's hooks called through the
// definition's `_AbilityObj` reach the ability's own overrides in the order they are called.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/Reflect.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/resource/GameTool_Resource.h"
#include "tests/game_data/support/PackFixture.h"

namespace game_data_testing {

// Stands for an ability of the fight: writes down every hook it receives.
class RecordingAbility : public LRA_AtkerRoot {
public:
    std::vector<std::string> journal;

    void TriggerBegin(const std::shared_ptr<Assailantvessel>&) override {
        journal.push_back("begin");
    }
    void TriggerOnce(const std::shared_ptr<Assailantvessel>&,
                     const std::shared_ptr<AssailantAtkRun>& fromAtk) override {
        journal.push_back(fromAtk ? "once from a hit" : "once at the start");
    }
    void TriggerApend(const std::shared_ptr<Assailantvessel>&,
                      const std::shared_ptr<AssailantAppendGroup>&) override {
        journal.push_back("append");
    }
    void TriggerAtk(const std::shared_ptr<Assailantvessel>&,
                    const std::shared_ptr<AssailantAtkRun>&) override {
        journal.push_back("atk");
    }
    BOOST_DESCRIBE_CLASS(RecordingAbility, (LRA_AtkerRoot), (), (), ())
};

}  // namespace game_data_testing

CF_REFLECT(game_data_testing::RecordingAbility);

namespace {

using game_data_testing::RecordingAbility;
using Lines = std::vector<std::string>;

class AbilityHooksTest : public game_data_testing::PackFixture {};

TEST_F(AbilityHooksTest, TheDefinitionsAbilityReceivesTheHooks) {
    UsePackCopy();
    Write("Prefab/Weapon/recorded.json", R"({"components": [{"type": "LR_WeaponCell", "fields": {
      "_name": "r", "_AbilityObj": {"ref": 2}}}], "children": [{"name": "Ability", "id": 2,
      "components": [{"type": "RecordingAbility", "fields": {"_abilitytype": "Weapon"}}]}]})");
    LR_WeaponCell* weapon = GameTool_Resource::GetLocalRes_Weapon("recorded");
    ASSERT_NE(weapon, nullptr);
    ASSERT_TRUE(weapon->_AbilityObj);
    EXPECT_EQ(GameTool_Resource::GetLocalRes_Weapon("recorded")->_AbilityObj.get(),
              weapon->_AbilityObj.get());
    EXPECT_EQ(weapon->_AbilityObj->_abilitytype, eAbilityConfigType::Weapon);

    LR_Ability_base* hooks = weapon->_AbilityObj.get();
    // The fight's chain owns its vessels and runs; the hooks see them only as handles.
    hooks->TriggerBegin(nullptr);
    hooks->TriggerOnce(nullptr, nullptr);
    hooks->TriggerApend(nullptr, nullptr);
    hooks->TriggerAtk(nullptr, nullptr);
    const auto* recorder = dynamic_cast<RecordingAbility*>(weapon->_AbilityObj.get());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->journal, (Lines{"begin", "once at the start", "append", "atk"}));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(AbilityHooksTest, TheBaseHooksDoNothing) {
    UsePackCopy();
    Write("Prefab/Weapon/plain.json", R"({"components": [{"type": "LR_WeaponCell", "fields": {
      "_name": "p", "_AbilityObj": {"ref": 2}}}], "children": [{"name": "Ability", "id": 2,
      "components": [{"type": "LRA_AtkerRoot", "fields": {}}]}]})");
    LR_WeaponCell* weapon = GameTool_Resource::GetLocalRes_Weapon("plain");
    ASSERT_NE(weapon, nullptr);
    LR_Ability_base* hooks = weapon->_AbilityObj.get();
    hooks->TriggerBegin(nullptr);
    hooks->TriggerOnce(nullptr, nullptr);
    hooks->TriggerApend(nullptr, nullptr);
    hooks->TriggerAtk(nullptr, nullptr);
    EXPECT_TRUE(log_.errors().empty());
    EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
