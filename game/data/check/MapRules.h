#pragma once
// The content check's rules over the level maps ("Maps/main/s<S>/MapDesign<L>") and the levels
// that Vals_LevelInfo counts (GameContentCheck.h lists them).

#include "game/data/check/ContentFaults.h"
#include "game/data/check/TableRules.h"
#include "game/data/tuning/Vals_LevelInfo.h"

struct MapRules {
    // `levels` may be null (its own fault): then the counted levels go unchecked.
    static void Check(const ContentTables& tables, const Vals_LevelInfo* levels,
                      ContentFaults& faults);
};
