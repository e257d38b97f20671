#pragma once
// The six chance skills: the counted shape of LRAS_TargetShots with 0.05 s between shots, whose
// trigger first looks at its target T (the origin run's): T not alive, nothing at all (the
// group's appends stay undone); T meeting the member's condition, the group's temporary append
// chance is set and the group rolls its maximum shots again, the new roll replacing the first;
// then the count as always. An append launch tests nothing. a1, a2 are the skill's _addValue1,
// _addValue2.
//
//   member                     condition on T                       temporary chance
//   LRAS_Singlepb_higharmor    a1 <= T's armour                     a2
//   LRAS_Singlepb_hphighest    no other living enemy has more hit   a1
//                              points (an equal one does not count)
//   LRAS_Singlepb_roundgen     always                               a1 x the living enemies of
//                                                                   the 8 cells around T
//   LRAS_Singlepb_weakfire, ...weakice, ...weaklight
//                              T's resistance of the element < 0    a1
//
// Descriptions: higharmor {0} hits, {1} a1 cut, {2} a2 cut; the others GetDescHitP2_add1.

#include <boost/describe/class.hpp>
#include <string>

#include "game/fight/abilities/skill/LRAS_TargetShots.h"

class LRAS_SinglepbBase : public LRAS_TargetShots {
public:
    std::string GetDesc(const LR_SkillCell& skill, float append) const override;

    BOOST_DESCRIBE_CLASS(LRAS_SinglepbBase, (LRAS_TargetShots), (), (), ())

protected:
    float ShotPause() const override { return 0.05f; }
    bool PrepareTrigger(const Assailantvessel& _vessel,
                        const std::shared_ptr<AssailantAtkRun>& _fromAtk,
                        AssailantAppendGroup* group) override;
    // Whether T meets the condition, and the temporary chance it grants.
    virtual bool Grants(const EnemyUnit& T, const LR_SkillCell& skill, float& chance) const = 0;
};

#define CF_LRAS_CHANCE(Name, ...)                                                                 \
    class Name : public LRAS_SinglepbBase {                                                       \
    public:                                                                                       \
        __VA_ARGS__                                                                               \
        BOOST_DESCRIBE_CLASS(Name, (LRAS_SinglepbBase), (), (), ())                               \
                                                                                                  \
    protected:                                                                                    \
        bool Grants(const EnemyUnit& T, const LR_SkillCell& skill, float& chance) const override; \
    };

CF_LRAS_CHANCE(LRAS_Singlepb_higharmor,
               std::string GetDesc(const LR_SkillCell& skill, float append) const override;)
CF_LRAS_CHANCE(LRAS_Singlepb_hphighest)
CF_LRAS_CHANCE(LRAS_Singlepb_roundgen)
CF_LRAS_CHANCE(LRAS_Singlepb_weakfire)
CF_LRAS_CHANCE(LRAS_Singlepb_weakice)
CF_LRAS_CHANCE(LRAS_Singlepb_weaklight)

#undef CF_LRAS_CHANCE
