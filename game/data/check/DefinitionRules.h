#pragma once
// The content check's rules over the weapon and skill definitions (a weapon's cycle, search
// modes, model and ability; a skill's ability: the fight asks every cell for its ability), the
// tuning objects, the start-up gear of a new player and the fight's view templates
// (GameContentCheck.h lists them).

#include "game/data/check/ContentFaults.h"
#include "game/data/tuning/Vals_Game.h"

struct DefinitionRules {
    static void CheckWeapons(ContentFaults& faults);
    static void CheckSkills(ContentFaults& faults);
    // `game` may be null (its own fault).
    static void CheckTuning(const Vals_Game* game, ContentFaults& faults);
    static void CheckNewPlayer(const Vals_Game* game, ContentFaults& faults);
    // The view templates the fight loads by a fixed path (GameTool_Resource::FixedTemplatePaths).
    static void CheckFightViews(ContentFaults& faults);
};
