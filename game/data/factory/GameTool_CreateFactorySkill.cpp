// The skill records of the item factory.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/factory/FactoryRolls.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/resource/GameTool_Resource.h"

namespace {

// Builds skill save records, each starting in PackBaseSkill, which refuses a resource name that
// has no definition. RolledSkill then adds the drop level and a random attack factor, and
// GenSkillQuality writes the quality with its bonus. PackAtkSkill takes the quality from the same
// roll as the attack, while PackAtkSkillForquite takes it from its caller; both cap it.
// GenSkillQuality multiplies _exAtk, so the attack has to be stored before it runs.
constexpr int kMaxSkillQuality = 2;
constexpr float kAssistAtkUp = 1.25f;  // a quality-2 assist skill's extra attack factor

int SkillCells(int level) {
    MHGlobalData* data = MHGlobalData::instance();
    const int count =
        data && data->mLevelReward ? data->mLevelReward->GetMaxMachineSkillCount(1, level) : 1;
    // AccSkillAtk divides by this count, so a 0 or negative table value must not get through.
    return std::max(1, count);
}

const LRA_AtkerRoot* Ability(const std::string& resname) {
    const LR_SkillCell* cell = GameTool_Resource::GetLocalRes_Skill(resname);
    return cell ? cell->_AbilityObj.get() : nullptr;
}

std::optional<BagSkillSaveStruct> RolledSkill(const std::string& resname, int level, int droplevel,
                                              int& step) {
    std::optional<BagSkillSaveStruct> save = GameTool_CreateFactory::PackBaseSkill(resname, level);
    if (!save) return save;
    save->_droplevel = droplevel;
    save->_exAtk = GameTool_CreateFactory::AccSkillAtk(droplevel, step);
    return save;
}

}  // namespace

std::optional<BagSkillSaveStruct> GameTool_CreateFactory::PackBaseSkill(const std::string& resname,
                                                                        int level) {
    // Checked before a guid is drawn; callers pass the empty result on instead of filling a
    // record.
    if (!GameTool_Resource::GetLocalRes_Skill(resname)) {
        engine::Debug::LogError("技能:" + resname + ",配置找不到");
        return std::nullopt;
    }
    BagSkillSaveStruct save;
    save._Guid = ToolCore::GetGuid();
    save._resName = resname;
    save._level = level;
    save._exEnergy = 0;
    save._isNew = true;
    save._exApnd = 0.0f;
    return save;
}

float GameTool_CreateFactory::AccSkillAtk(int level, int& outstep) {
    outstep = 0;
    const MapDesign* map = nullptr;
    const fightingCapacity* row = nullptr;
    // outstep is already 0 here, so without table rows PackAtkSkill ends with a quality of at most
    // 0.
    if (!FactoryRolls::Tables(level, map, row)) return 1.0f;
    const std::vector<float>& probs = row->skill_qu_prob;
    const float r = engine::Random::value();
    const int step = FactoryRolls::ClampStep(ToolCore::GetStepInArrayAcc(probs, r), probs.size());
    outstep = step;
    // The chosen step's own slice of the summed probabilities bounds a second draw. With probs
    // 0.5, 0.3, 0.2 and step 1, low is 0.5 and high 0.8; skilladds 1 and 3 then turn g = 0.6 into
    // a rate of 2.2. Quality and attack thus come from the same step.
    float low = 0.0f;
    for (int i = 0; i < step; ++i) low += probs[static_cast<std::size_t>(i)];
    const float high = probs.empty() ? low : low + probs[static_cast<std::size_t>(step)];
    const float g = engine::Random::Range(low, high);
    if (row->skilladds.size() < 2) {
        engine::Debug::LogError("GameTool_CreateFactory: fightingCapacity " +
                                std::to_string(level) + " has no skilladds range; attack 1");
        return 1.0f;
    }
    const float lo = row->skilladds[0];
    const float rate = g * (row->skilladds[1] - lo) + lo;
    const float attack =
        rate * static_cast<float>(map->atkPower_hight) / static_cast<float>(SkillCells(level));
    return std::max(1.0f, attack);
}

void GameTool_CreateFactory::GenSkillQuality(BagSkillSaveStruct& save, int quality) {
    save._quality = quality;
    // Lower qualities are only stored; the extra energy and the bonus belong to quality 2.
    if (quality != kMaxSkillQuality) return;
    const LRA_AtkerRoot* ability = Ability(save._resName);
    if (!ability || ability->_abilitytype != eAbilityConfigType::Skill) return;
    save._exEnergy = 1;
    // This is the attack type of a Skill ability, not the ability type Assist, which has already
    // returned above. A factor of 4 becomes 5, and a second call would multiply it again.
    if (ability->_attackType == eAttackDetailType::assist) {
        save._exAtk *= kAssistAtkUp;
    } else {
        save._exApnd = 1.0f;
    }
}

std::optional<BagSkillSaveStruct> GameTool_CreateFactory::PackAtkSkill(const std::string& resname,
                                                                       int level, int droplevel) {
    int step = 0;
    std::optional<BagSkillSaveStruct> save = RolledSkill(resname, level, droplevel, step);
    if (!save) return save;
    GenSkillQuality(*save,
                    std::min({step, FactoryRolls::QualityCeiling(droplevel), kMaxSkillQuality}));
    return save;
}

std::optional<BagSkillSaveStruct> GameTool_CreateFactory::PackAtkSkillForquite(
    const std::string& resname, int level, int droplevel, int quality) {
    int step = 0;
    std::optional<BagSkillSaveStruct> save = RolledSkill(resname, level, droplevel, step);
    if (!save) return save;
    // The rolled step is dropped here and only the rolled attack is kept. A request of 3 under a
    // ceiling of 1 gives 1.
    int given = std::min({quality, FactoryRolls::QualityCeiling(droplevel), kMaxSkillQuality});
    const LRA_AtkerRoot* ability = Ability(resname);
    // Set after the cap, so an Assist ability gets 1 whatever was asked.
    if (ability && ability->_abilitytype == eAbilityConfigType::Assist) given = 1;
    GenSkillQuality(*save, given);
    return save;
}
