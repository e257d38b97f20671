#pragma once
// The content check's rules over the four JSON tables (GameContentCheck.h lists them), and the
// tables as the other rules read them.

#include <vector>

#include "game/data/affix/affixability.h"
#include "game/data/check/ContentFaults.h"
#include "game/data/reward/mainlevelReward.h"
#include "game/data/tables/fightingCapacity.h"
#include "game/data/tables/iteminfo.h"
#include "game/data/tuning/Vals_Game.h"

struct ContentTables {
    std::vector<mainlevelReward> rewards;
    std::vector<fightingCapacity> capacity;
    std::vector<iteminfo> items;
    std::vector<affixability> affixes;

    // Reads the four tables; one that is missing or does not read as rows is a fault.
    void Load(ContentFaults& faults);
    bool HasCapacityRow(int id) const;
};

struct TableRules {
    // `game` may be null (its own fault): then the machines of the rewards go unchecked.
    static void Check(const ContentTables& tables, const Vals_Game* game, ContentFaults& faults);
};
