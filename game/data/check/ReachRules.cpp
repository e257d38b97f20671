/*
 * Each check first gathers the names or classes that something provides, then walks the
 * definitions, classes or items that need them and adds a fault for whatever is not covered. The
 * reward rows and the new player's gear supply the names, and the loaded weapon and skill
 * templates supply the ability classes. The checks only share the tables and the fault list.
 * CheckItemTexts also reads faults already in that list, so the tables must have been loaded with
 * the same ContentFaults before it runs.
 */
#include "game/data/check/ReachRules.h"

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeOf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/NewPlayerGear.h"
#include "game/data/tables/ItemInfoMgr.h"
#include "game/data/tables/JsonTable.h"

namespace {

// The folder constants end in a separator, which lets the faults below join them directly with a
// name; LoadAll is given the folder without that last character.
std::vector<engine::GameObject*> DefinitionsIn(const char* folder) {
    const std::string path(folder);
    return engine::Resources::LoadAll<engine::GameObject>(path.substr(0, path.size() - 1));
}

// The weapon name of a reward weapon text, "<weapon>,<quality>,<level>,<intensify>".
std::string WeaponOfRewardText(const std::string& text) {
    // Without a comma, find gives npos and the whole text is taken as the name; "Bow,3,10,0" gives
    // "Bow".
    return text.substr(0, text.find(','));
}

// The ability classes a definition can carry: the leaves of the registered LRA_AtkerRoot tree.
std::vector<const engine::TypeInfo*> AbilityClasses() {
    // Every proper ancestor of a registered ability goes into bases. With B derived from A and A
    // from the root, bases holds A and the root, so B alone is left as a leaf.
    const engine::TypeInfo& root = engine::TypeOf<LRA_AtkerRoot>();
    std::vector<const engine::TypeInfo*> abilities;
    std::set<const engine::TypeInfo*> bases;
    for (const engine::TypeInfo* type : engine::TypeRegistry::RegisteredTypes()) {
        if (type == &root || !type->IsAssignableTo(root)) continue;
        abilities.push_back(type);
        for (const engine::TypeInfo* base = type->base(); base; base = base->base())
            bases.insert(base);
    }
    // Filtering waits until all types are seen, since a base can be registered before the class
    // that derives from it. Types that cannot be created are dropped too, as no template could
    // hold one.
    std::erase_if(abilities, [&](const engine::TypeInfo* type) {
        return bases.contains(type) || !type->CanCreate();
    });
    return abilities;
}

// typeid on the dereferenced pointer gives the object's actual class, not LRA_AtkerRoot, which is
// what AbilityClasses lists. A definition without an ability adds nothing.
void AddCarried(const LRA_AtkerRoot* ability, std::set<const engine::TypeInfo*>& carried) {
    if (ability) carried.insert(engine::TypeRegistry::FindByCppType(typeid(*ability)));
}

}  // namespace

void ReachRules::CheckReachable(const ContentTables& tables, ContentFaults& faults) {
    // The sets start with what needs no reward: the new player's gear and the default skill name,
    // which would otherwise be reported as unreachable.
    std::set<std::string> weapons{NewPlayerGear::kWeapon};
    std::set<std::string> skills{NewPlayerGear::kSkill, GameTool_Resource::DefultSkillName};
    for (const mainlevelReward& row : tables.rewards) {
        weapons.insert(row.weaponunlock.begin(), row.weaponunlock.end());
        if (!row.weaponget.empty()) weapons.insert(WeaponOfRewardText(row.weaponget));
        skills.insert(row.unlockenchant.begin(), row.unlockenchant.end());
    }
    for (engine::GameObject* root : DefinitionsIn(GameTool_Resource::lrWeaponPath)) {
        // Templates in the folder without the cell component are no definitions and are passed
        // over. The object's name is what is compared with the reward texts, so it has to match
        // them exactly.
        if (root->GetComponent<LR_WeaponCell>() && !weapons.contains(root->name()))
            faults.Add(GameTool_Resource::lrWeaponPath + root->name() + ".json", "",
                       "no level reward unlocks or gives the weapon (mainlevelReward weaponunlock, "
                       "weaponget), so no player can own it");
    }
    for (engine::GameObject* root : DefinitionsIn(GameTool_Resource::lrSkillPath)) {
        if (root->GetComponent<LR_SkillCell>() && !skills.contains(root->name()))
            faults.Add(GameTool_Resource::lrSkillPath + root->name() + ".json", "",
                       "no level reward unlocks the skill (mainlevelReward unlockenchant), so no "
                       "player can own it");
    }
}

// Weapons and skills fill one set, because an ability counts as carried whichever kind of
// definition holds it.
void ReachRules::CheckAbilitiesCarried(ContentFaults& faults) {
    std::set<const engine::TypeInfo*> carried;
    for (engine::GameObject* root : DefinitionsIn(GameTool_Resource::lrWeaponPath)) {
        if (const LR_WeaponCell* weapon = root->GetComponent<LR_WeaponCell>())
            AddCarried(weapon->_AbilityObj.get(), carried);
    }
    for (engine::GameObject* root : DefinitionsIn(GameTool_Resource::lrSkillPath)) {
        if (const LR_SkillCell* skill = root->GetComponent<LR_SkillCell>())
            AddCarried(skill->_AbilityObj.get(), carried);
    }
    for (const engine::TypeInfo* ability : AbilityClasses()) {
        if (!carried.contains(ability))
            faults.Add("abilities", ability->shortName(),
                       "no weapon or skill definition carries it (_AbilityObj), so no player can "
                       "use it");
    }
}

void ReachRules::CheckItemTexts(const ContentTables& tables, ContentFaults& faults) {
    const std::string file = JsonTable::PathOf(ItemInfoMgr::kTable) + ".json";
    // A table that is missing or does not read has its own fault; its rows are not looked at.
    const bool unread =
        std::any_of(faults.lines().begin(), faults.lines().end(), [&](const std::string& line) {
            // rfind with position 0 tests whether the line starts with the text. Both texts must
            // stay in step with the messages LoadTable writes; if they differ, an unread table
            // would bring a missing-row fault for every item name.
            return line.rfind(file + ": the table is missing", 0) == 0 ||
                   line.rfind(file + ": does not read as rows", 0) == 0;
        });
    if (unread) return;
    for (const std::string& id : GameTool_DropOut::ItemInfoNames()) {
        // The first row with the id is the one looked at; repeated ids are reported by TableRules.
        // The icon is checked only when a row was found.
        const auto row = std::find_if(tables.items.begin(), tables.items.end(),
                                      [&](const iteminfo& item) { return item.id == id; });
        if (row == tables.items.end()) {
            faults.Add(file, id,
                       "no row for the item, which a won board can give (the role page would "
                       "show it without its texts)");
        } else if (!engine::Resources::Exists<engine::Sprite>(ItemInfoMgr::kIconFolder +
                                                              row->iconname)) {
            faults.Add(file, id + ": iconname",
                       "no sprite " + std::string(ItemInfoMgr::kIconFolder) + row->iconname);
        }
    }
}
