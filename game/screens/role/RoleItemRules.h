#pragma once
// What a bag item costs, pays and offers on the role page, under the bag's pending boost
// (GameSave_Bagpack::mNextAmplification), which the next sale or opening of any item uses up:
//
//   boost          effect on the next action
//   weaponRateUP   a box's chance of the better quality doubled (orange 10 → 20, purple 20 → 40)
//   solidMoneyUp   a sale pays twice the whole part of _soldcost
//   openDesc       an opening costs half the whole part of _opencost (integer division: 7 → 3)
//
// Prices are whole money. The chance is a percentage: the box weapon gets one quality more when
// a roll of 0..99 falls under it.

#include <string>
#include <vector>

#include "game/data/save/BagSaveStructs.h"

struct RoleItemRules {
    static int OpenCost(const BagItemSaveStruct& item, eItemAmplificationType pending);
    static int SaleValue(const BagItemSaveStruct& item, eItemAmplificationType pending);
    static bool IsBox(eItemType type);
    // Offered for boxes, attack material and weapon chips (types 2 to 6).
    static bool CanOpen(eItemType type);
    static int BetterChance(bool orange, eItemAmplificationType pending);
    // What selling leaves pending: a junk item's own boost, else none.
    static eItemAmplificationType AfterSale(const BagItemSaveStruct& item);
    // The box's weapon definition names, split at ","; empty names dropped.
    static std::vector<std::string> BoxWeapons(const BagItemSaveStruct& item);
};
