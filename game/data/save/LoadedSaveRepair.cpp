/*
 * Erases in place whatever fails a check and logs an error for each record dropped. The passes
 * remember the identifiers met so far, so the earlier holder of a _Guid wins. FaultOf judges a
 * placement and DropFromPage acts on the verdict, one page at a time. Placements are judged by
 * whether the bag holds a _Guid, not how often, so the two public steps give the same result in
 * either order.
 */
#include "game/data/save/LoadedSaveRepair.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/log/Debug.h"
#include "framework/core/values/Vector2I.h"

namespace {

template <typename Record>
void KeepFirstOfEachGuid(std::vector<Record>& list, const char* kind) {
    // A new set for each list, so a weapon and a skill that share a _Guid both stay.
    std::set<std::string> seen;
    std::erase_if(list, [&](const Record& record) {
        // insert(...).second is true only for an identifier not met before: for a, b, a the third
        // insert fails and that record goes.
        if (seen.insert(record._Guid).second) return false;
        engine::Debug::LogError("The save's bag holds a second " + std::string(kind) + " \"" +
                                record._Guid + "\" (" + record._resName + "); the first is kept");
        return true;
    });
}

template <typename Record>
bool HasGuid(const std::vector<Record>& list, const std::string& guid) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Record& record) { return record._Guid == guid; });
}

// Why the placement cannot stand, or nothing when it may.
const char* FaultOf(const ChargeDeployGrid& placement, const GameSave_Bagpack& bag,
                    const std::set<std::string>& placedEarlier) {
    const std::string& guid = placement.mConnectionValue;
    if (guid.empty()) return "names no item";
    const bool weaponCell = placement.OnWeaponCell();
    // Both lists are asked, because a _Guid missing from the fitting list is a fault only when the
    // other list has it. One found in neither list, or in both, passes.
    if (weaponCell && !HasGuid(bag.mListBagWeapon, guid) && HasGuid(bag.mListBagSkill, guid))
        return "puts a skill on a weapon cell";
    if (!weaponCell && !HasGuid(bag.mListBagSkill, guid) && HasGuid(bag.mListBagWeapon, guid))
        return "puts a weapon on a skill cell";
    if (placedEarlier.count(guid)) return "places an item placed earlier on the same page";
    return nullptr;
}

void DropFromPage(ChargeDeploySubPage& page, const std::string& where,
                  const GameSave_Bagpack& bag) {
    // Made anew for each page, so one item may stand on several pages.
    std::set<std::string> placed;
    std::erase_if(page.mCDGridList, [&](const ChargeDeployGrid& placement) {
        const char* fault = FaultOf(placement, bag, placed);
        if (!fault) {
            // Only placements that stay are remembered, so a dropped one does not block a later
            // good one: a weapon put first on a skill cell and then on a weapon cell keeps the
            // second place.
            placed.insert(placement.mConnectionValue);
            return false;
        }
        engine::Debug::LogError("The save's " + where + " at " +
                                Vector2I(placement.m_Pos_x, placement.m_Pos_y).ToString() + " \"" +
                                placement.mConnectionValue + "\" " + fault + "; it is dropped");
        return true;
    });
}

}  // namespace

void LoadedSaveRepair::DropRepeatedGuids(GameSave_Bagpack& bag) {
    KeepFirstOfEachGuid(bag.mListBagWeapon, "weapon");
    KeepFirstOfEachGuid(bag.mListBagSkill, "skill");
}

void LoadedSaveRepair::DropImpossiblePlacements(ChargeDeploySaveStruct& layouts,
                                                const GameSave_Bagpack& bag) {
    for (ChargeDeploySingle& layout : layouts.mEdepolyList) {
        for (std::size_t index = 0; index < layout.mPages.size(); ++index) {
            DropFromPage(layout.mPages[index],
                         "placement of \"" + layout.mSelectEnchantSysName + "\" page " +
                             std::to_string(index),
                         bag);
        }
    }
}
