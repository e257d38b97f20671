#pragma once
// The JSON text of a level map with one 5×5 page, for tests that write their own board into a
// scratch copy of the pack: "Maps/main/s<section>/MapDesign<level>.json".
//
//   Write("Maps/main/s1/MapDesign3.json",
//         fight_testing::OnePageMap(1, 3, 100.0f, 10, {{{2, 2}, "emy_healer"}}));

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/core/values/Vector2I.h"

namespace fight_testing {

struct PageUnit {
    Vector2I pos;
    std::string kind;      // the enemy catalogue entry
    float revive = -1.0f;  // a "BDC_Revive" buff of this value unless negative
};

inline std::string OnePageMap(int section, int level, float hpBase, int currency,
                              const std::vector<PageUnit>& units) {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const PageUnit& unit : units) {
        Json buffs = Json::array();
        if (unit.revive >= 0.0f)
            buffs.push_back({{"_buffName", "BDC_Revive"}, {"_value", unit.revive}});
        list.push_back({{"posI", {{"x", unit.pos.x}, {"y", unit.pos.y}}},
                        {"enemyCache", unit.kind},
                        {"connectValue", 0},
                        {"buffs", buffs}});
    }
    const Json page = {
        {"pageindex", 0}, {"isFormat66", false}, {"mHpBaseValue", hpBase}, {"units", list}};
    const Json map = {{"mapDesignType", "Main"},   {"sectionIndex", section},
                      {"mapIndex", level},         {"combatCorrect", 1},
                      {"expValue", 300},           {"currency", currency},
                      {"evaluates", {15, 30, 60}}, {"pageList", {page}}};
    return map.dump(1);
}

}  // namespace fight_testing
