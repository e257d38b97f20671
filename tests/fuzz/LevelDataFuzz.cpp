// Level maps and tables as the game reads them: any bytes, as a map file or as each table, give
// a map or nothing and rows or none, never a crash; a map that loads is read the same way again.

#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "game/data/affix/affixability.h"
#include "game/data/map/MapDesign.h"
#include "game/data/reward/mainlevelReward.h"
#include "game/data/tables/JsonTable.h"
#include "game/data/tables/fightingCapacity.h"
#include "game/data/tables/iteminfo.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <typename Row>
void ReadTable(const char* table, std::string_view bytes) {
    fuzzing::WriteResource(JsonTable::PathOf(table) + ".json", bytes);
    JsonTable::Load<Row>(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const std::string_view bytes = fuzzing::AsText(data, size);
    engine::PlayerLoop::Reset();
    fuzzing::WriteResource("Maps/main/s1/MapDesign1.json", bytes);
    if (const MapDesign* map = engine::Resources::Load<MapDesign>("Maps/main/s1/MapDesign1")) {
        const std::size_t pages = map->pageList.size();
        engine::PlayerLoop::Reset();
        const MapDesign* again = engine::Resources::Load<MapDesign>("Maps/main/s1/MapDesign1");
        fuzzing::Require(again && again->pageList.size() == pages, "a map reads the same again");
    }
    ReadTable<fightingCapacity>("fightingCapacity", bytes);
    ReadTable<iteminfo>("iteminfo", bytes);
    ReadTable<mainlevelReward>("mainlevelReward", bytes);
    ReadTable<affixability>("affixability", bytes);
    engine::PlayerLoop::Reset();
    return 0;
}
