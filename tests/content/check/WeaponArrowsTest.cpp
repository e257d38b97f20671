// A weapon whose ability strikes a list of cells shoots one arrow a cell, which its model must
// carry: without one the weapon strikes nothing and says so in every fight.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_FlightPath.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/abilities/LRAW_MultiTarget.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

class WeaponArrowsTest : public game_data_testing::PackFixture {};

TEST_F(WeaponArrowsTest, EveryListWeaponOfThePackHasAModelWithAnArrow) {
    const std::filesystem::path folder =
        std::filesystem::path(engine::Application::dataPath()) / "Prefab/Weapon";
    int listWeapons = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        const LR_WeaponCell* weapon = GameTool_Resource::GetLocalRes_Weapon(name);
        ASSERT_NE(weapon, nullptr) << name;
        if (!dynamic_cast<const LRAW_CellsWeapon*>(weapon->_AbilityObj.get())) continue;
        ++listWeapons;
        const engine::GameObject* model = GameTool_Resource::GetWeaponModel(weapon->_prefabName);
        ASSERT_NE(model, nullptr) << name << ": no model " << weapon->_prefabName;
        const auto* flight = model->GetComponent<LR_WeaponModel>();
        ASSERT_NE(flight, nullptr) << name;
        EXPECT_TRUE(flight->mBowsArrows)
            << name << ": its model " << weapon->_prefabName << " has no arrow";
    }
    EXPECT_GT(listWeapons, 0) << "the pack has no list weapon: the test sees nothing";
}

}  // namespace
