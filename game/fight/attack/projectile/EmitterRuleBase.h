#pragma once
// The base of the projectile rules (ERR_...): a skill that throws something across the board
// hands such a rule to GameTool_Vals::PackAssailantEmitterRun, which initialises it with its run
// at once. The rule's Initialize sets its counters and starts its flight as a fight routine (the
// first step runs inside Initialize); the vessel ticks the rule and asks IsOver before its pipe
// may end, so every way out of a flight marks the rule over.
//
// The common flight (each rule fills in its start point, next cell, step time and stop test):
//   1. the target's object is gone: over, no projectile, no hit;
//   2. the projectile (GenEmitterObj; none: over) at the start point, its out sound;
//   3. the next cell; none: the projectile destroyed, over;
//   4. a turn towards the step, a linear move to the cell's marker at the projectile's height
//      (NearPos for most rules), and the wait for the move's end;
//   5. at the stop, the cell's enemy (dead or alive) and the rule's test: MakeHit or not;
//   6. the end: the projectile destroyed when it still exists, over.
// A projectile destroyed under a flight (its board was cleared) ends the flight at its next
// wait: destroyed, over, no hit. A flight that outlives its pipe strikes nothing, since an
// ended vessel refuses the runs it would file.
//
// Hits: an ARS_Template_NormalHit on the enemy reached, filed with the run's vessel and the
// run's origin (the hit that triggered the skill), then the projectile's hit sound. The hit
// rule skips a dead enemy, so a stop on a dead one deals nothing.
//
// Ownership: an emitter run owns its rule; the rule's link back to the run is weak, and a
// flight's routine holds the run (so the rule) until its last step.

#include <memory>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class AssailantAppendGroup;
class AssailantEmitterRun;
class Assailantvessel;
class BattleZoneGrid;
class EnemyUnit;
class LR_EmitterCell;
class uiFightEnemyZone;

class EmitterRuleBase {
public:
    EmitterRuleBase() = default;
    virtual ~EmitterRuleBase() = default;
    EmitterRuleBase(const EmitterRuleBase&) = delete;
    EmitterRuleBase& operator=(const EmitterRuleBase&) = delete;

    // How far in front of a point (towards −z) a projectile stops, world units; 0.25.
    float nNearDistance = 0.25f;
    // The base pause at the end of a rule, seconds of scaled time; 0.2.
    float mAtkOverinterval = 0.2f;
    bool _isOver = false;
    std::weak_ptr<AssailantEmitterRun> mEmitterRun;

    virtual bool IsOver() const { return _isOver; }
    virtual engine::Vector3 NearPos(engine::Vector3 pos) const {
        return {pos.x, pos.y, pos.z - nNearDistance};
    }
    // Stores the run and clears the over flag; every rule then starts its flight.
    virtual void Initialize(const std::shared_ptr<AssailantEmitterRun>& run) {
        mEmitterRun = run;
        _isOver = false;
    }
    virtual void TriggerApend(const std::shared_ptr<Assailantvessel>& /*_vessel*/,
                              const std::shared_ptr<AssailantAppendGroup>& /*_fromAtk*/) {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void End() {}

    void finalEnd() { _isOver = true; }

    // A copy of the vessel's cell's projectile template under the board's effect root, its
    // local placement reset; null without a template, a board or a vessel.
    LR_EmitterCell* GenEmitterObj() const;
    static void PlaySound_Out(const LR_EmitterCell& _emt);
    static void PlaySound_Hit(const LR_EmitterCell& _emt);

protected:
    static uiFightEnemyZone* Board();
    // Starts the flight as a fight routine (its first step runs at once). Without a fight loop
    // the flight cannot run: one error line, and the rule is over at once.
    void StartFlight(engine::Routine routine);
    // The hit of a stop on `enemy`, then the hit sound of `emt` (when there is one).
    void MakeHit(const std::shared_ptr<EnemyUnit>& enemy, const LR_EmitterCell* emt,
                 bool ignoreAppend = false) const;
    // The skill's base hits plus the undone appends of the vessel's group for the run's origin,
    // which asking hands out; a missing group gives no appends.
    int BaseHitsWithAppends() const;
    // Starts a linear move of the projectile to `to` over `seconds`; the wait ends on the first
    // frame the move has ended or the projectile is gone.
    static engine::WaitUntil MoveTo(LR_EmitterCell& emt, engine::Vector3 to, float seconds);
    // The wait for a move of `go` that sets `arrived` when it ends: over on the first frame the
    // flag is set or the object is gone.
    static engine::WaitUntil Arrival(engine::GameObject& go, std::shared_ptr<bool> arrived);
    // The cell's marker position with the height `y`.
    static engine::Vector3 CellPoint(const BattleZoneGrid& cell, float y);
    // Destroys the projectile when it still exists, and marks the rule over.
    void Finish(const engine::Ref<LR_EmitterCell>& emt);
    // Whether the enemy's object still exists.
    static bool HasObject(const std::shared_ptr<EnemyUnit>& enemy);
};
