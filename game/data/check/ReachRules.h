#pragma once
// The content check's rules over what a player can come to own and what the fight can do:
// - every weapon and skill definition is reachable: a level reward unlocks it (weaponunlock,
//   unlockenchant: the drop pools and the bag), gives it (weaponget), or it is the new player's
//   gear; boxes and offline loot draw from the same pools, so they reach nothing more. The empty
//   skill cell's definition is no item and is left out;
// - every ability class is carried: each registered ability type (an LRA_AtkerRoot that can be
//   made and that no other registered ability derives from) is the _AbilityObj of some weapon or
//   skill definition, so nothing the fight can do is out of the players' reach.

#include "game/data/check/ContentFaults.h"
#include "game/data/check/TableRules.h"

struct ReachRules {
    static void CheckReachable(const ContentTables& tables, ContentFaults& faults);
    static void CheckAbilitiesCarried(ContentFaults& faults);
};
