#pragma once
// The single-target weapon abilities: each firing chooses one enemy by the member's rule, sends
// the weapon at it (LRA_WeaponBase's single-enemy form) and, when the strike arrives, files the
// weapon's hits on it, as many as the weapon's append count plus one.
//
// The firing (TriggerOnce, once per attack chain, on the weapon vessel):
//   1. every enemy of the board truly dead: nothing;
//   2. the member's target T; none, or T not alive: nothing (no motion, no hits);
//   3. the weapon flies at T;
//   4. at the strike, n = GameTool_Vals::GenAppendCount(record _appendpb) + 1 is drawn and n hit
//      rules on T are filed, in order, with PackAssailantAtkRun(vessel, rule, T, fromAtk); also
//      when T died on the way (each rule looks at its target when it strikes), and not at all
//      when the chain has ended meanwhile (the builder refuses an ended vessel).
//
// Sources: the search list is GameTool_Battle::GetWeaponSearchAliveTarget (the mode in force of
// the weapon); the live list the board's alive list (a copy, or a shuffled copy where said); a
// random element is one Random::Range(0, count) draw, none of an empty list.
//
//   member                         target                                       hits
//   LRAW_seekBeAlone               the first live enemy of the search list      plain
//   LRAW_globalRandOne             the same                                     plain
//   LRAW_seekHpHighest             the first of the search list                 plain
//   LRAW_seekEnclosure             a random element of the search list          plain
//   LRAW_seekLeftfor1, ...Rightfor1, ...downfor1, ...upfor1   the same          plain
//   LRAW_seekHpLowest              the fewest hit points of the live list; of   plain
//                                  equals the first in list order
//   LRAW_seekHpRateHighest         random among the live with HpRate > 0.6,     plain
//                                  else random among the live
//   LRAW_seekHpRateLowest          the same with HpRate < 0.4                   plain
//   LRAW_weak_higharmor            random among the live of the highest armour  plain
//                                  (the scan starts from -9999)
//   LRAW_weak_lowfire, ...lowice, ...lowlight   random among the live of the    plain
//                                  lowest resistance (the scan starts from 9999)
//   LRAW_globalMoreHightRateHp     the first live enemy of a shuffled copy of   extra-hit rules
//   LRAW_globalMorelowRateHp       the live list                                (first hits)
//   LRAW_globalOneMoreTarget       the first live enemy of the search list      n from record +
//                                                                               definition chance
//   LRAW_globalOneMoreTargetdouble the same                                     drawn count
// plain: n ARW_DefultNoTrack. The extra-hit members file n ARW_globalMoreHightRateHp
// (ARW_globalMorelowRateHp) with isFirstAtk set and their origin `fromAtk`;
// LRAW_globalOneMoreTarget files GenAppendCount(record + definition _appendPb) + 1
// ARW_globalOneMoreTarget the same way. LRAW_globalOneMoreTargetdouble files ARW_DefultNoTrack,
// its count drawn at the strike: p = record + definition _appendPb, r = Random::Range(0, 100),
// steps [100p, 150p, 100]: 2 when r <= 100p, 3 when r <= 150p, else 1.
//
// The abilities keep nothing between firings: what one firing needs (the vessel, its target)
// travels in the strike's callback.

#include <boost/describe/class.hpp>
#include <memory>

#include "game/fight/abilities/LRA_WeaponBase.h"

class uiFightEnemyZone;

class LRAW_SingleTargetBase : public LRA_WeaponBase {
public:
    void TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                     const std::shared_ptr<AssailantAtkRun>& _fromAtk) override;

    // The member's target on this board, or none.
    virtual std::shared_ptr<EnemyUnit> ChooseTarget(
        const uiFightEnemyZone& zone, const std::shared_ptr<Assailantvessel>& _vessel) const = 0;
    // Files the hits of a strike on `target`.
    virtual void Strike(const std::shared_ptr<Assailantvessel>& _vessel,
                        const std::shared_ptr<EnemyUnit>& target,
                        const std::shared_ptr<AssailantAtkRun>& _fromAtk) const;

    BOOST_DESCRIBE_CLASS(LRAW_SingleTargetBase, (LRA_WeaponBase), (), (), ())

protected:
    // `hits` ARW_DefultNoTrack rules on `target`, filed in order.
    static void FilePlainHits(const std::shared_ptr<Assailantvessel>& _vessel,
                              const std::shared_ptr<EnemyUnit>& target,
                              const std::shared_ptr<AssailantAtkRun>& _fromAtk, int hits);
    // The definition's append chance (the record's is LRA_WeaponBase::RecordAppendPb).
    static float DefinitionAppendPb(const Assailantvessel& _vessel);
};

// Declares a member: its target rule and, given CF_LRAW_STRIKE, its own hits.
#define CF_LRAW_SINGLE(Name, ...)                                            \
    class Name : public LRAW_SingleTargetBase {                              \
    public:                                                                  \
        std::shared_ptr<EnemyUnit> ChooseTarget(                             \
            const uiFightEnemyZone& zone,                                    \
            const std::shared_ptr<Assailantvessel>& _vessel) const override; \
        __VA_ARGS__                                                          \
        BOOST_DESCRIBE_CLASS(Name, (LRAW_SingleTargetBase), (), (), ())      \
    };
#define CF_LRAW_STRIKE                                           \
    void Strike(const std::shared_ptr<Assailantvessel>& _vessel, \
                const std::shared_ptr<EnemyUnit>& target,        \
                const std::shared_ptr<AssailantAtkRun>& _fromAtk) const override;

CF_LRAW_SINGLE(LRAW_seekBeAlone)
CF_LRAW_SINGLE(LRAW_globalRandOne)
CF_LRAW_SINGLE(LRAW_seekHpHighest)
CF_LRAW_SINGLE(LRAW_seekEnclosure)
CF_LRAW_SINGLE(LRAW_seekLeftfor1)
CF_LRAW_SINGLE(LRAW_seekRightfor1)
CF_LRAW_SINGLE(LRAW_seekdownfor1)
CF_LRAW_SINGLE(LRAW_seekupfor1)
CF_LRAW_SINGLE(LRAW_seekHpLowest)
CF_LRAW_SINGLE(LRAW_seekHpRateHighest)
CF_LRAW_SINGLE(LRAW_seekHpRateLowest)
CF_LRAW_SINGLE(LRAW_weak_higharmor)
CF_LRAW_SINGLE(LRAW_weak_lowfire)
CF_LRAW_SINGLE(LRAW_weak_lowice)
CF_LRAW_SINGLE(LRAW_weak_lowlight)
CF_LRAW_SINGLE(LRAW_globalMoreHightRateHp, CF_LRAW_STRIKE)
CF_LRAW_SINGLE(LRAW_globalMorelowRateHp, CF_LRAW_STRIKE)
CF_LRAW_SINGLE(LRAW_globalOneMoreTarget, CF_LRAW_STRIKE)
CF_LRAW_SINGLE(LRAW_globalOneMoreTargetdouble, CF_LRAW_STRIKE)

#undef CF_LRAW_SINGLE
#undef CF_LRAW_STRIKE
