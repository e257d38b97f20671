#pragma once
// The ability of a weapon or skill: a component on the definition's template that decides what
// the cell does in an attack (the hooks of LR_Ability_base) and how the skill screens describe
// it. The concrete abilities belong to the fight above; this base sits here because the
// definitions hold it (`_AbilityObj`) and the item factory reads its kinds, so it is one of the
// game's seams (a small base moved down; game/README.md). Every field is set on the template
// and never changed at run time.
//
// GetDesc is the skill screens' description of a skill: the base gives GetDescAssistP1 for an
// assist and GetDescHitP1 otherwise; abilities with another text form override it. The forms
// fill `_desc` (a "{0}" composite format) with, where hits = GameTool_Vals::GenAppendCount(
// append) + the skill's _baseHits (drawn anew on every call) and a1 = the skill's _addValue1:
//   GetDescHitP1          {0} hits
//   GetDescAssistP1       {0} a1 x 100 with one decimal ("12.5"); nothing is drawn
//   GetDescHitP2_add1     {0} hits, {1} a1 cut toward zero (2.9 -> 2, -1.5 -> -1)
//   GetDescHitP2_add1P    {0} hits, {1} a1 x 100 cut toward zero (0.157 -> 15)
// A `_desc` with fewer placeholders shows fewer values; a bad one is the formatter's error line.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/data/defs/LR_Ability_base.h"

class LR_SkillCell;

enum class eAbilityConfigType { None = 0, Weapon = 1, Skill = 2, Assist = 3 };
BOOST_DESCRIBE_ENUM(eAbilityConfigType, None, Weapon, Skill, Assist)

// The skill's detail kind: the item factory's quality bonus and the skill popup's label.
enum class eAttackDetailType { diffusion = 0, longrange = 1, selfadd = 2, attack = 3, assist = 4 };
BOOST_DESCRIBE_ENUM(eAttackDetailType, diffusion, longrange, selfadd, attack, assist)

class LRA_AtkerRoot : public LR_Ability_base {
public:
    eAbilityConfigType _abilitytype = eAbilityConfigType::None;
    eAttackDetailType _attackType = eAttackDetailType::diffusion;
    std::string _desc;                             // the description's format text
    engine::Ref<engine::GameObject> _ScopeLegend;  // a picture of the skill's reach, or none
    std::string _HitsText;                         // kept for the content; nothing reads it

    // The description of `skill` with the append chance `append` (0 for assist skills).
    virtual std::string GetDesc(const LR_SkillCell& skill, float append) const;

    std::string GetDescHitP1(const LR_SkillCell& skill, float append) const;
    std::string GetDescAssistP1(const LR_SkillCell& skill, float append) const;
    std::string GetDescHitP2_add1(const LR_SkillCell& skill, float append) const;
    std::string GetDescHitP2_add1P(const LR_SkillCell& skill, float append) const;

    BOOST_DESCRIBE_CLASS(LRA_AtkerRoot, (LR_Ability_base),
                         (_abilitytype, _attackType, _desc, _ScopeLegend, _HitsText), (), ())

private:
    static int DescHits(const LR_SkillCell& skill, float append);
};
