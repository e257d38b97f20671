#include "game/data/defs/LRA_AtkerRoot.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LRA_AtkerRoot);

std::string LRA_AtkerRoot::GetDesc(const LR_SkillCell& /*skill*/, float /*append*/) const {
    return {};
}
