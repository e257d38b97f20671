#pragma once
// The four hooks through which an attack chain drives the ability of every cell taking part in
// it. The chain (the fight's attack pipe) holds one vessel per participating cell and calls, on
// the ability of that cell's definition:
//
//   TriggerBegin(vessel)            once per chain and vessel, while the chain is set up
//   TriggerOnce(vessel, fromAtk)    each time the vessel is triggered: the weapon once when the
//                                   chain starts (fromAtk none), a skill once per chaining hit
//                                   of an earlier cell (fromAtk that hit, never none)
//   TriggerApend(vessel, group)     for each append group when a linked assist re-rolls them
//   TriggerAtk(vessel, atk)         each time a hit is filed into a skill cell's vessel
//
// Every hook does nothing here. The vessel, its hits and its append groups are the fight's (its
// attack pipe) and are named here by declaration only: this base sits in the data layer because
// the definitions hold their ability (`_AbilityObj`), a seam listed in game/README.md. The
// chain owns what it passes; an ability that must reach the vessel later (a weapon whose strike
// lands after its flight) keeps the shared handle, and the chain refuses work on a vessel that
// has ended.
//
// One ability object serves every cell of every layout that uses its definition (the definition
// is loaded once and shared), so an ability keeps no state between calls unless its family says
// so.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/scene/MonoBehaviour.h"

class Assailantvessel;
class AssailantAtkRun;
class AssailantAppendGroup;

class LR_Ability_base : public engine::MonoBehaviour {
public:
    virtual void TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel);
    virtual void TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                             const std::shared_ptr<AssailantAtkRun>& _fromAtk);
    virtual void TriggerApend(const std::shared_ptr<Assailantvessel>& _vessel,
                              const std::shared_ptr<AssailantAppendGroup>& _fromAtk);
    virtual void TriggerAtk(const std::shared_ptr<Assailantvessel>& _vessel,
                            const std::shared_ptr<AssailantAtkRun>& _atk);

    BOOST_DESCRIBE_CLASS(LR_Ability_base, (engine::MonoBehaviour), (), (), ())
};
