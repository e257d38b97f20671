#pragma once
// The saved level position and farthest level (LevelSaveStruct) come from the save, which is
// outside input. A level that names no map would stop every fight from starting, and be saved
// again, start after start; so at a returning player's start each of the two is brought onto a
// level that has a map, with one error line for each that moves:
//   the farthest level   onto the level position when that has a map, else 1-1 (its best time,
//                        experience and speed step start over);
//   the level position   onto the farthest level, on page 0.
// Here, beside the map lookup, rather than with the record: it asks which maps exist.

#include "game/data/save/LevelSaveStruct.h"

struct SavedLevelMaps {
    static void BringOntoMaps(LevelSaveStruct& saved);
};
