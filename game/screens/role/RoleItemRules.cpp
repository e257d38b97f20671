/*
 * Works out prices, odds and box contents from its arguments alone. It keeps no state and changes
 * nothing, so the row can show a figure and the page can later charge it by the same rule; using
 * up the boost is left to the page.
 */
#include "game/screens/role/RoleItemRules.h"

#include <algorithm>

#include "engine/math/Mathf.h"

int RoleItemRules::OpenCost(const BagItemSaveStruct& item, eItemAmplificationType pending) {
    // The fraction goes before the halving: 9.8 becomes 9, and half of that is 4.
    const int cost = engine::Mathf::TruncToInt(item._opencost);
    return pending == eItemAmplificationType::openDesc ? cost / 2 : cost;
}

int RoleItemRules::SaleValue(const BagItemSaveStruct& item, eItemAmplificationType pending) {
    // Cut to whole money before the doubling, so 7.9 pays 14 and not 15.
    const int sale = engine::Mathf::TruncToInt(item._soldcost);
    return pending == eItemAmplificationType::solidMoneyUp ? sale * 2 : sale;
}

bool RoleItemRules::IsBox(eItemType type) {
    return type == eItemType::weaponboxpurple || type == eItemType::weaponboxorange;
}

bool RoleItemRules::CanOpen(eItemType type) {
    return IsBox(type) || type == eItemType::physics || type == eItemType::element ||
           type == eItemType::weaponChip;
}

int RoleItemRules::BetterChance(bool orange, eItemAmplificationType pending) {
    const int chance = orange ? 10 : 20;
    return pending == eItemAmplificationType::weaponRateUP ? chance * 2 : chance;
}

eItemAmplificationType RoleItemRules::AfterSale(const BagItemSaveStruct& item) {
    return item._type == eItemType::junksell ? item.mApmlification : eItemAmplificationType::None;
}

std::vector<std::string> RoleItemRules::BoxWeapons(const BagItemSaveStruct& item) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    const std::string& list = item._wepaonname;
    while (start <= list.size()) {
        // With no comma left, the end of the string stands in, so the last name is taken and start
        // then passes the size, which ends the loop. "a,,b" gives "a" from 0, nothing at 2 and "b"
        // from 3.
        const std::string::size_type comma = std::min(list.find(',', start), list.size());
        if (comma > start) names.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}
