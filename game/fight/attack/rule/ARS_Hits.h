#pragma once
// The skill hit rules (AR_SkillBase.h gives their steps). Projectile rules and the global
// random spread skills make ARS_Template_NormalHit; the other four no ability makes.

#include "game/fight/attack/rule/AR_SkillBase.h"

class ARS_Template_NormalHit : public ARS_HitRule {
public:
    bool misIgnoreAppend = false;
    bool isIgnoreAppend() const { return misIgnoreAppend; }
    void isIgnoreAppend(bool value) { misIgnoreAppend = value; }

protected:
    Steps HitSteps() const override;
    bool Chains(const AssailantDamageResult& result) const override;
};

class ARS_Defult : public ARS_HitRule {
protected:
    Steps HitSteps() const override;
};

class ARS_Spread_randHit8Around : public ARS_HitRule {
protected:
    Steps HitSteps() const override;
};

class ARS_Single_solid2Hits : public ARS_HitRule {
protected:
    Steps HitSteps() const override;
};

class ARS_Quire_Onetime : public ARS_HitRule {
protected:
    Steps HitSteps() const override;
};
