/*
 * Checks the weapon and skill templates, the tuning lists, the new player's gear and the fixed
 * view templates, and adds one line per broken rule. Weapons and skills are found by loading their
 * whole folders, so a definition that nothing refers to is checked as well. The gear and view
 * rules go the other way, from a known name or path to its template through the ContentFaults
 * lookups. The rules share nothing but the fault list, so they can run in any order, and a failed
 * rule does not stop those after it.
 */
#include "game/data/check/DefinitionRules.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/NewPlayerGear.h"

namespace {

void CheckWeapon(const LR_WeaponCell& weapon, const std::string& file, ContentFaults& faults) {
    const float cycle = weapon._ChargeTime + weapon._CoolTime;
    // Only the sum counts, so one of the two times may be 0: 0 + 1.5 passes, while 0 + 0 is a
    // fault. The negated comparison also catches a NaN, which "cycle <= 0" would let through.
    if (!(cycle > 0.0f))
        faults.Add(file, "LR_WeaponCell._ChargeTime + _CoolTime",
                   "the weapon's cycle must be above 0");
    if (weapon._SearchSys.empty()) faults.Add(file, "LR_WeaponCell._SearchSys", "no search mode");
    // An empty list was reported above and gives this loop nothing to do. In a filled list each
    // null entry gets its own line with its index.
    for (std::size_t i = 0; i < weapon._SearchSys.size(); ++i) {
        if (!weapon._SearchSys[i])
            faults.Add(file, ContentFaults::Indexed("LR_WeaponCell._SearchSys", i), "none");
    }
    if (auto missing = ContentFaults::WeaponModelMissing(weapon._prefabName))
        faults.Add(file, "LR_WeaponCell._prefabName", *missing);
    if (!weapon._AbilityObj) faults.Add(file, "LR_WeaponCell._AbilityObj", "no ability");
}

}  // namespace

void DefinitionRules::CheckWeapons(ContentFaults& faults) {
    const std::string folder(GameTool_Resource::lrWeaponPath);
    // The path constant ends in a separator, which the file names below rely on; LoadAll is given
    // the folder without that last character.
    for (engine::GameObject* root :
         engine::Resources::LoadAll<engine::GameObject>(folder.substr(0, folder.size() - 1))) {
        const std::string file = folder + root->name() + ".json";
        if (const LR_WeaponCell* weapon = root->GetComponent<LR_WeaponCell>())
            CheckWeapon(*weapon, file, faults);
        else
            faults.Add(file, "", "no LR_WeaponCell on the template's root");
    }
}

void DefinitionRules::CheckSkills(ContentFaults& faults) {
    const std::string folder(GameTool_Resource::lrSkillPath);
    for (engine::GameObject* root :
         engine::Resources::LoadAll<engine::GameObject>(folder.substr(0, folder.size() - 1))) {
        const LR_SkillCell* skill = root->GetComponent<LR_SkillCell>();
        // A root without the cell is passed over here, where CheckWeapons would add a fault.
        // SkillMissing finds such a template when its name is referred to.
        if (skill && !skill->_AbilityObj)
            faults.Add(folder + root->name() + ".json", "LR_SkillCell._AbilityObj", "no ability");
    }
}

void DefinitionRules::CheckTuning(const Vals_Game* game, ContentFaults& faults) {
    // The caller has already reported a missing tuning object, so null adds no second fault here.
    if (!game) return;
    const std::string file = std::string(Vals_Game::kPath) + ".json";
    // The field name is passed as text beside its test, so a renamed member needs its string
    // changed by hand or the fault will name the old field.
    const auto notEmpty = [&](const char* field, bool empty) {
        if (empty) faults.Add(file, field, "empty; it is read by quality");
    };
    notEmpty("mWeaponQualitLevel", game->mWeaponQualitLevel.empty());
    notEmpty("mWeaponChipDrop", game->mWeaponChipDrop.empty());
    notEmpty("mBreakChipDrop", game->mBreakChipDrop.empty());
    notEmpty("mWeaponUpgradeCost", game->mWeaponUpgradeCost.empty());
    notEmpty("mWeaponBreakCost", game->mWeaponBreakCost.empty());
    notEmpty("mWeaponQualitToAtk", game->mWeaponQualitToAtk.empty());
}

void DefinitionRules::CheckNewPlayer(const Vals_Game* game, ContentFaults& faults) {
    const std::string who = "new player";
    if (auto missing = ContentFaults::WeaponMissing(NewPlayerGear::kWeapon))
        faults.Add(who, "weapon", *missing);
    if (auto missing = ContentFaults::SkillMissing(NewPlayerGear::kSkill))
        faults.Add(who, "skill", *missing);
    if (auto missing = ContentFaults::SkillMissing(GameTool_Resource::DefultSkillName))
        faults.Add(who, "empty skill cell", *missing);
    // This is the one gear rule that reads the tuning object; the template rules above it still
    // run when `game` is null.
    if (game && !game->GetChargeFormation(NewPlayerGear::kMachine))
        faults.Add(who, "machine",
                   std::string("\"") + NewPlayerGear::kMachine +
                       "\" is not in Vals_Game.mChargeFormations");
}

void DefinitionRules::CheckFightViews(ContentFaults& faults) {
    for (const std::string& path : GameTool_Resource::FixedTemplatePaths()) {
        if (auto missing = ContentFaults::TemplateFileMissing(path))
            faults.Add("the fight", "", *missing);
    }
}
