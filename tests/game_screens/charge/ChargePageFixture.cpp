/*
 * Brings the game to the open skill page and gives the tests short ways to its bag, layout and
 * cells. SetUp starts the game and clicks the Skill tab; after that a test adds records, calls
 * Layout to place them and redraw, and reads the result through Occupied or the cell views. The
 * accessors look their object up at each call and keep nothing, so they follow redraws.
 */
#include "tests/game_screens/charge/ChargePageFixture.h"

#include <algorithm>
#include <cstdlib>

#include "game/fight/machine/layout/MHChargeSystem.h"

namespace screens_testing {

void ChargePageFixture::SetUp() {
    ScreensFixture::SetUp();
    StartGame();
    // Set before the tab is clicked, so the guide already counts as finished when the page opens.
    Common().mPlayerSave.mGuideIndex = 12;
    Step(2);
    TabBar().GetTab(eGameTopTable::Skill)->ClickEvent();
    Step(2);
    // Sounds and log lines from the start-up are dropped, so a test finds what it caused itself.
    TakeSounds();
    log_.clear();
}

uiPageCharge& ChargePageFixture::Page() {
    uiPageCharge* page = uiPageCharge::Current();
    if (!page) {
        ADD_FAILURE() << "the scene has no skill page";
        std::abort();
    }
    return *page;
}

CSE_Root& ChargePageFixture::Working() {
    return *MHChargeSystem::instance()->mEidtor->curentCSE();
}

ChaWeaponGridEditor& ChargePageFixture::WeaponCell(std::size_t index) {
    return *Page().mChargeModelEditor->ChargeMachineRes()->mAllWeapons.at(index);
}

ChaSkillGridEditor& ChargePageFixture::SkillCell(std::size_t index) {
    return *Page().mChargeModelEditor->ChargeMachineRes()->mAllSkill.at(index);
}

// The record is copied into the bag and then looked up by guid. The returned reference is
// therefore the bag's own record, and changes to it count. No card appears until the next redraw.
BagWeaponSaveStruct& ChargePageFixture::AddWeapon(const std::string& guid, int quality,
                                                  float baseAtk) {
    BagWeaponSaveStruct weapon;
    weapon._Guid = guid;
    weapon._resName = kSword;
    weapon._quality = quality;
    weapon._baseAtk = baseAtk;
    weapon._droplevel = 1;
    Bag().AddWeapons(weapon);
    return *Bag().GetBagWeaponSaveFormGuid(guid);
}

BagSkillSaveStruct& ChargePageFixture::AddSkill(const std::string& guid, const std::string& kind,
                                                int quality, float exAtk) {
    BagSkillSaveStruct skill;
    skill._Guid = guid;
    skill._resName = kind;
    skill._quality = quality;
    skill._exAtk = exAtk;
    skill._droplevel = 1;
    Bag().AddSkill(skill);
    return *Bag().GetBagSkillSaveFormRes(guid);
}

void ChargePageFixture::Layout(const std::vector<std::pair<Vector2I, std::string>>& cells) {
    // All cells are emptied first, so nothing of an earlier layout stays and a guid cannot end up
    // in two cells. The redraw has to follow the last SetData.
    for (const auto& cell : Working().singleList()) cell->UnSetData();
    for (const auto& [pos, guid] : cells) Working().GetCesSingleData(pos)->SetData(guid);
    Page().AllReset();
    Step();  // the lists lay their cards out
}

std::vector<std::string> ChargePageFixture::Occupied() {
    std::vector<std::string> cells;
    for (const auto& cell : Working().singleList()) {
        if (cell->isEmpty()) continue;
        cells.push_back(std::to_string(cell->pos().x) + "," + std::to_string(cell->pos().y) + "=" +
                        cell->value());
    }
    // Sorted as text, so expected lists do not depend on the order in which the layout stores its
    // cells.
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace screens_testing
