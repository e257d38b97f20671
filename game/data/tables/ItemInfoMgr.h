#pragma once
// The item text table, read once at start-up by the global data module: rows in file order,
// found by id (the first row of an id; JsonTable.h for a missing or doubled id).

#include <string>
#include <vector>

#include "game/data/tables/JsonTable.h"
#include "game/data/tables/iteminfo.h"

class ItemInfoMgr {
public:
    ItemInfoMgr() = default;
    // The index points into the rows, so a manager is never copied.
    ItemInfoMgr(const ItemInfoMgr&) = delete;
    ItemInfoMgr& operator=(const ItemInfoMgr&) = delete;

    static constexpr const char* kTable = "iteminfo";
    // The folder of the items' icons: a row's icon is the sprite kIconFolder + iconname.
    static constexpr const char* kIconFolder = "Sprites/Game/Items/";

    std::vector<iteminfo> mItemInfoList;

    // Reads "Config_Json/iteminfo" into mItemInfoList (no rows when it cannot).
    void ResLoad();
    // The first row with that id; null with a line when there is none.
    const iteminfo* GetItemSingle(const std::string& id) const;

private:
    TableIndex<iteminfo> mIndex;
};
