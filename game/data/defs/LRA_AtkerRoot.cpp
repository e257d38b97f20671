/*
 * Turns a skill's numbers into its description by filling the ability's _desc text. GetDesc
 * chooses between two of the forms by the ability type, while the two forms with an added value
 * are there for derived classes to call.
 */
#include "game/data/defs/LRA_AtkerRoot.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/TextArg.h"
#include "engine/text/TextFormat.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"

CF_REFLECT(LRA_AtkerRoot);

using engine::Mathf;
using engine::TextFormat;

std::string LRA_AtkerRoot::GetDesc(const LR_SkillCell& skill, float append) const {
    if (_abilitytype == eAbilityConfigType::Assist) return GetDescAssistP1(skill, append);
    return GetDescHitP1(skill, append);
}

// Shared by all the hit forms, so they count hits alike: 2 appended hits on a _baseHits of 3 give
// 5.
int LRA_AtkerRoot::DescHits(const LR_SkillCell& skill, float append) {
    return GameTool_Vals::GenAppendCount(append) + skill._baseHits;
}

std::string LRA_AtkerRoot::GetDescHitP1(const LR_SkillCell& skill, float append) const {
    return TextFormat::Format(_desc, DescHits(skill, append));
}

std::string LRA_AtkerRoot::GetDescAssistP1(const LR_SkillCell& skill, float /*append*/) const {
    // The number is formatted here and passed on as text, so the placeholder needs no format of
    // its own.
    const std::string percent = engine::TextArg(skill._addValue1 * 100.0f).Format("F1");
    return TextFormat::Format(_desc, percent);
}

std::string LRA_AtkerRoot::GetDescHitP2_add1(const LR_SkillCell& skill, float append) const {
    return TextFormat::Format(_desc, DescHits(skill, append), Mathf::TruncToInt(skill._addValue1));
}

std::string LRA_AtkerRoot::GetDescHitP2_add1P(const LR_SkillCell& skill, float append) const {
    // The multiplication comes before the cut; cutting first would turn 0.157 into 0.
    return TextFormat::Format(_desc, DescHits(skill, append),
                              Mathf::TruncToInt(skill._addValue1 * 100.0f));
}
