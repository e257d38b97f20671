#pragma once
// The base of the projectile rules of an attack pipe, as the pipeline uses it: a rule handed to
// GameTool_Vals::PackAssailantEmitterRun is initialised with its run at once (which starts its
// flight), is ticked by its vessel and asked whether it is over before the pipe may end. The
// projectile object, its sounds and its flights belong to the projectile rules themselves.
//
// Ownership: an emitter run owns its rule; the rule's link back to the run is weak.

#include <memory>

#include "engine/math/Vector3.h"

class AssailantAppendGroup;
class AssailantEmitterRun;
class Assailantvessel;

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
};
