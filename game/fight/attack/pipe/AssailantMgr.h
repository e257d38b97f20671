#pragma once
// The live attack pipes of the fight, in order of creation. One per fight module.
//
//   std::shared_ptr<AssailantPipe> pipe = mgr.GenerateOneAssailant(tray);  // null: none built
//   mgr.Update();  // first in every fight tick: starts, advances and retires pipes
//
// The fight module makes the manager and gives it the board and the machine runner (Init): the
// build reads the board's alive list and the runner's added attack. Without a board no enemy is
// alive, so nothing is built.
//
// GenerateOneAssailant builds nothing (null) for an invalid tray or while no enemy is alive.
// A built pipe is set up at once (its vessel tree, affix layers and the abilities' TriggerBegin)
// and starts on the next Update. Update ends a pipe in the tick its state becomes End and goes
// on with the following pipes in the same tick. Clear (a won board, every reset) and Destory
// (the module's end) end every pipe in list order, started or not, then empty the list.
//
// Ownership: the manager owns its pipes; destroying it drops them without ending them (the
// machine they refer to may be gone by then: the module ends them first, with Destory). A routine
// still holding a run of a dropped pipe keeps that run alive; it finds its vessel ended or gone and
// does nothing.

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/fight/attack/pipe/AssailantPipe.h"

class AssaultChargeTray;
class AssaultLinkUnit;
class ChaGridBase;
class ChaGridRunCache;
class FightChargeModelRun;
class uiFightEnemyZone;

// What a pipe is built of, as the firing tray gives it: its path, the weapon cell and one entry
// per activated skill cell, in the tray's order.
struct AssailantPipeParts {
    struct Cell {
        engine::Ref<ChaGridBase> mGrid;
        std::shared_ptr<ChaGridRunCache> mRunCache;
        AssaultLinkUnit* mLinkUnit = nullptr;  // the first link of the path ending at the cell
        int mShareCount = 0;                   // trays sharing the pack that activated it
    };
    AssaultChargeTray* mTray = nullptr;
    std::vector<AssaultLinkUnit*> mRunPath;
    Cell mWeapon;
    std::vector<Cell> mSkills;
};

class AssailantMgr {
public:
    AssailantMgr() = default;
    AssailantMgr(const AssailantMgr&) = delete;
    AssailantMgr& operator=(const AssailantMgr&) = delete;

    std::vector<std::shared_ptr<AssailantPipe>> mPipeList;
    engine::Ref<uiFightEnemyZone> mEnemyZone;
    engine::Ref<FightChargeModelRun> mFightRun;

    void Init(engine::Ref<uiFightEnemyZone> enemyZone, engine::Ref<FightChargeModelRun> fightRun) {
        mEnemyZone = std::move(enemyZone);
        mFightRun = std::move(fightRun);
    }
    // The pipe of a tray that spent its charge: the weapon run cache's mWeaponAtkValue becomes
    // GetWeaponSingleAtk + 2 × GetWeaponDPS(the runner's added attack), then the parts are the
    // tray's weapon cell, a copy of its path and one skill cell per entry of its active list.
    std::shared_ptr<AssailantPipe> GenerateOneAssailant(AssaultChargeTray& _assault);
    // The build once the tray is taken apart: the pipe and its vessels (single-attack rates
    // from the definitions, a hit-counter layer each), set up (InitAll), listed, and handed to
    // the weapon cell (ChaWeaponGrid::SetUpPipe).
    std::shared_ptr<AssailantPipe> AddPipe(const AssailantPipeParts& parts);
    void Update();
    void Clear();
    void Destory() { Clear(); }
};
