#pragma once
// The skill page of the game's scene, open on a new player's game, with helpers to fill the bag
// and the working layout and to reach the machine edit view's cells:
//
//   AddWeapon("w2");                  // a steel-grain sword, guid "w2"
//   Layout({{{0, 1}, "w2"}});         // the working layout holds it on the first weapon cell
//   uiDragHander::EquipWeaponItemToModelHandlre("w2", WeaponCell(1));
//
// Bag records are of the pack's definitions; weapons are steel-grain swords, skills of the kind
// asked. The guide is finished, so its hooks stay quiet.

#include <string>
#include <utility>
#include <vector>

#include "framework/core/values/Vector2I.h"
#include "game/fight/machine/layout/CSE_Root.h"
#include "game/screens/charge/uiPageCharge.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {

class ChargePageFixture : public ScreensFixture {
protected:
    static constexpr const char* kSword = "deploy_weapon_steelgrain";
    static constexpr const char* kThump = "deploy_enchan_thump2hits";
    static constexpr const char* kPlain = "deploy_skill_Defult";

    void SetUp() override;

    static uiPageCharge& Page();
    static CSE_Root& Working();
    // The weapon / skill cell view at that place of the machine's arrays (after the last redraw).
    static ChaWeaponGridEditor& WeaponCell(std::size_t index);
    static ChaSkillGridEditor& SkillCell(std::size_t index);

    BagWeaponSaveStruct& AddWeapon(const std::string& guid, int quality = 0, float baseAtk = 1.0f);
    BagSkillSaveStruct& AddSkill(const std::string& guid, const std::string& kind = kThump,
                                 int quality = 0, float exAtk = 0.0f);
    // The working layout holds exactly these (position, guid) cells; the page is redrawn and
    // one frame played, in which the bag lists lay their cards out.
    void Layout(const std::vector<std::pair<Vector2I, std::string>>& cells);
    // The working layout's occupied cells, "x,y=guid", sorted.
    static std::vector<std::string> Occupied();
};

}  // namespace screens_testing
