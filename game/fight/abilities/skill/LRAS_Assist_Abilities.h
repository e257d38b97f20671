#pragma once
// The nineteen assist skills. An assist never hits: at the set-up of a pipe that activated its
// cell (TriggerBegin) it packs the assist rule of the same suffix as its vessel's assist run
// (ARS_Assist_Setup.h, ARS_Assist_Linked.h), which adds battle-statistic layers for the length
// of the pipe; with every enemy of the board truly dead (or no board) it packs nothing. Its
// numbers are the cell's skill definition's; the ability holds none of its own.
//
// Descriptions: the base gives an assist {0} = a1 x 100 with one decimal; eight say more
// (int() cuts toward zero; one decimal is fixed-point, halves away from zero):
//
//   ability                                {0}                          {1}
//   LRAS_Assist_LinkBoth_AppendPb          int(a1)                      int(a2)
//   LRAS_Assist_LinkBoth_HitEmyAppendPb    int(a1)                      int(a2)
//   LRAS_Assist_LinkBoth_addphysicsDmg     int(a1)                      a2 x 100, one decimal
//   LRAS_Assist_LinkBoth_elementDmg        int(a1)                      int(a2 x 100)
//   LRAS_Assist_LinkBoth_crit2appendpb     int(a1)
//   LRAS_Assist_next_appendpb              int(a1)
//   LRAS_Assist_next_critandcritdmg        int(a1 x 100)                int(a2 x 100)
//   LRAS_Assist_property_hitrat            min(a1, 0.25) x 100, one decimal

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "game/fight/abilities/LRA_SkillBase.h"

class AtkerRuleBase;

class LRAS_AssistBase : public LRA_SkillBase {
public:
    void TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel) override;

    BOOST_DESCRIBE_CLASS(LRAS_AssistBase, (LRA_SkillBase), (), (), ())

protected:
    // A new rule of the member's own suffix.
    virtual std::shared_ptr<AtkerRuleBase> MakeRule() const = 0;
};

#define CF_LRAS_ASSIST(Name, ...)                                 \
    class Name : public LRAS_AssistBase {                         \
    public:                                                       \
        __VA_ARGS__                                               \
        BOOST_DESCRIBE_CLASS(Name, (LRAS_AssistBase), (), (), ()) \
                                                                  \
    protected:                                                    \
        std::shared_ptr<AtkerRuleBase> MakeRule() const override; \
    };
#define CF_LRAS_ASSIST_DESC \
    std::string GetDesc(const LR_SkillCell& skill, float append) const override;

CF_LRAS_ASSIST(LRAS_Assist_next_appendpb, CF_LRAS_ASSIST_DESC)
CF_LRAS_ASSIST(LRAS_Assist_next_armordec)
CF_LRAS_ASSIST(LRAS_Assist_next_critandcritdmg, CF_LRAS_ASSIST_DESC)
CF_LRAS_ASSIST(LRAS_Assist_next_dmgup)
CF_LRAS_ASSIST(LRAS_Assist_next_hitrat)
CF_LRAS_ASSIST(LRAS_Assist_next_weakAtk)
CF_LRAS_ASSIST(LRAS_Assist_property_armordec)
CF_LRAS_ASSIST(LRAS_Assist_property_critdmg)
CF_LRAS_ASSIST(LRAS_Assist_property_critrate)
CF_LRAS_ASSIST(LRAS_Assist_property_hitrat, CF_LRAS_ASSIST_DESC)
CF_LRAS_ASSIST(LRAS_Assist_property_totalDmg)
CF_LRAS_ASSIST(LRAS_Assist_energy_left2dmg)
CF_LRAS_ASSIST(LRAS_Assist_LinkBoth_AppendPb, CF_LRAS_ASSIST_DESC)
CF_LRAS_ASSIST(LRAS_Assist_LinkBoth_addphysicsDmg, CF_LRAS_ASSIST_DESC)
CF_LRAS_ASSIST(LRAS_Assist_LinkBoth_elementDmg, CF_LRAS_ASSIST_DESC)
CF_LRAS_ASSIST(LRAS_Assist_LinkBoth_HitEmyAppendPb, CF_LRAS_ASSIST_DESC)
CF_LRAS_ASSIST(LRAS_Assist_LinkBoth_crit2appendpb, CF_LRAS_ASSIST_DESC)
CF_LRAS_ASSIST(LRAS_Assist_LinkBoth_crit2crit)
CF_LRAS_ASSIST(LRAS_Assist_LinkBoth_dmgpush)

#undef CF_LRAS_ASSIST_DESC
#undef CF_LRAS_ASSIST
