#pragma once
// What a loaded save may hold that no play could have made, dropped once at load (GameSaveMgr),
// with one error line for each thing dropped, so that nothing reports it again every frame:
//
//   the bag          a second weapon (or skill) with the _Guid of an earlier one: the first stays
//   the placements   on each page of each machine layout:
//                      an empty _Guid;
//                      a skill's _Guid on a weapon cell (row 1), or a weapon's on a skill cell;
//                      an item placed a second time on the same page: the first place stays
//
// A placement whose _Guid is in neither list of the bag stays and is skipped where it is used:
// the game writes such saves itself (a decompose removes the item, not every page's placement).

#include "game/data/layout/ChargeDeploy.h"
#include "game/data/save/GameSave_Bagpack.h"

struct LoadedSaveRepair {
    static void DropRepeatedGuids(GameSave_Bagpack& bag);
    static void DropImpossiblePlacements(ChargeDeploySaveStruct& layouts,
                                         const GameSave_Bagpack& bag);
};
