/*
 * Lets a trigger improve its group's append chance before the hits are counted.
 * LRAS_Counted::TriggerOnce calls PrepareTrigger first; that checks the target, asks the member's
 * Grants for a verdict and a chance, and re-rolls the group if granted. The count taken afterwards
 * therefore already includes the new roll. The Grants methods only read the target and the board,
 * and change nothing but the chance they hand back.
 */
#include "game/fight/abilities/skill/LRAS_Singlepb.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/uiFightEnemyZone.h"

CF_REFLECT(LRAS_SinglepbBase);
CF_REFLECT(LRAS_Singlepb_higharmor);
CF_REFLECT(LRAS_Singlepb_hphighest);
CF_REFLECT(LRAS_Singlepb_roundgen);
CF_REFLECT(LRAS_Singlepb_weakfire);
CF_REFLECT(LRAS_Singlepb_weakice);
CF_REFLECT(LRAS_Singlepb_weaklight);

// False means that the target is gone or dead and drops the whole trigger. An unmet condition
// still returns true, so the base hits and the first roll's appends go ahead.
bool LRAS_SinglepbBase::PrepareTrigger(const Assailantvessel& _vessel,
                                       const std::shared_ptr<AssailantAtkRun>& _fromAtk,
                                       AssailantAppendGroup* group) {
    const std::shared_ptr<EnemyUnit> target = _fromAtk->mTargetEnemy.lock();
    if (!target || !target->isAlive()) return false;
    const LR_SkillCell* skill = SkillOf(_vessel);
    // Grants may write the chance even when it refuses, so the value counts only after a true
    // result.
    float chance = 0.0f;
    if (group && skill && Grants(*target, *skill, chance)) {
        // The chance has to be set before the roll, or the roll would not use it.
        group->SetTempAppend(chance);
        group->GenMaxShootCount();
    }
    return true;
}

std::string LRAS_SinglepbBase::GetDesc(const LR_SkillCell& skill, float append) const {
    return GetDescHitP2_add1(skill, append);
}

std::string LRAS_Singlepb_higharmor::GetDesc(const LR_SkillCell& skill, float append) const {
    return engine::TextFormat::Format(
        _desc, GameTool_Vals::GenAppendCount(append) + skill._baseHits,
        engine::Mathf::TruncToInt(skill._addValue1), engine::Mathf::TruncToInt(skill._addValue2));
}

// The bound is inclusive: with a1 = 50, an armour of 50 qualifies and 49 does not.
bool LRAS_Singlepb_higharmor::Grants(const EnemyUnit& T, const LR_SkillCell& skill,
                                     float& chance) const {
    chance = skill._addValue2;
    return skill._addValue1 <= static_cast<float>(T.mArmorValue);
}

bool LRAS_Singlepb_hphighest::Grants(const EnemyUnit& T, const LR_SkillCell& skill,
                                     float& chance) const {
    chance = skill._addValue1;
    const uiFightEnemyZone* board = Board();
    // With no board there is no rival to compare with, so the condition holds.
    if (!board) return true;
    const EnemyUnits& alive = board->aliveList();
    return std::none_of(alive.begin(), alive.end(), [&](const std::shared_ptr<EnemyUnit>& e) {
        // Only strictly more hit points disqualify T: at 100, a rival with 100 is no obstacle, one
        // with 101 is.
        return e.get() != &T && e->mHp > T.mHp;
    });
}

bool LRAS_Singlepb_roundgen::Grants(const EnemyUnit& T, const LR_SkillCell& skill,
                                    float& chance) const {
    const uiFightEnemyZone* board = Board();
    const EnemyUnits around = board ? board->GetEnemyRoundFor8(T.mPos) : EnemyUnits{};
    // Dead neighbours are filtered out: a1 = 0.1 with three living and one dead gives 0.3.
    const auto living =
        std::count_if(around.begin(), around.end(),
                      [](const std::shared_ptr<EnemyUnit>& e) { return e->isAlive(); });
    chance = skill._addValue1 * static_cast<float>(living);
    // Granted even with no living neighbour; the group then rolls again with a temporary chance of
    // 0.
    return true;
}

bool LRAS_Singlepb_weakfire::Grants(const EnemyUnit& T, const LR_SkillCell& skill,
                                    float& chance) const {
    chance = skill._addValue1;
    // Only a negative resistance counts as weak; 0 does not. The ice and light members test their
    // own element the same way.
    return T.mResiFire < 0;
}

bool LRAS_Singlepb_weakice::Grants(const EnemyUnit& T, const LR_SkillCell& skill,
                                   float& chance) const {
    chance = skill._addValue1;
    return T.mResiIce < 0;
}

bool LRAS_Singlepb_weaklight::Grants(const EnemyUnit& T, const LR_SkillCell& skill,
                                     float& chance) const {
    chance = skill._addValue1;
    return T.mResiLight < 0;
}
