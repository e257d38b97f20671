// Which of a weapon's search modes is in force: the record's index, clamped into the
// definition's list, and none at all for a definition without modes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_SearchSys.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/fight/board/GameTool_Battle.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Checks how the saved search index picks one of a weapon's modes. Each test attaches a weapon
// component to a new object, sets the index in a save record and compares the returned pointer
// with the mode it expects, so identity is tested and not equal content.
class SearchModeInForceTest : public testing_support::EngineTest {};

TEST_F(SearchModeInForceTest, TheIndexIsClampedIntoTheList) {
    GameObject* object = GameObject::Create("weapon");
    auto* weapon = object->AddComponent<LR_WeaponCell>();
    std::vector<LR_SearchSys*> modes;
    for (int i = 0; i < 3; ++i) {
        modes.push_back(GameObject::Create("mode")->AddComponent<LR_SearchSys>());
        weapon->_SearchSys.emplace_back(modes.back());
    }
    // Pairs of saved index and expected position in a list of three: -5 is raised to 0, while 3
    // and 99 are lowered to the last position, 2.
    const std::vector<std::pair<int, int>> cases{{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {99, 2}};
    for (const auto& [index, expected] : cases) {
        SCOPED_TRACE(index);
        BagWeaponSaveStruct save;
        save._searchIndex = index;
        EXPECT_EQ(GameTool_Battle::GetSearchSys(*weapon, save),
                  modes[static_cast<std::size_t>(expected)]);
    }
}

TEST_F(SearchModeInForceTest, AWeaponWithoutModesHasNone) {
    auto* weapon = GameObject::Create("weapon")->AddComponent<LR_WeaponCell>();
    BagWeaponSaveStruct save;
    EXPECT_EQ(GameTool_Battle::GetSearchSys(*weapon, save), nullptr);
    // With an empty list there is no position to clamp to, so a negative index gives null as well.
    save._searchIndex = -1;
    EXPECT_EQ(GameTool_Battle::GetSearchSys(*weapon, save), nullptr);
}

}  // namespace
