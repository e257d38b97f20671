// The weapon target search of the battle helpers.

#include <algorithm>

#include "game/data/defs/LR_SearchSys.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/fight/search/GameTool_Battle.h"

// Picks a weapon's target search by the saved index, pulled into range: of 3 searches, 7 gives the
// last and -1 the first. A weapon with none gives null.
LR_SearchSys* GameTool_Battle::GetSearchSys(const LR_WeaponCell& weapon,
                                            const BagWeaponSaveStruct& save) {
    const int count = static_cast<int>(weapon._SearchSys.size());
    if (count == 0) return nullptr;
    const int index = std::clamp(save._searchIndex, 0, count - 1);
    return weapon._SearchSys[static_cast<std::size_t>(index)].get();
}
