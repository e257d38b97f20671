#pragma once
// The eleven assist rules that add their layers at the pipe's set-up and listen to nothing
// (ARS_Assist_Rule.h gives C, T, a1, a2 and Rate):
//
//   rule                              holder  layers
//   ARS_Assist_next_appendpb          C       mAppendPbAdd + a1
//   ARS_Assist_next_armordec          C       mDecArmor + a1
//   ARS_Assist_next_critandcritdmg    C       mCritRateAdd + a1, then mCritDmgAdd + Rate(a2)
//   ARS_Assist_next_dmgup             C       mFinalDmgAdd + a1
//   ARS_Assist_next_hitrat            C       mHitRateAdd + a1
//   ARS_Assist_property_armordec      T       mDecArmor + Rate(a1)
//   ARS_Assist_property_critdmg       T       mCritDmgAdd + Rate(a1)
//   ARS_Assist_property_critrate      T       mCritRateAdd + Rate(a1)
//   ARS_Assist_property_hitrat        T       mHitRateAdd + min(Rate(a1), 0.25)
//   ARS_Assist_property_totalDmg      T       mFinalDmgAdd + Rate(a1)
//   ARS_Assist_energy_left2dmg        T       mFinalDmgAdd + Rate(a1) x the tray's run energy
//                                             left at set-up (_RunEnergy, whole points)
//
// A next_ rule adds one layer per child (two for next_critandcritdmg), in the order of C, and
// nothing without a child; the others one layer, nothing without a tray.

#include "game/fight/attack/rule/ARS_Assist_Rule.h"

#define CF_ARS_ASSIST_AT_SETUP(Name)                  \
    class Name : public ARS_AssistRule {              \
    protected:                                        \
        void Setup(Assailantvessel& vessel) override; \
    };

CF_ARS_ASSIST_AT_SETUP(ARS_Assist_next_appendpb)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_next_armordec)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_next_critandcritdmg)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_next_dmgup)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_next_hitrat)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_property_armordec)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_property_critdmg)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_property_critrate)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_property_totalDmg)
CF_ARS_ASSIST_AT_SETUP(ARS_Assist_energy_left2dmg)

#undef CF_ARS_ASSIST_AT_SETUP

class ARS_Assist_property_hitrat : public ARS_AssistRule {
public:
    // The most hit rate it gives (its description shows the same bound).
    static constexpr float kMaxHitRate = 0.25f;

protected:
    void Setup(Assailantvessel& vessel) override;
};
