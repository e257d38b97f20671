#pragma once
// The twelve layered battle statistics that a charge tray, a machine cell and a vessel of the
// fight each carry. Every statistic is a crowd whose main layer is 0; whoever adds a layer
// (the affixes, the assist rules, some skills) keeps it and removes it when its effect ends.
// Plain data: it sits here so that the affixes can add to it; its holders are the fight's.
// Not copyable, as its crowds are known by identity.

#include "framework/core/values/LayeredCrowd.h"

struct AssailantDycProperty {
    floatCrowd mAppendPbAdd;    // append chance
    floatCrowd mFinalDmgAdd;    // final damage rate
    floatCrowd mPhysicsDmgAdd;  // damage rates by element
    floatCrowd mFireDmgAdd;
    floatCrowd mIceDmgAdd;
    floatCrowd mLightDmgAdd;
    floatCrowd mHitRateAdd;
    floatCrowd mCritRateAdd;
    floatCrowd mCritDmgAdd;
    floatCrowd mDecArmor;  // armour reduction
    intCrowd mEnergy;      // energy points
    floatCrowd mCoolDown;  // cool-down reduction, seconds
};
