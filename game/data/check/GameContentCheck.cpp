/*
 * Runs the engine's content check first and the game's rules after it, gathering all faults into
 * one list. The tuning objects and tables are loaded once and handed to the rules that need them;
 * a tuning object that fails to load is passed on as null.
 */
#include "game/data/check/GameContentCheck.h"

#include "engine/assets/ContentValidator.h"
#include "game/data/check/DefinitionRules.h"
#include "game/data/check/MapRules.h"
#include "game/data/check/ReachRules.h"
#include "game/data/check/SceneRules.h"
#include "game/data/check/SoundRules.h"
#include "game/data/check/TableRules.h"
#include "game/data/tuning/Vals_Config.h"
#include "game/data/tuning/Vals_Game.h"
#include "game/data/tuning/Vals_LevelInfo.h"

namespace {

// The tuning object of type T, or null with a fault when there is none.
template <typename T>
T* Tuning(ContentFaults& faults) {
    engine::ContentValidator::QuietLog log;
    T* tuning = T::Inst();
    if (!tuning) faults.Add(std::string(T::kPath) + ".json", "", "no tuning object");
    return tuning;
}

}  // namespace

std::vector<std::string> GameContentCheck::CheckAll() {
    ContentFaults faults;
    // This assignment replaces the whole list, so it has to stay ahead of everything that adds a
    // fault; a line added earlier would be lost.
    faults.lines() = engine::ContentValidator::CheckAll({"Prefab", "Vals", "Editor"});
    // Lives until the function returns, so it covers the table load and every rule below.
    engine::ContentValidator::QuietLog quiet;
    // The result is dropped on purpose: the call is made for the fault it adds when the object is
    // absent.
    Tuning<Vals_Config>(faults);
    const Vals_Game* game = Tuning<Vals_Game>(faults);
    const Vals_LevelInfo* levels = Tuning<Vals_LevelInfo>(faults);
    ContentTables tables;
    tables.Load(faults);
    TableRules::Check(tables, game, faults);
    MapRules::Check(tables, levels, faults);
    DefinitionRules::CheckWeapons(faults);
    DefinitionRules::CheckSkills(faults);
    ReachRules::CheckReachable(tables, faults);
    ReachRules::CheckAbilitiesCarried(faults);
    ReachRules::CheckItemTexts(tables, faults);
    DefinitionRules::CheckTuning(game, faults);
    DefinitionRules::CheckNewPlayer(game, faults);
    DefinitionRules::CheckFightViews(faults);
    SoundRules::Check(faults);
    SceneRules::Check(faults);
    // lines() gives a reference, so without the move the whole list would be copied out of the
    // local that is about to end.
    return std::move(faults.lines());
}
