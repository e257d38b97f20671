/*
 * Loads the item rows first, then indexes them where they lie for lookup by id.
 */
#include "game/data/tables/ItemInfoMgr.h"

void ItemInfoMgr::ResLoad() {
    mItemInfoList = JsonTable::Load<iteminfo>(kTable);
    mIndex.Build(kTable, mItemInfoList);
}

const iteminfo* ItemInfoMgr::GetItemSingle(const std::string& id) const {
    return mIndex.Find(id);
}
