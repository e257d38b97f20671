/*
 * Files one assist rule when an assist skill begins, and fills in the skill descriptions that show
 * numbers. TriggerBegin is shared: it calls the member's MakeRule and hands the result to
 * PackAssailantAssistRun, so members differ in the rule they make, not in how it is filed. The
 * GetDesc overrides put the skill cell's values into the _desc template and take no part in the
 * fight.
 */
#include "game/fight/abilities/skill/LRAS_Assist_Abilities.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/TextArg.h"
#include "engine/text/TextFormat.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/abilities/skill/LRAS_Counted.h"
#include "game/fight/attack/rule/ARS_Assist_Linked.h"
#include "game/fight/attack/rule/ARS_Assist_Setup.h"

using engine::Mathf;
using engine::TextFormat;

CF_REFLECT(LRAS_AssistBase);

// Ties an ability to the rule with the same suffix: next_dmgup makes LRAS_Assist_next_dmgup return
// a new ARS_Assist_next_dmgup. Both classes must already be declared under that suffix. Each call
// builds a fresh rule, so no two runs share one.
#define CF_LRAS_ASSIST_RULE(Suffix)                                         \
    CF_REFLECT(LRAS_Assist_##Suffix);                                       \
    std::shared_ptr<AtkerRuleBase> LRAS_Assist_##Suffix::MakeRule() const { \
        return std::make_shared<ARS_Assist_##Suffix>();                     \
    }

CF_LRAS_ASSIST_RULE(next_appendpb)
CF_LRAS_ASSIST_RULE(next_armordec)
CF_LRAS_ASSIST_RULE(next_critandcritdmg)
CF_LRAS_ASSIST_RULE(next_dmgup)
CF_LRAS_ASSIST_RULE(next_hitrat)
CF_LRAS_ASSIST_RULE(next_weakAtk)
CF_LRAS_ASSIST_RULE(property_armordec)
CF_LRAS_ASSIST_RULE(property_critdmg)
CF_LRAS_ASSIST_RULE(property_critrate)
CF_LRAS_ASSIST_RULE(property_hitrat)
CF_LRAS_ASSIST_RULE(property_totalDmg)
CF_LRAS_ASSIST_RULE(energy_left2dmg)
CF_LRAS_ASSIST_RULE(LinkBoth_AppendPb)
CF_LRAS_ASSIST_RULE(LinkBoth_addphysicsDmg)
CF_LRAS_ASSIST_RULE(LinkBoth_elementDmg)
CF_LRAS_ASSIST_RULE(LinkBoth_HitEmyAppendPb)
CF_LRAS_ASSIST_RULE(LinkBoth_crit2appendpb)
CF_LRAS_ASSIST_RULE(LinkBoth_crit2crit)
CF_LRAS_ASSIST_RULE(LinkBoth_dmgpush)

#undef CF_LRAS_ASSIST_RULE

namespace {

// Drops the fraction without rounding, so 2.9 is shown as 2.
int Cut(float value) {
    return Mathf::TruncToInt(value);
}

// x × 100 as fixed-point text with one decimal.
std::string Percent1(float x) {
    return engine::TextArg(x * 100.0f).Format("F1");
}

// {0} int(a1), {1} int(a2): a count and the appends it releases.
std::string CountAndAppend(const std::string& desc, const LR_SkillCell& skill) {
    return TextFormat::Format(desc, Cut(skill._addValue1), Cut(skill._addValue2));
}

}  // namespace

void LRAS_AssistBase::TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel) {
    // On a cleared board no rule is made or filed.
    if (!_vessel || LRAS_Counted::BoardCleared()) return;
    GameTool_Vals::PackAssailantAssistRun(_vessel, MakeRule());
}

std::string LRAS_Assist_LinkBoth_AppendPb::GetDesc(const LR_SkillCell& skill, float) const {
    return CountAndAppend(_desc, skill);
}

std::string LRAS_Assist_LinkBoth_HitEmyAppendPb::GetDesc(const LR_SkillCell& skill, float) const {
    return CountAndAppend(_desc, skill);
}

std::string LRAS_Assist_LinkBoth_addphysicsDmg::GetDesc(const LR_SkillCell& skill, float) const {
    // The first value is shown as a whole number and the second as a percentage with a decimal: 3
    // and 0.125 give 3 and 12.5.
    return TextFormat::Format(_desc, Cut(skill._addValue1), Percent1(skill._addValue2));
}

std::string LRAS_Assist_LinkBoth_elementDmg::GetDesc(const LR_SkillCell& skill, float) const {
    // The share is multiplied by 100 before the cut; cutting first would turn 0.25 into 0 instead
    // of 25.
    return TextFormat::Format(_desc, Cut(skill._addValue1), Cut(skill._addValue2 * 100.0f));
}

std::string LRAS_Assist_LinkBoth_crit2appendpb::GetDesc(const LR_SkillCell& skill, float) const {
    return TextFormat::Format(_desc, Cut(skill._addValue1));
}

std::string LRAS_Assist_next_appendpb::GetDesc(const LR_SkillCell& skill, float) const {
    return TextFormat::Format(_desc, Cut(skill._addValue1));
}

std::string LRAS_Assist_next_critandcritdmg::GetDesc(const LR_SkillCell& skill, float) const {
    // Both values are shares here, unlike in the LinkBoth texts, where the first is a plain
    // number.
    return TextFormat::Format(_desc, Cut(skill._addValue1 * 100.0f),
                              Cut(skill._addValue2 * 100.0f));
}

std::string LRAS_Assist_property_hitrat::GetDesc(const LR_SkillCell& skill, float) const {
    return TextFormat::Format(
        _desc, Percent1(Mathf::Min(skill._addValue1, ARS_Assist_property_hitrat::kMaxHitRate)));
}
