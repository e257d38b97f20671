#pragma once
// Named fight scenes, shared by the fight's tests and the fight bench: the content a scene writes
// over a copy of the pack and the save that stands on it.
//
//   StrikeScene()                 the fixture machine "StrikeMachine": one weapon cell (0, 1)
//                                 linked to one empty skill cell (0, 2), its weapon
//                                 "deploy_weapon_strike" (energy 1, charge 1 s, cool 1 s,
//                                 physics, the pack's sword model and sounds, LRAW_seekBeAlone
//                                 over the mode "alone") placed from the bag record "strike"
//                                 (base attack 50; an affix of critical rate -1, so no hit is
//                                 critical); level 9-1 a 5×5 page of one enemy at (2, 2) of 150
//                                 hit points
//   AssistScene(assist)           the strike scene on the fixture machine "AssistMachine": the
//                                 weapon cell (0, 1) linked to (0, 2) linked to (0, 3), the weapon
//                                 with 4 points a charge, the skill `assist` (a definition name)
//                                 on (0, 2) and the pack's thump skill on (0, 3)
//   FamiliesScene(cells, hp)      the pack's machine (level 1) holding one member of each
//                                 family of weapons and skills: the line weapon "横斩"
//                                 (LRAW_nextTo3Horiz) at (0, 1) and the list weapon "双牙"
//                                 (LRAW_global2DifTarget) at (1, 1), each 4 points of energy
//                                 above its own; the spread skill "弹跳" (springHit4VH) at
//                                 (0, 2), the random-target "落石" (globalRandForphysics) at
//                                 (1, 2), the chance skill "群怒" (roundgen) at (0, 3) and the
//                                 spread "散击" (randHit8Around) at (1, 3); level 9-1 a 6×6 page
//                                 of the enemy on `cells`, of `hp` hit points each
//   PackMachineScene(cells, hp)   the pack's machine (BaseEnchantMachine, level 1) fully placed:
//                                 the sword at (0, 1) and the frost spear at (1, 1) (base attack
//                                 30 each), the thump skill on the four skill cells; level 9-1 a
//                                 6×6 page of the enemy on `cells`, of `hp` hit points each
//
// Both fight the fixture enemy "emy_fixture" (tests/fixtures/game_fight) for 10 money and 300
// experience, and put the farthest level at theirs. A scene's fields may be changed before it is
// written (the bench fights the pack's slime on level 1-1).

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/values/Vector2I.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/data/save/GameSave_Common.h"

namespace fight_testing {

struct FightScene {
    int section = 9;
    int level = 1;
    // The level's one page: `enemy` on each of `cells`, of `hpBase` hit points.
    std::string enemy = "emy_fixture";
    std::vector<Vector2I> cells;
    float hpBase = 100.0f;
    bool is66 = false;
    int currency = 10;
    // Fields of the map besides those above.
    nlohmann::ordered_json mapFields = nlohmann::ordered_json::object();
    // Other content: a path below the resource root and its text.
    std::vector<std::pair<std::string, std::string>> files;

    std::vector<BagWeaponSaveStruct> weapons;
    std::vector<BagSkillSaveStruct> skills;
    std::string machine;
    int machineLevel = 1;
    std::vector<ChargeDeployGrid> placements;

    using Write = std::function<void(const std::string& path, const std::string& text)>;
    // The other files, then the map ("Maps/main/s<section>/MapDesign<level>.json").
    void WriteContent(const Write& write) const;
    // The bag records, the machine selected with the placements on its layout's first page, and
    // the farthest level at the scene's level.
    void EnterSave() const;
};

FightScene StrikeScene();
FightScene AssistScene(const std::string& assist);
FightScene FamiliesScene(const std::vector<Vector2I>& cells, float hpBase);
FightScene PackMachineScene(const std::vector<Vector2I>& cells, float hpBase);

}  // namespace fight_testing
