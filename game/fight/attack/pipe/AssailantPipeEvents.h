#pragma once
// The three events of an attack pipe. They travel only on the pipe's private bus
// (AssailantPipe::BroadCastEvent), delivered synchronously inside the damage step that raises
// them, to listeners of priority 0 in registration order:
//
//   event                          raised                                        by value
//   Event_Battle_BeforeExcuteAtk   at the start of every damage step, before     a fresh record
//                                  any roll, with the fresh result
//   Event_Battle_DMGADD            after the base damage of a landed hit;        the step's own
//                                  listeners add flat damage to _result          record
//   Event_Battle_Skill_HitEmy      after a landed hit has been applied           a fresh record
//
// The records hold shared pointers, which reflection cannot describe, so they are described with
// no fields: the pipe builds a fresh record in C++ (BroadCastEvent<E>(values...)) and sends it in
// the object form, which is what the parameter form of the bus would deliver.

#include <boost/describe/class.hpp>
#include <memory>

class AssailantAtkRun;
struct AssailantDamageResult;

struct Event_Battle_BeforeExcuteAtk {
    std::shared_ptr<AssailantDamageResult> mResult;
};
BOOST_DESCRIBE_STRUCT(Event_Battle_BeforeExcuteAtk, (), ())

struct Event_Battle_DMGADD {
    std::shared_ptr<AssailantAtkRun> mAtk;
    float _result = 0.0f;  // flat damage added by the listeners; truncated where it is used
};
BOOST_DESCRIBE_STRUCT(Event_Battle_DMGADD, (), ())

struct Event_Battle_Skill_HitEmy {
    std::shared_ptr<AssailantAtkRun> mAtk;
};
BOOST_DESCRIBE_STRUCT(Event_Battle_Skill_HitEmy, (), ())
