#pragma once
// The fourteen single-target skills: the counted shape of LRAS_TargetShots (each hit of the
// trigger one rolling projectile at the trigger's target), each with one twist. a1, a2 are the
// skill definition's _addValue1, _addValue2; i is the struck run's mAppendGroupIndex (the
// vessel's earlier runs in the pipe).
//
// Damage hooks set on every run filed into the vessel (TriggerAtk), read when the run hits:
//   member                        slot                          value
//   LRAS_Single_CritiDmgIncrease  SubHandler_CritDmgAdd         a1 x (i + 1)
//   LRAS_Single_CriticalIncrease  SubHandler_CritRateAdd        a1 x (i + 1)
//   LRAS_Single_thumpFire, ...thumpIce, ...thumpLight
//                                 SubHandler_BaseInJureAddRate  a1 x max(i, 0)
//   LRAS_Single_progressiveIncrease  SubHandler_BaseInJureAddRate  min(a1 x max(i, 0), 0.5)
//   LRAS_Single_fromHitToDmg      SubHandler_BaseInJureAddRate  a2 when at least a1 other runs
//                                 of the pipe's skill vessels target the struck enemy, else 0
//   LRAS_Single_hitsAdditionLastHit  SubHandler_BaseInJureAddValue  a1 x the origin run's final
//                                 damage (0 for a miss or an origin without a result)
//   LRAS_Single_mustHit           SubHandler_HitRateAdd         1000 (the hit always lands)
// Layers at the pipe's set-up (TriggerBegin), unless every enemy is truly dead:
//   LRAS_Single_hightDmgLessHit   -a1 on the vessel's own hit rate (gone with the vessel)
//   LRAS_Single_reduceArmor       a1 on the armour decrease of the cell's run cache, once per
//                                 run cache: each cell with the skill gets it once per board
//                                 (the machine and its run caches are rebuilt every board),
//                                 never stacked over the pipes of a board
// Routines: LRAS_Single_solid2Hits pauses 0.05 s; LRAS_Single_moreHits4One lets only the first
// launch of a trigger chain on (all of an append launch); LRAS_Single_moreHits60Php shoots a
// second projectile at a target above a1 of its hit points, 0.04 s after the pause.
// Descriptions: GetDescHitP2_add1P for CritiDmgIncrease, CriticalIncrease, hightDmgLessHit,
// hitsAdditionLastHit, moreHits60Php, progressiveIncrease and reduceArmor; fromHitToDmg {0}
// hits, {1} a1 cut, {2} a2 x 100 cut; the thumps {0} hits, {1} a1 x 100 with one decimal; the
// others the hit text.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/values/LayerValue.h"
#include "game/fight/abilities/skill/LRAS_TargetShots.h"
#include "game/fight/attack/run/AtkReplaceHandler.h"

class ChaGridRunCache;

// The members that set a damage hook: `Slot` of every filed run gets `Count`.
class LRAS_SingleHook : public LRAS_TargetShots {
public:
    void TriggerAtk(const std::shared_ptr<Assailantvessel>& _vessel,
                    const std::shared_ptr<AssailantAtkRun>& _atk) override;

    BOOST_DESCRIBE_CLASS(LRAS_SingleHook, (LRAS_TargetShots), (), (), ())

protected:
    virtual AtkReplaceHandler& Slot(AssailantAtkRun& _atk) const = 0;
    virtual float Count(AssailantDamageResult& _result, EnemyUnit& _target,
                        AssailantAtkRun& _aatkrun) const = 0;
    // a1, a2 of the skill of the run's vessel; 0 without one.
    static float A1(const AssailantAtkRun& _aatkrun);
    static float A2(const AssailantAtkRun& _aatkrun);
};

#define CF_LRAS_HOOK(Name, Base, CountName, ...)                            \
    class Name : public Base {                                              \
    public:                                                                 \
        float CountName(AssailantDamageResult& _result, EnemyUnit& _target, \
                        AssailantAtkRun& _aatkrun) const;                   \
        __VA_ARGS__                                                         \
        BOOST_DESCRIBE_CLASS(Name, (Base), (), (), ())                      \
                                                                            \
    protected:                                                              \
        AtkReplaceHandler& Slot(AssailantAtkRun& _atk) const override;      \
        float Count(AssailantDamageResult& _result, EnemyUnit& _target,     \
                    AssailantAtkRun& _aatkrun) const override {             \
            return CountName(_result, _target, _aatkrun);                   \
        }                                                                   \
    };
#define CF_LRAS_DESC std::string GetDesc(const LR_SkillCell& skill, float append) const override;

CF_LRAS_HOOK(LRAS_Single_CritiDmgIncrease, LRAS_SingleHook, CountCritDMGRateAdd, CF_LRAS_DESC)
CF_LRAS_HOOK(LRAS_Single_CriticalIncrease, LRAS_SingleHook, CountCritRateAdd, CF_LRAS_DESC)
CF_LRAS_HOOK(LRAS_Single_fromHitToDmg, LRAS_SingleHook, CountDamageAdd, CF_LRAS_DESC)
CF_LRAS_HOOK(LRAS_Single_hitsAdditionLastHit, LRAS_SingleHook, CountDamageAdd, CF_LRAS_DESC)
CF_LRAS_HOOK(LRAS_Single_mustHit, LRAS_SingleHook, CountCritHitRateAdd)
CF_LRAS_HOOK(LRAS_Single_progressiveIncrease, LRAS_SingleHook, CountDamageAdd, CF_LRAS_DESC)
// The three thumps are one behaviour under three names.
CF_LRAS_HOOK(LRAS_Single_thump, LRAS_SingleHook, CountDamageAdd, CF_LRAS_DESC)

class LRAS_Single_thumpFire : public LRAS_Single_thump {
public:
    BOOST_DESCRIBE_CLASS(LRAS_Single_thumpFire, (LRAS_Single_thump), (), (), ())
};
class LRAS_Single_thumpIce : public LRAS_Single_thump {
public:
    BOOST_DESCRIBE_CLASS(LRAS_Single_thumpIce, (LRAS_Single_thump), (), (), ())
};
class LRAS_Single_thumpLight : public LRAS_Single_thump {
public:
    BOOST_DESCRIBE_CLASS(LRAS_Single_thumpLight, (LRAS_Single_thump), (), (), ())
};

#undef CF_LRAS_HOOK

class LRAS_Single_hightDmgLessHit : public LRAS_TargetShots {
public:
    void TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel) override;
    CF_LRAS_DESC
    BOOST_DESCRIBE_CLASS(LRAS_Single_hightDmgLessHit, (LRAS_TargetShots), (), (), ())
};

class LRAS_Single_reduceArmor : public LRAS_TargetShots {
public:
    // The armour layers made so far, one per run cache that got one; expired caches are
    // dropped at the next set-up. Not part of the template.
    struct ArmorMark {
        std::weak_ptr<ChaGridRunCache> mRunCache;
        std::shared_ptr<floatlv> mLayer;
    };
    std::vector<ArmorMark> _armorReduce;

    void TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel) override;
    CF_LRAS_DESC
    BOOST_DESCRIBE_CLASS(LRAS_Single_reduceArmor, (LRAS_TargetShots), (), (), ())
};

class LRAS_Single_solid2Hits : public LRAS_TargetShots {
public:
    BOOST_DESCRIBE_CLASS(LRAS_Single_solid2Hits, (LRAS_TargetShots), (), (), ())

protected:
    float ShotPause() const override { return 0.05f; }
};

class LRAS_Single_moreHits4One : public LRAS_TargetShots {
public:
    BOOST_DESCRIBE_CLASS(LRAS_Single_moreHits4One, (LRAS_TargetShots), (), (), ())

protected:
    int ChainingShots(int count, bool fromApend) const override { return fromApend ? count : 1; }
};

class LRAS_Single_moreHits60Php : public LRAS_TargetShots {
public:
    CF_LRAS_DESC
    BOOST_DESCRIBE_CLASS(LRAS_Single_moreHits60Php, (LRAS_TargetShots), (), (), ())

protected:
    bool SecondShot(const EnemyUnit& T, const LR_SkillCell& skill) const override;
};

#undef CF_LRAS_DESC
