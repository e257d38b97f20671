#pragma once
// The fighting-capacity table, read once at start-up by the global data module: rows in file
// order and by level id (JsonTable.h for a missing or doubled id).

#include <vector>

#include "game/data/tables/JsonTable.h"
#include "game/data/tables/fightingCapacity.h"

class FightingValueMgr {
public:
    FightingValueMgr() = default;
    // The index points into the rows, so a manager is never copied.
    FightingValueMgr(const FightingValueMgr&) = delete;
    FightingValueMgr& operator=(const FightingValueMgr&) = delete;

    static constexpr const char* kTable = "fightingCapacity";

    std::vector<fightingCapacity> mfvList;

    // Reads "Config_Json/fightingCapacity" into mfvList (no rows when it cannot), then Init.
    void ResLoad();
    // Indexes mfvList by id.
    void Init();
    // The row of drop level `level`; null with a line when there is none.
    const fightingCapacity* GetFightValue(int level) const;

private:
    TableIndex<fightingCapacity> _dict;
};
