/*
 * Registers the skill definition and lets its ability write the description, passing the skill
 * itself along.
 */
#include "game/data/defs/LR_SkillCell.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"

CF_REFLECT(LR_SkillCell);

std::string LR_SkillCell::GetDesc(float append) const {
    if (!_AbilityObj) {
        engine::Debug::LogError("LR_SkillCell \"" + gameObject()->name() + "\": no ability");
        return {};
    }
    return _AbilityObj->GetDesc(*this, append);
}
