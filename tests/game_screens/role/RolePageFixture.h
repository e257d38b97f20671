#pragma once
// The role page of the game's scene, on a new player's game whose item texts are the fixture's
// own (a copy of the pack with its item table replaced, so that the formats are known):
//
//   Items({Physics(12.6f)});          // the bag's items, the page reset
//   Row(0).ContetTxt->text()          // "物理+13"
//
// Texts: "t_junk" (no format), "t_physics" "物理+{0}", "t_element" "元素+{0}", "t_chip"
// "碎片+{0}", "t_box" "{0}|{1}|{2}" (names, better chance, the rest).

#include <string>
#include <vector>

#include "game/data/save/BagSaveStructs.h"
#include "game/screens/role/uiPageRole.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {

// A bag item record: its text id, kind, value, prices and the weapons a box holds.
BagItemSaveStruct BagItem(const char* text, eItemType type, float value, float open, float sold,
                          const std::string& weapons = "");

class RolePageFixture : public ScreensFixture {
protected:
    static constexpr const char* kSword = "deploy_weapon_steelgrain";
    static constexpr const char* kSpear = "deploy_weapon_frostspear";

    void SetUp() override;
    void TearDown() override;

    static uiPageRole& Page();
    static RoleItemChunk& Row(std::size_t index);
    // The bag holds exactly these items; the page is reset.
    static void Items(const std::vector<BagItemSaveStruct>& items);
    static std::string OpenPrice(std::size_t row);
    static std::string SalePrice(std::size_t row);

    static BagItemSaveStruct Junk(float sold, eItemAmplificationType boost);
    static BagItemSaveStruct Physics(float value, float open = 10, float sold = 5);
    static BagItemSaveStruct Element(float value, float open = 10, float sold = 5);
    static BagItemSaveStruct Chips(float value, float open = 10, float sold = 5);
    static BagItemSaveStruct Box(eItemType type, const std::string& weapons, float open = 10,
                                 float level = 3);
};

}  // namespace screens_testing
