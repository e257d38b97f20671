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

class AssailantAppendGroup;
class AssailantAssistRun;
class AssailantAtkRun;
class Assailantvessel;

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
};
