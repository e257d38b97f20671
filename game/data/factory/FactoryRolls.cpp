/*
 * Looks up the inputs of an item roll by drop level and guards its arithmetic. A roll has to stop
 * when Tables returns false, because one of the two pointers is then null.
 */
#include "game/data/factory/FactoryRolls.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/tuning/Vals_Game.h"

bool FactoryRolls::Tables(int level, const MapDesign*& map, const fightingCapacity*& row) {
    map = GameTool_Resource::GetMainMap(level);
    row = GameTool_Vals::GetFightValue(level);
    return map && row;
}

int FactoryRolls::QualityCeiling(int level) {
    const Vals_Game* game = Vals_Game::Inst();
    return game ? game->GetMaxQualitFromLevel(level) : 0;
}

float FactoryRolls::Divide(float value, float divisor, std::string_view operation,
                           std::string_view what) {
    if (divisor != 0.0f) return value / divisor;
    engine::Debug::LogError("GameTool_CreateFactory: " + std::string(operation) +
                            " divides by zero (" + std::string(what) +
                            "); the undivided value is used");
    return value;
}

int FactoryRolls::ClampStep(int step, std::size_t count) {
    // An empty list must leave first: its upper bound would be -1, and std::clamp needs low <=
    // high. With 4 entries, step 7 becomes 3 and -1 becomes 0.
    if (count == 0) return 0;
    return std::clamp(step, 0, static_cast<int>(count) - 1);
}
