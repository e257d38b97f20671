#pragma once
// The live attack pipes of the fight, in order of creation. One per fight module.
//
//   std::shared_ptr<AssailantPipe> pipe = mgr.GenerateOneAssailant(tray);  // null: none built
//   mgr.Update();  // first in every fight tick: starts, advances and retires pipes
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
#include <vector>

#include "game/fight/pipe/AssailantPipe.h"

class AssaultChargeTray;

class AssailantMgr {
public:
    AssailantMgr() = default;
    AssailantMgr(const AssailantMgr&) = delete;
    AssailantMgr& operator=(const AssailantMgr&) = delete;

    std::vector<std::shared_ptr<AssailantPipe>> mPipeList;

    std::shared_ptr<AssailantPipe> GenerateOneAssailant(AssaultChargeTray& _assault);
    void Update();
    void Clear();
    void Destory() { Clear(); }
};
