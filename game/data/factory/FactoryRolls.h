#pragma once
// What the item factory's weapon and skill rolls share: the tables of a drop level, the quality
// ceiling, and the guarded division of the attack formulas.

#include <string_view>

#include "game/data/map/MapDesign.h"
#include "game/data/tables/fightingCapacity.h"

struct FactoryRolls {
    // The section-1 map and the fighting-capacity row of drop level `level`; false, after the
    // lookups' lines, when either is missing.
    static bool Tables(int level, const MapDesign*& map, const fightingCapacity*& row);
    // Vals_Game's quality ceiling of a level; 0 without the tuning (after its line).
    static int QualityCeiling(int level);
    // value ÷ divisor; a divisor of 0 leaves value undivided, with the factory's line.
    static float Divide(float value, float divisor, std::string_view operation,
                        std::string_view what);
    // A step clamped into a list of `count` entries (0..count − 1; 0 for an empty list).
    static int ClampStep(int step, std::size_t count);
};
