#pragma once
// The eight assist rules that wait for their condition on the pipe's events (ARS_Assist_Rule.h
// gives C, P, T, a1, a2 and Rate). Each registers on the pipe's bus at set-up; every event
// method has priority 0.
//
//   rule                                at set-up                 condition, on each event
//   ARS_Assist_LinkBoth_AppendPb        _maxCount = int(a1),      Event_Battle_Skill_HitEmy: a
//                                       _addValue = a2            hit of a vessel of P counts
//                                                                 (_tCount + 1); then _tCount >=
//                                                                 _maxCount
//   ARS_Assist_LinkBoth_addphysicsDmg   int(a1), Rate(a2)         the same
//   ARS_Assist_LinkBoth_elementDmg      int(a1), Rate(a2)         the same
//   ARS_Assist_LinkBoth_HitEmyAppendPb  int(a1), a2               Event_Battle_Skill_HitEmy: the
//                                                                 different enemies targeted by
//                                                                 every run of P so far (landed
//                                                                 or not, alive or dead) are at
//                                                                 least _maxCount
//   ARS_Assist_LinkBoth_crit2appendpb   _addValue = a1            Event_Battle_Skill_HitEmy: a
//                                                                 critical hit of a vessel of P
//   ARS_Assist_LinkBoth_crit2crit       _addValue = Rate(a1)      the same
//
//   effect, once: on C, then every child's TriggerAppend (a re-roll of its appends with the
//   raised chance, launching what it newly grants)
//     AppendPb, HitEmyAppendPb, crit2appendpb   mAppendPbAdd + _addValue
//     addphysicsDmg                             mPhysicsDmgAdd + _addValue
//     elementDmg                                mFireDmgAdd, mIceDmgAdd, mLightDmgAdd + _addValue
//     crit2crit                                 mCritRateAdd + _addValue
//
//   ARS_Assist_LinkBoth_dmgpush     Event_Battle_DMGADD of a hit of a vessel of C: every time,
//                                   _result + 0.5 x the final damage of the hit's origin run
//                                   (the damage step truncates _result where it adds it)
//   ARS_Assist_next_weakAtk         a layer of a1 is prepared (mUpAtk);
//   Event_Battle_BeforeExcuteAtk
//                                   of a hit of a vessel of C whose cell's element is Fire, Ice
//                                   or Light on a target whose resistance to it is below 0:
//                                   isSetup, and the layer goes on T's rate of that element, in
//                                   time for that very hit (the event precedes the element step)
//
// Once: the counting rules set _isDone and ignore later events; the critical rules ignore events
// while they hold layers (with no child they never hold one, and nothing ever happens);
// next_weakAtk acts on the first matching hit only. The hit event comes for landed hits of every
// vessel of the pipe and the count is tested on each, so a _maxCount of 0 or less releases on
// the first landed hit of any vessel.

#include <memory>

#include "game/fight/attack/rule/ARS_Assist_Rule.h"

class AssailantAtkRun;
struct Event_Battle_BeforeExcuteAtk;
struct Event_Battle_DMGADD;
struct Event_Battle_Skill_HitEmy;

// The four counting rules.
class ARS_AssistCountingRule : public ARS_AssistRule {
public:
    int _tCount = 0;         // hits of P counted
    int _maxCount = 0;       // the count that releases the effect
    float _addValue = 0.0f;  // the value of the layers
    bool _isDone = false;    // the effect was released

    void EventBattleSkillHitEmy(Event_Battle_Skill_HitEmy& event);
    void ListEventMethods(EventMethodList& methods) override;

protected:
    void Setup(Assailantvessel& vessel) override;
    // _addValue: a2 unless the member passes it through Rate.
    virtual float AddValue(const Assailantvessel& vessel) const { return A2(vessel); }
    // Counts the hit and tells whether the condition is met.
    virtual bool Reached(const Assailantvessel& vessel, const AssailantAtkRun& hit);
    // The layers on C.
    virtual void Release(const Assailantvessel& vessel);
};

class ARS_Assist_LinkBoth_AppendPb : public ARS_AssistCountingRule {};

class ARS_Assist_LinkBoth_addphysicsDmg : public ARS_AssistCountingRule {
protected:
    float AddValue(const Assailantvessel& vessel) const override;
    void Release(const Assailantvessel& vessel) override;
};

class ARS_Assist_LinkBoth_elementDmg : public ARS_AssistCountingRule {
protected:
    float AddValue(const Assailantvessel& vessel) const override;
    void Release(const Assailantvessel& vessel) override;
};

class ARS_Assist_LinkBoth_HitEmyAppendPb : public ARS_AssistCountingRule {
protected:
    bool Reached(const Assailantvessel& vessel, const AssailantAtkRun& hit) override;
};

// The two critical rules.
class ARS_AssistCritRule : public ARS_AssistRule {
public:
    float _addValue = 0.0f;

    void EventBattleSkillHitEmy(Event_Battle_Skill_HitEmy& event);
    void ListEventMethods(EventMethodList& methods) override;

protected:
    void Setup(Assailantvessel& vessel) override;
    virtual float AddValue(const Assailantvessel& vessel) const = 0;
    virtual Statistic Raised() const = 0;
};

class ARS_Assist_LinkBoth_crit2appendpb : public ARS_AssistCritRule {
protected:
    float AddValue(const Assailantvessel& vessel) const override { return A1(vessel); }
    Statistic Raised() const override { return &AssailantDycProperty::mAppendPbAdd; }
};

class ARS_Assist_LinkBoth_crit2crit : public ARS_AssistCritRule {
protected:
    float AddValue(const Assailantvessel& vessel) const override;
    Statistic Raised() const override { return &AssailantDycProperty::mCritRateAdd; }
};

class ARS_Assist_LinkBoth_dmgpush : public ARS_AssistRule {
public:
    void EventBattleDMGAdd(Event_Battle_DMGADD& event);
    void ListEventMethods(EventMethodList& methods) override;

protected:
    void Setup(Assailantvessel& vessel) override { Listen(vessel); }
};

class ARS_Assist_next_weakAtk : public ARS_AssistRule {
public:
    std::shared_ptr<floatlv> mUpAtk;  // prepared at set-up, on T once released
    bool isSetup = false;             // released

    // Named so by the game's design, though its event is the one before the damage step.
    void EventBattleSkillHitEmy(Event_Battle_BeforeExcuteAtk& event);
    void ListEventMethods(EventMethodList& methods) override;
    void End() override;

protected:
    void Setup(Assailantvessel& vessel) override;
};
