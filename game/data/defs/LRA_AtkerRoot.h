#pragma once
// The ability of a weapon or skill: a component on the definition's template that decides what
// the cell does in an attack. The concrete abilities belong to the fight above; this base sits
// here because the definitions hold it (`_AbilityObj`) and the item factory reads its kinds, so
// it is one of the game's seams (a small base moved down; game/README.md).
//
// GetDesc is the skill screens' description of a skill. The base has no description of its own
// and answers ""; the abilities of the fight, which know their text forms, override it.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>

#include "engine/scene/MonoBehaviour.h"

class LR_SkillCell;

enum class eAbilityConfigType { None = 0, Weapon = 1, Skill = 2, Assist = 3 };
BOOST_DESCRIBE_ENUM(eAbilityConfigType, None, Weapon, Skill, Assist)

// The skill's detail kind: the item factory's quality bonus and the skill popup's label.
enum class eAttackDetailType { diffusion = 0, longrange = 1, selfadd = 2, attack = 3, assist = 4 };
BOOST_DESCRIBE_ENUM(eAttackDetailType, diffusion, longrange, selfadd, attack, assist)

class LRA_AtkerRoot : public engine::MonoBehaviour {
public:
    eAbilityConfigType _abilitytype = eAbilityConfigType::None;
    eAttackDetailType _attackType = eAttackDetailType::diffusion;

    // The description of `skill` with the append chance `append` (0 for assist skills).
    virtual std::string GetDesc(const LR_SkillCell& skill, float append) const;

    BOOST_DESCRIBE_CLASS(LRA_AtkerRoot, (engine::MonoBehaviour), (_abilitytype, _attackType), (),
                         ())
};
