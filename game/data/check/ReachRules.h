#pragma once
// The content check's rules over what a player can come to own and what the fight can do:
// - every weapon and skill definition is reachable: a level reward unlocks it (weaponunlock,
//   unlockenchant: the drop pools and the bag), gives it (weaponget), or it is the new player's
//   gear; boxes and offline loot draw from the same pools, so they reach nothing more. The empty
//   skill cell's definition is no item and is left out;
// - every ability class is carried: each registered ability type (an LRA_AtkerRoot that can be
//   made and that no other registered ability derives from) is the _AbilityObj of some weapon or
//   skill definition, so nothing the fight can do is out of the players' reach;
// - every bag item a drop can give (GameTool_DropOut::ItemInfoNames) has its row in the item
//   text table, and the row's icon is a sprite of the item icons' folder, so the role page shows
//   what a player owns with its title and picture.

#include "game/data/check/ContentFaults.h"
#include "game/data/check/TableRules.h"

struct ReachRules {
    static void CheckReachable(const ContentTables& tables, ContentFaults& faults);
    static void CheckAbilitiesCarried(ContentFaults& faults);
    static void CheckItemTexts(const ContentTables& tables, ContentFaults& faults);
};
