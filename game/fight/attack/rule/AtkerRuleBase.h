#pragma once
// The base of every rule that performs a hit or an assist of an attack pipe. A hit rule is
// handed to GameTool_Vals::PackAssailantAtkRun, whose Initialize(run) starts its hit routine;
// the vessel calls Update every tick, asks IsOver for the end of the pipe and calls End when the
// pipe ends. An assist rule is handed to PackAssailantAssistRun the same way.
//
//   auto rule = std::make_shared<ARW_DefultNoTrack>();
//   rule->mTarget = enemy;
//   GameTool_Vals::PackAssailantAtkRun(vessel, rule, enemy, fromAtk);
//
// A rule is `ready` from Initialize until its routine's last step marks it `over`; `trigger` is
// never used. The constructors set the wait after the damage step (mAtkOverinterval, seconds of
// scaled time; 0.01) and nothing else.
//
// Ownership: a run owns its rule; the rule's links back to its run are weak. Derived classes
// that override one Initialize bring the other in with `using AtkerRuleBase::Initialize;`.

#include <memory>

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"

class AssailantAppendGroup;
class AssailantAssistRun;
class AssailantAtkRun;
class Assailantvessel;
class EnemyUnit;
struct AssailantDamageResult;

enum class eAtkerRuleState { ready = 0, trigger = 1, over = 2 };

class AtkerRuleBase {
public:
    AtkerRuleBase() = default;
    virtual ~AtkerRuleBase() = default;
    AtkerRuleBase(const AtkerRuleBase&) = delete;
    AtkerRuleBase& operator=(const AtkerRuleBase&) = delete;

    // The wait after the damage step, seconds of scaled time.
    float mAtkOverinterval = 0.01f;
    eAtkerRuleState _isOver = eAtkerRuleState::ready;
    std::weak_ptr<AssailantAtkRun> mAtkRun;        // the run a hit rule performs
    std::weak_ptr<AssailantAssistRun> mAssistRun;  // the run an assist rule serves

    virtual bool IsOver() const { return _isOver == eAtkerRuleState::over; }
    // Stores the run and sets `ready`; hit rules then start their routine.
    virtual void Initialize(const std::shared_ptr<AssailantAtkRun>& run);
    virtual void Initialize(const std::shared_ptr<AssailantAssistRun>& run);
    // Nothing here; the attack rules of the game leave it so.
    virtual void TriggerApend(const std::shared_ptr<Assailantvessel>& /*_vessel*/,
                              const std::shared_ptr<AssailantAppendGroup>& /*_fromAtk*/) {}
    virtual void Start() {}
    // Called by the vessel on every tick; nothing here.
    virtual void Update() {}
    // Called when the pipe ends; assist rules take their layers off here.
    virtual void End() {}

    void finalEnd() { _isOver = eAtkerRuleState::over; }

    // The hit effect of the run's cell (its definition's _hitEft) on the enemy: a copy under
    // the board's effect root, played and removed when done, at the enemy's hit position.
    // Nothing without a template, a board or a vessel.
    void GenHitEft(const EnemyUnit& _enemyUnit) const;
    // A copy of the cell's projectile template under the board's effect root; null without one.
    engine::GameObject* GenEmitterObj() const;

protected:
    // The run's vessel while it exists.
    std::shared_ptr<Assailantvessel> RunVessel() const;
    // Starts the hit routine as a fight routine (its first step runs at once). Without a fight
    // loop the routine cannot run: one error line, and the rule is over at once, so that its
    // pipe can still end.
    void StartHitRoutine(engine::Routine routine);
    static bool IsAlive(const std::weak_ptr<EnemyUnit>& target);
    // The damage step on the target when it is alive at this moment; null otherwise (and when
    // the step refuses the hit, its vessel having ended).
    static std::shared_ptr<AssailantDamageResult> Strike(const std::weak_ptr<EnemyUnit>& target,
                                                         AssailantAtkRun& run);
    // The chain: the run's vessel triggers its nearest attacking children with the run.
    static void Chain(const std::shared_ptr<AssailantAtkRun>& run);
};
