/*
 * Turns the assist skill's values into layers, once, while the rule is being initialized. Setups
 * for the children go through LiftChildren and those for the tray through LiftTray, which keep the
 * handles that the base's End removes.
 */
#include "game/fight/attack/rule/ARS_Assist_Setup.h"

#include "engine/math/Mathf.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/machine/charge/AssaultChargeTray.h"

namespace {

using S = AssailantDycProperty;

}  // namespace

void ARS_Assist_next_appendpb::Setup(Assailantvessel& vessel) {
    LiftChildren(vessel, {{&S::mAppendPbAdd, A1(vessel)}});
}

void ARS_Assist_next_armordec::Setup(Assailantvessel& vessel) {
    LiftChildren(vessel, {{&S::mDecArmor, A1(vessel)}});
}

void ARS_Assist_next_critandcritdmg::Setup(Assailantvessel& vessel) {
    LiftChildren(vessel,
                 {{&S::mCritRateAdd, A1(vessel)}, {&S::mCritDmgAdd, Rate(vessel, A2(vessel))}});
}

void ARS_Assist_next_dmgup::Setup(Assailantvessel& vessel) {
    LiftChildren(vessel, {{&S::mFinalDmgAdd, A1(vessel)}});
}

void ARS_Assist_next_hitrat::Setup(Assailantvessel& vessel) {
    LiftChildren(vessel, {{&S::mHitRateAdd, A1(vessel)}});
}

void ARS_Assist_property_armordec::Setup(Assailantvessel& vessel) {
    LiftTray(vessel, {&S::mDecArmor, Rate(vessel, A1(vessel))});
}

void ARS_Assist_property_critdmg::Setup(Assailantvessel& vessel) {
    LiftTray(vessel, {&S::mCritDmgAdd, Rate(vessel, A1(vessel))});
}

void ARS_Assist_property_critrate::Setup(Assailantvessel& vessel) {
    LiftTray(vessel, {&S::mCritRateAdd, Rate(vessel, A1(vessel))});
}

void ARS_Assist_property_hitrat::Setup(Assailantvessel& vessel) {
    // The cap applies after Rate, so a rated 0.4 gives 0.25 while 0.1 stays 0.1.
    LiftTray(vessel, {&S::mHitRateAdd, engine::Mathf::Min(Rate(vessel, A1(vessel)), kMaxHitRate)});
}

void ARS_Assist_property_totalDmg::Setup(Assailantvessel& vessel) {
    LiftTray(vessel, {&S::mFinalDmgAdd, Rate(vessel, A1(vessel))});
}

void ARS_Assist_energy_left2dmg::Setup(Assailantvessel& vessel) {
    const int energy = vessel.mParentChargeTray ? vessel.mParentChargeTray->_leftEnergy() : 0;
    // The product is taken once, so energy spent later does not change the layer: a rated 0.02
    // with 5 energy gives 0.1, and 0 energy gives a layer of 0.
    LiftTray(vessel, {&S::mFinalDmgAdd, Rate(vessel, A1(vessel)) * static_cast<float>(energy)});
}
