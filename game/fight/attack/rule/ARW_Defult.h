#pragma once
// The weapon hit rules that perform the standard weapon hit (AR_WeaponBase.h) and nothing more:
// the plain hits of the single-target weapons and the line hits of the multi-target ones. The
// four line rules carry mIsAppendPb, which the line abilities set on the first rule of a line
// and no rule reads.

#include <memory>

#include "game/fight/attack/rule/AR_WeaponBase.h"

class ARW_DefultNoTrack : public AR_WeaponBase {};
class ARW_DefultAtk : public AR_WeaponBase {};

class ARW_nextToLine : public AR_WeaponBase {
public:
    bool mIsAppendPb = false;
};
class ARW_nextTo2Horiz : public ARW_nextToLine {};
class ARW_nextTo2Vertical : public ARW_nextToLine {};
class ARW_nextTo3Horiz : public ARW_nextToLine {};
class ARW_nextTo3Vertical : public ARW_nextToLine {};

// The standard weapon hit; HandeCreateOther, which its routine never calls, packs one more
// first-hit-less round on its target while that is alive.
class ARW_globalOneMoreTarget : public AR_WeaponBase {
public:
    std::weak_ptr<AssailantAtkRun> _fromAtk;  // the origin given to the extra run
    bool isFirstAtk = false;

    void HandeCreateOther();
};
