#pragma once
// One hit in flight of an attack pipe: the vessel that owns it, the rule that performs it, its
// target, the run whose finished hit led to it, and its outcome once the damage step ran.
//
//   std::shared_ptr<AssailantAtkRun> run =
//       GameTool_Vals::PackAssailantAtkRun(vessel, rule, target, fromAtk);  // null: refused
//
// Runs are made only by GameTool_Vals::PackAssailantAtkRun (PackAssailantRuns.cpp), which
// initialises the rule and files the run with its vessel.
//
// Ownership: the vessel owns its runs (its mRunList), a run owns its rule and its result. The
// links to the vessel, the origin run and the runs packed from this one are weak: they belong to
// vessels of the same pipe, which all go when the pipe ends. A rule's routine holds its run, so
// a run outlives its vessel's end while a routine still waits in it; it then finds its vessel
// ended or gone and does nothing.

#include <memory>
#include <utility>
#include <vector>

#include "game/fight/attack/rule/AtkerRuleBase.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/attack/run/AtkReplaceHandler.h"

class Assailantvessel;
class EnemyUnit;

class AssailantAtkRun : public std::enable_shared_from_this<AssailantAtkRun> {
public:
    AssailantAtkRun(const std::shared_ptr<Assailantvessel>& vessel,
                    std::shared_ptr<AtkerRuleBase> rule, const std::shared_ptr<EnemyUnit>& target,
                    const std::shared_ptr<AssailantAtkRun>& fromAtk)
        : mVessel(vessel), mAtkRule(std::move(rule)), mTargetEnemy(target), mFromAtkRun(fromAtk) {}
    AssailantAtkRun(const AssailantAtkRun&) = delete;
    AssailantAtkRun& operator=(const AssailantAtkRun&) = delete;

    // The 0-based index of the run among its vessel's runs, set when it is filed: the number of
    // earlier hits of the cell in the pipe.
    int mAppendGroupIndex = 0;
    std::weak_ptr<Assailantvessel> mVessel;
    std::shared_ptr<AtkerRuleBase> mAtkRule;
    std::weak_ptr<EnemyUnit> mTargetEnemy;
    // None for the weapon's own hits.
    std::weak_ptr<AssailantAtkRun> mFromAtkRun;
    // Set by the damage step; null until then.
    std::shared_ptr<AssailantDamageResult> mDmgResult;
    // The runs packed with this run as origin, in order.
    std::vector<std::weak_ptr<AssailantAtkRun>> mTriggerbulletList;

    // The damage hooks; a slot holds one hook, and setting it replaces the previous one.
    AtkReplaceHandler SubHandler_BaseInJureAddValue;
    AtkReplaceHandler SubHandler_BaseInJureAddRate;
    AtkReplaceHandler SubHandler_CritRateAdd;
    AtkReplaceHandler SubHandler_CritDmgAdd;
    AtkReplaceHandler SubHandler_HitRateAdd;

    // The vessel while it exists; null after its pipe dropped it.
    std::shared_ptr<Assailantvessel> vessel() const { return mVessel.lock(); }
    std::shared_ptr<AssailantAtkRun> fromAtkRun() const { return mFromAtkRun.lock(); }

    // The rule's Initialize with this run (which starts its routine). The run must be owned by
    // a shared_ptr by then.
    void Init() { mAtkRule->Initialize(shared_from_this()); }
    void Start() { mAtkRule->Start(); }
    void End() { mAtkRule->End(); }
    bool isOver() const { return mAtkRule->IsOver(); }
    void Update() { mAtkRule->Update(); }
};
