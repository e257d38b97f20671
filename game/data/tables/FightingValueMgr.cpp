/*
 * Loads the rows and indexes them by id; Init must run again whenever mfvList changes, since the
 * index points into it.
 */
#include "game/data/tables/FightingValueMgr.h"

void FightingValueMgr::ResLoad() {
    mfvList = JsonTable::Load<fightingCapacity>(kTable);
    Init();
}

void FightingValueMgr::Init() {
    _dict.Build(kTable, mfvList);
}

const fightingCapacity* FightingValueMgr::GetFightValue(int level) const {
    return _dict.Find(level);
}
