#pragma once
// The game's content check: the engine's check of scenes and templates (ContentValidator, over
// Prefab/, Vals/ and Editor/), then the game's own rules over the tables, tuning objects, maps
// and definitions. It runs as a test over assets/ and as `chargeforge --check-content`.
//
//   for (const std::string& fault : GameContentCheck::CheckAll()) std::puts(fault.c_str());
//
// One line per fault, "<file>: <field>: <what>" ("new player: ..." for the start-up gear):
// - every name that a reward row, a map, a machine entry or the start-up gear refers to has its
//   template (skills, weapons, machines at every level a reward grants, enemy and buff
//   catalogue entries); every machine a reward grants is in Vals_Game.mChargeFormations;
// - every map's drop level D (totalMapIndex) has a fightingCapacity row D and a map of section 1
//   numbered D (the item factory reads section 1), and every level Vals_LevelInfo counts has
//   its map;
// - table ids are unique (mainlevelReward: section and level); the list columns hold every
//   index the formulas read (fve_relative 6, fvefficient and skilladds 2, the probability lists
//   one); Vals_Game's per-quality lists are not empty;
// - every affix pool holds a row; mainType and subType name their kinds; an enchanUp row's
//   enchanres names a skill; activeType names slots and is as long as activePb; upgradeGroup
//   has 1 or 2 entries;
// - a map's sectionIndex and mapIndex are those of its path, each pageindex its position, its
//   evaluates ascending, and it has a page; each unit stands on its page's board (5×5, or 6×6)
//   and its enemy starts with at least 1 hit point (trunc(LREnemy._hpRate × mHpBaseValue));
// - a weapon's cycle (_ChargeTime + _CoolTime) is above 0, its _SearchSys is not empty and names
//   no missing mode, its _prefabName names a weapon model, and it has its ability (_AbilityObj);
//   every skill has its ability too (the fight asks each cell of a chain for it);
// - every weapon and skill definition can be owned (a level reward unlocks or gives it) and every
//   ability class is carried by a definition; every bag item a won board can give has its text
//   row and its icon (ReachRules.h);
// - every template the fight loads by a fixed path is there: the view templates of
//   GameTool_Resource (remains, coins, hearts, damage text) and each map's room;
// - the sound bank has every event the game can play: SoundConst's paths and the sound names of
//   the templates (SoundRules.h);
// - a scene whose objects handle pointer events has an event system (SceneRules.h).
// Missing tables and tuning objects, and files that do not load, are faults too. The loads' own
// lines are kept off the console while the check runs.

#include <string>
#include <vector>

struct GameContentCheck {
    // Every fault below the resource root that Application::SetPaths set; empty when clean.
    static std::vector<std::string> CheckAll();
};
